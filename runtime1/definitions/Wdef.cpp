/*
 * Maps list kinds to default extensions, owning tools and the header labels of stored files, and
 * reads a file's stored header to sort it into current, earlier, old short-label, batch-archive or
 * unknown files. Writing and checking a header goes through DiskSignatureISOKForToolAndList, keyed
 * on CurrentSignature for a tool and list_signature32 for a kind; current_tool_var picks the tool
 * when none is given. Alongside sit timeline period arithmetic, process-wide settings and lookup
 * tables indexed by list kind, and conversions between settings and their display or stored
 * strings. Several owning lists delete their holders in Clear and stream count-prefixed
 * little-endian data.
 */
#include "runtime1/definitions/Wdef.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteOrder.h"
#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "platform/CodePages.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/NetworkPaths.h"
#include "platform/Zip.h"
#include "runtime1/lists/Myfilestreamu.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/search/Bare_assemb3.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "platform/DateTime.h"
#include "platform/UString.h"

namespace vx {

namespace {

// The day number in the middle of period n.
double MiddleOfPeriod(int32_t n, const TTimeLineDataRec& data) {
  // Clamping the count to at least 1 avoids a division by zero when no periods are set. Example:
  // start 0, finish 100, 4 periods gives width 25, so period 1's middle is 12.5 and period 4's is
  // 87.5; n counts from 1.
  const double periods = std::max<uint32_t>(data.periods, 1);
  const double width = (data.finish_date - data.start_date) / periods;
  return data.start_date + (2.0 * n - 1.0) * width / 2.0;
}

}  // namespace

// All three dates start as the year, month and day of period n's midpoint; the basis then decides
// which parts of the start and end are widened.
TDateTimeDetailsRec JulianDateDetails(int32_t n, const TTimeLineDataRec& data) {
  TDateTimeDetailsRec details;
  details.period_mid = JulianDateToYearMonthDayRemovingConst(MiddleOfPeriod(n, data));
  details.period_start = details.period_mid;
  details.period_end = details.period_mid;
  switch (data.basis) {
    case tlpb_millennia:
    case tlpb_centuries:
    case tlpb_decades: {
      // The periods' first and last years; months and days stay those of the middle.
      const TYearMonthDay first = StartOfPeriod(details.period_mid, data.basis);
      const TYearMonthDay last = EndOfPeriod(details.period_mid, data.basis);
      details.period_start.year = first.year;
      details.period_end.year = last.year;
      break;
    }
    // Only the month moves here, so the start is January and the end December, each keeping the
    // middle's day.
    case tlpb_years:
      details.period_start.month = 1;
      details.period_end.month = 12;
      break;
    // Weeks are widened the same way as months, so both run from day 1 to the last day of the
    // middle's month.
    case tlpb_months:
    case tlpb_weeks:
      details.period_start.day = 1;
      details.period_end.day = DaysInAMonth(details.period_mid.year, details.period_mid.month);
      break;
    // Any other basis leaves start, middle and end the same date.
    default: break;
  }
  return details;
}

// Only the midpoint is formatted; the basis and the abbreviated flag choose how it is written.
std::u16string JulianDateStrFromTimelineData(int32_t n, const TTimeLineDataRec& data, bool abbreviated) {
  return JulianToStringRemovingConst(MiddleOfPeriod(n, data), data.basis, abbreviated);
}

}  // namespace vx

namespace vx {

// Works on a copy, so the caller's record keeps its spare_stop; a value of 5 or lower is replaced
// by kMutualInfoSettingsMark before writing. The explicit template argument selects the generic
// StoreRecord rather than this overload, which would otherwise call itself.
void StoreRecord(const TMutual_info_settings32& rec, uint8_t* out) {
  TMutual_info_settings32 stored = rec;
  if (stored.spare_stop <= 5) stored.spare_stop = static_cast<Tcollocates_stop_at_type>(kMutualInfoSettingsMark);
  StoreRecord<TMutual_info_settings32>(stored, out);
}

// The array starts zeroed and is filled through the overload above, so the spare_stop substitution
// applies here too.
std::array<uint8_t, TMutual_info_settings32::kStoredSize> StoredBytes(const TMutual_info_settings32& rec) {
  std::array<uint8_t, TMutual_info_settings32::kStoredSize> bytes{};
  StoreRecord(rec, bytes.data());
  return bytes;
}

}  // namespace vx

// ---- Language records ----

namespace vx {

// Clear deletes every holder; without it the holders the list points to would never be freed.
TFixedLangDetailsList::~TFixedLangDetailsList() { TFixedLangDetailsList::Clear(); }

// The unique_ptr keeps the holder until Add returns, so the holder is freed if Add throws;
// ownership passes to the list only after a successful Add.
int TFixedLangDetailsList::AddALang(const fixed_lang_details_rec32& rec) {
  auto holder = std::make_unique<TFixedLangDetailsHolder>(rec);
  const int index = Add(holder.get());
  holder.release();  // the list owns it now
  return index;
}

fixed_lang_details_rec32 TFixedLangDetailsList::GetALang(int index) const {
  // An index at or beyond Count gives a value-initialised record rather than touching the list.
  if (index >= Count()) return {};
  return Holder(index)->data;
}

void TFixedLangDetailsList::SetALang(int index, const fixed_lang_details_rec32& rec) {
  if (index >= Count()) return;
  Holder(index)->data = rec;
}

void TFixedLangDetailsList::Clear() {
  // Holders are deleted while the list still holds their pointers; the base Clear afterwards only
  // empties the pointer list.
  for (int i = 0; i < Count(); ++i) delete Holder(i);
  TList::Clear();
}

}  // namespace vx

// ---- List kinds and the stored-file header ----

