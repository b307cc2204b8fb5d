/*
 * Shows the suite's message and question boxes, one function per message, each centred on the
 * given form. Each function builds its text from string constants, often with Format and Cat and a
 * line break between parts. It then picks a TBox preset (Usual, OkBox, Confirm or a default-button
 * variant) and passes text and box to Show. Show calls the FormCentredMessageDlg overload that
 * matches whether the box has a title and a default button. Boxes that carry the never-show check
 * box mostly go through ShowTakingTurns, which holds Global_ErrorMessageBusy while the box is up.
 * Functions return the raw modal result, a yes-or-OK test of it, or a fixed flag.
 */
#include "runtime2/Verbex_error_dlgs_1.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/Format.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/lists/My_types.h"
#include "runtime1/strings/Generalruntime1const.h"
#include "runtime1/strings/Generalruntime2const.h"
#include "runtime2/Dont_remind_me_dlg.h"

namespace vx {

namespace {

// How a routine's box looks. No default button: computed from the buttons.
struct TBox {
  // The defaults describe the plain box: information type, no help topic, no title, no timeout and
  // no check box. The presets override the type, the buttons and the help topic.
  TMsgDlgType type = mtInformation;
  TMsgDlgButtons buttons;
  std::optional<TMsgDlgBtn> defaultButton;
  int32_t help = hlp_none;
  // When empty, Show uses the FormCentredMessageDlg overloads that take no title.
  std::u16string_view title;
  // Seconds after which the box closes itself; only ClosingAfter and Reminding set it.
  int32_t timeout = 0;
  // Asks FormCentredMessageDlg for the never-show check box; only Reminding sets it.
  bool dontShow = false;

