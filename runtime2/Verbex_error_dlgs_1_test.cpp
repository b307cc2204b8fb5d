/*
 * Tests the message-box routines by driving each through a recording presenter and checking the
 * exact box it asks for: text, type, buttons, default button, help topic, title, "don't show
 * again" option and timeout, plus the value the routine returns for each user answer. A single
 * catalogue table holds one row per routine, and the main test replays every row under five
 * answers. The remaining tests cover texts that vary with their arguments, the shared timed-out
 * and error-busy flags, and boxes that wait their turn on screen. The waiting tests swap in a fake
 * clock whose sleep only moves a counter.
 */
#include "runtime2/Verbex_error_dlgs_1.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/FormatSettings.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime2/Message_test_support.h"

namespace vx {
namespace {

using S = std::u16string;
using F = TOwnerForm;
// A routine's result: nothing, a Boolean as 0 or 1, or an answer.
using R = std::optional<int64_t>;
// Routines that return nothing are wrapped so they yield std::nullopt, which makes a void routine
// distinguishable from one returning false (0).
R Void() { return std::nullopt; }
// Booleans become 1 or 0 so they compare against the same optional<int64_t> as raw answers.
R B(bool b) { return b ? 1 : 0; }
// The raw modal answer passes through unchanged, so a routine that returns the user's button can
// be checked against the answer the presenter was told to give.
R I(int32_t answer) { return answer; }

// How a row's routine turns the presenter's answer into its result; Expected maps each kind plus
// the answer to the value the call must return.
enum TResultKind { rk_none, rk_true, rk_false, rk_yes, rk_ok, rk_not_ok, rk_answer };

// For example, rk_yes with answer mrNo gives 0 and with mrYes gives 1; rk_not_ok inverts rk_ok, so
// mrCancel gives 1; rk_true and rk_false ignore the answer entirely.
R Expected(TResultKind kind, int32_t answer) {
  switch (kind) {
    case rk_none: return std::nullopt;
    case rk_true: return 1;
    case rk_false: return 0;
    case rk_yes: return B(answer == mrYes);
    case rk_ok: return B(answer == mrOk);
    case rk_not_ok: return B(answer != mrOk);
    case rk_answer: return answer;
  }
  // Reached only for a value outside the enumerators; it keeps every path returning.
  return std::nullopt;
}

// Arguments that a careless routine would mangle: a Format specifier, double
// quotation marks, and letters outside the BMP.
const S P = u"50%s off";
// Embedded double quotes check that quoting in message texts is kept verbatim rather than stripped
// or doubled.
const S Q = u"say \"hi\"";
// In UTF-16 the first character is a surrogate pair, so a routine that cuts, counts or converts by
// code unit would show a broken text; the expected texts compare as UTF-8 to make such a mismatch
// readable.
const S G = u"\U0001D50A\u00F6";

// Shared button sets for the rows; sets used only once are written inline in their row. The order
// in each initializer is how they are written here, and the comparison relies on TMsgDlgButtons
// equality, not on that order.
const TMsgDlgButtons kOk{mbOK}, kOkHelp{mbOK, mbHelp}, kYesNo{mbYes, mbNo}, kYesNoHelp{mbYes, mbNo, mbHelp},
    kOkCancel{mbOK, mbCancel}, kOkCancelHelp{mbOK, mbCancel, mbHelp}, kYesNoCancelHelp{mbYes, mbNo, mbCancel, mbHelp},
    kCancelYesToAllHelp{mbCancel, mbYesToAll, mbHelp}, kAllFour{mbYes, mbNo, mbNoToAll, mbYesToAll};

// One catalogue entry: the routine's name for trace output, a call that runs it against an owner
// form, and everything the resulting box request must contain.
struct TRow {
  const char* routine;
  // Each lambda supplies the routine's arguments and wraps its result with Void, B or I, so
  // routines with different signatures fit one table.
  std::function<R(F)> call;
  S text;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
  // The button the box must make default; it is checked independently of which answer the
  // presenter returns.
  TMsgDlgBtn defaultButton;
  // A plain integer, so a row can expect either a named hlp_ topic or a caller-supplied number
  // such as 4321 or 777.
  int32_t help;
  // Selects how Expected derives the routine's return value from each answer.
  TResultKind result;
  // The trailing three fields default to an untitled box with no "don't show again" option and no
  // timeout; only rows for timed or titled boxes set them.
  S title = {};
  bool dontShow = false;
  // Seconds before the box closes itself; the main test also expects the presenter's timer to run
  // exactly when this is positive.
  int32_t timeout = 0;
};

// The usual box: information, OK (default) and Help.
constexpr TMsgDlgType kU = mtInformation;

// Names for the consistency message, mixing a forward-slash path, a bare name with a non-BMP
// letter, and a backslash path ending in a format specifier. The expected text shows one.txt, the
// bare name and P, so both separators are stripped to leave only the final component.
TStringList ConsistencyNames() {
  TStringList names;
  names.Add(u"/corpus/one.txt");
  names.Add(u"two " + G + u".txt");
  names.Add(u"c:\\x\\" + P);
  return names;
}

// The table is a function-local static, built once on first use and shared by every test; the
// lambdas capture nothing, so rows carry no state between calls.
const std::vector<TRow>& Catalogue() {
  // Numbers in expected texts such as 1,234 assume the en-US format settings installed by
  // CatalogueTest::SetUp, so the table is only valid under that fixture.
  static const std::vector<TRow> rows = {
      {"NoTextsChosenSoUseThese", [](F f) { return B(NoTextsChosenSoUseThese(f, G, 1234)); },
       u"You have 0 text file(s) chosen\rso use the 1,234 that " + G + u" is based on?", mtConfirmation, kYesNoHelp,
       mbYes, hlp_choosing_texts, rk_yes},
      {"SourceTextFileNotFound", [](F f) { SourceTextFileNotFound(f); return Void(); }, u"source text not found",
       mtWarning, kOkHelp, mbOK, hlp_choosing_texts, rk_none},
      {"UseCustomSortForLanguage", [](F f) { return B(UseCustomSortForLanguage(f, G)); },
       u"use custom sort for " + G + u"?", mtConfirmation, kYesNoHelp, mbYes, hlp_languages, rk_yes},
      {"OKtoMoveFilesToSubFolders", [](F f) { return B(OKtoMoveFilesToSubFolders(f, P, Q)); },
       u"OK to move " + P + u" files to sub-folders using " + Q + u" as a template?", mtConfirmation, kOkHelp, mbOK,
       hlp_file_utilities, rk_ok},
      {"NoPreferredLanguageButSetTo", [](F f) { NoPreferredLanguageButSetTo(f, G); return Void(); },
       u"preferred main language being set to " + G, mtWarning, kOkHelp, mbOK, hlp_languages, rk_none},
      {"NoFontsAvailableForLanguage", [](F f) { NoFontsAvailableForLanguage(f, G); return Void(); },
       u"your system has no fonts for " + G, mtWarning, kOkHelp, mbOK, hlp_languages, rk_none},
      {"AskInstallerToSetUserReadWriteFolder", [](F f) { return I(AskInstallerToSetUserReadWriteFolder(f, P)); },
       P + u" not found or its folder must allow writing", mtError, kOkHelp, mbOK, hlp_folders_and_installation,
       rk_answer},
      {"TextFileStatisticsNeededForX", [](F f) { return I(TextFileStatisticsNeededForX(f, Q)); },
       u"text file statistics needed for " + Q, mtError, kOk, mbOK, hlp_none, rk_answer},
      {"ChoosingTextFilesForOK",
       [](F f) {
         // The flag is a local because this row checks only the box;
         // ChoosingTextsMarksTheQuestionAsked checks that the flag is set.
         bool asked = false;
         return I(ChoosingTextFilesForOK(f, tt_concord, asked));
       },
       u"Different texts can be chosen for the various Tools\rYou're choosing for Concord", mtConfirmation,
       kOkCancelHelp, mbOK, hlp_choosing_texts, rk_answer},
      {"FirstChooseTexts", [](F f) { return I(FirstChooseTexts(f)); },
       u"For this operation, you first need to choose text files.", mtError, kOk, mbOK, hlp_none, rk_answer},
      {"WordlistTXTFilenameNeeded", [](F f) { WordlistTXTFilenameNeeded(f); return Void(); },
       u"wordlist (.txt) filename needed", mtError, kOk, mbOK, hlp_none, rk_none},
      {"OutputFilenameNeeded", [](F f) { OutputFilenameNeeded(f); return Void(); }, u"Output filename needed",
       mtError, kOk, mbOK, hlp_none, rk_none},
      {"ProblemWithXOrStopPressed", [](F f) { ProblemWithXOrStopPressed(f, P); return Void(); },
       u"problem handling " + P + u"\ror stop pressed", mtError, kOk, mbOK, hlp_none, rk_none},
      {"LimitedRoomOnDProceed", [](F f) { return I(LimitedRoomOnDProceed(f, 5000000000LL, G)); },
       u"Only 5000000000Mb space left on " + G + u" -- Proceed?", mtWarning, {mbYes, mbCancel}, mbCancel, hlp_none,
       rk_answer},
      {"ResultsAddedToNotes", [](F f) { ResultsAddedToNotes(f, Q); return Void(); },
       u"Results of " + Q + u" have been added to Notes", kU, kOkHelp, mbOK, hlp_results, rk_none},
      {"ResultsAreInTab", [](F f) { ResultsAreInTab(f, G); return Void(); },
       u"Results are in the tab labelled " + G, mtInformation, kOk, mbOK, hlp_none, rk_none},
      {"OKToHighlightCollocateInConcordance",
       [](F f) {
         // The caller's time-out flag; HighlightingCollocatesReportsATimeOutInTheCallersOwnFlag
         // covers how it is set.
         bool own = false;
         // With the presenter's default of no ticks, the box never times out here, so the row
         // expects the plain rk_yes mapping and a title, the don't-show option and a 5-second
         // timeout.
         return B(OKToHighlightCollocateInConcordance(f, P, Q, G, own));
       },
       u"Re " + P + u" in " + Q + u" context of " + G +
           u"Do you want to show in this concordance or compute a new concordance?",
       mtConfirmation, kYesNoHelp, mbYes, hlp_collocates, rk_yes, u"collocates", true, 5},
      {"SuggestYouUpdateYourVersion", [](F f) { SuggestYouUpdateYourVersion(f, 1500); return Void(); },
       u"Your version is 1500 days old: suggest you run Version Update", kU, kOkHelp, mbOK, hlp_updates, rk_none},
      {"CouldntSaveFileInFolder", [](F f) { return I(CouldntSaveFileInFolder(f, u"/data/" + P + u"/a " + Q + u".txt")); },
       u"couldn't save a " + Q + u".txt in /data/" + P, mtWarning, kOkHelp, mbOK, hlp_folders_and_installation,
       rk_answer},
      {"FolderIsReadOnly", [](F f) { return I(FolderIsReadOnly(f, G)); }, G + u" is a read-only folder", mtWarning,
       kOkHelp, mbOK, hlp_folders_and_installation, rk_answer},
      {"CantCompareWithSameFile", [](F f) { CantCompareWithSameFile(f); return Void(); },
       u"Can't compare with the same file", kU, kOkHelp, mbOK, hlp_file_utilities, rk_none},
      {"N_DuplicatesFound", [](F f) { N_DuplicatesFound(f, 1234567); return Void(); }, u"1,234,567 duplicates found",
       kU, kOkHelp, mbOK, hlp_editing_lists, rk_none},
      {"ModifySourceTexts", [](F f) { return B(ModifySourceTexts(f)); }, u"Modify the source texts?", mtConfirmation,
       kOkCancelHelp, mbCancel, hlp_file_utilities, rk_ok},
      {"ModifySourceTextsForSet", [](F f) { return B(ModifySourceTextsForSet(f)); },
       u"Modify the source texts to suit your Set choices?", mtConfirmation, kYesNoHelp, mbNo, hlp_file_utilities,
       rk_yes},
      {"ModifySourceTextsForSearchWord", [](F f) { return B(ModifySourceTextsForSearchWord(f)); },
       u"Modify the source texts to suit your Search words?", mtConfirmation, kYesNoHelp, mbNo, hlp_file_utilities,
       rk_yes},
      {"LimitOfKeywordLinksReached", [](F f) { return I(LimitOfKeywordLinksReached(f, 2000)); },
       u"Promin links reached your pre-set limits (2000)", kU, kOkHelp, mbOK, hlp_key_words, rk_answer},
      {"DoYouWantToOpenBatchFileToMergeLists", [](F f) { return I(DoYouWantToOpenBatchFileToMergeLists(f)); },
       u"Open the .zip file to merge the individual results in it into one?", mtConfirmation, kYesNoCancelHelp, mbNo,
       hlp_batch_files, rk_answer},
      {"DoYouWantToOpenBatchFileToSeeIndividualLists",
       [](F f) { return I(DoYouWantToOpenBatchFileToSeeIndividualLists(f)); },
       u"Open the .zip file to see the individual results in it?", mtConfirmation, kYesNoCancelHelp, mbYes,
       hlp_batch_files, rk_answer},
      {"ReduceDataOK", [](F f) { return I(ReduceDataOK(f, 25000, 1000)); },
       u"This will zap your data down from 25,000 to 1,000 entries\r(though it won't delete any saved data on disk)",
       mtConfirmation, kOkCancelHelp, mbOK, hlp_editing_lists, rk_answer},
      {"CollocateAssociationNotComputed", [](F f) { return I(CollocateAssociationNotComputed(f)); },
       u"You haven't yet computed collocate association strength\rClick help for advice", mtWarning, kOkHelp, mbOK,
       hlp_collocates, rk_answer},
      {"ClosingAndRestarting", [](F f) { return B(ClosingAndRestarting(f)); }, u"Closing down and re-starting", kU,
       kOkHelp, mbOK, hlp_updates, rk_ok},
      {"OKToCloseNowForDownloadCheck", [](F f) { return B(OKToCloseNowForDownloadCheck(f)); },
       u"OK to close now and run the version checker?", mtConfirmation, kOkHelp, mbOK, hlp_updates, rk_ok},
      {"RefCorpusAndKWMismatch", [](F f) { return I(RefCorpusAndKWMismatch(f, P, 1200, 1500)); },
       u"Reference Corpus and " + P +
           u" word-lists look incompatible as in it, 1,200 words were found out of 1,500 ... Quit?",
       mtWarning, kYesNoHelp, mbYes, hlp_key_words, rk_answer},
      {"ChangeTagOpenMarks", [](F f) { return I(ChangeTagOpenMarks(f, Q)); },
       u"You have tag-symbols in " + Q + u"\rAre you concordancing on tags?", mtConfirmation, kYesNoHelp, mbYes,
       hlp_tags, rk_answer},
      {"DataPartlyObscured", [](F f) { DataPartlyObscured(f); return Void(); },
       u"Where columns have purple lines the data is too wide for the column. To view it all, pull the header wider, "
       u"or use the Layout menu option.",
       mtInformation, kOkHelp, mbOK, hlp_column_layout, rk_none, u"Column layout", true, 10},
      {"ClipboardHasPictureAndText", [](F f) { ClipboardHasPictureAndText(f); return Void(); },
       u"Data copied to the clipboard. It can be pasted as text, or (paste special) as \"Enhanced Metafile\" which "
       u"will look like an image.",
       mtInformation, kOkHelp, mbOK, hlp_clipboard, rk_none, u"Clipboard", true, 10},
      {"ClipboardHasPicture", [](F f) { ClipboardHasPicture(f); return Void(); },
       u"data can now be pasted (paste special) as a picture; choose \"Enhanced Metafile\" format", mtInformation,
       kOkHelp, mbOK, hlp_clipboard, rk_none, u"Clipboard", true, 10},
      {"ClipboardHasText", [](F f) { ClipboardHasText(f); return Void(); }, u"data can now be pasted as text.",
       mtInformation, kOkHelp, mbOK, hlp_clipboard, rk_none, u"Clipboard", true, 10},
      {"OpenFileInBrowserOrNotepad", [](F f) { return I(OpenFileInBrowserOrNotepad(f, P)); },
       u"Open " + P + u" with your browser? (If not, we'll use Notepad)", mtConfirmation, kYesNo, mbYes, hlp_none,
       rk_answer},
      {"ChangeLanguageFromXToY", [](F f) { return I(ChangeLanguageFromXToY(f, G, Q)); },
       u"Change Language from " + G + u"  to " + Q + u"?", mtConfirmation, kYesNoHelp, mbYes, hlp_languages,
       rk_answer},
      {"ChangeLanguageFrom", [](F f) { return I(ChangeLanguageFrom(f, G, P)); },
       u"Change Language away from " + G + u" (" + P + u")?", mtConfirmation, kYesNoHelp, mbYes, hlp_languages,
       rk_answer},
      {"ClearLogFile", [](F f) { return I(ClearLogFile(f, P)); }, u"Clear\r" + P + u"?", mtConfirmation, kYesNoHelp,
       mbYes, hlp_log_file, rk_answer},
      {"CopyIniAndOtherFilesToo", [](F f) { return B(CopyIniAndOtherFilesToo(f, P, G)); },
       u"Copy settings files from\r" + P + u"\r to " + G + u"\rtoo?", mtConfirmation, kYesNoHelp, mbYes,
       hlp_folders_and_installation, rk_yes},
      {"FileHasHolesSoSkipIt", [](F f) { return I(FileHasHolesSoSkipIt(f, G, 42, Q)); },
       G + u"\rhas \"holes\" at about 42 %\rcontext : \"" + Q + u"\"...\rSkip it?", mtConfirmation,
       {mbYes, mbNo, mbCancel, mbNoToAll, mbYesToAll, mbHelp}, mbYes, hlp_file_utilities, rk_answer},
      {"FileIsEmpty", [](F f) { return I(FileIsEmpty(f, P)); }, P + u" is empty", mtWarning, kOk, mbOK, hlp_none,
       rk_answer},
      {"FNameChooseNewOrBatch", [](F f) { return I(FNameChooseNewOrBatch(f, G)); },
       u"Press Yes to save in \r" + G + u"\ror No to choose to save as a new file\r... or Cancel", mtConfirmation,
       kYesNoCancelHelp, mbYes, hlp_saving, rk_answer},
      {"MediaLookupTableNotFound", [](F f) { return B(MediaLookupTableNotFound(f)); }, u"lookup table not found",
       mtWarning, kOkHelp, mbOK, hlp_media, rk_ok},
      {"MediaStartOfFilenameUndefined", [](F f) { return B(MediaStartOfFilenameUndefined(f)); },
       u"start of media filename undefined", mtWarning, kOkHelp, mbOK, hlp_media, rk_ok},
      {"MenuShortcutAlreadyInUse", [](F f) { return I(MenuShortcutAlreadyInUse(f, u"Ctrl+%", Q, G)); },
       u"Menu shortcut (Ctrl+%) for " + Q + u" is already taken (by " + G + u")", mtWarning, kOkHelp, mbOK,
       hlp_menus, rk_answer},
      {"NoPrinterInstalled", [](F f) { return I(NoPrinterInstalled(f)); }, u"no printer has been installed",
       mtWarning, kOkHelp, mbOK, hlp_printing, rk_answer},
      {"JoinClusters", [](F f) { return I(JoinClusters(f)); }, u"Join clusters?", mtConfirmation, kCancelYesToAllHelp,
       mbYesToAll, hlp_clusters, rk_answer},
      {"JoinXtoY", [](F f) { return I(JoinXtoY(f, P, G)); }, u"Join " + P + u" to " + G + u"?", mtConfirmation,
       {mbYes, mbNo, mbCancel, mbNoToAll, mbYesToAll, mbHelp}, mbYes, hlp_editing_lists, rk_answer},
      {"UnJoinAll", [](F f) { return I(UnJoinAll(f)); }, u"Unjoin all entries?", mtConfirmation, kCancelYesToAllHelp,
       mbYesToAll, hlp_editing_lists, rk_answer},
      {"LimitOfConcordanceEntriesReached", [](F f) { return I(LimitOfConcordanceEntriesReached(f, 5000)); },
       u"Concordance entries reached your pre-set limits (5000 each)", kU, kOkHelp, mbOK, hlp_concordance, rk_answer},
      // 16777217 has no single-precision form: it shows as 16777216.
      {"LimitOfKeywordEntriesReached", [](F f) { return I(LimitOfKeywordEntriesReached(f, 16777217, 500)); },
       u"16,777,216 Promin entries found, now reduced to your pre-set limit (500)", kU, kOkHelp, mbOK, hlp_key_words,
       rk_answer},
      {"NoConcordanceEntriesFound", [](F f) { return I(NoConcordanceEntriesFound(f)); },
       u"No concordance entries found", kU, kOkHelp, mbOK, hlp_concordance, rk_answer},
      {"NoCorruptFilesFound", [](F f) { return I(NoCorruptFilesFound(f)); }, u"No corrupt files detected", kU,
       kOkHelp, mbOK, hlp_file_utilities, rk_answer},
      {"NoMatchListAction", [](F f) { return I(NoMatchListAction(f)); }, u"Choose a match list action, please", kU,
       kOkHelp, mbOK, hlp_match_stop_lemma_lists, rk_answer},
      {"NoLemmaList", [](F f) { return I(NoLemmaList(f)); }, u"Load a lemma list file first, please", kU, kOkHelp,
       mbOK, hlp_match_stop_lemma_lists, rk_answer},
      {"NoMatchList", [](F f) { return I(NoMatchList(f)); }, u"Load a match list file first, please", kU, kOkHelp,
       mbOK, hlp_match_stop_lemma_lists, rk_answer},
      {"NoMatchTemplate", [](F f) { return I(NoMatchTemplate(f)); }, u"the match template is needed", kU, kOkHelp,
       mbOK, hlp_match_stop_lemma_lists, rk_answer},
      {"NoStopList", [](F f) { return I(NoStopList(f)); }, u"Load a stop list file first, please", kU, kOkHelp, mbOK,
       hlp_match_stop_lemma_lists, rk_answer},
      {"NoWordsIn", [](F f) { return I(NoWordsIn(f, P)); }, u"0 valid words found in " + P, mtWarning, kOk, mbOK,
       hlp_none, rk_answer},
      {"XLSXReadNotImplemented", [](F f) { return I(XLSXReadNotImplemented(f)); },
       u"XLSX file reading not implemented yet.", mtInformation, kOkHelp, mbOK, hlp_file_formats, rk_answer,
       u"Sorry", true, 10},
      {"NotImplemented", [](F f) { return I(NotImplemented(f)); }, u"Sorry, function not implemented yet.", kU,
       kOkHelp, mbOK, hlp_updates, rk_answer},
      {"UnderMaintenance", [](F f) { return I(UnderMaintenance(f, P)); },
       u"This function is under maintenance,\r" + P +
           u"\rWe hope to have improvements in the next upload.\r(see Updates in the main Controller).",
       kU, kOkHelp, mbOK, hlp_updates, rk_answer},
      {"CouldntDoDetailedConsistencyOn", [](F f) { return B(CouldntDoDetailedConsistencyOn(f, ConsistencyNames())); },
       u"Couldn't process \rone.txt\rtwo " + G + u".txt\r" + P + u"\r. (different languages)", mtInformation, kOk,
       mbOK, hlp_none, rk_true},
      {"FailedToCreateFileOrFolder", [](F f) { return B(FailedToCreateFileOrFolder(f, Q)); },
       u"Failed to create " + Q + u" (read-only folder, perhaps?)", kU, kOkHelp, mbOK, hlp_folders_and_installation,
       rk_true},
      {"FailedToPrepareTextConversion", [](F f) { return B(FailedToPrepareTextConversion(f)); },
       u"Failed to prepare text conversion", kU, kOkHelp, mbOK, hlp_file_utilities, rk_true},
      {"CantComputeKWSIfDifferentLanguages", [](F f) { return B(CantComputeKWSIfDifferentLanguages(f)); },
       u"Can't compute key words if languages differ", kU, kOkHelp, mbOK, hlp_languages, rk_true},
      {"NoReferenceCorpus", [](F f) { return B(NoReferenceCorpus(f)); }, u"Choose a reference corpus please",
       mtError, kOkHelp, mbOK, hlp_key_words, rk_true},
      {"NoChargramsFound", [](F f) { return B(NoChargramsFound(f)); }, u"No chargrams found at current settings", kU,
       kOkHelp, mbOK, hlp_results, rk_true},
      {"NoProblem", [](F f) { return B(NoProblem(f)); }, u"no problem", mtInformation, kOk, mbOK, hlp_none, rk_true},
      {"NoKeyWordLinksFound", [](F f) { return B(NoKeyWordLinksFound(f)); },
       u"No key word links found at current settings", kU, kOkHelp, mbOK, hlp_key_words, rk_true},
      {"NoProminFound", [](F f) { return B(NoProminFound(f)); }, u"No key words found at current settings", kU,
       kOkHelp, mbOK, hlp_key_words, rk_true},
      {"AreYouSureYouWantTo", [](F f) { return B(AreYouSureYouWantTo(f, P, 4321)); },
       u"Are you sure you want to " + P + u"?", mtConfirmation, kYesNoHelp, mbYes, 4321, rk_yes},
      {"CantFindOneOfTheFiles", [](F f) { return B(CantFindOneOfTheFiles(f, G, 3, 10)); },
       u"Couldn't find one of the text files, " + G + u"\rMessage 3 of a maximum of 10", kU, kOkHelp, mbOK,
       hlp_choosing_texts, rk_true},
      {"CantDeleteThisColumnOfData", [](F f) { return B(CantDeleteThisColumnOfData(f, 4, P)); },
       u"Can't delete column 4 (" + P + u")", kU, kOkHelp, mbOK, hlp_editing_lists, rk_true},
      {"CantEditThisColumnOfData", [](F f) { return B(CantEditThisColumnOfData(f, 5, Q)); },
       u"Can't edit column 5\r(only " + Q + u")", kU, kOkHelp, mbOK, hlp_editing_lists, rk_true},
      {"CantFindAnyOfTheFiles", [](F f) { return B(CantFindAnyOfTheFiles(f)); },
       u"Couldn't find any of the text files.", kU, kOkHelp, mbOK, hlp_choosing_texts, rk_true},
      {"CantMakeClustersWithoutIndex", [](F f) { return B(CantMakeClustersWithoutIndex(f)); },
       u"Clusters can only be computed from an index.\rMake or open an index first.", kU, kOkHelp, mbOK,
       hlp_index_files, rk_true},
      {"CantComputeMIWithoutIndex", [](F f) { return B(CantComputeMIWithoutIndex(f)); },
       u"MI can only be computed from an index.\rMake or open an index first.", kU, kOkHelp, mbOK, hlp_index_files,
       rk_true},
      {"MustSelectUnjoinEntry", [](F f) { return B(MustSelectUnjoinEntry(f)); },
       u"You must select one of the words to\rdefine where the top half ends.", kU, kOkHelp, mbOK, hlp_editing_lists,
       rk_true},
      {"ConvertedTextsSavedWithConvertedExt", [](F f) { ConvertedTextsSavedWithConvertedExt(f, P); return Void(); },
       u"converted texts have the same names plus " + P + u" at the end", kU, kOkHelp, mbOK, hlp_file_utilities,
       rk_none},
      {"TextHasCharactersNeedingDifferentFont",
       [](F f) { TextHasCharactersNeedingDifferentFont(f, G, Q); return Void(); },
       u"the text has symbols (e.g. " + G + u") which " + Q + u" cannot show", kU, kOkHelp, mbOK, hlp_languages,
       rk_none},
      {"TwoNumbersAndComma", [](F f) { return B(TwoNumbersAndComma(f, P, u",")); },
       P + u" isn't two valid numbers separated by a ,", mtWarning, kOkHelp, mbOK, hlp_numbers, rk_ok},
      {"OKtoDelete", [](F f) { return B(OKtoDelete(f, G)); }, u"OK to delete " + G + u"?", mtConfirmation, kOkCancel,
       mbCancel, hlp_none, rk_ok},
      {"OKtoDeleteDir", [](F f) { return B(OKtoDeleteDir(f, P)); }, u"OK to delete " + P + u" and all sub-folders of it?",
       mtConfirmation, kOkCancel, mbCancel, hlp_none, rk_ok},
      {"OKtoCreateDir", [](F f) { return B(OKtoCreateDir(f, Q)); }, u"OK to create " + Q + u"?", mtConfirmation,
       kOkCancel, mbOK, hlp_none, rk_ok},
      {"OKtoSaveAgainAs", [](F f) { return B(OKtoSaveAgainAs(f, G)); }, u"OK to save again as " + G + u"?",
       mtConfirmation, kYesNoHelp, mbYes, hlp_saving, rk_yes},
      {"OKtoSaveXInUnicode", [](F f) { return I(OKtoSaveXInUnicode(f, P)); }, u"OK to save " + P + u" in Unicode?",
       mtConfirmation, {mbYes, mbNo, mbNoToAll, mbYesToAll, mbHelp}, mbYes, hlp_saving, rk_answer},
      {"OKtoOverwriteWithBackupQ(name, number)", [](F f) { return I(OKtoOverwriteWithBackupQ(f, Q, -12)); },
       u"(-12)Overwrite " + Q + u" (with backup)?", mtConfirmation, {mbYes, mbNo, mbCancel, mbNoToAll, mbYesToAll},
       mbYes, hlp_none, rk_answer},
      {"OKtoOverwriteWithBackupQ(name)", [](F f) { return B(OKtoOverwriteWithBackupQ(f, Q)); },
       u"Overwrite " + Q + u" (with backup)?", mtConfirmation, kYesNo, mbYes, hlp_none, rk_yes},
      {"OKtoReplaceWithNewVersion", [](F f) { return I(OKtoReplaceWithNewVersion(f, G)); },
       u"OK to replace " + G + u" with the new version?", mtConfirmation, kAllFour, mbYes, hlp_none, rk_answer},
      {"OKtoReplaceWithNewVersionWithBackup", [](F f) { return I(OKtoReplaceWithNewVersionWithBackup(f, P)); },
       u"OK to replace " + P + u" with the new version (keeping a backup)", mtConfirmation, kAllFour, mbYes, hlp_none,
       rk_answer},
      {"OmitUntaggedWordsQ", [](F f) { return B(OmitUntaggedWordsQ(f)); },
       u"Are you sure you want to omit any untagged words?", mtConfirmation, kYesNoHelp, mbYes, hlp_tags, rk_yes},
      {"CantMergeWithSameFile", [](F f) { CantMergeWithSameFile(f); return Void(); }, u"Can't merge with same file",
       mtInformation, kOk, mbOK, hlp_none, rk_none},
      {"CantSortOnContextWord", [](F f) { return B(CantSortOnContextWord(f)); },
       u"Can't sort on context word\r(no context word specified)", kU, kOkHelp, mbOK, hlp_concordance, rk_not_ok},
      {"ChooseLanguage", [](F f) { return B(ChooseLanguage(f)); }, u"Choose the language to use as a basis",
       mtWarning, kOk, mbOK, hlp_none, rk_ok},
      {"ConvertMixedFormatsToUNicode", [](F f) { return B(ConvertMixedFormatsToUNicode(f)); },
       u"varied text formats in the text files\rDo you want to convert into Unicode?", mtConfirmation, kYesNoHelp,
       mbYes, hlp_file_utilities, rk_yes},
      {"CantPlayMedia", [](F f) { return B(CantPlayMedia(f, G)); }, u"Failed to play\r" + G, kU, kOkHelp, mbOK,
       hlp_media, rk_not_ok},
      {"IncludeZipsToo", [](F f) { return B(IncludeZipsToo(f)); }, u"Include zip files?", mtConfirmation, kYesNoHelp,
       mbYes, hlp_choosing_texts, rk_yes},
      {"NFilesLoaded", [](F f) { return B(NFilesLoaded(f, 1500)); }, u"1,500 files loaded", mtInformation, kOk, mbOK,
       hlp_none, rk_ok},
      {"NFilesSaved", [](F f) { return B(NFilesSaved(f, 7)); }, u"7 files saved", mtInformation, kOk, mbOK, hlp_none,
       rk_ok},
      {"ProvideAFilenameOrCancel", [](F f) { ProvideAFilenameOrCancel(f); return Void(); },
       u"Provide a filename or Cancel", mtInformation, kOk, mbOK, hlp_none, rk_none},
      {"StartNewToolInstance",
       [](F f) {
         // The routine names the current tool in its text, so the global is pointed at KeyWords
         // for the call and then restored, keeping later rows and tests independent of this one.
         const tool_type saved = current_tool_var;
         current_tool_var = tt_keywords;
         // The answer is captured before restoring so that the global is put back before the
         // result is returned; an exception from the call would skip the restore.
         const int32_t answer = StartNewToolInstance(f);
         current_tool_var = saved;
         return I(answer);
       },
       u"Start another KeyWords window?", mtConfirmation, kYesNoCancelHelp, mbYes, hlp_running_tools, rk_answer},
      {"DoYouWantToSave", [](F f) { return B(DoYouWantToSave(f, G, {})); }, u"Save " + G + u"?", mtConfirmation,
       kYesNoHelp, mbYes, hlp_saving, rk_yes, u"saving"},
      {"CreateFolderYesNo", [](F f) { return B(CreateFolderYesNo(f, P)); }, u"Create " + P + u"?", mtConfirmation,
       kYesNo, mbYes, hlp_none, rk_yes},
      {"NModificationsMade", [](F f) { return B(NModificationsMade(f, 12345)); }, u"12,345 modifications made", kU,
       kOkHelp, mbOK, hlp_editing_lists, rk_true},
      {"NFilesPresentOnDisk", [](F f) { return B(NFilesPresentOnDisk(f, 1200, 1500)); },
       u"Only 1,200 files (out of 1,500) present on disk", mtInformation, kOk, mbOK, hlp_none, rk_ok},
      {"NoFilesSelected", [](F f) { NoFilesSelected(f); return Void(); }, u"No files selected", mtInformation, kOk,
       mbOK, hlp_none, rk_none},
      {"NoColumnSelected", [](F f) { NoColumnSelected(f); return Void(); }, u"No column selected", mtInformation, kOk,
       mbOK, hlp_none, rk_none},
      {"NoSiftorClustersOfSize", [](F f) { NoSiftorClustersOfSize(f, 9, 2, 5, 3); return Void(); },
       u"Too few clusters of size 2 - 5 with minimum frequency 3 found\r(Highest frequency was 9.)", kU, kOkHelp, mbOK,
       hlp_clusters, rk_none},
      {"NoClustersOfSizeIn",
       [](F f) {
         // Only the fields that reach the text are set: the size range gives "2 - 4" and 12.5f
         // prints with three decimals as 12.500.
         TWordClusterSettingsRec settings;
         settings.cluster_size_min = 2;
         settings.cluster_size_max = 4;
         settings.max_working_percent = 12.5f;
         // Arguments 9 and 3 appear as the highest frequency and the minimum frequency
         // respectively in the expected text.
         NoClustersOfSizeIn(f, 9, 3, settings, G);
         return Void();
       },
       u"No clusters at settings 2 - 4;  frequency 3 using <= 12.500 % found in " + G + u"\r(Highest frequency was 9.)",
       kU, kOkHelp, mbOK, hlp_clusters, rk_none},
      {"NoMutualInfoData", [](F f) { NoMutualInfoData(f, 5, 0.25f, Q); return Void(); },
       u"Nothing more frequent than 5, less than 0.250 %, and with relationships as specified found in " + Q, kU,
       kOkHelp, mbOK, hlp_collocates, rk_none},
      {"IndexFilenameNeeded", [](F f) { IndexFilenameNeeded(f); return Void(); }, u"First I need an index filename",
       kU, kOkHelp, mbOK, hlp_index_files, rk_none},
      {"ChangeFontsColoursEtc", [](F f) { return B(ChangeFontsColoursEtc(f)); },
       u"Update Fonts, Colours etc. for this screen?", mtConfirmation, kYesNo, mbYes, hlp_none, rk_yes},
      {"CantCommunicateWith", [](F f) { return B(CantCommunicateWith(f, tt_text_converter)); },
       u"Cannot communicate with Text Converter", mtInformation, kOk, mbOK, hlp_none, rk_true},
      {"IsntVerbexFile", [](F f) { return B(IsntVerbexFile(f, P)); }, P + u"\risn't a Verbex Tools file", kU, kOkHelp,
       mbOK, hlp_file_formats, rk_true},
      {"IsntACurrentVerbexFile", [](F f) { return B(IsntACurrentVerbexFile(f, G)); },
       G + u"\ris a no longer current Verbex file", kU, kOkHelp, mbOK, hlp_file_formats, rk_true},
      {"WrongToolForFile", [](F f) { return B(WrongToolForFile(f, Q, tt_concord)); },
       Q + u"\rhas to be opened with\rConcord", mtInformation, kOk, mbOK, hlp_none, rk_true},
      {"FailedToSave", [](F f) { FailedToSave(f, P); return Void(); }, u"Failed to save\r\"" + P + u"\"", kU, kOkHelp,
       mbOK, hlp_saving, rk_none},
      {"FailedToInstall", [](F f) { FailedToInstall(f, 5, false); return Void(); },
       u"Failed to install (code=5; reason: install place not OK)", mtError, kOkHelp, mbOK,
       hlp_folders_and_installation, rk_none},
      {"SavedOK", [](F f) { SavedOK(f, G); return Void(); }, G + u"\rsaved OK", mtInformation, kOk, mbOK, hlp_none,
       rk_none, u"", false, 8},
      {"FileIsOpenPleaseCloseIt", [](F f) { return I(FileIsOpenPleaseCloseIt(f, P)); },
       P + u" is still open; please close it before proceeding.", mtError, kOk, mbOK, hlp_none, rk_answer},
      {"FailedToFindX", [](F f) { return I(FailedToFindX(f, G, 777)); }, u"Couldn't find " + G, mtInformation,
       kOkHelp, mbOK, 777, rk_answer},
      {"FailedToFind", [](F f) { return I(FailedToFind(f, Q)); }, u"Couldn't find file called " + Q, mtInformation,
       kOkCancelHelp, mbCancel, hlp_choosing_texts, rk_answer},
      {"FailedToFindIni", [](F f) { return I(FailedToFindIni(f, P)); }, u"Couldn't find defaults file " + P,
       mtInformation, kOkCancelHelp, mbCancel, hlp_folders_and_installation, rk_answer},
      {"InsertBrackets", [](F f) { return B(InsertBrackets(f, u"(a|b)")); }, u"Insert brackets like this: \r(a|b)",
       mtConfirmation, kYesNo, mbYes, hlp_none, rk_yes},
      {"InvalidWordAndFrequency", [](F f) { return B(InvalidWordAndFrequency(f, G, -3)); },
       G + u" has an unacceptable frequency (-3) for this procedure", mtError, kOkHelp, mbOK, hlp_editing_lists,
       rk_true},
      {"InvalidNumber", [](F f) { return B(InvalidNumber(f, P)); }, P + u" isn't a valid number", mtWarning, kOkHelp,
       mbOK, hlp_numbers, rk_true},
      {"StoppedWhenProcessingX", [](F f) { return B(StoppedWhenProcessingX(f, Q)); },
       u"stopped when trying to process " + Q, kU, kOkHelp, mbOK, hlp_file_utilities, rk_false},
      {"FailedToRead", [](F f) { return B(FailedToRead(f, G)); }, u"Failed to read " + G, kU, kOkHelp, mbOK,
       hlp_file_formats, rk_false},
      {"FailedToRename", [](F f) { return B(FailedToRename(f, P, Q)); }, u"Failed to rename " + P + u" as " + Q, kU,
       kOkHelp, mbOK, hlp_file_utilities, rk_false},
      {"SourceIndexDifferentFromMutualIndex", [](F f) { return I(SourceIndexDifferentFromMutualIndex(f, P, G)); },
       u"Source Index file (" + P + u")\ris not the default index file (" + G + u")\rReset default to\r" + P + u"\r?",
       mtConfirmation, kYesNoHelp, mbYes, hlp_index_files, rk_answer},
      {"UndefinedTimeLineBasis", [](F f) { return B(UndefinedTimeLineBasis(f)); }, u"time line basis is undefined",
       kU, kOkHelp, mbOK, hlp_time_lines, rk_true},
      {"UnMatchedBracketInX", [](F f) { return B(UnMatchedBracketInX(f, Q)); }, u"unmatched bracket in: " + Q,
       mtError, kOkHelp, mbOK, hlp_numbers, rk_true},
      {"UseLayoutToMoveAnyColumns", [](F f) { return B(UseLayoutToMoveAnyColumns(f)); },
       u"Use the Layout menu option to move columns", mtInformation, kOkHelp, mbOK, hlp_column_layout, rk_true, u"",
       true, 10},
      {"UsingTempFile", [](F f) { return B(UsingTempFile(f, G)); }, u"Temp file created:\r\"" + G + u"\"", kU,
       kOkHelp, mbOK, hlp_file_utilities, rk_true},
  };
  // A reference to the static is returned, so callers iterate the same 139 rows without copying
  // the std::function objects.
  return rows;
}

// Fixture shared by every test here: the recording presenter from the base class answers boxes and
// logs each request, and this layer pins number formatting and counts help requests.
class CatalogueTest : public RecordingPresenterTest {
 protected:
  // The base SetUp runs first so the recorder and owner exist before any routine can show a box.
  void SetUp() override {
    RecordingPresenterTest::SetUp();
    // The current settings are saved so TearDown can put them back; without en-US settings the
    // thousands separators in the expected texts (1,234) would not match.
    saved_ = FormatSettings();
    SetFormatSettings(EnUsFormatSettings());
    // Each call to the global help procedure bumps helped_, which lets the main test prove that a
    // box's help handler reaches the host's procedure.
    Global_HelpProc = [this](void*) { ++helped_; };
  }
  // Settings are restored before the base teardown, in the reverse order of SetUp.
  void TearDown() override {
    SetFormatSettings(saved_);
    RecordingPresenterTest::TearDown();
  }
  TFormatSettings saved_;
  int helped_ = 0;
};

// Replays every catalogue row under five answers, checking the result each time and the request
// fields once per row.
TEST_F(CatalogueTest, EveryRoutineShowsItsTextButtonsDefaultAndTopicAndTurnsTheAnswerIntoItsResult) {
  // Pins the row count so a row dropped or duplicated by an edit is noticed instead of silently
  // testing less.
  EXPECT_EQ(Catalogue().size(), 139u);
  for (const TRow& row : Catalogue()) {
    // The routine name is attached to every failure inside this iteration, because the row data
    // alone does not say which routine failed.
    SCOPED_TRACE(row.routine);
    // These five answers give each result kind both a true and a false outcome: mrOk for rk_ok,
    // mrYes for rk_yes, and mrCancel and mrNo for the negatives.
    for (int32_t answer : {mrOk, mrCancel, mrYes, mrNo, mrYesToAll}) {
      // The recorder is cleared before each call so the size check below counts only this call's
      // boxes.
      rec_->shown.clear();
      rec_->answer = answer;
      EXPECT_EQ(row.call(owner_), Expected(row.result, answer)) << "answer " << answer;
      // ASSERT stops the row at once if a routine shows zero or several boxes, since Last below
      // would then inspect the wrong request.
      ASSERT_EQ(rec_->shown.size(), 1u);
    }
    // The request is checked on the last (mrYesToAll) pass only; the fields are expected to be the
    // same whichever answer is given.
    const TShownBox& box = Last();
    // Both sides are converted to UTF-8 so a failing comparison prints readable text rather than
    // UTF-16 code units.
    EXPECT_EQ(Utf16ToUtf8(box.request.message), Utf16ToUtf8(row.text));
    EXPECT_EQ(box.request.type, row.type);
    EXPECT_EQ(box.request.buttons, row.buttons);
    EXPECT_EQ(box.request.defaultButton, row.defaultButton);
    EXPECT_EQ(box.request.helpTopic, row.help);
    EXPECT_EQ(Utf16ToUtf8(box.request.title), Utf16ToUtf8(row.title));
    EXPECT_EQ(box.request.withDontShow, row.dontShow);
    EXPECT_EQ(box.request.timeoutSeconds, row.timeout);
    // A box with a positive timeout must have started its timer, and a box without one must not.
    EXPECT_EQ(box.timerRunning, row.timeout > 0);
    // Every box routes its Help button to the host's handler.
    const int before = helped_;
    // The handler is called directly, with a null argument, as the Help button would call it.
    box.request.helpHandler(nullptr);
    EXPECT_EQ(helped_, before + 1);
  }
}

// Covers the text of the save question for each combination of file name and modified list kinds,
// and when it is skipped.
TEST_F(CatalogueTest, SaveQuestionNamesTheModifiedKindsOrTheFile) {
  const struct {
    S name;
    TListTypeSet kinds;
    // An empty name with no named kind yields no box at all, and DoYouWantToSave then returns
    // false without asking.
    S shown;  // empty: nothing is shown and the answer is false
  } cases[] = {
      {u"", {}, u""},
      {u"notes.txt", {}, u"Save notes.txt?"},
      {u"notes.txt", {lt_concordance_list, lt_word_list}, u"Save Word list, Concordance list (modified)?"},
      {u"notes.txt", {lt_sorting}, u"Save Sort (modified)?"},
      // Kinds without a display name fall back on the file's name.
      {u"notes.txt", {lt_none_in_use, spare10}, u"Save notes.txt (modified)?"},
      {u"", {lt_none_in_use}, u""},
  };
  // Every shown box is answered Yes, so the routine's result is true exactly when a box appears.
  rec_->answer = mrYes;
  for (const auto& c : cases) {
    rec_->shown.clear();
    // The expected text is streamed on failure to say which case went wrong.
    EXPECT_EQ(DoYouWantToSave(owner_, c.name, c.kinds), !c.shown.empty()) << Utf16ToUtf8(c.shown);
    if (c.shown.empty()) {
      // When nothing should be shown, the recorder must stay empty, not merely hold a box with an
      // empty text.
      EXPECT_TRUE(rec_->shown.empty());
    } else {
      ASSERT_EQ(rec_->shown.size(), 1u);
      EXPECT_EQ(Last().request.message, c.shown);
    }
  }
}

// A stale true left in Global_TimedOut must not turn into a positive result for a later box.
TEST_F(CatalogueTest, ATimedOutFlagFromAnEarlierBoxNeverAnswersForTheUser) {
  // The user says No, so both routines must return false; after each call the flag reads false
  // again.
  rec_->answer = mrNo;
  Global_TimedOut = true;  // left by an earlier box; the plain box below leaves the flag alone
  // A null owner is accepted here, so these routines do not need a form to show their box.
  EXPECT_FALSE(DoYouWantToSave(nullptr, u"a.txt", {}));
  EXPECT_FALSE(Global_TimedOut);
  // Re-armed before the second routine, because the first call left the flag false.
  Global_TimedOut = true;
  EXPECT_FALSE(UseCustomSortForLanguage(nullptr, u"Welsh"));
  EXPECT_FALSE(Global_TimedOut);
}

// The text has three forms: all present when the counts match, none when nothing is present,
// otherwise a count out of the total.
TEST_F(CatalogueTest, FilesPresentOnDiskCountsOrSaysNone) {
  const struct {
    // Counts are floats; the third case gives a negative count with a zero total and still expects
    // the "No files" text.
    float present, total;
    S text;
  } cases[] = {
      {3, 3, u"All 3 files present on disk"},
      {0, 5, u"No files present on disk"},
      {-1, 0, u"No files present on disk"},
      {1200, 1500, u"Only 1,200 files (out of 1,500) present on disk"},
  };
  for (const auto& c : cases) {
    // Each call adds one box, and Last reads the newest, so the recorder needs no clearing between
    // cases.
    NFilesPresentOnDisk(owner_, c.present, c.total);
    EXPECT_EQ(Last().request.message, c.text);
  }
}

// Texts that switch form on their arguments rather than just inserting them.
TEST_F(CatalogueTest, TextsThatDependOnTheirArguments) {
  // An empty name and one made only of spaces both count as no file given and get the prompt to
  // choose one.
  for (const S name : {u"", u"   "}) {
    FailedToFind(owner_, name);
    EXPECT_EQ(Last().request.message, u"No file specified, please choose one");
  }
  // A name with spaces around letters is not blank, so it is shown untrimmed, giving two spaces
  // after "called".
  FailedToFind(owner_, u" a ");
  EXPECT_EQ(Last().request.message, u"Couldn't find file called  a ");
  // With true the reason reads "install place OK"; the catalogue row checks the false form.
  FailedToInstall(owner_, 7, true);
  EXPECT_EQ(Last().request.message, u"Failed to install (code=7; reason: install place OK)");
}

// The routine returns the user's answer unchanged and sets the caller's flag to record that the
// question was put.
TEST_F(CatalogueTest, ChoosingTextsMarksTheQuestionAsked) {
  rec_->answer = mrCancel;
  bool asked = false;
  EXPECT_EQ(ChoosingTextFilesForOK(owner_, tt_wordlist, asked), mrCancel);
  EXPECT_TRUE(asked);
}

// Timing out is reported through the caller's own flag and a false result, not through
// Global_TimedOut.
TEST_F(CatalogueTest, HighlightingCollocatesReportsATimeOutInTheCallersOwnFlag) {
  rec_->answer = mrYes;
  // Five ticks while shown reaches the box's 5-second timeout, so even though the presenter
  // answers Yes the routine returns false and sets own.
  rec_->ticksWhileShown = 5;
  bool own = false;
  EXPECT_FALSE(OKToHighlightCollocateInConcordance(owner_, u"a", u"b", u"c", own));
  EXPECT_TRUE(own);
  // The global flag stays false, so a timeout in this box cannot affect a later box that reads
  // Global_TimedOut.
  EXPECT_FALSE(Global_TimedOut);
  // One tick short of the timeout: the Yes goes through, and own is reset to false although the
  // previous call left it true.
  rec_->ticksWhileShown = 4;
  EXPECT_TRUE(OKToHighlightCollocateInConcordance(owner_, u"a", u"b", u"c", own));
  EXPECT_FALSE(own);
}

// ---- boxes that take turns on screen ----

class TakingTurnsTest : public CatalogueTest {
 protected:
  // A fake clock replaces the real one: now reads the fixture's counter and sleep advances it, so
  // waits take no real time and measure exactly.
  void SetUp() override {
    CatalogueTest::SetUp();
    TWaitClock clock;
    clock.now = [this] { return now_; };
    clock.sleep = [this](std::chrono::milliseconds ms) { now_ += ms; };
    SetWaitClock(clock);
  }
  // The fake clock's lambdas capture this fixture, so it is replaced with a default-constructed
  // clock before the fixture goes away.
  void TearDown() override {
    SetWaitClock({});
    CatalogueTest::TearDown();
  }
  // Seconds of the fake clock that `show` took.
  double Waited(const std::function<void()>& show) {
    // Elapsed fake time is measured around the call; since only sleep moves now_, any difference
    // comes from the routine's waiting.
    const auto start = now_;
    show();
    return std::chrono::duration<double>(now_ - start).count();
  }
  // Starts at the clock's epoch; only differences are ever used.
  std::chrono::steady_clock::time_point now_{};
};

// Each listed routine waits while another box holds Global_ErrorMessageBusy, sets the flag itself
// while shown, and clears it afterwards.
TEST_F(TakingTurnsTest, WaitsForTheBoxOnScreenThenHoldsTheFlagWhileShown) {
  const struct {
    const char* routine;
    std::function<void()> show;
    double waitLimit;
  } cases[] = {
      {"OKToHighlightCollocateInConcordance",
       [this] {
         bool own = false;
         OKToHighlightCollocateInConcordance(owner_, u"a", u"b", u"c", own);
       },
       5},
      {"DataPartlyObscured", [this] { DataPartlyObscured(owner_); }, 10},
      {"ClipboardHasPictureAndText", [this] { ClipboardHasPictureAndText(owner_); }, 10},
      {"ClipboardHasPicture", [this] { ClipboardHasPicture(owner_); }, 10},
      {"ClipboardHasText", [this] { ClipboardHasText(owner_); }, 10},
      {"XLSXReadNotImplemented", [this] { XLSXReadNotImplemented(owner_); }, 10},
  };
  // The recorder's hook runs while a box is shown, so it sees the flag as the routine left it at
  // that moment.
  bool busyWhileShown = false;
  rec_->whileShown = [&](IMessageBox&, const TMessageBoxRequest&) { busyWhileShown = Global_ErrorMessageBusy; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    // Nothing on screen: no wait.
    EXPECT_EQ(Waited(c.show), 0.0);
    // True here means the routine raised the flag before showing its box.
    EXPECT_TRUE(busyWhileShown);
    EXPECT_FALSE(Global_ErrorMessageBusy);
    // Another box stays on screen: give up after the limit (the first whole
    // second past it), then show anyway.
    Global_ErrorMessageBusy = true;
    const double waited = Waited(c.show);
    // With a 10-second limit the wait must land in [11, 11.1) seconds: past the first whole second
    // beyond the limit, with at most a tenth of a second of extra sleep steps.
    EXPECT_GE(waited, c.waitLimit + 1);
    EXPECT_LT(waited, c.waitLimit + 1.1);
    // Even after giving up, the routine clears the flag when its own box closes, leaving the next
    // case starting with it false.
    EXPECT_FALSE(Global_ErrorMessageBusy);
  }
}

// An exception thrown while the box is shown must still leave the flag cleared, or every later box
// would wait out its full limit.
TEST_F(TakingTurnsTest, TheFlagIsClearedWhenShowingFails) {
  rec_->whileShown = [](IMessageBox&, const TMessageBoxRequest&) { throw std::runtime_error("window gone"); };
  // The exception propagates out of the routine unchanged.
  EXPECT_THROW(ClipboardHasText(owner_), std::runtime_error);
  EXPECT_FALSE(Global_ErrorMessageBusy);
  // With the throwing hook removed, a following box shows without any wait, proving the flag
  // really was released.
  rec_->whileShown = nullptr;
  EXPECT_EQ(Waited([this] { ClipboardHasPicture(owner_); }), 0.0);
}

// UseLayoutToMoveAnyColumns has a 10-second timeout yet does not take part in turn-taking: with
// the flag held it shows at once and leaves the flag as it found it.
TEST_F(TakingTurnsTest, MovingColumnsNeitherWaitsNorTouchesTheFlag) {
  Global_ErrorMessageBusy = true;
  EXPECT_EQ(Waited([this] { UseLayoutToMoveAnyColumns(owner_); }), 0.0);
  EXPECT_TRUE(Global_ErrorMessageBusy);
}

}  // namespace
}  // namespace vx