namespace vx {

// Display names indexed by list_type; kinds with no name have an empty entry.
const std::array<std::u16string_view, kListTypeCount> list_type_as_string = {
    u"Word list", u"Key word list", u"Keywords Database", u"Detailed Consistency Relations List",
    u"Detailed Consistency List", u"Collocate List", u"Promin as Tallier", u"KWDBase as Tallier",
    u"Associates as Tallier", u"Clumps as Tallier", u"Concordance list", u"Promin Plot list",
    u"Concordance Plot list", u"Concordance Cluster List", u"Concordance Pattern List", u"Associate List",
    u"Clump List", u"Filename List", u"Link List", u"Statistics List", u"Timeline List", u"Aligner List",
    u"Text List", u"Tallier Index List", u"Promin Cluster list", u"", u"Notes", u"source text",
    u"Mutual Information List", u"Viewer List", u"VXConcgram List", u"Markup List", u"Section List",
    u"Chargram List", u"", u"", u"", u"", u"", u"", u"", u"", u"Sort"};

// Header labels written into stored files, indexed by list_type; DiskFileType searches it, and
// ListSignature shows an entry without its "32" ending.
const std::array<std::string_view, kListTypeCount> list_signature32 = {
    "Word List32", "Key Word List32", "Promin Database32", "Detailed Consistency Relations List32",
    "Detailed Consistency List32", "Collocate List32", "Promin as Tallier32", "KWDBase as Tallier32",
    "Associates as Tallier32", "Clumps as Tallier32", "Concordance32", "Promin Plot32", "Concordance Plot32",
    "Concordance Cluster List32", "Concordance Pattern List32", "Associate List32", "Clump List32",
    "Filename List32", "Link List32", "Statistics List32", "Timeline List32", "Aligner List32", " Text List32",
    "Tallier Index List32", "Promin ClusterList32", "", "Notes", "source text", "Mutual Information List32",
    "Viewer List32", "VXConcGram List32", "Markup List32", "Section List32", "CharGram List32", "spare10",
    "lt_boll", "lt_boll2", "lt_boll3", "ly_boll4", "lt_boll5", "lt_bol6", "lt_bol7", "lt_bol8"};

// Only the first 24 kinds have labels; the later entries of the array are empty string_views.
const std::array<std::string_view, kListTypeCount> old_list_signature = {
    "Word Lister", "Key Word List", "Promin Database (v. 2)", "Simple Consistency List",
    "Detailed Consistency List", "Collocate List", "Promin as Tallier", "KWDBase as Tallier",
    "Associates as Tallier", "Clumps as Tallier", "Concordancer", "Promin Plot", "Concordance Plot",
    "Concordance Cluster List", "Concordance Pattern List", "Associate List", "Clump List", "Filename List",
    "Link List", "Statistics List", "Ratio Stats List", "Aligner List", " Text List", "Tallier Index List"};

const TListTypeSet SaveableListTypes = {
    lt_word_list,        lt_keyword_list, lt_KW_database_list,       lt_detailed_consistency_list,
    lt_concordance_list, lt_statistics_list, lt_aligner_list,        lt_aligner_plaintext_list,
    lt_wordlist_index_list, lt_relationship_list, lt_viewer_list,    lt_concgram_list,
    lt_chargram_list};
const TListTypeSet LemmatisableListTypes = {
    lt_word_list,           lt_keyword_list,   lt_detailed_consistency_list, lt_collocate_list,
    lt_KW_plot_list,        lt_concordance_plot_list, lt_concordance_cluster_list, lt_associate_list,
    lt_clump_list,          lt_wordlist_index_list, lt_kw_cluster_list,  lt_chargram_list};

namespace {

// Default extensions by list kind; empty where a kind has none.
constexpr std::array<std::u16string_view, kListTypeCount> kListExtensions = {
    u".lst", u".kws", u".kdb", u".lst", u".lst", u".col", u".lst", u".lst", u".lst", u".lst", u".cnc",
    u".kpl", u".cpl", u".ccl", u".cpt", u".ass", u".clp", u".fil", u".klk", u".lst", u".tml", u".ali",
    u".txt", u".tokens", u"", u"", u"", u"", u".mut", u".vwr", u".base_pairs", u"", u"", u".cgr"};

// The tool of each list kind; tt_no_tool stands for "the running tool".
constexpr std::array<tool_type, kListTypeCount> kListTools = {
    tt_wordlist, tt_keywords, tt_keywords, tt_wordlist, tt_wordlist, tt_concord, tt_wordlist, tt_wordlist,
    tt_wordlist, tt_wordlist, tt_concord, tt_keywords, tt_concord, tt_concord, tt_concord, tt_keywords,
    tt_keywords, tt_controller, tt_keywords, tt_wordlist, tt_concord, tt_viewer, tt_viewer, tt_wordlist,
    tt_keywords, tt_controller, tt_no_tool, tt_controller, tt_wordlist, tt_viewer, tt_concgram, tt_controller,
    tt_controller, tt_chargrams, tt_no_tool, tt_controller, tt_controller, tt_controller, tt_controller,
    tt_controller, tt_controller, tt_controller, tt_controller};

// Companion files looked for beside a list file by swapping its extension; the backup and delete
// routines below walk all seven.
constexpr std::array<std::u16string_view, 7> kIndexFileExtensions = {
    u".markup", u".types", u".tokens", u".base_pairs", u".base_index", u".base_index_cg", u".stats"};

// Only the upper bound is checked, on the kind's int value.
bool ValidListType(list_type lt) { return static_cast<int>(lt) < kListTypeCount; }

// The text of a short string `bytes` whose length byte is at `bytes[0]` and
// whose text starts at `textStart`, cut to the length byte and to the bytes
// present. Zero bytes inside it are part of the text.
std::string ShortStringText(const uint8_t* bytes, size_t available, size_t textStart) {
  // The room after textStart is zero when textStart is at or past the bytes present, so the copy
  // never reads beyond them. Example: 41 bytes present, text at 2, length byte 50 gives room 39
  // and a 39-byte text.
  const size_t room = available > textStart ? available - textStart : 0;
  const size_t length = std::min<size_t>(bytes[0], room);
  return std::string(reinterpret_cast<const char*>(bytes + textStart), length);
}

// The same, ending at the first zero byte: how the 16-bit era's labels read.
std::string ShortStringTextToZero(const uint8_t* bytes, size_t available, size_t textStart) {
  std::string text = ShortStringText(bytes, available, textStart);
  const size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

// Reads the header of an existing file longer than the header; false when
// the file is absent, too short, or the header cannot be read.
bool ReadStoredHeader(const std::u16string& filename, TCheckSignature& header) {
  // The file must be strictly longer than the stored header, so a file holding only a header is
  // rejected.
  if (!FileExists(filename) || FileSize(filename) <= static_cast<int64_t>(TCheckSignature::kStoredSize)) return false;
  // Opening sits outside the try, so an exception thrown while opening reaches the caller; only
  // the read is turned into false.
  TFileStream stream(filename, fmOpenRead | fmShareDenyNone);
  try {
    return ReadRecord(stream, header);
  } catch (const std::exception&) {
    return false;
  }
}

void LogIfKeeping(const std::u16string& text) {
  if (keeping_log) AddToLogFile(text);
}

}  // namespace

// Relies on the enum order: every kind from lt_KWs_as_word_list through lt_clumps_as_word_list
// counts, plus the index list.
bool IsLikeTallier(list_type lt) {
  return (lt >= lt_KWs_as_word_list && lt <= lt_clumps_as_word_list) || lt == lt_wordlist_index_list;
}

bool IsOrIsLikeTallier(list_type lt) { return lt == lt_word_list || IsLikeTallier(lt); }

// Plots give graphic data, plain-text kinds give text data, and every other kind, unknown ones
// included, gives the program's own data.
file_data_type ListTypeToFileDataType(list_type lt) {
  switch (lt) {
    case lt_KW_plot_list:
    case lt_concordance_plot_list: return graphic_data;
    case lt_filename_list:
    case lt_aligner_plaintext_list:
    case lt_notes:
    case lt_source_text: return text_data;
    default: return verbex_only_data;
  }
}

list_type ListTypeFromGridAlternatives(grid_alternatives g) {
  // Indexed by the grid's ordinal; several grids map to the word list, and grids with no list kind
  // map to lt_none_in_use.
  static constexpr std::array<list_type, 25> kKinds = {
      lt_concordance_list, lt_concordance_cluster_list, lt_concordance_plot_list, lt_concordance_pattern_list,
      lt_collocate_list, lt_word_list, lt_word_list, lt_word_list, lt_statistics_list, lt_filename_list,
      lt_timeline_list, lt_keyword_list, lt_KW_database_list, lt_associate_list, lt_none_in_use, lt_clump_list,
      lt_KW_plot_list, lt_link_list, lt_viewer_list, lt_aligner_list, lt_none_in_use, lt_relationship_list,
      lt_word_list, lt_none_in_use, lt_chargram_list};
  const auto n = static_cast<size_t>(g);
  // A grid beyond the table also gives lt_none_in_use.
  return n < kKinds.size() ? kKinds[n] : lt_none_in_use;
}

std::u16string DefaultExtFromListType(list_type lt) {
  const auto n = static_cast<size_t>(lt);
  // kListExtensions has fewer initialisers than kinds, so later kinds read empty entries; a kind
  // past the array also gives an empty string.
  return n < kListExtensions.size() ? std::u16string(kListExtensions[n]) : std::u16string();
}

std::u16string CorrectedDefaultExt(std::u16string_view s) {
  // The dot is dropped only when something follows it: ".lst" becomes "lst", while "." and "lst"
  // come back unchanged.
  if (s.size() < 2 || s[0] != u'.') return std::u16string(s);
  return std::u16string(s.substr(1));
}

std::u16string DotlessDefaultExtFromListType(list_type lt) { return CorrectedDefaultExt(DefaultExtFromListType(lt)); }

// Tools not listed fall back to ".dat".
std::u16string DefaultExtFromToolType(tool_type tool) {
  switch (tool) {
    case tt_wordlist: return u".lst";
    case tt_concord: return u".cnc";
    case tt_keywords: return u".kws";
    case tt_chargrams: return u".cgr";
    case tt_concgram: return u".base_pairs";
    case tt_viewer: return u".vwr";
    case tt_text_cleaner:
    case tt_text_sorter: return u".txt";
    default: return u".dat";
  }
}

std::u16string DefaultExtFromSaveASFormat(TSave_as_format format, list_type lt) {
  // The four export formats have fixed extensions; any other format falls back to the list kind's
  // own default.
  switch (format) {
    case as_txt: return u".txt";
    case as_xml: return u".xml";
    case as_Excel_spreadsheet: return u".xls";
    case as_RTF: return u".rtf";
    default: return DefaultExtFromListType(lt);
  }
}

tool_type ToolTypeFromListType(list_type lt) {
  if (!ValidListType(lt)) return tt_no_tool;
  // A tt_no_tool entry in the table means the running tool, so the result follows
  // current_tool_var; an invalid kind gives tt_no_tool.
  const tool_type tool = kListTools[lt];
  return tool == tt_no_tool ? current_tool_var : tool;
}

list_type ListTypeFromFileExt(std::u16string_view ext) {
  // Lower-cased with a fixed locale id so the same extension matches on every machine.
  const std::u16string e = LowerCaseLocale(ext, 0x0409);
  if (e == u".dcl") return lt_detailed_consistency_list;
  if (e == u".srt") return lt_aligner_plaintext_list;
  if (e == u".mut") return lt_relationship_list;
  if (e == u".lst") return lt_word_list;
  // An empty extension occurs in neither list.
  if (!e.empty() && wordlist_index_file_extensions.find(e) != std::u16string_view::npos) return lt_wordlist_index_list;
  if (!e.empty() && concgram_file_extensions.find(e) != std::u16string_view::npos) return lt_concgram_list;
  if (e == u".cnc") return lt_concordance_list;
  if (e == u".cgr") return lt_chargram_list;
  if (e == u".kws") return lt_keyword_list;
  if (e == u".kdb") return lt_KW_database_list;
  if (e == u".vwr") return lt_viewer_list;
  if (e == u".txt") return lt_aligner_plaintext_list;
  if (e == u".ali") return lt_aligner_list;
  // spare10 is the answer for any extension not matched above.
  return spare10;
}

// Lower-cased the same way as ListTypeFromFileExt; anything unmatched gives tt_word_buffers.
tool_type ToolTypeFromFileExt(std::u16string_view ext) {
  const std::u16string e = LowerCaseLocale(ext, 0x0409);
  if (e == u".cnc") return tt_concord;
  if (e == u".base_pairs" || e == u".base_index_cg") return tt_concgram;
  if (e == u".kws" || e == u".kdb") return tt_keywords;
  if (e == u".lst" || e == u".tokens" || e == u".types" || e == u".dcl" || e == u".mut") return tt_wordlist;
  if (e == u".ali" || e == u".txt" || e == u".vwr") return tt_viewer;
  if (e == u".cgr") return tt_chargrams;
  return tt_word_buffers;
}

std::u16string VXFileExtensions() {
  std::u16string result;
  for (int n = 0; n < kListTypeCount; ++n) {
    // Kinds 5, 11 to 18, 20, 22 and 24 are left out by number; extensions shorter than two units
    // and ones already present in the result are skipped.
    if (n == 5 || (n >= 11 && n <= 18) || n == 20 || n == 22 || n == 24) continue;
    const std::u16string ext = DefaultExtFromListType(static_cast<list_type>(n));
    if (ext.size() >= 2 && result.find(ext) == std::u16string::npos) result += ext + u";";
  }
  // Traced over the table this gives
  // ".lst;.kws;.kdb;.cnc;.ali;.tokens;.mut;.vwr;.base_pairs;.cgr;.types;.base_index_cg".
  return result + u".types;.base_index_cg";
}

// Example: "Word List32" becomes "Word List"; a label without the "32" ending, such as "Notes", is
// shown as it stands.
std::u16string ListSignature(list_type lt) {
  if (!ValidListType(lt)) return {};
  std::string_view label = list_signature32[lt];
  if (label.ends_with("32")) label.remove_suffix(2);
  return AnsiToUtf16(label);
}

std::string HeaderLabel(const TCheckSignature& header) {
  // type_of_data holds a length byte at 0 and the text from 1, cut to the array's size.
  return ShortStringText(header.type_of_data.data(), header.type_of_data.size(), 1);
}

void SetHeaderLabel(TCheckSignature& header, std::string_view label) {
  // The array is zeroed first so no bytes of an earlier label remain after the new one; the length
  // byte records the label cut to kListLabelMax.
  const size_t n = std::min(label.size(), kListLabelMax);
  header.type_of_data.fill(0);
  header.type_of_data[0] = static_cast<uint8_t>(n);
  std::memcpy(header.type_of_data.data() + 1, label.data(), n);
}

list_type DiskFileType(const TCheckSignature& header) {
  const std::string label = HeaderLabel(header);
  // Linear search over kinds 0 to 41 of list_signature32; the first equal label wins.
  for (int n = 0; n <= 41; ++n) {
    if (label == list_signature32[n]) return static_cast<list_type>(n);
  }
  // One further label, the older database label with the "32" ending, is read as the keyword
  // database; anything else is lt_none_in_use.
  return label == "Promin Database (v. 2)32" ? lt_KW_database_list : lt_none_in_use;
}

// Reading takes the header from the stream's current position and requires both the tool's
// signature number and the kind's label to match; writing fills header and writes it. Either way
// header holds the record afterwards, and any exception gives false.
bool DiskSignatureISOKForToolAndList(TCheckSignature& header, tool_type tool, list_type lt, TWriteOrRead mode,
                                     TStream& stream) {
  // An out-of-range tool or kind fails before the stream is touched.
  if (static_cast<size_t>(tool) >= CurrentSignature.size() || !ValidListType(lt)) return false;
  try {
    if (mode == reading) {
      if (!ReadRecord(stream, header)) return false;
      return header.signature == CurrentSignature[tool] && HeaderLabel(header) == list_signature32[lt];
    }
    header.signature = CurrentSignature[tool];
    SetHeaderLabel(header, list_signature32[lt]);
    return WriteRecord(stream, header);
  } catch (const std::exception&) {
    return false;
  }
}

bool IsAVerbex32BitFileForTool(TVXStored_File_rec& rec, tool_type tool) {
  // Cleared first so every false return leaves lt_none_in_use; on true the kind comes from the
  // label and may still be lt_none_in_use.
  rec.ListType = lt_none_in_use;
  TCheckSignature header;
  if (static_cast<size_t>(tool) >= CurrentSignature.size() || !ReadStoredHeader(rec.filename, header)) return false;
  if (header.signature != CurrentSignature[tool]) return false;
  rec.ListType = DiskFileType(header);
  return true;
}

bool IsAVerbex32BitFile(TVXStored_File_rec& rec) { return IsAVerbex32BitFileForTool(rec, current_tool_var); }

// True only for a signature above 34 and below the running tool's current one. A file with the
// current signature returns false but still gets its kind filled, so a caller can tell a current
// file from a foreign one through rec.ListType.
bool WasAVerbex32BitFile(TVXStored_File_rec& rec) {
  rec.ListType = lt_none_in_use;
  TCheckSignature header;
  if (!ReadStoredHeader(rec.filename, header)) return false;
  const int32_t current = CurrentSignature[current_tool_var];
  if (header.signature == current) {
    rec.ListType = DiskFileType(header);
    return false;
  }
  if (header.signature <= 34 || header.signature >= current) return false;
  rec.ListType = DiskFileType(header);
  return true;
}

tool_type WhichToolsVerbex32BitFile(TVXStored_File_rec& rec) {
  rec.ListType = lt_none_in_use;
  TCheckSignature header;
  if (!ReadStoredHeader(rec.filename, header)) return tt_no_tool;
  // Every tool from 0 through tt_word_buffers is tried and the first matching signature decides.
  for (int t = 0; t <= static_cast<int>(tt_word_buffers); ++t) {
    if (CurrentSignature[t] == header.signature) {
      rec.ListType = DiskFileType(header);
      return static_cast<tool_type>(t);
    }
  }
  return tt_no_tool;
}

bool IsAnOldVerbexFile(TVXStored_File_rec& rec) {
  // The old header is read as up to 41 raw bytes rather than as a record.
  constexpr size_t kOldHeaderSize = 41;
  rec.ListType = lt_none_in_use;
  if (!FileExists(rec.filename) || FileSize(rec.filename) <= static_cast<int64_t>(kOldHeaderSize)) return false;
  std::array<uint8_t, kOldHeaderSize> bytes{};
  int64_t got = 0;
  // A file that exists but cannot be opened is the caller's to hear about;
  // only reading the label is guarded.
  TFileStream stream(rec.filename, fmOpenRead | fmShareDenyNone);
  try {
    // The read may return fewer bytes than asked, so got, not the array size, limits the label
    // below.
    got = stream.Read(bytes.data(), kOldHeaderSize);
  } catch (const std::exception&) {
    return false;
  }
  // Fewer than two bytes cannot hold both a length byte and any text.
  if (got < 2) return false;
  // The length is always bytes[0]; the text starts at byte 2 when byte 1 is zero, otherwise at
  // byte 1, and stops at the first zero byte.
  const std::string label = ShortStringTextToZero(bytes.data(), static_cast<size_t>(got), bytes[1] == 0 ? 2 : 1);
  if (label.empty()) return false;  // the empty labels of the later kinds never match
  for (int n = 0; n < kListTypeCount; ++n) {
    if (label == old_list_signature[n]) {
      rec.ListType = static_cast<list_type>(n);
      return true;
    }
  }
  return false;
}

// The archive must open, hold at least one member that is not a folder, and carry a comment that
// starts with kBatchComment and is longer than it.
bool IsABatchZipFileForListType(TVXStored_File_rec& rec) {
  static constexpr std::u16string_view kBatchComment = u"Verbex Batch file ";
  rec.ListType = lt_none_in_use;
  rec.Number_within_Zipfile = 0;
  TZipArchive zip;
  if (!zip.Open(rec.filename)) return false;
  bool hasFile = false;
  // Members are numbered from 1.
  for (int n = 1; n <= zip.Count() && !hasFile; ++n) hasFile = !zip.Member(n)->IsFolder;
  const std::u16string comment = zip.Comment();
  if (!hasFile || comment.size() <= kBatchComment.size() || !comment.starts_with(kBatchComment)) return false;
  // A batch archive of a kind not known here is still a batch archive.
  const std::u16string_view rest = std::u16string_view(comment).substr(kBatchComment.size());
  // The comment's tail is compared with each kind's default extension in kind order, so a tail
  // shared by several kinds gives the first of them; ".lst" gives lt_word_list.
  for (int n = 0; n < kListTypeCount; ++n) {
    if (rest == DefaultExtFromListType(static_cast<list_type>(n))) {
      rec.ListType = static_cast<list_type>(n);
      // The number recorded is the archive's full member count, folders included.
      rec.Number_within_Zipfile = zip.Count();
      break;
    }
  }
  return true;
}

// Each companion that exists is copied beside itself with "_bak" appended to its whole name, so
// "corpus.tokens" becomes "corpus.tokens_bak"; missing companions are skipped and copy results are
// not checked.
void TryToBackupIndexFiles(std::u16string_view fileName) {
  const std::u16string name(fileName);
  LogIfKeeping(Format(u"Trying to backup index files for %s", {name}));
  for (std::u16string_view ext : kIndexFileExtensions) {
    const std::u16string from = ChangeFileExt(name, ext);
    if (!FileExists(from)) continue;
    const std::u16string to = from + u"_bak";
    LogIfKeeping(Format(u"Trying to copy %s to %s", {from, to}));
    CopyFileKeepingDates(from, to, false);
  }
}

// Each companion that exists is deleted; the result of DeleteFile is not checked.
void TryToDeleteIndexFiles(std::u16string_view fileName) {
  const std::u16string name(fileName);
  for (std::u16string_view ext : kIndexFileExtensions) {
    const std::u16string file = ChangeFileExt(name, ext);
    if (!FileExists(file)) continue;
    LogIfKeeping(Format(u"Trying to delete %s", {file}));
    DeleteFile(file);
  }
}

}  // namespace vx

// ---- Shared vocabulary, global settings and small helpers ----

namespace vx {

bool autosearch_confirm = true;
bool mask_wanted = true;
bool whole_word_search = true;
bool digraph_sorting = false, go_now = false, indexing_wordlist = false, no_check_exit = false,
     reverse_sorting = false, utter_bollocks = false;
char16_t default_tag_translation_starter = u'&';
char16_t default_tag_switch_off = u'/';
bool Global_in_heading = false;
int32_t Global_LowestJumpTo = 0;
TBatchMode Global_batch_mode = simple_list;
bool Global_run_without_error_messages = false, Global_FirstKeypress = false, Global_ExcelOverloadNotified = false,
     Global_Reserved_For_Next_version = false, Global_Busy_Dont_Show_Data = false,
     Global_BusySetting_Components = false, Global_ShellCloseDown = false, Global_TimedOut = false,
     Global_tempFalse = false, Global_Update_Parser = false;
std::u16string Global_user_ReadWrite_folder;
std::u16string Global_FailureMessage;
double Global_StartTime = 0;
TIgnore_tag_type Global_Blank_ignoreTags{};
std::array<char, 256> Global_arrchar255{};
std::array<char16_t, 256> Global_arrchar255W{};
int32_t Global_MessageHelpCtx = 0;
THelpEvent Global_HelpProc;

// Display names indexed by concordance sort kind: L5 to R5 fill 0 to 10 with Centre at 5, which
// SortSpanFromSort relies on.
const std::array<std::u16string_view, kConcordanceSortTypeCount> sort_str_arr = {
    u"L5", u"L4", u"L3", u"L2", u"L1", u"Centre", u"R1", u"R2", u"R3", u"R4", u"R5", u"Context word",
    u"Set order", u"Filename", u"Date", u"Tag order", u"Tag distance", u"File %", u"Word number",
    u"Sentence number", u"Sentence position", u"Paragraph number", u"Paragraph position", u"Heading number",
    u"Heading position", u"Section number", u"Section position", u"Contextual frequency",
    u"Highlighted collocate", u"Whole concordance line", u"position in file"};
// Five fixed labels followed by twelve format patterns.
const std::array<std::u16string_view, 17> TBaseDescriptivesStrings = {
    u"Total", u"Max", u"Min", u"Mean", u"Sd.", u"%d/%d", u"%d/%d", u"%d/%d", u"%d/%d", u"%d/%d", u"%d/%d",
    u"%d/%d", u"%d/%d", u"%d/%d", u"%d/%d", u"%d/%d", u"%d/%d"};
const std::array<std::u16string_view, 10> maths_functions = {u"(pi)", u"RelC", u"Sqrt", u"Exp", u"Sin",
                                                             u"Cos",  u"Log",  u"Sqr",  u"Rel", u"Abs"};
const std::array<uint16_t, 15> win_codepages = {0,    1250, 1251, 1252, 1253, 1254, 1255, 1256,
                                                1257, 1258, 874,  932,  936,  949,  950};
namespace {
constexpr int32_t kMaxInt = 2147483647;
}  // namespace
// One threshold per list kind, indexed by list_type; kMaxInt entries use the largest int32 value.
const std::array<int32_t, kListTypeCount> progress_show_in_Shell_thresholds = {
    80000, 10000, 2000, 10000, 10000, 10000, 80000, 80000, 80000, 1000, 2000,  // 0-10
    8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000,                      // 11-19
    2000, 2000, 2000, 80000, 2000, kMaxInt, kMaxInt, kMaxInt,                  // 20-27
    1000, 2000, 2000, kMaxInt, kMaxInt, 80000,                                 // 28-33
    kMaxInt, kMaxInt, kMaxInt, kMaxInt, kMaxInt, kMaxInt, kMaxInt, kMaxInt, kMaxInt};

namespace {

template <class Table>
std::u16string Entry(const Table& table, size_t n) {
  return n < table.size() ? std::u16string(table[n]) : std::u16string();
}

// Copies at most N-1 units of `s` into a cleared fixed array.
template <size_t N>
std::array<char16_t, N> FixedChars(std::u16string_view s, size_t limit) {
  std::array<char16_t, N> out{};
  // Capping at N-1 keeps at least the last slot zero, so the result always ends with a terminator.
  // Example: FixedChars<11> of a 12-unit string with limit 10 keeps 10 units and a zero.
  const size_t n = std::min({s.size(), limit, N - 1});
  std::copy_n(s.begin(), n, out.begin());
  return out;
}

std::u16string ReplaceAll(std::u16string s, std::u16string_view from, std::u16string_view to) {
  // The next search starts after the inserted text, so a replacement that contains `from` is not
  // replaced again. Example: "aa" with "a" to "aa" gives "aaaa".
  for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

// Uses the Windows character-type query; a failed call counts as not a letter.
bool IsLetter(char16_t c) {
  uint16_t type = 0;
  return GetStringTypeExW(0, CT_CTYPE1, &c, 1, &type) && (type & C1_ALPHA) != 0;
}

}  // namespace

// An ordinal beyond the seven names gives an empty string.
std::u16string MutualInfoChoices(TMutualInfoStats m) {
  static constexpr std::array<std::u16string_view, 7> kNames = {
      u"Dice coefficient", u"Specific Mutual Information", u"MI3", u"Z Score", u"Log likelihood", u"T Score",
      u"Log ratio"};
  return Entry(kNames, m);
}

std::u16string Type_Mode_Str(TKeyPressMode m) {
  static constexpr std::array<std::u16string_view, 3> kNames = {u"Type-in", u"Set", u"Edit"};
  return Entry(kNames, m);
}

// Spans are counted from 50: below 50 is left by 50-n, 51 to 100 is right by n-50. Example: 47
// gives "L3", 53 gives "R3"; 50 and anything above 100 give "Centre".
std::u16string ConcordanceSpanStr(TConcordance_span_type s) {
  const int n = s;
  if (n < 50) return u"L" + IntToStr(50 - n);
  if (n >= 51 && n <= 100) return u"R" + IntToStr(n - 50);
  return u"Centre";
}

// An unknown treatment gives an empty string without the "tag treatment" wrapper.
std::u16string TallierTagTreatmentToString(TTallierTagTreatment t) {
  std::u16string what;
  switch (t) {
    case wltt_none: what = u"words, no tags"; break;
    case wltt_tags_as_prefix: what = Format(u"tags as %s to words", {u"prefix"}); break;
    case wltt_tags_as_suffix: what = Format(u"tags as %s to words", {u"suffix"}); break;
    case wltt_list_tags_only: what = u"tags only, no words"; break;
    default: return {};
  }
  return Format(u"tag treatment = %s", {what});
}

// Each treatment's string is rebuilt and compared, so this reads exactly what
// TallierTagTreatmentToString writes; any other text gives wltt_none.
TTallierTagTreatment StringToTallierTagTreatment(std::u16string_view s) {
  for (auto t : {wltt_none, wltt_tags_as_prefix, wltt_tags_as_suffix, wltt_list_tags_only}) {
    if (TallierTagTreatmentToString(t) == s) return t;
  }
  return wltt_none;
}

// Up to six pairs are written as on*off joined by commas, skipping pairs with a zero on either
// side. Example: pairs < > and [ ] give "<*>,[*]".
std::u16string IgnoreTag_TypeToString(const TIgnore_tag_type& tags) {
  std::u16string result;
  for (size_t k = 0; k < 6; ++k) {
    const char16_t on = tags[tag_on][k], off = tags[tag_off][k];
    if (on == 0 || off == 0) continue;
    if (!result.empty()) result += u',';
    result += on;
    result += u'*';
    result += off;
  }
  return result;
}

// Control characters, spaces and '*' are dropped, then the rest is split on commas; each non-empty
// piece gives its first character as the on tag and its last as the off tag. Example: "<*>, [*]"
// keeps "<>,[]" and yields pairs < > and [ ]; a one-character piece uses that character for both.
TIgnore_tag_type StringToIgnoreTag_Type(std::u16string_view s) {
  TIgnore_tag_type tags{};
  std::u16string kept;
  for (char16_t c : s) {
    if (c > 32 && c != u'*') kept += c;
  }
  size_t pair = 0;
  size_t start = 0;
  // Looping while start is at most the size lets the last piece, which has no comma after it, be
  // read; empty pieces use no slot.
  while (start <= kept.size()) {
    size_t end = kept.find(u',', start);
    if (end == std::u16string::npos) end = kept.size();
    if (end > start) {
      tags[tag_on][pair] = kept[start];
      tags[tag_off][pair] = kept[end - 1];
      if (pair < 5) ++pair;  // a seventh and later piece overwrite the sixth pair
    }
    start = end + 1;
  }
  return tags;
}

// The three listed tag values choose their actions; any other value gives match_now.
Tmatch_action TagToMatchAction(int32_t tag) {
  switch (tag) {
    case 156: return delete_matches;
    case 157: return delete_non_matches;
    case 209: return remove_match_marking;
    default: return match_now;
  }
}

// The set is taken by value, so the caller's set is unchanged and the toggled copy is returned.
Ttypeface_Set ToggledTypeface(TMy_typeface face, Ttypeface_Set set) {
  if (set.Contains(face)) {
    set.Exclude(face);
  } else {
    set.Include(face);
  }
  return set;
}

void IncludeOrExcludeATypeface(TMy_typeface face, Ttypeface_Set& set, bool include) {
  if (include) {
    set.Include(face);
  } else {
    set.Exclude(face);
  }
}

// Keeps the low ten bits of the LCID, dropping the sublanguage, so variants of one language
// compare equal.
int32_t PrimaryLanguage(uint32_t lcid) { return static_cast<int32_t>(lcid & 0x3FF); }
bool SamePrimaryLanguage(uint32_t a, uint32_t b) { return PrimaryLanguage(a) == PrimaryLanguage(b); }

// Returns 1 for the four listed primary languages and 0 for all others, whatever the sublanguage.
int32_t BiDiModeFromLCID(uint32_t lcid) {
  switch (PrimaryLanguage(lcid)) {
    case 1:    // Arabic
    case 13:   // Hebrew
    case 41:   // Farsi
    case 99:   // Pashto
      return 1;
    default: return 0;
  }
}

// True for charset values 177 and 178 only.
bool BiDiModeFromCharset(uint8_t charset) { return charset == 177 || charset == 178; }

// Order matters: 13 is tested before the 14-and-above case. 1, 4, 7 and 10 give incluir_and, and
// every other value, including 0 and negatives, gives incluir_or.
text_select_type SelectAtAllTypeFromNumber(int16_t n) {
  if (n == 13) return excluir_and;
  if (n >= 14) return excluir_or;
  if (n == 1 || n == 4 || n == 7 || n == 10) return incluir_and;
  return incluir_or;
}

// Parity picks and versus or, and 14 splits include from exclude. Example: 15 gives incluir_and,
// 16 incluir_or, 3 excluir_and.
text_select_type SelectWithinTypeFromNumber(int16_t n) {
  const bool odd = (n % 2) != 0;
  if (n > 14) return odd ? incluir_and : incluir_or;
  return odd ? excluir_and : excluir_or;
}

// Word counts become positions on the 0 to 101 span scale centred on 50. Example: 5 left and 3
// right give 45 and 53, shown by ConcordanceSpanStr as "L5" and "R3"; counts beyond the scale are
// clamped.
Tdouble_colloc_span_type CollocSpan(const Tdouble_smallint_type& span) {
  const int left = std::clamp(50 - span[at_left], 0, 101);
  const int right = std::clamp(50 + span[at_right], 0, 101);
  return {static_cast<TConcordance_span_type>(left), static_cast<TConcordance_span_type>(right)};
}

// Adding 45 lines the sort kinds up with the span scale: L5 (0) becomes 45, Centre (5) becomes 50
// and R1 (6) becomes 51.
TConcordance_span_type SortSpanFromSort(concordance_sort_type s) {
  return static_cast<TConcordance_span_type>(static_cast<int>(s) + 45);
}

void SetConcSortToDefault(treble_sort_type& sort) {
  sort[main_sort] = cs_left1;
  sort[second_sort] = cs_right1;
  sort[third_sort] = cs_right1;
}

// Keeps at most 100 units and always leaves a terminating zero.
void SetARecFontname(fixed_character_format_rec32& font, std::u16string_view name) {
  font.fontname = FixedChars<101>(name, 100);
}

tenwidechar StringToTenWidechar(std::u16string_view s) { return FixedChars<11>(s, 10); }
thirtywidechar StringToThirtyWideChar(std::u16string_view s) { return FixedChars<31>(s, 30); }

// Reads up to the first zero, or the whole array when it holds none.
std::u16string TenWideCharTostring(const tenwidechar& chars) {
  const auto end = std::find(chars.begin(), chars.end(), u'\0');
  return std::u16string(chars.begin(), end);
}

void ExchangeTwoIntegers(int32_t& a, int32_t& b) { std::swap(a, b); }
void ExchangeTwoStrings(std::u16string& a, std::u16string& b) { std::swap(a, b); }
void ExchangeTwoTTypeRecs(TTypeRec& a, TTypeRec& b) { std::swap(a, b); }
void ExchangeTwoPointers(void*& a, void*& b) { std::swap(a, b); }

void ExchangeTwoHeadings(int32_t i, int32_t j, std::vector<grid_head_type32>& headings) {
  const auto n = static_cast<int64_t>(headings.size());
  // Either index out of range leaves the headings unchanged.
  if (i < 0 || j < 0 || i >= n || j >= n) return;
  std::swap(headings[static_cast<size_t>(i)], headings[static_cast<size_t>(j)]);
}

// Gives the first set index, and also 0 when none is set, the same answer as when only the first
// is set.
int32_t FirstChosenInArrayOfBoolean(const std::vector<bool>& a) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i]) return static_cast<int32_t>(i);
  }
  return 0;
}