  // Titled, ClosingAfter and Reminding each return a changed copy. A preset can therefore be
  // chained, as in Confirm(...).Titled(...).Reminding(5), without altering any shared value.
  TBox Titled(std::u16string_view t) const {
    TBox b = *this;
    b.title = t;
    return b;
  }
  TBox ClosingAfter(int32_t seconds) const {
    TBox b = *this;
    b.timeout = seconds;
    return b;
  }
  // Carries the never-show check box and closes itself.
  TBox Reminding(int32_t seconds) const {
    // Reminding goes through ClosingAfter, so a box with the check box always carries a timeout as
    // well.
    TBox b = ClosingAfter(seconds);
    b.dontShow = true;
    return b;
  }
};

// Leaves defaultButton empty, so no default button is passed to the dialog.
TBox Box(TMsgDlgType type, TMsgDlgButtons buttons, int32_t help) {
  TBox b;
  b.type = type;
  b.buttons = buttons;
  b.help = help;
  return b;
}
TBox WithDefault(TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, int32_t help) {
  TBox b = Box(type, buttons, help);
  b.defaultButton = defaultButton;
  return b;
}
// The usual box: information, OK and Help.
TBox Usual(int32_t help) { return Box(mtInformation, {mbOK, mbHelp}, help); }
TBox Confirm(TMsgDlgButtons buttons, int32_t help) { return Box(mtConfirmation, buttons, help); }
// Used where the cautious answer, Cancel or No, should be the default button.
TBox ConfirmWithDefault(TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, int32_t help) {
  return WithDefault(mtConfirmation, buttons, defaultButton, help);
}
// OK alone, or OK and Help when there is a topic.
TBox OkBox(TMsgDlgType type, int32_t help) {
  // With hlp_none there is no topic to open, so the Help button is left off.
  return Box(type, help == hlp_none ? TMsgDlgButtons{mbOK} : TMsgDlgButtons{mbOK, mbHelp}, help);
}

// Clears the caller's timed-out flag first: the flag must describe this box
// even when it is the plain one, which leaves the flag alone.
int32_t Show(TOwnerForm form, std::u16string_view text, const TBox& box, bool& timedOut) {
  timedOut = false;
  // The four branches only choose the FormCentredMessageDlg overload: the default button is passed
  // only when set, and the title only when it is not empty.
  if (box.defaultButton) {
    if (box.title.empty())
      return FormCentredMessageDlg(form, timedOut, text, box.type, box.buttons, box.help, Global_HelpProc,
                                   *box.defaultButton, box.timeout, box.dontShow);
    return FormCentredMessageDlg(form, timedOut, box.title, text, box.type, box.buttons, box.help, Global_HelpProc,
                                 *box.defaultButton, box.timeout, box.dontShow);
  }
  if (box.title.empty())
    return FormCentredMessageDlg(form, timedOut, text, box.type, box.buttons, box.help, Global_HelpProc, box.timeout,
                                 box.dontShow);
  return FormCentredMessageDlg(form, timedOut, box.title, text, box.type, box.buttons, box.help, Global_HelpProc,
                               box.timeout, box.dontShow);
}

int32_t Show(TOwnerForm form, std::u16string_view text, const TBox& box) {
  // Boxes not tied to a caller's flag report their timeout through Global_TimedOut, which the Show
  // above clears first.
  return Show(form, text, box, Global_TimedOut);
}

// Boxes with the never-show check box take turns: wait while another is on
// screen (at most `waitSeconds`), then hold the flag until this one has gone,
// also when showing it fails.
class TTakingTurns {
 public:
  // Waits through WaitedFor, at most waitSeconds, while Global_ErrorMessageBusy is set, then
  // claims the flag; the destructor releases it.
  explicit TTakingTurns(int32_t waitSeconds) {
    WaitedFor(Global_ErrorMessageBusy, waitSeconds);
    Global_ErrorMessageBusy = true;
  }
  ~TTakingTurns() { Global_ErrorMessageBusy = false; }
  // Copying is deleted so that exactly one object releases the flag.
  TTakingTurns(const TTakingTurns&) = delete;
  TTakingTurns& operator=(const TTakingTurns&) = delete;
};

int32_t ShowTakingTurns(TOwnerForm form, std::u16string_view text, const TBox& box, int32_t waitSeconds,
                        bool& timedOut) {
  // The turn lives until Show returns, so the flag is held for as long as the box is up.
  const TTakingTurns turn(waitSeconds);
  return Show(form, text, box, timedOut);
}

// Concatenates the pieces in order; an empty list gives an empty string.
std::u16string Cat(std::initializer_list<std::u16string_view> pieces) {
  std::u16string out;
  for (std::u16string_view p : pieces) out += p;
  return out;
}

std::u16string Quoted(std::u16string_view s) { return Cat({u"\"", s, u"\""}); }

// The line break placed between the parts of multi-line messages.
const std::u16string_view kBr = _VXLineBreak;

// IsYes and IsOK turn a modal result into a yes-or-no answer; any other result counts as no.
bool IsYes(int32_t answer) { return answer == mrYes; }
bool IsOK(int32_t answer) { return answer == mrOk; }

}  // namespace

bool NoTextsChosenSoUseThese(TOwnerForm form, std::u16string_view name, float count) {
  // The first sentence is formatted with 0 as its count, and count and name fill the second
  // sentence, on the next line.
  const std::u16string text =
      Cat({Format(_VXYouHaveNTextFilesChosen, {0.0}), kBr, Format(_VXSoUseTheNThatXIsBasedOnQ, {count, name})});
  return IsYes(Show(form, text, Confirm({mbYes, mbNo, mbHelp}, hlp_choosing_texts)));
}

void SourceTextFileNotFound(TOwnerForm form) {
  Show(form, _VXSourceTextNotFound, OkBox(mtWarning, hlp_choosing_texts));
}

bool UseCustomSortForLanguage(TOwnerForm form, std::u16string_view language) {
  // Only Yes gives true; No, Help or any other result gives false.
  return IsYes(Show(form, Format(_VXUseCustomSortForXQ, {language}), Confirm({mbYes, mbNo, mbHelp}, hlp_languages)));
}

bool OKtoMoveFilesToSubFolders(TOwnerForm form, std::u16string_view which, std::u16string_view templ) {
  // Only OK and Help are offered, and true means the box closed with OK.
  return IsOK(
      Show(form, Format(_VXOKToMoveXFilesToSubFoldersQ, {which, templ}), Confirm({mbOK, mbHelp}, hlp_file_utilities)));
}

void NoPreferredLanguageButSetTo(TOwnerForm form, std::u16string_view language) {
  Show(form, Format(_VXPreferredLanguageBeingSetToX, {language}), OkBox(mtWarning, hlp_languages));
}

void NoFontsAvailableForLanguage(TOwnerForm form, std::u16string_view language) {
  Show(form, Format(_VXNoFontsForX, {language}), OkBox(mtWarning, hlp_languages));
}

int32_t AskInstallerToSetUserReadWriteFolder(TOwnerForm form, std::u16string_view name) {
  // Returns the raw result of an error box with OK and Help.
  return Show(form, Format(_VXXNotFoundOrFolderMustAllowWriting, {name}), OkBox(mtError, hlp_folders_and_installation));
}

int32_t TextFileStatisticsNeededForX(TOwnerForm form, std::u16string_view what) {
  // hlp_none leaves OK as the only button.
  return Show(form, Format(_VXTextFileStatisticsNeededForX, {what}), OkBox(mtError, hlp_none));
}

int32_t ChoosingTextFilesForOK(TOwnerForm form, tool_type tool, bool& asked) {
  // The running tool is not used here; the tool passed in is the one named.
  const std::u16string text = Cat({_VXDifferentTextsForTools, kBr, Format(_VXYoureChoosingForX, {Tool_Name(tool)})});
  const int32_t answer = Show(form, text, Confirm({mbOK, mbCancel, mbHelp}, hlp_choosing_texts));
  // asked is set after the box closes, whatever the answer, so the caller knows the question has
  // been put.
  asked = true;
  return answer;
}

int32_t FirstChooseTexts(TOwnerForm form) { return Show(form, _VXFirstChooseTexts, OkBox(mtError, hlp_none)); }

void WordlistTXTFilenameNeeded(TOwnerForm form) { Show(form, _VXWordlistTXTFilenameNeeded, OkBox(mtError, hlp_none)); }

void OutputFilenameNeeded(TOwnerForm form) { Show(form, _VXOutputFilenameNeeded, OkBox(mtError, hlp_none)); }

void ProblemWithXOrStopPressed(TOwnerForm form, std::u16string_view what) {
  Show(form, Cat({Format(_VXProblemHandlingX, {what}), kBr, _VXOrStopPressed}), OkBox(mtError, hlp_none));
}

int32_t LimitedRoomOnDProceed(TOwnerForm form, int64_t megabytes, std::u16string_view drive) {
  // Cancel is the default button, not Yes, and the raw result goes back to the caller.
  return Show(form, Format(_VXOnlyMbSpaceOnDriveDProceed, {megabytes, drive}),
              WithDefault(mtWarning, {mbYes, mbCancel}, mbCancel, hlp_none));
}

void ResultsAddedToNotes(TOwnerForm form, std::u16string_view what) {
  Show(form, Format(_VXResultsOfXAddedToNotes, {what}), Usual(hlp_results));
}

void ResultsAreInTab(TOwnerForm form, std::u16string_view tab) {
  Show(form, Format(_VXResultsAreInTabX, {tab}), OkBox(mtInformation, hlp_none));
}

bool OKToHighlightCollocateInConcordance(TOwnerForm form, std::u16string_view a, std::u16string_view b,
                                         std::u16string_view c, bool& timedOut) {
  const std::u16string text = Cat({Format(_VXReXInXContextOfX, {a, b, c}),
                                   Format(_VXDoYouWantToXOrXQ, {_VXShowInThisConcordance, _VXComputeANewConcordance})});
  // A titled box with the check box that closes after 5 seconds. ShowTakingTurns waits at most 5
  // seconds for another such box and writes the timeout into the caller's timedOut.
  const TBox box = Confirm({mbYes, mbNo, mbHelp}, hlp_collocates).Titled(_VXCollocatesTitle).Reminding(5);
  return IsYes(ShowTakingTurns(form, text, box, 5, timedOut));
}

void SuggestYouUpdateYourVersion(TOwnerForm form, int32_t days) {
  Show(form, Format(_VXYourVersionIsDDaysOld, {days}), Usual(hlp_updates));
}

int32_t CouldntSaveFileInFolder(TOwnerForm form, std::u16string_view path) {
  // The path is split so the message names the file and its folder separately.
  return Show(form, Format(_VXCouldntSaveXInX, {ExtractFileName(path), ExtractFileDir(path)}),
              OkBox(mtWarning, hlp_folders_and_installation));
}

int32_t FolderIsReadOnly(TOwnerForm form, std::u16string_view folder) {
  return Show(form, Format(_VXXIsAReadOnlyFolder, {folder}), OkBox(mtWarning, hlp_folders_and_installation));
}

void CantCompareWithSameFile(TOwnerForm form) { Show(form, _VXCantCompareWithSameFile, Usual(hlp_file_utilities)); }

void N_DuplicatesFound(TOwnerForm form, float count) {
  Show(form, Format(_VXNDuplicatesFound, {count}), Usual(hlp_editing_lists));
}

bool ModifySourceTexts(TOwnerForm form) {
  // Cancel, not OK, is the default button for changing source texts; the next two functions make
  // No the default in the same way.
  return IsOK(
      Show(form, _VXModifySourceTextsQ, ConfirmWithDefault({mbOK, mbCancel, mbHelp}, mbCancel, hlp_file_utilities)));
}

bool ModifySourceTextsForSet(TOwnerForm form) {
  return IsYes(
      Show(form, _VXModifySourceTextsForSetQ, ConfirmWithDefault({mbYes, mbNo, mbHelp}, mbNo, hlp_file_utilities)));
}

bool ModifySourceTextsForSearchWord(TOwnerForm form) {
  return IsYes(Show(form, _VXModifySourceTextsForSearchWordQ,
                    ConfirmWithDefault({mbYes, mbNo, mbHelp}, mbNo, hlp_file_utilities)));
}

int32_t LimitOfKeywordLinksReached(TOwnerForm form, int32_t limit) {
  return Show(form, Format(_VXProminLinksReachedLimitD, {limit}), Usual(hlp_key_words));
}

int32_t DoYouWantToOpenBatchFileToMergeLists(TOwnerForm form) {
  // No is the default here; the next function asks a similar question without setting a default.
  return Show(form, Cat({_VXOpenTheZipFile, _VXToMergeTheIndividualResultsQ}),
              ConfirmWithDefault({mbYes, mbNo, mbCancel, mbHelp}, mbNo, hlp_batch_files));
}

int32_t DoYouWantToOpenBatchFileToSeeIndividualLists(TOwnerForm form) {
  return Show(form, Cat({_VXOpenTheZipFile, _VXToSeeTheIndividualResultsQ}),
              Confirm({mbYes, mbNo, mbCancel, mbHelp}, hlp_batch_files));
}

int32_t ReduceDataOK(TOwnerForm form, float from, float to) {
  // from and to fill the first line, and a fixed note forms the second.
  return Show(form, Cat({Format(_VXZapDataDownFromNToN, {from, to}), kBr, _VXThoughItWontDeleteSavedData}),
              Confirm({mbOK, mbCancel, mbHelp}, hlp_editing_lists));
}

int32_t CollocateAssociationNotComputed(TOwnerForm form) {
  return Show(form, Cat({_VXCollocateStrengthNotComputed, kBr, _VXClickHelpForAdvice}),
              OkBox(mtWarning, hlp_collocates));
}

// True only when the box closes with OK.
bool ClosingAndRestarting(TOwnerForm form) { return IsOK(Show(form, _VXClosingAndRestarting, Usual(hlp_updates))); }

bool OKToCloseNowForDownloadCheck(TOwnerForm form) {
  return IsOK(Show(form, _VXOKToCloseForVersionCheckerQ, Confirm({mbOK, mbHelp}, hlp_updates)));
}

int32_t RefCorpusAndKWMismatch(TOwnerForm form, std::u16string_view name, float found, float total) {
  // Returns the raw result; the box offers Yes and No but is a warning, not a confirmation.
  return Show(form, Format(_VXRefCorpusAndKWMismatch, {name, found, total}),
              Box(mtWarning, {mbYes, mbNo, mbHelp}, hlp_key_words));
}

int32_t ChangeTagOpenMarks(TOwnerForm form, std::u16string_view name) {
  return Show(form, Cat({Format(_VXYouHaveTagSymbolsInX, {name}), kBr, _VXConcordancingOnTagsQ}),
              Confirm({mbYes, mbNo, mbHelp}, hlp_tags));
}

void DataPartlyObscured(TOwnerForm form) {
  const std::u16string text = Cat({_VXPurpleLinesDataTooWide, Format(_VXToViewItAllUseX, {_VXTheLayoutMenuOption})});
  // A titled box with the check box that closes after 10 seconds. It waits at most 10 seconds for
  // another such box, and its timeout goes to Global_TimedOut.
  ShowTakingTurns(form, text, Usual(hlp_column_layout).Titled(_VXColumnLayoutTitle).Reminding(10), 10, Global_TimedOut);
}

void ClipboardHasPictureAndText(TOwnerForm form) {
  // The three clipboard messages share one titled box with the check box and differ only in their
  // text.
  ShowTakingTurns(form, _VXClipboardHasPictureAndText, Usual(hlp_clipboard).Titled(_VXClipboardTitle).Reminding(10), 10,
                  Global_TimedOut);
}

void ClipboardHasPicture(TOwnerForm form) {
  ShowTakingTurns(form, _VXClipboardHasPicture, Usual(hlp_clipboard).Titled(_VXClipboardTitle).Reminding(10), 10,
                  Global_TimedOut);
}

void ClipboardHasText(TOwnerForm form) {
  ShowTakingTurns(form, _VXClipboardHasText, Usual(hlp_clipboard).Titled(_VXClipboardTitle).Reminding(10), 10,
                  Global_TimedOut);
}

int32_t OpenFileInBrowserOrNotepad(TOwnerForm form, std::u16string_view name) {
  // Only Yes and No, because Confirm takes its buttons as given and hlp_none adds no help topic.
  return Show(form, Format(_VXOpenXWithBrowserQ, {name}), Confirm({mbYes, mbNo}, hlp_none));
}

int32_t ChangeLanguageFromXToY(TOwnerForm form, std::u16string_view from, std::u16string_view to) {
  return Show(form, Format(_VXChangeLanguageFromXToYQ, {from, to}), Confirm({mbYes, mbNo, mbHelp}, hlp_languages));
}

int32_t ChangeLanguageFrom(TOwnerForm form, std::u16string_view language, std::u16string_view detail) {
  return Show(form, Format(_VXChangeLanguageAwayFromXQ, {language, detail}),
              Confirm({mbYes, mbNo, mbHelp}, hlp_languages));
}

int32_t ClearLogFile(TOwnerForm form, std::u16string_view name) {
  // The name stands on its own line, between the two constants.
  return Show(form, Cat({_VXClear, kBr, name, _VXQuestionMark}), Confirm({mbYes, mbNo, mbHelp}, hlp_log_file));
}

bool CopyIniAndOtherFilesToo(TOwnerForm form, std::u16string_view from, std::u16string_view to) {
  // The from and to paths each take a line of their own, with the spaced constant just before to.
  const std::u16string text = Cat({_VXCopySettingsFilesFrom, kBr, from, kBr, _VXSpacedTo, to, kBr, _VXTooQ});
  return IsYes(Show(form, text, Confirm({mbYes, mbNo, mbHelp}, hlp_folders_and_installation)));
}

int32_t FileHasHolesSoSkipIt(TOwnerForm form, std::u16string_view name, int32_t percent, std::u16string_view context) {
  // The context is quoted and followed by the ellipsis constant. The buttons include the to-all
  // answers, so the raw result is returned and the caller can apply it to every file.
  const std::u16string text = Cat({name, kBr, Format(_VXHasHolesAtAboutD, {percent}), kBr, _VXContextColon,
                                   Quoted(context), _VXEllipsisDots, kBr, _VXSkipItQ});
  return Show(form, text, Confirm({mbYes, mbNo, mbCancel, mbNoToAll, mbYesToAll, mbHelp}, hlp_file_utilities));
}

int32_t FileIsEmpty(TOwnerForm form, std::u16string_view name) {
  return Show(form, Format(_VXXIsEmpty, {name}), OkBox(mtWarning, hlp_none));
}

int32_t FNameChooseNewOrBatch(TOwnerForm form, std::u16string_view name) {
  // Three lines of choice around name; the raw result lets the caller tell Yes, No and Cancel
  // apart.
  const std::u16string text = Cat({_VXPressYesToSaveIn, kBr, name, kBr, _VXOrNoToSaveAsNewFile, kBr, _VXOrCancel});
  return Show(form, text, Confirm({mbYes, mbNo, mbCancel, mbHelp}, hlp_saving));
}

bool MediaLookupTableNotFound(TOwnerForm form) {
  // The box has OK and Help only; true when it closes with OK.
  return IsOK(Show(form, _VXLookupTableNotFound, OkBox(mtWarning, hlp_media)));
}

bool MediaStartOfFilenameUndefined(TOwnerForm form) {
  return IsOK(Show(form, _VXStartOfMediaFilenameUndefined, OkBox(mtWarning, hlp_media)));
}

int32_t MenuShortcutAlreadyInUse(TOwnerForm form, std::u16string_view shortcut, std::u16string_view item,
                                 std::u16string_view holder) {
  // shortcut, item and holder fill the three placeholders in that order.
  return Show(form, Format(_VXMenuShortcutTaken, {shortcut, item, holder}), OkBox(mtWarning, hlp_menus));
}

int32_t NoPrinterInstalled(TOwnerForm form) {
  return Show(form, _VXNoPrinterInstalled, OkBox(mtWarning, hlp_printing));
}

int32_t JoinClusters(TOwnerForm form) {
  // Offers Cancel, Yes to all and Help, with Yes to all as the default.
  return Show(form, Format(_VXJoinXQ, {_VXClusters}),
              ConfirmWithDefault({mbCancel, mbYesToAll, mbHelp}, mbYesToAll, hlp_clusters));
}

int32_t JoinXtoY(TOwnerForm form, std::u16string_view x, std::u16string_view y) {
  // All six answers are offered, so the caller gets the raw result and can apply a to-all choice
  // to later pairs.
  return Show(form, Format(_VXJoinXToYQ, {x, y}),
              Confirm({mbYes, mbNo, mbCancel, mbNoToAll, mbYesToAll, mbHelp}, hlp_editing_lists));
}

int32_t UnJoinAll(TOwnerForm form) {
  return Show(form, _VXUnjoinAllQ, ConfirmWithDefault({mbCancel, mbYesToAll, mbHelp}, mbYesToAll, hlp_editing_lists));
}

int32_t LimitOfConcordanceEntriesReached(TOwnerForm form, int32_t limit) {
  return Show(form, Format(_VXConcordanceEntriesReachedLimitD, {limit}), Usual(hlp_concordance));
}

int32_t LimitOfKeywordEntriesReached(TOwnerForm form, int32_t found, int32_t limit) {
  // found is converted with IntToSingle before formatting, while limit stays an integer.
  return Show(form, Format(_VXNProminEntriesReducedToD, {IntToSingle(found), limit}), Usual(hlp_key_words));
}

int32_t NoConcordanceEntriesFound(TOwnerForm form) {
  return Show(form, _VXNoConcordanceEntriesFound, Usual(hlp_concordance));
}

int32_t NoCorruptFilesFound(TOwnerForm form) {
  return Show(form, _VXNoCorruptFilesDetected, Usual(hlp_file_utilities));
}

int32_t NoMatchListAction(TOwnerForm form) {
  return Show(form, _VXChooseAMatchListAction, Usual(hlp_match_stop_lemma_lists));
}

int32_t NoLemmaList(TOwnerForm form) { return Show(form, _VXLoadALemmaListFirst, Usual(hlp_match_stop_lemma_lists)); }

int32_t NoMatchList(TOwnerForm form) { return Show(form, _VXLoadAMatchListFirst, Usual(hlp_match_stop_lemma_lists)); }

int32_t NoMatchTemplate(TOwnerForm form) {
  return Show(form, _VXMatchTemplateNeeded, Usual(hlp_match_stop_lemma_lists));
}

int32_t NoStopList(TOwnerForm form) { return Show(form, _VXLoadAStopListFirst, Usual(hlp_match_stop_lemma_lists)); }

int32_t NoWordsIn(TOwnerForm form, std::u16string_view name) {
  // The inner Format builds the count phrase with 0, and the outer one places that phrase before
  // name.
  return Show(form, Format(_VXXFoundInX, {Format(_VXDValidWords, {0}), name}), OkBox(mtWarning, hlp_none));
}

int32_t XLSXReadNotImplemented(TOwnerForm form) {
  // Unlike the other boxes with the check box here, this one returns its raw result.
  return ShowTakingTurns(form, _VXXLSXReadNotImplemented, Usual(hlp_file_formats).Titled(_VXSorryTitle).Reminding(10),
                         10, Global_TimedOut);
}

int32_t NotImplemented(TOwnerForm form) { return Show(form, _VXNotImplemented, Usual(hlp_updates)); }

int32_t UnderMaintenance(TOwnerForm form, std::u16string_view what) {
  return Show(form, Format(_VXUnderMaintenanceX, {what}), Usual(hlp_updates));
}

// Each file name, without its folder, gets a line of its own; an empty list shows only the opening
// constant and the bracketed note. Returns true whatever the answer.
bool CouldntDoDetailedConsistencyOn(TOwnerForm form, const TStringList& names) {
  std::u16string text = Cat({_VXCouldntProcess, kBr});
  for (int i = 0; i < names.Count(); ++i) text += Cat({ExtractFileName(names[i]), kBr});
  text += Format(_VXDotBracketedX, {_VXDifferentLanguages});
  Show(form, text, OkBox(mtInformation, hlp_none));
  return true;
}

bool FailedToCreateFileOrFolder(TOwnerForm form, std::u16string_view name) {
  // Like the other functions here that end with return true, it shows its message and reports true
  // whatever the box's result.
  Show(form, Format(_VXFailedToCreateX, {name}), Usual(hlp_folders_and_installation));
  return true;
}

bool FailedToPrepareTextConversion(TOwnerForm form) {
  Show(form, _VXFailedToPrepareTextConversion, Usual(hlp_file_utilities));
  return true;
}

bool CantComputeKWSIfDifferentLanguages(TOwnerForm form) {
  Show(form, Format(_VXCantComputeXIfLanguagesDiffer, {_VXKeyWords}), Usual(hlp_languages));
  return true;
}

bool NoReferenceCorpus(TOwnerForm form) {
  Show(form, _VXChooseAReferenceCorpus, OkBox(mtError, hlp_key_words));
  return true;
}

bool NoChargramsFound(TOwnerForm form) {
  Show(form, Format(_VXNoXFoundAtCurrentSettings, {_VXChargrams}), Usual(hlp_results));
  return true;
}

bool NoProblem(TOwnerForm form) {
  Show(form, _VXNoProblem, OkBox(mtInformation, hlp_none));
  return true;
}

bool NoKeyWordLinksFound(TOwnerForm form) {
  Show(form, Format(_VXNoXFoundAtCurrentSettings, {_VXKeyWordLinks}), Usual(hlp_key_words));
  return true;
}

bool NoProminFound(TOwnerForm form) {
  Show(form, Format(_VXNoXFoundAtCurrentSettings, {_VXKeyWords}), Usual(hlp_key_words));
  return true;
}

// The general confirmation: only Yes gives true, and helpTopic chooses the help page;
// OmitUntaggedWordsQ uses it.
bool AreYouSureYouWantTo(TOwnerForm form, std::u16string_view action, int32_t helpTopic) {
  return IsYes(Show(form, Format(_VXAreYouSureYouWantToXQ, {action}), Confirm({mbYes, mbNo, mbHelp}, helpTopic)));
}

bool CantFindOneOfTheFiles(TOwnerForm form, std::u16string_view name, int32_t n, int32_t maximum) {
  // name fills the first line, and n and maximum the second.
  Show(form,
       Cat({Format(_VXCouldntFindOneOfTheTextFilesX, {name}), kBr, Format(_VXMessageDOfAMaximumOfD, {n, maximum})}),
       Usual(hlp_choosing_texts));
  return true;
}

bool CantDeleteThisColumnOfData(TOwnerForm form, int32_t column, std::u16string_view name) {
  Show(form, Format(_VXCantDeleteColumnDX, {column, name}), Usual(hlp_editing_lists));
  return true;
}

bool CantEditThisColumnOfData(TOwnerForm form, int32_t column, std::u16string_view allowed) {
  // allowed sits between the two bracket constants on the second line.
  Show(form, Cat({Format(_VXCantEditColumnD, {column}), kBr, _VXOnlyOpenBracket, allowed, _VXCloseBracket}),
       Usual(hlp_editing_lists));
  return true;
}

bool CantFindAnyOfTheFiles(TOwnerForm form) {
  Show(form, _VXCouldntFindAnyOfTheTextFiles, Usual(hlp_choosing_texts));
  return true;
}

bool CantMakeClustersWithoutIndex(TOwnerForm form) {
  Show(form, Cat({_VXClustersOnlyFromAnIndex, kBr, _VXMakeOrOpenAnIndexFirst}), Usual(hlp_index_files));
  return true;
}

bool CantComputeMIWithoutIndex(TOwnerForm form) {
  Show(form, Cat({_VXMIOnlyFromAnIndex, kBr, _VXMakeOrOpenAnIndexFirst}), Usual(hlp_index_files));
  return true;
}

bool MustSelectUnjoinEntry(TOwnerForm form) {
  Show(form, Cat({_VXMustSelectOneOfTheWordsTo, kBr, _VXDefineWhereTopHalfEnds}), Usual(hlp_editing_lists));
  return true;
}

void ConvertedTextsSavedWithConvertedExt(TOwnerForm form, std::u16string_view extension) {
  Show(form, Format(_VXConvertedTextsSameNamesPlusX, {extension}), Usual(hlp_file_utilities));
}

void TextHasCharactersNeedingDifferentFont(TOwnerForm form, std::u16string_view example, std::u16string_view font) {
  Show(form, Format(_VXTextHasSymbolsXWhichXCannotShow, {example, font}), Usual(hlp_languages));
}

bool TwoNumbersAndComma(TOwnerForm form, std::u16string_view text, std::u16string_view separator) {
  return IsOK(Show(form, Format(_VXXIsntTwoNumbersSeparatedByX, {text, separator}), OkBox(mtWarning, hlp_numbers)));
}

bool OKtoDelete(TOwnerForm form, std::u16string_view name) {
  // Cancel is the default button, and only OK gives true.
  return IsOK(Show(form, Format(_VXOKToDeleteXQ, {name}), ConfirmWithDefault({mbOK, mbCancel}, mbCancel, hlp_none)));
}

bool OKtoDeleteDir(TOwnerForm form, std::u16string_view folder) {
  // Reuses OKtoDelete with the folder name followed by the sub-folder constant, so the same box
  // and default apply.
  return OKtoDelete(form, Cat({folder, _VXAndAllSubFoldersOfIt}));
}

bool OKtoCreateDir(TOwnerForm form, std::u16string_view folder) {
  return IsOK(Show(form, Format(_VXOKToCreateXQ, {folder}), Confirm({mbOK, mbCancel}, hlp_none)));
}

bool OKtoSaveAgainAs(TOwnerForm form, std::u16string_view name) {
  return IsYes(Show(form, Format(_VXOKToSaveAgainAsXQ, {name}), Confirm({mbYes, mbNo, mbHelp}, hlp_saving)));
}

int32_t OKtoSaveXInUnicode(TOwnerForm form, std::u16string_view name) {
  return Show(form, Format(_VXOKToSaveXInUnicodeQ, {name}),
              Confirm({mbYes, mbNo, mbNoToAll, mbYesToAll, mbHelp}, hlp_saving));
}

int32_t OKtoOverwriteWithBackupQ(TOwnerForm form, std::u16string_view name, int32_t number) {
  // The number is formatted with the %d pattern and placed between brackets before the question.
  const std::u16string text =
      Cat({_VXOpenBracket, Format(u"%d", {number}), _VXCloseBracket, Format(_VXOverwriteXWithBackupQ, {name})});
  return Show(form, text, Confirm({mbYes, mbNo, mbCancel, mbNoToAll, mbYesToAll}, hlp_none));
}

bool OKtoOverwriteWithBackupQ(TOwnerForm form, std::u16string_view name) {
  // Without a number, the box offers only Yes and No and returns a bool.
  return IsYes(Show(form, Format(_VXOverwriteXWithBackupQ, {name}), Confirm({mbYes, mbNo}, hlp_none)));
}

int32_t OKtoReplaceWithNewVersion(TOwnerForm form, std::u16string_view name) {
  // Offers the to-all answers, so the raw result is returned for the caller to apply to later
  // files; the next function does the same.
  return Show(form, Format(_VXOKToReplaceXWithNewVersionQ, {name}),
              Confirm({mbYes, mbNo, mbNoToAll, mbYesToAll}, hlp_none));
}

int32_t OKtoReplaceWithNewVersionWithBackup(TOwnerForm form, std::u16string_view name) {
  return Show(form, Format(_VXOKToReplaceXWithNewVersionKeepingBackup, {name}),
              Confirm({mbYes, mbNo, mbNoToAll, mbYesToAll}, hlp_none));
}

bool OmitUntaggedWordsQ(TOwnerForm form) { return AreYouSureYouWantTo(form, _VXOmitAnyUntaggedWords, hlp_tags); }

void CantMergeWithSameFile(TOwnerForm form) { Show(form, _VXCantMergeWithSameFile, OkBox(mtInformation, hlp_none)); }

bool CantSortOnContextWord(TOwnerForm form) {
  // Inverted: true unless the box closes with OK.
  return !IsOK(Show(form, Cat({_VXCantSortOnContextWord, kBr, _VXNoContextWordSpecified}), Usual(hlp_concordance)));
}

bool ChooseLanguage(TOwnerForm form) {
  return IsOK(Show(form, _VXChooseTheLanguageAsBasis, OkBox(mtWarning, hlp_none)));
}

bool ConvertMixedFormatsToUNicode(TOwnerForm form) {
  // Format puts the conversion phrase into the do-you-want pattern on the second line.
  const std::u16string text = Cat({_VXVariedTextFormats, kBr, Format(_VXDoYouWantToXQ, {_VXConvertIntoUnicode})});
  return IsYes(Show(form, text, Confirm({mbYes, mbNo, mbHelp}, hlp_file_utilities)));
}

bool CantPlayMedia(TOwnerForm form, std::u16string_view name) {
  // Inverted like CantSortOnContextWord: true unless the box closes with OK.
  return !IsOK(Show(form, Cat({_VXFailedToPlay, kBr, name}), Usual(hlp_media)));
}

bool IncludeZipsToo(TOwnerForm form) {
  return IsYes(Show(form, _VXIncludeZipFilesQ, Confirm({mbYes, mbNo, mbHelp}, hlp_choosing_texts)));
}

bool NFilesLoaded(TOwnerForm form, float count) {
  // True when the box closes with OK, false otherwise; NFilesSaved works the same way.
  return IsOK(Show(form, Format(_VXNFilesLoaded, {count}), OkBox(mtInformation, hlp_none)));
}

bool NFilesSaved(TOwnerForm form, float count) {
  return IsOK(Show(form, Format(_VXNFilesSaved, {count}), OkBox(mtInformation, hlp_none)));
}

void ProvideAFilenameOrCancel(TOwnerForm form) {
  Show(form, _VXProvideAFilenameOrCancel, OkBox(mtInformation, hlp_none));
}

int32_t StartNewToolInstance(TOwnerForm form) {
  // Names the running tool from current_tool_var rather than from a parameter.
  return Show(form, Cat({_VXStartAnother, Tool_Name(current_tool_var), _VXSpacedWindowQ}),
              Confirm({mbYes, mbNo, mbCancel, mbHelp}, hlp_running_tools));
}

bool DoYouWantToSave(TOwnerForm form, std::u16string_view name, TListTypeSet modifiedKinds) {
  // Cleared first, so that the early return below leaves no stale timeout; Show clears it again
  // when a box is shown.
  Global_TimedOut = false;
  std::u16string subject(name);
  // When some list kinds are set, their names are joined with commas, "A, B" for two kinds. The
  // joined names, or name if no kind in range is set, go into the modified pattern; if the chosen
  // text is empty, subject is emptied. With no kinds set, subject stays name.
  if (!modifiedKinds.Empty()) {
    std::u16string kinds;
    for (int lt = 0; lt < kListTypeCount; ++lt) {
      if (!modifiedKinds.Contains(static_cast<list_type>(lt))) continue;
      if (!kinds.empty()) kinds += u", ";
      kinds += list_type_as_string[lt];
    }
    const std::u16string_view named = !kinds.empty() ? std::u16string_view(kinds) : name;
    subject = named.empty() ? std::u16string() : Format(_VXXModified, {named});
  }
  // An empty subject leaves nothing to ask about, so no box is shown and false is returned.
  if (subject.empty()) return false;
  const TBox box = Confirm({mbYes, mbNo, mbHelp}, hlp_saving).Titled(_VXSavingTitle);
  const int32_t answer = Show(form, Format(_VXSaveXQ, {subject}), box);
  // A timeout reported in Global_TimedOut also gives true, as Yes does.
  return IsYes(answer) || Global_TimedOut;
}

bool CreateFolderYesNo(TOwnerForm form, std::u16string_view folder) {
  return IsYes(Show(form, Cat({_VXCreateSpaced, folder, _VXQuestionMark}), Confirm({mbYes, mbNo}, hlp_none)));
}

bool NModificationsMade(TOwnerForm form, float count) {
  Show(form, Format(_VXNModificationsMade, {count}), Usual(hlp_editing_lists));
  return true;
}

bool NFilesPresentOnDisk(TOwnerForm form, float present, float total) {
  std::u16string text;
  // Chooses between no files, some files and all files. A present of 0 or less picks the first
  // text, and a count unequal to total picks the second; for example, 3 of 5 gives the second text
  // with both numbers.
  if (present <= 0) {
    text = _VXNoFilesPresent;
  } else if (present != total) {
    text = Format(_VXOnlyNFilesOutOfNPresent, {present, total});
  } else {
    text = Format(_VXAllNFilesPresent, {present});
  }
  return IsOK(Show(form, text, OkBox(mtInformation, hlp_none)));
}

void NoFilesSelected(TOwnerForm form) { Show(form, _VXNoFilesSelected, OkBox(mtInformation, hlp_none)); }

void NoColumnSelected(TOwnerForm form) { Show(form, _VXNoColumnSelected, OkBox(mtInformation, hlp_none)); }

void NoSiftorClustersOfSize(TOwnerForm form, int32_t highest, int32_t smallest, int32_t largest,
                            int32_t minimumFrequency) {
  // smallest, largest and minimumFrequency fill the first line, and highest the second.
  Show(form,
       Cat({Format(_VXTooFewClustersOfSizeDToD, {smallest, largest, minimumFrequency}), kBr,
            Format(_VXHighestFrequencyWasD, {highest})}),
       Usual(hlp_clusters));
}

void NoClustersOfSizeIn(TOwnerForm form, int32_t highest, int32_t minimumFrequency,
                        const TWordClusterSettingsRec& settings, std::u16string_view name) {
  // Two sizes and the working percent come from settings, and the frequency and name from the
  // arguments; the highest frequency follows on a second line.
  const std::u16string first = Format(_VXNoClustersAtSettings, {settings.cluster_size_min, settings.cluster_size_max,
                                                                minimumFrequency, settings.max_working_percent, name});
  Show(form, Cat({first, kBr, Format(_VXHighestFrequencyWasD, {highest})}), Usual(hlp_clusters));
}

void NoMutualInfoData(TOwnerForm form, int32_t frequency, float percent, std::u16string_view name) {
  Show(form, Format(_VXNothingMoreFrequentThanD, {frequency, percent, name}), Usual(hlp_collocates));
}

void IndexFilenameNeeded(TOwnerForm form) { Show(form, _VXIndexFilenameNeeded, Usual(hlp_index_files)); }

bool ChangeFontsColoursEtc(TOwnerForm form) {
  return IsYes(Show(form, _VXUpdateFontsColoursQ, Confirm({mbYes, mbNo}, hlp_none)));
}

bool CantCommunicateWith(TOwnerForm form, tool_type tool) {
  // Names the tool passed in, not the running one.
  Show(form, Cat({_VXCannotCommunicateWith, Tool_Name(tool)}), OkBox(mtInformation, hlp_none));
  return true;
}

bool IsntVerbexFile(TOwnerForm form, std::u16string_view name) {
  Show(form, Cat({name, kBr, _VXIsntAVerbexFile}), Usual(hlp_file_formats));
  return true;
}

bool IsntACurrentVerbexFile(TOwnerForm form, std::u16string_view name) {
  Show(form, Cat({name, kBr, _VXIsNoLongerCurrentVerbexFile}), Usual(hlp_file_formats));
  return true;
}

bool WrongToolForFile(TOwnerForm form, std::u16string_view name, tool_type tool) {
  // name, the constant and the tool's name each take a line.
  Show(form, Cat({name, kBr, _VXHasToBeOpenedWith, kBr, Tool_Name(tool)}), OkBox(mtInformation, hlp_none));
  return true;
}

void FailedToSave(TOwnerForm form, std::u16string_view name) {
  // The name is quoted on a line of its own.
  Show(form, Cat({_VXFailedToSave, kBr, Quoted(name)}), Usual(hlp_saving));
}

void FailedToInstall(TOwnerForm form, int32_t code, bool placeFound) {
  // placeFound picks one of two constants for the second placeholder, after code.
  Show(form, Format(_VXFailedToInstallDX, {code, placeFound ? _VXInstallPlaceOK : _VXInstallPlaceNotOK}),
       OkBox(mtError, hlp_folders_and_installation));
}

void SavedOK(TOwnerForm form, std::u16string_view name) {
  // Closes itself after 8 seconds, without the check box.
  Show(form, Cat({name, kBr, _VXSavedOK}), OkBox(mtInformation, hlp_none).ClosingAfter(8));
}

int32_t FileIsOpenPleaseCloseIt(TOwnerForm form, std::u16string_view name) {
  return Show(form, Format(_VXXStillOpenPleaseClose, {name}), OkBox(mtError, hlp_none));
}

int32_t FailedToFindX(TOwnerForm form, std::u16string_view what, int32_t helpTopic) {
  // helpTopic also decides whether Help is offered: hlp_none gives OK alone.
  return Show(form, Format(_VXCouldntFindX, {what}), OkBox(mtInformation, helpTopic));
}

int32_t FailedToFind(TOwnerForm form, std::u16string_view name) {
  // An empty name, or one made only of spaces, counts as no name and selects the no-file message.
  const bool named = name.find_first_not_of(u' ') != std::u16string_view::npos;
  const std::u16string text = named ? Format(_VXCouldntFindFileCalledX, {name}) : std::u16string(_VXNoFileSpecified);
  // Cancel is the default button, as in FailedToFindIni.
  return Show(form, text, WithDefault(mtInformation, {mbOK, mbCancel, mbHelp}, mbCancel, hlp_choosing_texts));
}

int32_t FailedToFindIni(TOwnerForm form, std::u16string_view name) {
  // The name first fills the defaults-file phrase, which then fills the could-not-find pattern.
  return Show(form, Format(_VXCouldntFindX, {Format(_VXDefaultsFileX, {name})}),
              WithDefault(mtInformation, {mbOK, mbCancel, mbHelp}, mbCancel, hlp_folders_and_installation));
}

bool InsertBrackets(TOwnerForm form, std::u16string_view example) {
  return IsYes(Show(form, Format(_VXInsertBracketsLikeThisX, {example}), Confirm({mbYes, mbNo}, hlp_none)));
}

bool InvalidWordAndFrequency(TOwnerForm form, std::u16string_view word, int32_t frequency) {
  Show(form, Format(_VXXHasUnacceptableFrequencyD, {word, frequency}), OkBox(mtError, hlp_editing_lists));
  return true;
}

bool InvalidNumber(TOwnerForm form, std::u16string_view text) {
  Show(form, Format(_VXXIsntAValidNumber, {text}), OkBox(mtWarning, hlp_numbers));
  return true;
}

bool StoppedWhenProcessingX(TOwnerForm form, std::u16string_view what) {
  Show(form, Format(_VXStoppedWhenProcessingX, {what}), Usual(hlp_file_utilities));
  // These three return false, unlike the message functions above that return true.
  return false;
}

bool FailedToRead(TOwnerForm form, std::u16string_view name) {
  Show(form, Format(_VXFailedToReadX, {name}), Usual(hlp_file_formats));
  return false;
}

bool FailedToRename(TOwnerForm form, std::u16string_view from, std::u16string_view to) {
  Show(form, Format(_VXFailedToRenameXAsX, {from, to}), Usual(hlp_file_utilities));
  return false;
}

int32_t SourceIndexDifferentFromMutualIndex(TOwnerForm form, std::u16string_view source,
                                            std::u16string_view defaultIndex) {
  // source appears twice: once as the file now open, and again as the proposed new default.
  const std::u16string text =
      Cat({_VXSourceIndexFileOpen, source, _VXCloseBracket, kBr, _VXIsNotTheDefaultIndexFileOpen, defaultIndex,
           _VXCloseBracket, kBr, _VXResetDefaultTo, kBr, source, kBr, _VXQuestionMark});
  return Show(form, text, Confirm({mbYes, mbNo, mbHelp}, hlp_index_files));
}

bool UndefinedTimeLineBasis(TOwnerForm form) {
  Show(form, _VXTimeLineBasisUndefined, Usual(hlp_time_lines));
  return true;
}

bool UnMatchedBracketInX(TOwnerForm form, std::u16string_view text) {
  Show(form, Format(_VXUnmatchedBracketInX, {text}), OkBox(mtError, hlp_numbers));
  return true;
}

bool UseLayoutToMoveAnyColumns(TOwnerForm form) {
  // Has the check box and closes after 10 seconds, but it goes through plain Show, so it neither
  // waits for nor holds Global_ErrorMessageBusy.
  Show(form, Format(_VXUseXToX, {_VXTheLayoutMenuOption, _VXMoveColumns}), Usual(hlp_column_layout).Reminding(10));
  return true;
}

bool UsingTempFile(TOwnerForm form, std::u16string_view name) {
  Show(form, Cat({_VXTempFileCreated, kBr, Quoted(name)}), Usual(hlp_file_utilities));
  return true;
}

}  // namespace vx
