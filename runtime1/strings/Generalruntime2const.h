/*
 * Holds the English texts of runtime package 2 as constants that other code formats and shows.
 * Many entries are whole messages with placeholders. Others are bare pieces that often begin or
 * end with a space, an open bracket or a line break, and they read correctly only once joined with
 * other pieces or with a name. The placeholder kinds differ between entries (%s, %d, %.0n, %1.3f),
 * so each entry's arguments must be passed in the kinds and order its own text shows.
 */
#pragma once
// User-visible texts of runtime package 2, each under its resource name.
// Texts with "%" are Format patterns; "\r" is a line break in a message box.
// A message of the catalogue (runtime2/Verbex_error_dlgs_1) built from several
// pieces loads each piece, fills it and joins them, so a translation may
// reorder a piece's own placeholders but never moves text between pieces.
#include <string_view>

namespace vx {

// Page orientations.
inline constexpr std::u16string_view _VXPortrait = u"portrait";
inline constexpr std::u16string_view _VXLandscape = u"landscape";
// Units of printing margins.
inline constexpr std::u16string_view _VXInches = u"inches";
// Unit names are plural and lowercase, in the form that follows a number inside a sentence.
inline constexpr std::u16string_view _VXCentimetres = u"centimetres";
inline constexpr std::u16string_view _VXPixels = u"pixels";

// ---- pieces shared by several messages ----
inline constexpr std::u16string_view _VXLineBreak = u"\r";
// Bare punctuation pieces: a question mark to end a joined question, and a closing bracket for
// text opened by pieces such as _VXOpenBracket, _VXOnlyOpenBracket or _VXSourceIndexFileOpen, none
// of which closes its own bracket.
inline constexpr std::u16string_view _VXQuestionMark = u"?";
inline constexpr std::u16string_view _VXCloseBracket = u")";
// %s follows "to", so it takes a bare verb phrase; the question mark is already part of the text.
inline constexpr std::u16string_view _VXDoYouWantToXQ = u"Do you want to %s?";
// No full stop ends this text, so more text can follow it; %s stands before "found" and so reads
// as a plural noun, in the form of _VXKeyWords or _VXClusters.
inline constexpr std::u16string_view _VXNoXFoundAtCurrentSettings = u"No %s found at current settings";
inline constexpr std::u16string_view _VXKeyWords = u"key words";
inline constexpr std::u16string_view _VXTheLayoutMenuOption = u"the Layout menu option";
inline constexpr std::u16string_view _VXCouldntFindX = u"Couldn't find %s";
inline constexpr std::u16string_view _VXMakeOrOpenAnIndexFirst = u"Make or open an index first.";
// Ends with a space so that a file name can be joined straight after it.
inline constexpr std::u16string_view _VXOpenTheZipFile = u"Open the .zip file ";
// Brings its own brackets and full stop; %d takes a whole number.
inline constexpr std::u16string_view _VXHighestFrequencyWasD = u"(Highest frequency was %d.)";
inline constexpr std::u16string_view _VXClipboardTitle = u"Clipboard";

// ---- texts, choices and files ----
inline constexpr std::u16string_view _VXYouHaveNTextFilesChosen = u"You have %.0n text file(s) chosen";
// Mixes kinds: a %.0n number comes first and a %s string second, so the arguments are passed in
// that order.
inline constexpr std::u16string_view _VXSoUseTheNThatXIsBasedOnQ = u"so use the %.0n that %s is based on?";
inline constexpr std::u16string_view _VXSourceTextNotFound = u"source text not found";
inline constexpr std::u16string_view _VXUseCustomSortForXQ = u"use custom sort for %s?";
// Both slots are %s, so the value before "files" is passed as text even where it is a count; the
// second slot names the template.
inline constexpr std::u16string_view _VXOKToMoveXFilesToSubFoldersQ =
    u"OK to move %s files to sub-folders using %s as a template?";
inline constexpr std::u16string_view _VXPreferredLanguageBeingSetToX = u"preferred main language being set to %s";
inline constexpr std::u16string_view _VXNoFontsForX = u"your system has no fonts for %s";
inline constexpr std::u16string_view _VXXNotFoundOrFolderMustAllowWriting =
    u"%s not found or its folder must allow writing";
inline constexpr std::u16string_view _VXTextFileStatisticsNeededForX = u"text file statistics needed for %s";
inline constexpr std::u16string_view _VXDifferentTextsForTools = u"Different texts can be chosen for the various Tools";
inline constexpr std::u16string_view _VXYoureChoosingForX = u"You're choosing for %s";
inline constexpr std::u16string_view _VXFirstChooseTexts = u"For this operation, you first need to choose text files.";
inline constexpr std::u16string_view _VXWordlistTXTFilenameNeeded = u"wordlist (.txt) filename needed";
inline constexpr std::u16string_view _VXOutputFilenameNeeded = u"Output filename needed";
inline constexpr std::u16string_view _VXProblemHandlingX = u"problem handling %s";
inline constexpr std::u16string_view _VXOrStopPressed = u"or stop pressed";
inline constexpr std::u16string_view _VXResultsOfXAddedToNotes = u"Results of %s have been added to Notes";
inline constexpr std::u16string_view _VXResultsAreInTabX = u"Results are in the tab labelled %s";
inline constexpr std::u16string_view _VXReXInXContextOfX = u"Re %s in %s context of %s";
inline constexpr std::u16string_view _VXDoYouWantToXOrXQ = u"Do you want to %s or %s?";
inline constexpr std::u16string_view _VXShowInThisConcordance = u"show in this concordance";
inline constexpr std::u16string_view _VXComputeANewConcordance = u"compute a new concordance";
inline constexpr std::u16string_view _VXCollocatesTitle = u"collocates";
// %d takes the age in whole days.
inline constexpr std::u16string_view _VXYourVersionIsDDaysOld =
    u"Your version is %d days old: suggest you run Version Update";
inline constexpr std::u16string_view _VXCouldntSaveXInX = u"couldn't save %s in %s";
inline constexpr std::u16string_view _VXXIsAReadOnlyFolder = u"%s is a read-only folder";
inline constexpr std::u16string_view _VXCantCompareWithSameFile = u"Can't compare with the same file";
inline constexpr std::u16string_view _VXNDuplicatesFound = u"%.0n duplicates found";
inline constexpr std::u16string_view _VXModifySourceTextsQ = u"Modify the source texts?";
inline constexpr std::u16string_view _VXModifySourceTextsForSetQ = u"Modify the source texts to suit your Set choices?";
inline constexpr std::u16string_view _VXModifySourceTextsForSearchWordQ =
    u"Modify the source texts to suit your Search words?";
// %d is the limit that was reached.
inline constexpr std::u16string_view _VXProminLinksReachedLimitD = u"Promin links reached your pre-set limits (%d)";
inline constexpr std::u16string_view _VXToMergeTheIndividualResultsQ =
    u"to merge the individual results in it into one?";
inline constexpr std::u16string_view _VXToSeeTheIndividualResultsQ = u"to see the individual results in it?";
// The two %.0n slots are the entry counts before and after, in that order.
inline constexpr std::u16string_view _VXZapDataDownFromNToN = u"This will zap your data down from %.0n to %.0n entries";
inline constexpr std::u16string_view _VXThoughItWontDeleteSavedData =
    u"(though it won't delete any saved data on disk)";
inline constexpr std::u16string_view _VXCollocateStrengthNotComputed =
    u"You haven't yet computed collocate association strength";
inline constexpr std::u16string_view _VXClickHelpForAdvice = u"Click help for advice";
inline constexpr std::u16string_view _VXClosingAndRestarting = u"Closing down and re-starting";
inline constexpr std::u16string_view _VXOKToCloseForVersionCheckerQ = u"OK to close now and run the version checker?";
// Three arguments in order: a string naming the word-list, then two %.0n numbers, the words found
// and the words they were found out of; the text ends as a question.
inline constexpr std::u16string_view _VXRefCorpusAndKWMismatch =
    u"Reference Corpus and %s word-lists look incompatible as in it, %.0n words were found out of %.0n ... Quit?";
inline constexpr std::u16string_view _VXYouHaveTagSymbolsInX = u"You have tag-symbols in %s";
inline constexpr std::u16string_view _VXConcordancingOnTagsQ = u"Are you concordancing on tags?";
// Ends with a space, so a piece joined after it keeps the gap after the full stop.
inline constexpr std::u16string_view _VXPurpleLinesDataTooWide =
    u"Where columns have purple lines the data is too wide for the column. ";
inline constexpr std::u16string_view _VXToViewItAllUseX = u"To view it all, pull the header wider, or use %s.";
inline constexpr std::u16string_view _VXColumnLayoutTitle = u"Column layout";
// Two adjacent literals that the compiler joins into one text; the inner double quotes are
// escaped, and the first literal's trailing space keeps "which" apart from "will".
inline constexpr std::u16string_view _VXClipboardHasPictureAndText =
    u"Data copied to the clipboard. It can be pasted as text, or (paste special) as \"Enhanced Metafile\" which "
    u"will look like an image.";
inline constexpr std::u16string_view _VXClipboardHasPicture =
    u"data can now be pasted (paste special) as a picture; choose \"Enhanced Metafile\" format";
inline constexpr std::u16string_view _VXClipboardHasText = u"data can now be pasted as text.";
inline constexpr std::u16string_view _VXOpenXWithBrowserQ = u"Open %s with your browser? (If not, we'll use Notepad)";
inline constexpr std::u16string_view _VXChangeLanguageFromXToYQ = u"Change Language from %s  to %s?";
inline constexpr std::u16string_view _VXChangeLanguageAwayFromXQ = u"Change Language away from %s (%s)?";
inline constexpr std::u16string_view _VXClear = u"Clear";
inline constexpr std::u16string_view _VXCopySettingsFilesFrom = u"Copy settings files from";
// Spaces on both sides, so it can be joined between two names with no spacing added by the caller.
inline constexpr std::u16string_view _VXSpacedTo = u" to ";
inline constexpr std::u16string_view _VXTooQ = u"too?";
// %% prints a single percent sign after the %d number; the escaped double quotes print around
// "holes".
inline constexpr std::u16string_view _VXHasHolesAtAboutD = u"has \"holes\" at about %d %%";
inline constexpr std::u16string_view _VXContextColon = u"context : ";
inline constexpr std::u16string_view _VXEllipsisDots = u"...";
inline constexpr std::u16string_view _VXSkipItQ = u"Skip it?";
inline constexpr std::u16string_view _VXXIsEmpty = u"%s is empty";
// Ends with a space for the place name that follows; _VXOrNoToSaveAsNewFile and _VXOrCancel begin
// with "or" and read as later parts of the same choice.
inline constexpr std::u16string_view _VXPressYesToSaveIn = u"Press Yes to save in ";
inline constexpr std::u16string_view _VXOrNoToSaveAsNewFile = u"or No to choose to save as a new file";
inline constexpr std::u16string_view _VXOrCancel = u"... or Cancel";
inline constexpr std::u16string_view _VXLookupTableNotFound = u"lookup table not found";
inline constexpr std::u16string_view _VXStartOfMediaFilenameUndefined = u"start of media filename undefined";
// Three %s slots: the shortcut, the item it is wanted for, and the item already holding it.
inline constexpr std::u16string_view _VXMenuShortcutTaken = u"Menu shortcut (%s) for %s is already taken (by %s)";
inline constexpr std::u16string_view _VXNoPrinterInstalled = u"no printer has been installed";
inline constexpr std::u16string_view _VXJoinXQ = u"Join %s?";
inline constexpr std::u16string_view _VXClusters = u"clusters";
inline constexpr std::u16string_view _VXJoinXToYQ = u"Join %s to %s?";
inline constexpr std::u16string_view _VXUnjoinAllQ = u"Unjoin all entries?";
inline constexpr std::u16string_view _VXConcordanceEntriesReachedLimitD =
    u"Concordance entries reached your pre-set limits (%d each)";
inline constexpr std::u16string_view _VXNProminEntriesReducedToD =
    u"%0.n Promin entries found, now reduced to your pre-set limit (%d)";
inline constexpr std::u16string_view _VXNoConcordanceEntriesFound = u"No concordance entries found";
inline constexpr std::u16string_view _VXNoCorruptFilesDetected = u"No corrupt files detected";
inline constexpr std::u16string_view _VXChooseAMatchListAction = u"Choose a match list action, please";
inline constexpr std::u16string_view _VXLoadALemmaListFirst = u"Load a lemma list file first, please";
inline constexpr std::u16string_view _VXLoadAMatchListFirst = u"Load a match list file first, please";
inline constexpr std::u16string_view _VXMatchTemplateNeeded = u"the match template is needed";
inline constexpr std::u16string_view _VXLoadAStopListFirst = u"Load a stop list file first, please";
inline constexpr std::u16string_view _VXXFoundInX = u"%s found in %s";
inline constexpr std::u16string_view _VXDValidWords = u"%d valid words";
inline constexpr std::u16string_view _VXXLSXReadNotImplemented = u"XLSX file reading not implemented yet.";
inline constexpr std::u16string_view _VXSorryTitle = u"Sorry";
inline constexpr std::u16string_view _VXNotImplemented = u"Sorry, function not implemented yet.";
// Two adjacent literals joined by the compiler; each "\r" starts a new line in the message box, so
// the %s value sits on a line of its own.
inline constexpr std::u16string_view _VXUnderMaintenanceX =
    u"This function is under maintenance,\r%s\rWe hope to have improvements in the next upload.\r(see Updates in the "
    u"main Controller).";
// Ends with a space so a name can follow directly; _VXDotBracketedX has the shape of a closing
// piece, starting with a full stop and bracketing its %s.
inline constexpr std::u16string_view _VXCouldntProcess = u"Couldn't process ";
inline constexpr std::u16string_view _VXDotBracketedX = u". (%s)";
inline constexpr std::u16string_view _VXDifferentLanguages = u"different languages";
inline constexpr std::u16string_view _VXFailedToCreateX = u"Failed to create %s (read-only folder, perhaps?)";
inline constexpr std::u16string_view _VXFailedToPrepareTextConversion = u"Failed to prepare text conversion";
inline constexpr std::u16string_view _VXCantComputeXIfLanguagesDiffer = u"Can't compute %s if languages differ";
inline constexpr std::u16string_view _VXChooseAReferenceCorpus = u"Choose a reference corpus please";
inline constexpr std::u16string_view _VXChargrams = u"chargrams";
inline constexpr std::u16string_view _VXNoProblem = u"no problem";
inline constexpr std::u16string_view _VXKeyWordLinks = u"key word links";
inline constexpr std::u16string_view _VXAreYouSureYouWantToXQ = u"Are you sure you want to %s?";
inline constexpr std::u16string_view _VXCouldntFindOneOfTheTextFilesX = u"Couldn't find one of the text files, %s";
// Two %d numbers: the current message's position, then the maximum.
inline constexpr std::u16string_view _VXMessageDOfAMaximumOfD = u"Message %d of a maximum of %d";
inline constexpr std::u16string_view _VXCantDeleteColumnDX = u"Can't delete column %d (%s)";
inline constexpr std::u16string_view _VXCantEditColumnD = u"Can't edit column %d";
inline constexpr std::u16string_view _VXOnlyOpenBracket = u"(only ";
inline constexpr std::u16string_view _VXCouldntFindAnyOfTheTextFiles = u"Couldn't find any of the text files.";
inline constexpr std::u16string_view _VXClustersOnlyFromAnIndex = u"Clusters can only be computed from an index.";
inline constexpr std::u16string_view _VXMIOnlyFromAnIndex = u"MI can only be computed from an index.";
inline constexpr std::u16string_view _VXMustSelectOneOfTheWordsTo = u"You must select one of the words to";
inline constexpr std::u16string_view _VXDefineWhereTopHalfEnds = u"define where the top half ends.";
inline constexpr std::u16string_view _VXConvertedTextsSameNamesPlusX =
    u"converted texts have the same names plus %s at the end";
inline constexpr std::u16string_view _VXTextHasSymbolsXWhichXCannotShow =
    u"the text has symbols (e.g. %s) which %s cannot show";
// The first %s is the text given, the second the separator expected between the two numbers.
inline constexpr std::u16string_view _VXXIsntTwoNumbersSeparatedByX = u"%s isn't two valid numbers separated by a %s";
inline constexpr std::u16string_view _VXOKToDeleteXQ = u"OK to delete %s?";
inline constexpr std::u16string_view _VXAndAllSubFoldersOfIt = u" and all sub-folders of it";
inline constexpr std::u16string_view _VXOKToCreateXQ = u"OK to create %s?";
inline constexpr std::u16string_view _VXOKToSaveAgainAsXQ = u"OK to save again as %s?";
inline constexpr std::u16string_view _VXOKToSaveXInUnicodeQ = u"OK to save %s in Unicode?";
inline constexpr std::u16string_view _VXOpenBracket = u"(";
inline constexpr std::u16string_view _VXOKToReplaceXWithNewVersionQ = u"OK to replace %s with the new version?";
inline constexpr std::u16string_view _VXOKToReplaceXWithNewVersionKeepingBackup =
    u"OK to replace %s with the new version (keeping a backup)";
inline constexpr std::u16string_view _VXOmitAnyUntaggedWords = u"omit any untagged words";
inline constexpr std::u16string_view _VXCantMergeWithSameFile = u"Can't merge with same file";
inline constexpr std::u16string_view _VXCantSortOnContextWord = u"Can't sort on context word";
inline constexpr std::u16string_view _VXNoContextWordSpecified = u"(no context word specified)";
inline constexpr std::u16string_view _VXChooseTheLanguageAsBasis = u"Choose the language to use as a basis";
inline constexpr std::u16string_view _VXVariedTextFormats = u"varied text formats in the text files";
inline constexpr std::u16string_view _VXConvertIntoUnicode = u"convert into Unicode";
inline constexpr std::u16string_view _VXFailedToPlay = u"Failed to play";
inline constexpr std::u16string_view _VXIncludeZipFilesQ = u"Include zip files?";
inline constexpr std::u16string_view _VXNFilesLoaded = u"%.0n files loaded";
inline constexpr std::u16string_view _VXNFilesSaved = u"%.0n files saved";
inline constexpr std::u16string_view _VXProvideAFilenameOrCancel = u"Provide a filename or Cancel";
// Split around a gap: the words after "another " come from elsewhere, and _VXSpacedWindowQ, whose
// leading space keeps the gap, ends the question.
inline constexpr std::u16string_view _VXStartAnother = u"Start another ";
inline constexpr std::u16string_view _VXSpacedWindowQ = u" window?";
inline constexpr std::u16string_view _VXXModified = u"%s (modified)";
inline constexpr std::u16string_view _VXSaveXQ = u"Save %s?";
inline constexpr std::u16string_view _VXSavingTitle = u"saving";
inline constexpr std::u16string_view _VXCreateSpaced = u"Create ";
inline constexpr std::u16string_view _VXNModificationsMade = u"%.0n modifications made";
inline constexpr std::u16string_view _VXOnlyNFilesOutOfNPresent = u"Only %.0n files (out of %.0n) present on disk";
inline constexpr std::u16string_view _VXAllNFilesPresent = u"All %.0n files present on disk";
inline constexpr std::u16string_view _VXNoFilesPresent = u"No files present on disk";
inline constexpr std::u16string_view _VXNoFilesSelected = u"No files selected";
inline constexpr std::u16string_view _VXNoColumnSelected = u"No column selected";
// Three %d numbers in order: smallest cluster size, largest cluster size, minimum frequency.
inline constexpr std::u16string_view _VXTooFewClustersOfSizeDToD =
    u"Too few clusters of size %d - %d with minimum frequency %d found";
// Five arguments in order: two %d cluster sizes, a %d frequency, a %1.3f number printed with three
// decimals and followed by a literal percent sign from %%, and a %s name.
inline constexpr std::u16string_view _VXNoClustersAtSettings =
    u"No clusters at settings %d - %d;  frequency %d using <= %1.3f %% found in %s";
// Three arguments in order: a %d frequency, a %1.3f percentage printed with three decimals before
// the literal %%, and a %s name.
inline constexpr std::u16string_view _VXNothingMoreFrequentThanD =
    u"Nothing more frequent than %d, less than %1.3f %%, and with relationships as specified found in %s";
inline constexpr std::u16string_view _VXIndexFilenameNeeded = u"First I need an index filename";
inline constexpr std::u16string_view _VXUpdateFontsColoursQ = u"Update Fonts, Colours etc. for this screen?";
// Pieces without placeholders, placed around a file name: this one ends with a space before the
// name, and the next three start in lowercase, so they continue a sentence after it.
inline constexpr std::u16string_view _VXCannotCommunicateWith = u"Cannot communicate with ";
inline constexpr std::u16string_view _VXIsntAVerbexFile = u"isn't a Verbex Tools file";
inline constexpr std::u16string_view _VXIsNoLongerCurrentVerbexFile = u"is a no longer current Verbex file";
inline constexpr std::u16string_view _VXHasToBeOpenedWith = u"has to be opened with";
inline constexpr std::u16string_view _VXFailedToSave = u"Failed to save";
inline constexpr std::u16string_view _VXFailedToInstallDX = u"Failed to install (code=%d; reason: %s)";
inline constexpr std::u16string_view _VXInstallPlaceOK = u"install place OK";
inline constexpr std::u16string_view _VXInstallPlaceNotOK = u"install place not OK";
inline constexpr std::u16string_view _VXSavedOK = u"saved OK";
inline constexpr std::u16string_view _VXXStillOpenPleaseClose = u"%s is still open; please close it before proceeding.";
inline constexpr std::u16string_view _VXCouldntFindFileCalledX = u"Couldn't find file called %s";
inline constexpr std::u16string_view _VXNoFileSpecified = u"No file specified, please choose one";
inline constexpr std::u16string_view _VXDefaultsFileX = u"defaults file %s";
// "\r" puts the %s example on its own line below the instruction.
inline constexpr std::u16string_view _VXInsertBracketsLikeThisX = u"Insert brackets like this: \r%s";
inline constexpr std::u16string_view _VXXHasUnacceptableFrequencyD =
    u"%s has an unacceptable frequency (%d) for this procedure";
inline constexpr std::u16string_view _VXXIsntAValidNumber = u"%s isn't a valid number";
inline constexpr std::u16string_view _VXStoppedWhenProcessingX = u"stopped when trying to process %s";
inline constexpr std::u16string_view _VXFailedToReadX = u"Failed to read %s";
inline constexpr std::u16string_view _VXFailedToRenameXAsX = u"Failed to rename %s as %s";
// Open-bracket pieces: each leaves its bracket unclosed for a name and a later closing piece such
// as _VXCloseBracket.
inline constexpr std::u16string_view _VXSourceIndexFileOpen = u"Source Index file (";
inline constexpr std::u16string_view _VXIsNotTheDefaultIndexFileOpen = u"is not the default index file (";
inline constexpr std::u16string_view _VXResetDefaultTo = u"Reset default to";
inline constexpr std::u16string_view _VXTimeLineBasisUndefined = u"time line basis is undefined";
// %s is the text in which the bracket was found.
inline constexpr std::u16string_view _VXUnmatchedBracketInX = u"unmatched bracket in: %s";
inline constexpr std::u16string_view _VXUseXToX = u"Use %s to %s";
inline constexpr std::u16string_view _VXMoveColumns = u"move columns";
inline constexpr std::u16string_view _VXTempFileCreated = u"Temp file created:";

}  // namespace vx