// Scans from the end; like the first-chosen search, 0 also means none set.
int32_t LastChosenInArrayOfBoolean(const std::vector<bool>& a) {
  for (size_t i = a.size(); i > 0; --i) {
    if (a[i - 1]) return static_cast<int32_t>(i - 1);
  }
  return 0;
}

// Returns the index of the first boundary strictly above value, or -1 when value is at or above
// all of them. Example: boundaries 10, 100, 1000 give 0 for 5, 1 for 10 and -1 for 1000.
int32_t CorrectDivision(uint64_t value, const std::vector<uint64_t>& divisions) {
  for (size_t i = 0; i < divisions.size(); ++i) {
    if (divisions[i] > value) return static_cast<int32_t>(i);
  }
  return -1;
}

// Unpacks the packed date and time used by FAT directory entries: year from 1980 plus the top
// seven bits, month and day below; hours, minutes and two-second units for the time. Any invalid
// field gives 0.
double LastModTimeAndDateToDateTime(uint16_t time, uint16_t date) {
  TDateTime day = 0, clock = 0;
  if (!TryEncodeDate(1980 + (date >> 9), (date >> 5) & 0x0F, date & 0x1F, day)) return 0;
  if (!TryEncodeTime(time >> 11, (time >> 5) & 0x3F, (time & 0x1F) * 2, 0, clock)) return 0;
  return day + clock;
}

