#pragma once
// The catalogue of the suite's user messages: one routine per situation, so
// every tool words and handles it the same way. Each routine builds its text
// from the resource strings (runtime1/strings/) and its arguments, shows it
// with FormCentredMessageDlg and turns the answer into its result.
//
// The first argument is always the owner window (null: the plain box, which
// has no title, check box or time-out). Every box passes Global_HelpProc as
// its help handler and Global_TimedOut as its timed-out flag (except
// OKToHighlightCollocateInConcordance, which takes the caller's own flag);
// the flag is cleared at the start of every call, so afterwards it tells
// whether this call's box closed itself.
//
// The boxes with the never-show check box that take turns on screen wait up
// to 5 or 10 seconds while Global_ErrorMessageBusy is set, then hold the flag
// while shown; it is cleared however the call ends.
//
// Numbers: "%.0n" shows a count with the user's thousands separator and no
// decimals, "%1.3f" three decimals with the user's decimal separator.
// Main thread only.
#include <cstdint>
#include <string_view>

#include "platform/Export.h"
#include "platform/StringList.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime2/Message_dialogs.h"

namespace vx {

// Topics of the suite's help file that the messages open (0: none), numbered
// apart from the column headings' topics.
enum THelpTopic : int32_t {
  hlp_none = 0,
  hlp_choosing_texts = 9010,
  hlp_languages = 9020,
  hlp_file_utilities = 9030,
  hlp_folders_and_installation = 9040,
  hlp_saving = 9050,
  hlp_concordance = 9060,
  hlp_collocates = 9070,
  hlp_clusters = 9080,
  hlp_key_words = 9090,
  hlp_editing_lists = 9100,
  hlp_column_layout = 9110,
  hlp_clipboard = 9120,
  hlp_match_stop_lemma_lists = 9130,
  hlp_media = 9140,
  hlp_menus = 9150,
  hlp_printing = 9160,
  hlp_updates = 9170,
  hlp_batch_files = 9180,
  hlp_index_files = 9190,
  hlp_numbers = 9200,
  hlp_tags = 9210,
  hlp_log_file = 9220,
  hlp_file_formats = 9230,
  hlp_running_tools = 9240,
  hlp_time_lines = 9250,
  hlp_results = 9260,
};

// The cluster settings that NoClustersOfSizeIn reports.
struct TWordClusterSettingsRec {
  int32_t cluster_size_min = 0;
  int32_t cluster_size_max = 0;
  float max_working_percent = 0;
};

// ---- in the order of the unit ----
VX_EXPORT bool NoTextsChosenSoUseThese(TOwnerForm form, std::u16string_view name, float count);
VX_EXPORT void SourceTextFileNotFound(TOwnerForm form);
VX_EXPORT bool UseCustomSortForLanguage(TOwnerForm form, std::u16string_view language);
VX_EXPORT bool OKtoMoveFilesToSubFolders(TOwnerForm form, std::u16string_view which, std::u16string_view templ);
VX_EXPORT void NoPreferredLanguageButSetTo(TOwnerForm form, std::u16string_view language);
VX_EXPORT void NoFontsAvailableForLanguage(TOwnerForm form, std::u16string_view language);
VX_EXPORT int32_t AskInstallerToSetUserReadWriteFolder(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t TextFileStatisticsNeededForX(TOwnerForm form, std::u16string_view what);
// `asked` becomes true once the box has gone.
VX_EXPORT int32_t ChoosingTextFilesForOK(TOwnerForm form, tool_type tool, bool& asked);
VX_EXPORT int32_t FirstChooseTexts(TOwnerForm form);
VX_EXPORT void WordlistTXTFilenameNeeded(TOwnerForm form);
VX_EXPORT void OutputFilenameNeeded(TOwnerForm form);
VX_EXPORT void ProblemWithXOrStopPressed(TOwnerForm form, std::u16string_view what);
VX_EXPORT int32_t LimitedRoomOnDProceed(TOwnerForm form, int64_t megabytes, std::u16string_view drive);
VX_EXPORT void ResultsAddedToNotes(TOwnerForm form, std::u16string_view what);
VX_EXPORT void ResultsAreInTab(TOwnerForm form, std::u16string_view tab);
VX_EXPORT bool OKToHighlightCollocateInConcordance(TOwnerForm form, std::u16string_view a, std::u16string_view b,
                                                   std::u16string_view c, bool& timedOut);
VX_EXPORT void SuggestYouUpdateYourVersion(TOwnerForm form, int32_t days);
VX_EXPORT int32_t CouldntSaveFileInFolder(TOwnerForm form, std::u16string_view path);
VX_EXPORT int32_t FolderIsReadOnly(TOwnerForm form, std::u16string_view folder);
VX_EXPORT void CantCompareWithSameFile(TOwnerForm form);
VX_EXPORT void N_DuplicatesFound(TOwnerForm form, float count);
VX_EXPORT bool ModifySourceTexts(TOwnerForm form);
VX_EXPORT bool ModifySourceTextsForSet(TOwnerForm form);
VX_EXPORT bool ModifySourceTextsForSearchWord(TOwnerForm form);
VX_EXPORT int32_t LimitOfKeywordLinksReached(TOwnerForm form, int32_t limit);
VX_EXPORT int32_t DoYouWantToOpenBatchFileToMergeLists(TOwnerForm form);
VX_EXPORT int32_t DoYouWantToOpenBatchFileToSeeIndividualLists(TOwnerForm form);
VX_EXPORT int32_t ReduceDataOK(TOwnerForm form, float from, float to);
VX_EXPORT int32_t CollocateAssociationNotComputed(TOwnerForm form);
VX_EXPORT bool ClosingAndRestarting(TOwnerForm form);
VX_EXPORT bool OKToCloseNowForDownloadCheck(TOwnerForm form);
VX_EXPORT int32_t RefCorpusAndKWMismatch(TOwnerForm form, std::u16string_view name, float found, float total);
VX_EXPORT int32_t ChangeTagOpenMarks(TOwnerForm form, std::u16string_view name);
VX_EXPORT void DataPartlyObscured(TOwnerForm form);
VX_EXPORT void ClipboardHasPictureAndText(TOwnerForm form);
VX_EXPORT void ClipboardHasPicture(TOwnerForm form);
VX_EXPORT void ClipboardHasText(TOwnerForm form);
VX_EXPORT int32_t OpenFileInBrowserOrNotepad(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t ChangeLanguageFromXToY(TOwnerForm form, std::u16string_view from, std::u16string_view to);
VX_EXPORT int32_t ChangeLanguageFrom(TOwnerForm form, std::u16string_view language, std::u16string_view detail);
VX_EXPORT int32_t ClearLogFile(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool CopyIniAndOtherFilesToo(TOwnerForm form, std::u16string_view from, std::u16string_view to);
VX_EXPORT int32_t FileHasHolesSoSkipIt(TOwnerForm form, std::u16string_view name, int32_t percent,
                                       std::u16string_view context);
VX_EXPORT int32_t FileIsEmpty(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t FNameChooseNewOrBatch(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool MediaLookupTableNotFound(TOwnerForm form);
VX_EXPORT bool MediaStartOfFilenameUndefined(TOwnerForm form);
VX_EXPORT int32_t MenuShortcutAlreadyInUse(TOwnerForm form, std::u16string_view shortcut, std::u16string_view item,
                                           std::u16string_view holder);
VX_EXPORT int32_t NoPrinterInstalled(TOwnerForm form);
VX_EXPORT int32_t JoinClusters(TOwnerForm form);
VX_EXPORT int32_t JoinXtoY(TOwnerForm form, std::u16string_view x, std::u16string_view y);
VX_EXPORT int32_t UnJoinAll(TOwnerForm form);
VX_EXPORT int32_t LimitOfConcordanceEntriesReached(TOwnerForm form, int32_t limit);
VX_EXPORT int32_t LimitOfKeywordEntriesReached(TOwnerForm form, int32_t found, int32_t limit);
VX_EXPORT int32_t NoConcordanceEntriesFound(TOwnerForm form);
VX_EXPORT int32_t NoCorruptFilesFound(TOwnerForm form);
VX_EXPORT int32_t NoMatchListAction(TOwnerForm form);
VX_EXPORT int32_t NoLemmaList(TOwnerForm form);
VX_EXPORT int32_t NoMatchList(TOwnerForm form);
VX_EXPORT int32_t NoMatchTemplate(TOwnerForm form);
VX_EXPORT int32_t NoStopList(TOwnerForm form);
VX_EXPORT int32_t NoWordsIn(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t XLSXReadNotImplemented(TOwnerForm form);
VX_EXPORT int32_t NotImplemented(TOwnerForm form);
VX_EXPORT int32_t UnderMaintenance(TOwnerForm form, std::u16string_view what);
VX_EXPORT bool CouldntDoDetailedConsistencyOn(TOwnerForm form, const TStringList& names);
VX_EXPORT bool FailedToCreateFileOrFolder(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool FailedToPrepareTextConversion(TOwnerForm form);
VX_EXPORT bool CantComputeKWSIfDifferentLanguages(TOwnerForm form);
VX_EXPORT bool NoReferenceCorpus(TOwnerForm form);
VX_EXPORT bool NoChargramsFound(TOwnerForm form);
VX_EXPORT bool NoProblem(TOwnerForm form);
VX_EXPORT bool NoKeyWordLinksFound(TOwnerForm form);
VX_EXPORT bool NoProminFound(TOwnerForm form);
VX_EXPORT bool AreYouSureYouWantTo(TOwnerForm form, std::u16string_view action, int32_t helpTopic);
VX_EXPORT bool CantFindOneOfTheFiles(TOwnerForm form, std::u16string_view name, int32_t n, int32_t maximum);
VX_EXPORT bool CantDeleteThisColumnOfData(TOwnerForm form, int32_t column, std::u16string_view name);
VX_EXPORT bool CantEditThisColumnOfData(TOwnerForm form, int32_t column, std::u16string_view allowed);
VX_EXPORT bool CantFindAnyOfTheFiles(TOwnerForm form);
VX_EXPORT bool CantMakeClustersWithoutIndex(TOwnerForm form);
VX_EXPORT bool CantComputeMIWithoutIndex(TOwnerForm form);
VX_EXPORT bool MustSelectUnjoinEntry(TOwnerForm form);
VX_EXPORT void ConvertedTextsSavedWithConvertedExt(TOwnerForm form, std::u16string_view extension);
VX_EXPORT void TextHasCharactersNeedingDifferentFont(TOwnerForm form, std::u16string_view example,
                                                     std::u16string_view font);
VX_EXPORT bool TwoNumbersAndComma(TOwnerForm form, std::u16string_view text, std::u16string_view separator);
VX_EXPORT bool OKtoDelete(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool OKtoDeleteDir(TOwnerForm form, std::u16string_view folder);
VX_EXPORT bool OKtoCreateDir(TOwnerForm form, std::u16string_view folder);
VX_EXPORT bool OKtoSaveAgainAs(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t OKtoSaveXInUnicode(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t OKtoOverwriteWithBackupQ(TOwnerForm form, std::u16string_view name, int32_t number);
VX_EXPORT bool OKtoOverwriteWithBackupQ(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t OKtoReplaceWithNewVersion(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t OKtoReplaceWithNewVersionWithBackup(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool OmitUntaggedWordsQ(TOwnerForm form);
VX_EXPORT void CantMergeWithSameFile(TOwnerForm form);
VX_EXPORT bool CantSortOnContextWord(TOwnerForm form);
VX_EXPORT bool ChooseLanguage(TOwnerForm form);
VX_EXPORT bool ConvertMixedFormatsToUNicode(TOwnerForm form);
VX_EXPORT bool CantPlayMedia(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool IncludeZipsToo(TOwnerForm form);
VX_EXPORT bool NFilesLoaded(TOwnerForm form, float count);
VX_EXPORT bool NFilesSaved(TOwnerForm form, float count);
VX_EXPORT void ProvideAFilenameOrCancel(TOwnerForm form);
// Names the running tool (current_tool_var).
VX_EXPORT int32_t StartNewToolInstance(TOwnerForm form);
// Asks "Save ...?" about the list kinds in `modifiedKinds` (their names in
// value order), else about `name`; false at once, showing nothing, when there
// is nothing to name. True when the answer is Yes or the box timed out.
VX_EXPORT bool DoYouWantToSave(TOwnerForm form, std::u16string_view name, TListTypeSet modifiedKinds);
VX_EXPORT bool CreateFolderYesNo(TOwnerForm form, std::u16string_view folder);
VX_EXPORT bool NModificationsMade(TOwnerForm form, float count);
VX_EXPORT bool NFilesPresentOnDisk(TOwnerForm form, float present, float total);
VX_EXPORT void NoFilesSelected(TOwnerForm form);
VX_EXPORT void NoColumnSelected(TOwnerForm form);
VX_EXPORT void NoSiftorClustersOfSize(TOwnerForm form, int32_t highest, int32_t smallest, int32_t largest,
                                      int32_t minimumFrequency);
VX_EXPORT void NoClustersOfSizeIn(TOwnerForm form, int32_t highest, int32_t minimumFrequency,
                                  const TWordClusterSettingsRec& settings, std::u16string_view name);
VX_EXPORT void NoMutualInfoData(TOwnerForm form, int32_t frequency, float percent, std::u16string_view name);
VX_EXPORT void IndexFilenameNeeded(TOwnerForm form);
VX_EXPORT bool ChangeFontsColoursEtc(TOwnerForm form);
VX_EXPORT bool CantCommunicateWith(TOwnerForm form, tool_type tool);
VX_EXPORT bool IsntVerbexFile(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool IsntACurrentVerbexFile(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool WrongToolForFile(TOwnerForm form, std::u16string_view name, tool_type tool);
VX_EXPORT void FailedToSave(TOwnerForm form, std::u16string_view name);
VX_EXPORT void FailedToInstall(TOwnerForm form, int32_t code, bool placeFound);
VX_EXPORT void SavedOK(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t FileIsOpenPleaseCloseIt(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t FailedToFindX(TOwnerForm form, std::u16string_view what, int32_t helpTopic);
// A name of blanks only asks for a file instead.
VX_EXPORT int32_t FailedToFind(TOwnerForm form, std::u16string_view name);
VX_EXPORT int32_t FailedToFindIni(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool InsertBrackets(TOwnerForm form, std::u16string_view example);
VX_EXPORT bool InvalidWordAndFrequency(TOwnerForm form, std::u16string_view word, int32_t frequency);
VX_EXPORT bool InvalidNumber(TOwnerForm form, std::u16string_view text);
VX_EXPORT bool StoppedWhenProcessingX(TOwnerForm form, std::u16string_view what);
VX_EXPORT bool FailedToRead(TOwnerForm form, std::u16string_view name);
VX_EXPORT bool FailedToRename(TOwnerForm form, std::u16string_view from, std::u16string_view to);
VX_EXPORT int32_t SourceIndexDifferentFromMutualIndex(TOwnerForm form, std::u16string_view source,
                                                      std::u16string_view defaultIndex);
VX_EXPORT bool UndefinedTimeLineBasis(TOwnerForm form);
VX_EXPORT bool UnMatchedBracketInX(TOwnerForm form, std::u16string_view text);
VX_EXPORT bool UseLayoutToMoveAnyColumns(TOwnerForm form);
VX_EXPORT bool UsingTempFile(TOwnerForm form, std::u16string_view name);

}  // namespace vx