void StartTiming() { Global_StartTime = Now(); }

// Measured in the units Now returns, from the last StartTiming or restart; restart moves the start
// to this call's reading of the clock.
double ElapsedTime(bool restart) {
  const double now = Now();
  const double elapsed = now - Global_StartTime;
  if (restart) Global_StartTime = now;
  return elapsed;
}

// True when the running executable lies on a network share.
bool Network_Copy() { return IsOnNetworkShare(ExecutableFileName()); }

// Lower-cases the whole string, then upper-cases the first letter of each run of letters, except a
// letter that is the string's last character. Example: "HELLO a" gives "Hello a".
std::u16string TitleCasedString(std::u16string_view s) {
  std::u16string result = LowerCaseLocale(s, 0);
  bool inWord = false;
  for (size_t i = 0; i < result.size(); ++i) {
    const bool letter = IsLetter(result[i]);
    if (letter && !inWord && i + 1 < result.size()) result[i] = UpperChar(result[i], 0);
    inWord = letter;
  }
  return result;
}

std::u16string ChrClearedFromString(char16_t c, std::u16string_view s) {
  std::u16string result(s);
  std::erase(result, c);
  return result;
}

// An empty sub is returned unchanged, since find would match it at every position and the loop
// would never end. Example: "aabb" without "ab" leaves "ab" after one pass and "" after the next.
std::u16string SubStrClearedFromString(std::u16string_view sub, std::u16string_view s) {
  std::u16string result(s);
  if (sub.empty()) return result;
  // Removing one occurrence can join two halves into a new one; repeat until none is left.
  for (size_t at = result.find(sub); at != std::u16string::npos; at = result.find(sub)) result.erase(at, sub.size());
  return result;
}

// Trims, then adds a backslash after a drive colon that lacks one: "C:" gives "C:\" and "C:data"
// gives "C:\data". The character before the colon is not checked.
std::u16string CorrectedPathname(std::u16string_view s) {
  std::u16string path = Trim(s);
  if (path.size() == 2 && path[1] == u':') return path + u"\\";
  if (path.size() > 2 && path[1] == u':' && path[2] != u'\\') path.insert(2, u"\\");
  return path;
}

std::u16string CutOutsideQuotes(std::u16string_view s) {
  // Only a matching pair of quotes at both ends is removed; a single quote character stays.
  if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"') return std::u16string(s.substr(1, s.size() - 2));
  return std::u16string(s);
}

// With test_all_procedures every enabled procedure must pass and at least one must be enabled.
// Otherwise enabled procedures are tried in order: the first pass gives true, and without
// test_all_words the first enabled failure gives false. Example: procedures 0 and 2 enabled, 0
// fails and 2 passes gives false without test_all_words and true with it.
bool PassesRelationshipThresholdTests(const TConcgramMutualChecks& checks, const TMutualInfoProcArray& scores) {
  // A NaN score compares false, so it never reaches a threshold.
  auto passes = [&](size_t m) { return scores[m] >= checks.proc_settings[m].threshold; };
  if (checks.test_all_procedures) {
    bool any = false;
    for (size_t m = 0; m < scores.size(); ++m) {
      if (!checks.proc_settings[m].do_it) continue;
      any = true;
      if (!passes(m)) return false;
    }
    return any;
  }
  for (size_t m = 0; m < scores.size(); ++m) {
    if (!checks.proc_settings[m].do_it) continue;
    if (passes(m)) return true;
    if (!checks.test_all_words) return false;
  }
  return false;
}

namespace {

// The five texts ConditionText fills into its sentences.
struct ConditionOperands {
  std::u16string column, value, second, word, distance;
};

// The condition's text with its operands filled in; `numeric` chooses the
// comparison words of the greater- and less-than conditions.
std::u16string ConditionText(TColourCategSeeks seek, const ConditionOperands& o, bool numeric) {
  auto length = [&] { return Format(u"length of %s", {o.column}); };
  switch (seek) {
    case ccp_Ignore: return u"ignore";
    case ccp_FoundAnywhereIn: return Format(u"%s found anywhere in %s", {o.value, o.column});
    case ccp_FoundWithinNWordsOf:
      return Format(u"%s found in %s within %s words of %s", {o.value, o.column, o.distance, o.word});
    case ccp_FoundWithinNWordsToLeftOf:
      return Format(u"%s found in %s within %s words left of %s", {o.value, o.column, o.distance, o.word});
    case ccp_FoundWithinNWordsToRightOf:
      return Format(u"%s found in %s within %s words right of %s", {o.value, o.column, o.distance, o.word});
    case ccp_EndsWith: return Format(u"%s ends with %s", {o.column, o.value});
    case ccp_StartsWith: return Format(u"%s starts with %s", {o.column, o.value});
    case ccp_WordLengthEquals: return Format(u"%s = %s", {length(), o.value});
    case ccp_WordLengthGreaterThan: return Format(u"%s is above %s", {length(), o.value});
    case ccp_WordLengthLessThan: return Format(u"%s is below %s", {length(), o.value});
    case ccp_Equals: return Format(u"%s = %s", {o.column, o.value});
    case ccp_Between: return Format(u"%s is between %s and %s", {o.column, o.value, o.second});
    case ccp_GreaterThan:
      return Format(numeric ? u"%s is above %s" : u"%s follows %s alphabetically", {o.column, o.value});
    case ccp_LessThan:
      return Format(numeric ? u"%s is below %s" : u"%s before %s alphabetically", {o.column, o.value});
    case ccp_is_joined_head: return u"item heads a joined group";
    case ccp_is_Joined_member: return u"item is a member of a joined group";
    case ccp_is_marked: return u"item is marked";
    case ccp_is_matched: return u"item is matched";
    default: return {};
  }
}

// A word length must be a number: anything else (after taking off single
// quotes around it) shows as "??".
std::u16string WordLengthValue(std::u16string_view value) {
  std::u16string_view bare = value;
  if (bare.size() >= 2 && bare.front() == u'\'' && bare.back() == u'\'') bare = bare.substr(1, bare.size() - 2);
  int32_t whole = 0;
  double number = 0;
  if (TryStrToInt(bare, whole) || TryStrToFloat(bare, number)) return std::u16string(value);
  return u"??";
}

}  // namespace

// Operands are named one of three ways: a typed value against the column; a value taken from a
// differently named column; or, when both column names are equal, the two columns told apart by
// number. Only typed values are checked as word lengths.
std::u16string ConditionArguments(TColourCategSeeks seek, std::u16string_view value,
                                  std::u16string_view otherColumnName, std::u16string_view secondValue,
                                  std::u16string_view otherWord, std::u16string_view columnName,
                                  int32_t columnNumber, int32_t otherColumnNumber, int32_t distance,
                                  bool numericColumn, bool valueIsColumn) {
  ConditionOperands o;
  if (!valueIsColumn) {
    o.column = Format(numericColumn ? u"%s column value" : u"%s column text", {columnName});
    o.value = std::u16string(value);
  } else if (otherColumnName != columnName) {
    o.column = Format(u"value of column %s", {columnName});
    o.value = Format(u"value of column %s", {otherColumnName});
  } else {
    o.column = Format(u"col %d (%s) value", {columnNumber, columnName});
    o.value = Format(u"col %d (%s) value", {otherColumnNumber, otherColumnName});
  }
  if (seek == ccp_WordLengthEquals || seek == ccp_WordLengthGreaterThan || seek == ccp_WordLengthLessThan) {
    if (!valueIsColumn) o.value = WordLengthValue(o.value);
  }
  o.second = std::u16string(secondValue);
  o.word = std::u16string(otherWord);
  o.distance = IntToStr(distance);
  return ConditionText(seek, o, numericColumn);
}

std::u16string ConditionDropdownOption(TColourCategSeeks seek) {
  // Placeholder operands show the condition's sentence shape, always with the numeric wording.
  const ConditionOperands o{u"!C", u"!X", u"!Y", u"!W", u"99999"};
  return ConditionText(seek, o, true);
}

// Wildcards '*', '?' and '#' become control codes 29, 28 and 27, except the first character and
// any character right after a double quote. Codes are set before the markers are replaced, so s
// and result still line up by index. Example: a*b becomes a, 29, b, while "* keeps its star.
std::u16string EncodedCRLFTAB(std::u16string_view s) {
  std::u16string result(s);
  for (size_t i = 1; i < result.size(); ++i) {
    if (s[i - 1] == u'"') continue;
    switch (result[i]) {
      case u'*': result[i] = char16_t(29); break;
      case u'?': result[i] = char16_t(28); break;
      case u'#': result[i] = char16_t(27); break;
      default: break;
    }
  }
  result = ReplaceAll(std::move(result), u"<Enter>", u"\r\n");
  return ReplaceAll(std::move(result), u"<Tab>", u"\t");
}

// Maps the three codes back to their wildcards, then CR LF and tab back to their markers; quoted
// wildcards come out the same as unquoted ones.
std::u16string EncodedCRLFTABToReadableStr(std::u16string_view s) {
  std::u16string result;
  for (char16_t c : s) {
    switch (c) {
      case 29: result += u'*'; break;
      case 28: result += u'?'; break;
      case 27: result += u'#'; break;
      default: result += c; break;
    }
  }
  result = ReplaceAll(std::move(result), u"\r\n", u"<Enter>");
  return ReplaceAll(std::move(result), u"\t", u"<Tab>");
}

}  // namespace vx

// ---- One file's running statistics and text-selection markers ----

namespace vx {

namespace {
// Kept file-local; other code reaches it only through the GlobalOneFilesStats reference.
TSearchStatsRec oneFilesStats;
}  // namespace
TSearchStatsRec& GlobalOneFilesStats = oneFilesStats;

// Resets every counter and the in-heading flag together before a new file.
void ClearGlobalOneTextStats() {
  GlobalOneFilesStats = TSearchStatsRec{};
  Global_in_heading = false;
}

// Adds a chunk's counters into the running totals element by element, so chunks must be added once
// each.
void CopyAChunkTextStats(const TSearchStatsRec& stats) {
  for (size_t i = 0; i < stats.number.size(); ++i) {
    GlobalOneFilesStats.number[i] += stats.number[i];
    GlobalOneFilesStats.position[i] += stats.position[i];
    GlobalOneFilesStats.out_of[i] += stats.out_of[i];
  }
}

// After TagWildcardConverted, characters below 32 are wildcard codes. Text before the first code
// forms the start, every code goes to the wilds, and any other character after the first code goes
// to the end. Example: "ab", a code, "cd" gives start "ab", one wild and end "cd".
TSelectTextFile_RecW StringToTSelectTextFile_RecW(std::u16string_view s) {
  TSelectTextFile_RecW rec;
  std::u16string start, wilds, end;
  for (char16_t c : TagWildcardConverted(s)) {
    if (c < 32) {
      rec.contains_wildcard = true;
      wilds += c;
    } else if (rec.contains_wildcard) {
      end += c;
    } else {
      start += c;
    }
  }
  rec.seekStart = FixedChars<81>(start, 80);
  rec.seek_wilds = FixedChars<81>(wilds, 80);
  rec.seekEnd = FixedChars<81>(end, 80);
  // The recorded length is the start text's, capped at 80 like the stored array.
  rec.length_of_seek = static_cast<int32_t>(std::min<size_t>(start.size(), 80));
  return rec;
}

// Rebuilds start, wilds and end; each wild code is turned back through every converter whose
// replacement matches it.
std::u16string TSelectTextFile_RecWToString(const TSelectTextFile_RecW& rec) {
  auto text = [](const eightywidechar& chars) {
    return std::u16string(chars.begin(), std::find(chars.begin(), chars.end(), u'\0'));
  };
  std::u16string result = text(rec.seekStart);
  for (char16_t code : text(rec.seek_wilds)) {
    for (const auto& converter : tag_wildcards_converters) {
      if (converter[replacement_char] == code) result += converter[original_char];
    }
  }
  return result + text(rec.seekEnd);
}

}  // namespace vx

// ---- Display ranges ----

namespace vx {

// The shorter old layout is copied into a zeroed full-size buffer, so fields beyond the old size
// load as zero.
TExtraFontRec LoadOldExtraFontRec(const uint8_t* in28) {
  std::array<uint8_t, TExtraFontRec::kStoredSize> bytes{};
  std::memcpy(bytes.data(), in28, TExtraFontRec::kStoredOldSize);
  return LoadRecord<TExtraFontRec>(bytes.data());
}

}  // namespace vx

// ---- Display ranges, section lists and streamable string lists ----

namespace vx {

TExtraFontList::~TExtraFontList() { TExtraFontList::Clear(); }

// Resetting sorted stops IndexOfStart from cutting its search short on a list no longer known to
// be in order.
void TExtraFontList::Clear() {
  for (int i = 0; i < Count(); ++i) delete Holder(i);
  T3SortNonYieldingList::Clear();
  sorted = false;
}

// Only ever sets the flag; XReadFromStream clears it before loading so it reflects the loaded
// ranges alone.
void TExtraFontList::NoteTypefaces(const TExtraFontRec& rec) {
  if (!rec.default_typeface.Empty() || !rec.highlight_typeface.Empty()) insert_space_between_words = true;
}

void TExtraFontList::AddOne(const TExtraFontRec& rec) {
  Add(new TExtraFontHolder(rec));
  NoteTypefaces(rec);
}

TExtraFontRec TExtraFontList::GetAFontFrec(int index) const {
  // Out-of-range indexes give a default record.
  if (index < 0 || index >= Count()) return TExtraFontRec{};
  return Holder(index)->fData;
}

void TExtraFontList::SetAFontFrec(int index, const TExtraFontRec& rec) {
  if (index < 0 || index >= Count()) return;
  Holder(index)->fData = rec;
  NoteTypefaces(rec);
}

void TExtraFontList::Delete(int index) {
  // The holder is freed before its pointer leaves the list; out-of-range indexes do nothing.
  if (index < 0 || index >= Count()) return;
  delete Holder(index);
  TList::Delete(index);
}

// Linear search; when sorted is set, the search stops at the first range starting past startpoint.
int32_t TExtraFontList::IndexOfStart(int32_t startpoint) const {
  for (int i = 0; i < Count(); ++i) {
    const int32_t on = Holder(i)->fData.switch_on_at_char;
    if (on == startpoint) return i;
    if (sorted && on > startpoint) return -1;
  }
  return -1;
}

// Returns the first range starting within s to e whose end is also within it or negative, which
// counts as open. Example: s 10, e 20 matches a range 12 to -1 but not 12 to 25.
int32_t TExtraFontList::IndexOfStartAndEnd(int32_t s, int32_t e) const {
  for (int i = 0; i < Count(); ++i) {
    const TExtraFontRec& rec = Holder(i)->fData;
    const bool startsInside = rec.switch_on_at_char >= s && rec.switch_on_at_char <= e;
    const bool endsInside = rec.switch_off_at_char < 0 || (rec.switch_off_at_char >= s && rec.switch_off_at_char <= e);
    if (startsInside && endsInside) return i;
  }
  return -1;
}

// The first sort pass keys on the start character and later passes on applies_to; SetBase and
// Compare both go through it.
int32_t TExtraFontList::SortKey(const TExtraFontRec& rec) const {
  return current_sort_rec.current_sort_doing == sort_first_sort ? rec.switch_on_at_char
                                                                : static_cast<int32_t>(rec.applies_to);
}

void TExtraFontList::SetBase(void* p, int32_t /*sortVar*/) {
  base_int = SortKey(static_cast<TExtraFontHolder*>(p)->fData);
}

int32_t TExtraFontList::Compare(void* item) {
  return CompareLongints(base_int, SortKey(static_cast<TExtraFontHolder*>(item)->fData));
}

void TExtraFontList::SortOnStartpoints() {
  DoADoubleSort([this](void* item) { return Compare(item); }, 1, 2);
}

// The version is raised to at least 3 before writing, so a reader never treats the typefaces
// written here as the old layout. The stream gets the count and version as little-endian int32s,
// then each range's stored bytes.
bool TExtraFontList::XSaveToStream(TStream& stream, int32_t /*aWorkBaseVersionNumber*/) {
  fEFVersion = std::max(3, fEFVersion);
  std::array<uint8_t, 8> head{};
  PutLE(head.data(), static_cast<int32_t>(Count()));
  PutLE(head.data() + 4, fEFVersion);
  stream.WriteBuffer(head.data(), head.size());
  for (int i = 0; i < Count(); ++i) {
    const auto bytes = StoredBytes(Holder(i)->fData);
    stream.WriteBuffer(bytes.data(), bytes.size());
  }
  return true;
}

// Appends to whatever the list already holds. Work bases from version 20 store a count, made
// positive if negative, and a version; older ones store only the count and use the old item size.
bool TExtraFontList::XReadFromStream(TStream& stream, int32_t aWorkBaseVersionNumber) {
  std::array<uint8_t, 4> number{};
  stream.ReadBuffer(number.data(), 4);
  int64_t count = GetLE<int32_t>(number.data());
  if (aWorkBaseVersionNumber >= 20) {
    count = count < 0 ? -count : count;
    stream.ReadBuffer(number.data(), 4);
    fEFVersion = GetLE<int32_t>(number.data());
  } else {
    fEFVersion = 0;
  }
  insert_space_between_words = false;
  // Version 0 items use the shorter old size; the buffer is zeroed before each read, so missing
  // fields load as zero.
  const size_t itemSize = fEFVersion != 0 ? TExtraFontRec::kStoredSize : TExtraFontRec::kStoredOldSize;
  std::array<uint8_t, TExtraFontRec::kStoredSize> bytes{};
  // Each item is read before it is kept, so a count larger than the data
  // ends with the stream's error, never with a large allocation.
  for (int64_t i = 0; i < count; ++i) {
    bytes.fill(0);
    stream.ReadBuffer(bytes.data(), static_cast<int64_t>(itemSize));
    TExtraFontRec rec = LoadRecord<TExtraFontRec>(bytes.data());
    // Ranges from before version 3 hold one typeface set, which is copied into both the default
    // and the highlight sets.
    if (fEFVersion < 3) {
      rec.default_typeface = rec.spare_typefaces;
      rec.highlight_typeface = rec.spare_typefaces;
    }
    AddOne(rec);
  }
  return true;
}

// Compares rather than subtracts, so widely separated positions cannot overflow the result.
int SortSectionTags(void* item1, void* item2) {
  const int32_t a = static_cast<TSectionStartHolder*>(item1)->data.start_byte_position;
  const int32_t b = static_cast<TSectionStartHolder*>(item2)->data.start_byte_position;
  return a < b ? -1 : (a > b ? 1 : 0);
}

TSectionStartsList::~TSectionStartsList() { TSectionStartsList::Clear(); }

void TSectionStartsList::Clear() {
  for (int i = 0; i < Count(); ++i) delete Holder(i);
  TList::Clear();
}

// Appends without sorting; SectionFromBytePosition expects sections added in ascending position.
void TSectionStartsList::AddSection(int32_t startBytePosition, std::u16string_view name) {
  auto* holder = new TSectionStartHolder;
  holder->data.start_byte_position = startBytePosition;
  holder->data.w = std::u16string(name);
  Add(holder);
}

TSectionTagRec TSectionStartsList::GetASection(int index) const {
  // Out-of-range indexes give position -1 and an empty name.
  if (index < 0 || index >= Count()) return TSectionTagRec{-1, {}};
  return Holder(index)->data;
}

// Writes the count, then each section's position and name, stopping at the first failed write.
bool TSectionStartsList::SaveToStream(TStream& stream) {
  std::array<uint8_t, 4> number{};
  PutLE(number.data(), static_cast<int32_t>(Count()));
  bool ok = stream.Write(number.data(), 4) == 4;
  for (int i = 0; ok && i < Count(); ++i) {
    PutLE(number.data(), Holder(i)->data.start_byte_position);
    ok = stream.Write(number.data(), 4) == 4 && WriteAString(stream, Holder(i)->data.w);
  }
  return ok;
}

// Appends to the existing sections; a negative count reads nothing, and a short read stops with
// false, keeping sections already added.
bool TSectionStartsList::ReadFromStream(TStream& stream) {
  std::array<uint8_t, 4> number{};
  if (stream.Read(number.data(), 4) != 4) return false;
  const int32_t count = GetLE<int32_t>(number.data());
  for (int32_t i = 0; i < count; ++i) {
    if (stream.Read(number.data(), 4) != 4) return false;
    const int32_t position = GetLE<int32_t>(number.data());
    AddSection(position, ReadAString(stream));
  }
  return true;
}

// The header is written first with the running tool's signature and the sections label;
// ReadFromFile checks the same pair.
bool TSectionStartsList::SaveToFile(const std::u16string& aFilename) {
  TFileStream stream(aFilename, fmCreate);
  TCheckSignature header;
  if (!DiskSignatureISOKForToolAndList(header, current_tool_var, lt_sections_list, writing, stream)) return false;
  if (!SaveToStream(stream)) return false;
  stream.FlushBuffer();
  return true;
}

// A file written by another tool has a different signature and fails the header check.
bool TSectionStartsList::ReadFromFile(const std::u16string& aFilename) {
  if (!FileExists(aFilename)) return false;
  TFileStream stream(aFilename, fmOpenRead | fmShareDenyNone);
  TCheckSignature header;
  if (!DiskSignatureISOKForToolAndList(header, current_tool_var, lt_sections_list, reading, stream)) return false;
  return ReadFromStream(stream);
}

// Scans from countFrom, with a negative start treated as 0, keeps the last section starting at or
// before the position, and stops at the first one beyond it. Example: starts 0, 100 and 250 with
// position 120 give the second section, number 2; a position before the first start gives a
// default info.
TSectionStartInfo TSectionStartsList::SectionFromBytePosition(int32_t countFrom, int32_t bytePosition) const {
  TSectionStartInfo info;
  for (int i = std::max(countFrom, 0); i < Count(); ++i) {
    if (Holder(i)->data.start_byte_position > bytePosition) break;
    info.section = Holder(i)->data.w;
    info.section_number = i + 1;
  }
  return info;
}

// The count is written negated to mark UTF-16 strings; ReadFromStream takes a negative count as
// wide strings and a positive one as short ANSI strings. Example: three strings store -3.
bool TMyStreamableStringlist::SaveToStream(TStream& stream) {
  try {
    std::array<uint8_t, 4> count{};
    PutLE(count.data(), -static_cast<int32_t>(Count()));
    stream.WriteBuffer(count.data(), 4);
    for (int i = 0; i < Count(); ++i) {
      if (!WriteAString(stream, Strings(i))) return false;
      MyYieldProcess();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TMyStreamableStringlist::ReadFromStream(TStream& stream) {
  // Cleared first, so a failed read leaves only the strings read before the failure.
  Clear();
  try {
    std::array<uint8_t, 4> bytes{};
    stream.ReadBuffer(bytes.data(), 4);
    const int64_t count = GetLE<int32_t>(bytes.data());
    const bool wide = count < 0;
    // Strings are read one by one, so a count beyond the data ends with the
    // stream's error (false), never with a large allocation.
    for (int64_t i = 0; i < (wide ? -count : count); ++i) {
      Add(wide ? ReadAString(stream) : AnsiToUtf16(ReadShortString(stream)));
      MyYieldProcess();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Creates the list on first use, and only while owned_ is set.
TMyStreamableStringlist* TOwnedLemmaWords::get() {
  if (owned_ && !list_) list_ = std::make_unique<TMyStreamableStringlist>();
  return list_.get();
}

// Never allocates: returns null when not owned, and a shared empty list when owned but not yet
// created.
const TMyStreamableStringlist* TOwnedLemmaWords::get() const {
  static const TMyStreamableStringlist kEmpty;
  if (!owned_) return nullptr;
  return list_ ? list_.get() : &kEmpty;
}

// Drops the list and the ownership together, so later get calls return null until owned_ is set
// again.
void TOwnedLemmaWords::reset() {
  list_.reset();
  owned_ = false;
}

}  // namespace vx
