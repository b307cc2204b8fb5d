/*
 * Reads the settings records left by earlier generations of stored files and turns them into the
 * current in-memory layouts. Each exported reader wraps a private one in ReadCleared, which zeroes
 * the record before the read and again when the read fails. The private reader picks the layout
 * from the caller's version or by peeking at bytes. When the peek shows a different layout from
 * the one it read, it rewinds the stream to the record's start. Older layouts are decoded from a
 * byte array with LoadRecord and copied field by field, with their 8-bit texts decoded in the code
 * page that OldRecordCodePage chooses. After a successful read, language records get their colours
 * repaired and text settings get the auto_process flag of their kind-15 marker set.
 */
#include "runtime1/definitions/Convert_old_record_types.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/ByteOrder.h"
#include "platform/CodePages.h"
#include "runtime1/dates/Juliandateroutines.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

namespace {

// ---- Bytes from the stream ----

// Reads `n` bytes into `out`; true when all of them arrived.
bool ReadExactly(TStream& stream, uint8_t* out, size_t n) {
  // A short read counts as failure, yet the stream has still moved over whatever did arrive;
  // readers that peek set the position back themselves.
  return stream.Read(out, static_cast<int64_t>(n)) == static_cast<int64_t>(n);
}

// Decodes a record from the first R::kStoredSize bytes of `bytes`.
template <class R, size_t N>
R Decode(const std::array<uint8_t, N>& bytes) {
  // Only R::kStoredSize bytes are decoded, so a buffer sized for a longer layout can be decoded as
  // a shorter record lying at its start, as the first 32-bit text settings do with their language
  // part.
  static_assert(N >= R::kStoredSize);
  return LoadRecord<R>(bytes.data());
}

// Only 0 to 4 count as earlier here; negative numbers and 5 upwards do not.
bool IsEarlierRecordVersion(int32_t version) { return version >= 0 && version < kFirst32BitRecordVersion; }

// ---- 8-bit texts ----

// The characters of a short string whose field holds `room` of them after
// its length byte; a length byte above the room is taken as the room.
template <size_t N>
std::string_view ShortStringChars(const std::array<uint8_t, N>& field) {
  // Byte 0 is the length and N - 1 character bytes follow. For N = 33 and a length byte of 40, the
  // length becomes 32.
  const size_t length = std::min<size_t>(field[0], N - 1);
  return {reinterpret_cast<const char*>(field.data() + 1), length};
}

// At most `limit` units of `text` in a cleared fixed array.
template <size_t N>
std::array<char16_t, N> Fixed(std::u16string_view text, size_t limit = N - 1) {
  // The array is value-initialised, so the units after the copied text are zero. With the default
  // limit of N - 1 the last unit always stays zero; a 20-unit text going into N = 11 copies 10
  // units.
  std::array<char16_t, N> out{};
  std::copy_n(text.begin(), std::min({text.size(), limit, N}), out.begin());
  return out;
}

template <size_t Units, size_t N>
std::array<char16_t, Units> FixedFromShortString(const std::array<uint8_t, N>& field, uint32_t codePage) {
  // The length-prefixed bytes are decoded in the given code page, then cut to Units - 1 so that a
  // zero ends the text.
  return Fixed<Units>(CodePageToUtf16(codePage, ShortStringChars(field)));
}

// ---- Language records ----

// The middle letters of the 16-bit era: the 11 bytes in order, blanks and
// control characters dropped. All 11 may be used, as the readers of the
// field (up to 11 units or the first zero) allow.
tenwidechar MiddleLettersFromOld(const std::array<uint8_t, 11>& bytes, uint32_t codePage) {
  // Every byte up to 32 is dropped, which covers blanks, control characters and zero padding.
  // Bytes 'a', ' ', '-', 0 keep "a-".
  std::string kept;
  for (uint8_t b : bytes) {
    if (b > 32) kept.push_back(static_cast<char>(b));
  }
  // A limit of 11 fills the whole array, so when all 11 bytes are kept no terminating zero
  // remains.
  return Fixed<11>(CodePageToUtf16(codePage, kept), 11);
}

// The members listed are carried as they stand, and only the font is rebuilt, its name decoded in
// the code page picked from win_codepage. cores is not among them, so RepairColours settles the
// colours afterwards.
fixed_lang_details_rec32 LangDetNewFrom32Old(const fixed_lang_details_rec32old& old) {
  fixed_lang_details_rec32 rec;
  rec.allow_middles_at_right = old.allow_middles_at_right;
  rec.allow_middles_at_left = old.allow_middles_at_left;
  rec.is_32_version = old.is_32_version;
  rec.lcid = old.lcid;
  rec.preference = old.preference;
  rec.custom_language = old.custom_language;
  rec.hyphen_breaks_word = old.hyphen_breaks_word;
  rec.win_codepage = old.win_codepage;
  rec.dos_codepage = old.dos_codepage;
  rec.allowable_middle_letters = old.allowable_middle_letters;
  rec.nome = old.nome;
  rec.new_win_font = New_WinFontFromOldWin_Font(old.old_win_font, OldRecordCodePage(old.win_codepage));
  return rec;
}

// Every converted record holds colours that are all zero, so text and
// background would be one colour: such a record gets the standard colours.
void RepairColours(fixed_lang_details_rec32& rec) {
  // Only text is compared with background, so a record read with distinct stored colours keeps
  // them.
  if (rec.cores.colours[tct_text] == rec.cores.colours[tct_background]) rec.cores = BogStandardColours();
}

bool ReadLanguage32Old(TStream& stream, fixed_lang_details_rec32& rec) {
  fixed_lang_details_rec32old old;
  // On failure rec is left as it was, and the exported caller clears it.
  if (!ReadRecord(stream, old)) return false;
  rec = LangDetNewFrom32Old(old);
  return true;
}

bool ReadLanguage(TStream& stream, fixed_lang_details_rec32& rec, int32_t version) {
  // Version 5 and the current versions are taken at their word, without looking at the bytes.
  if (version == kFirst32BitRecordVersion) return ReadLanguage32Old(stream, rec);
  if (IsCurrentRecordVersion(version)) return ReadRecord(stream, rec);
  // Any other version, including 0 to 4, negative and unknown ones, is decided from the data. The
  // stream is set back before the probe result is checked, so even after fewer than 3 bytes it
  // stands at the record's start.
  const int64_t start = stream.Position();
  std::array<uint8_t, 3> probe{};
  const bool probed = ReadExactly(stream, probe.data(), probe.size());
  stream.SetPosition(start);
  if (!probed) return false;
  // A non-zero third byte marks the first 32-bit generation, whatever version the caller passed.
  if (probe[2] != 0) return ReadLanguage32Old(stream, rec);  // is_32_version
  fixed_lang_details_rec_old old;
  if (!ReadRecord(stream, old)) return false;
  rec = LangDetNewFromOld(old);
  return true;
}

// ---- Text settings ----

// The 16-bit era's text settings: the is_32_version byte is zero, or one of
// four bytes that the first 32-bit generation leaves zero (inside its
// lower-case table; reserved bytes and middle letters in the 16-bit layout)
// is not.
bool IsSixteenBitTextSettings(const std::array<uint8_t, textsett_rec_old::kStoredSize>& bytes) {
  return bytes[2] == 0 || bytes[73] != 0 || bytes[74] != 0 || bytes[84] != 0 || bytes[85] != 0;
}

textsett_rec32 TextSettingsFromOld(const textsett_rec_old& old) {
  textsett_rec32 rec;
  // The 16-bit language part is converted in its own code page. Only the fields listed here are
  // carried; the rest keep a default-built record's values.
  rec.language_info = LangDetNewFromOld(old.language_info);
  rec.tag_treatment_computing = old.tag_treatment;
  rec.must_use_Unicode = old.must_use_Unicode;
  rec.using_SGML = old.using_SGML;
  rec.clear_default_markup = old.clear_default_markup;
  rec.numbers_included = old.numbers_included;
  rec.ignore_tags = old.ignore_tags;
  rec.standard_markers = old.standard_markers;
  return rec;
}

// The first 32-bit generation: its language part, then the rest of the
// current layout.
bool ReadTextSettings32Old(TStream& stream, textsett_rec32& rec) {
  // The first 32-bit generation takes the current layout's full size. Decoding all of it as
  // textsett_rec32 fills everything after the language part, and the language part is then
  // replaced by the old language layout decoded from the same leading bytes.
  std::array<uint8_t, textsett_rec32::kStoredSize> bytes{};
  if (!ReadExactly(stream, bytes.data(), bytes.size())) return false;
  rec = Decode<textsett_rec32>(bytes);
  rec.language_info = LangDetNewFrom32Old(Decode<fixed_lang_details_rec32old>(bytes));
  return true;
}

bool ReadTextSettings(TStream& stream, textsett_rec32& rec, int32_t version) {
  if (version == kFirst32BitRecordVersion) return ReadTextSettings32Old(stream, rec);
  if (IsCurrentRecordVersion(version)) return ReadRecord(stream, rec);
  const int64_t start = stream.Position();
  // The 16-bit size is read first. When the probe bytes point to the first 32-bit generation, the
  // stream is rewound and read again at that layout's size.
  std::array<uint8_t, textsett_rec_old::kStoredSize> bytes{};
  if (!ReadExactly(stream, bytes.data(), bytes.size())) return false;
  if (IsSixteenBitTextSettings(bytes)) {
    rec = TextSettingsFromOld(Decode<textsett_rec_old>(bytes));
    return true;
  }
  stream.SetPosition(start);
  return ReadTextSettings32Old(stream, rec);
}

// The marker of kind 15 is processed automatically exactly when it reads "auto".
void MarkAutoProcess(textsett_rec32& rec) {
  // standard_markers begins at kind text_segments_first, so kind 15 sits at index 15 -
  // text_segments_first.
  text_segment_rec& marker = rec.standard_markers[15 - text_segments_first];
  // The text ends at its first zero unit, or fills the array when it has none.
  const auto end = std::find(marker.marker.begin(), marker.marker.end(), u'\0');
  // The flag read from the stream is overwritten either way. An empty text, or "auto" followed by
  // more characters, clears it.
  marker.auto_process = std::u16string_view(marker.marker.data(), end - marker.marker.begin()) == u"auto";
}

// ---- Concordance settings ----

TConcSettingsRec32 ConcSettingsFromOld(const conc_settings_rec_old& old) {
  // Renamed fields go into the spare_ members: tag_context_word, the *_computed flags and
  // mutual_info_proc. show_raw_numbers is inverted into show_percents_not_raw_numbers.
  TConcSettingsRec32 rec;
  rec.concordance_word = old.concordance_word;
  rec.exclusion_word = old.exclusion_word;
  rec.spare_tag_context_word = old.tag_context_word;
  rec.concordance_context_word = old.concordance_context_word;
  rec.entries_wanted_per_sw = old.entries_wanted_per_sw;
  rec.entries = old.entries;
  rec.original_entries = old.original_entries;
  rec.run_words_processed = old.run_words_processed;
  rec.colloc_horizons = old.colloc_horizons;
  rec.context_horizons = old.context_horizons;
  rec.cluster_settings = old.cluster_settings;
  rec.spare_text_format = old.spare_text_format;
  rec.spare_plot_computed = old.plot_computed;
  rec.spare_Clusters_computed = old.Clusters_computed;
  rec.spare_Patterns_computed = old.Patterns_computed;
  rec.spare_collocates_computed = old.collocates_computed;
  rec.show_tag_descriptions = old.show_tag_descriptions;
  rec.spare_Association_computed = old.Association_computed;
  rec.show_percents_not_raw_numbers = !old.show_raw_numbers;
  rec.collocates_use_stoplist = old.collocates_use_stoplist;
  rec.file_based = old.file_based;
  rec.blanking = old.blanking;
  rec.with_collocates = old.with_collocates;
  rec.with_exclusion = old.with_exclusion;
  rec.with_context = old.with_context;
  rec.collocates_stop_at = old.collocates_stop_at;
  rec.min_coll_len = old.min_coll_len;
  rec.characters_to_save_on_disk = old.characters_to_save_on_disk;
  rec.min_coll_freq = old.min_coll_freq;
  rec.conc_display_setting = old.conc_display_setting;
  rec.Treblesort = old.sort;
  rec.sort_features = old.sort_features;
  rec.context_stop_at = old.context_stop_at;
  rec.cluster_n_min = old.cluster_n_from;
  rec.cluster_n_max = old.cluster_n_to;
  rec.spare_RelationshipsProc = old.mutual_info_proc;
  rec.saved_concrec_version_number = old.saved_concrec_version_number;
  rec.tags_to_show_in_context = old.tags_to_show_in_context;
  rec.min_colloc_texts = old.min_colloc_texts;
  rec.hideOptions = old.hideOptions;
  rec.ignore_conc_text_stats = old.ignore_conc_text_stats;
  rec.show_full_filename_path = old.show_full_filename_path;
  rec.skip_punctuation = old.skip_punctuation;
  rec.merge_sws_for_collocs = old.merge_sws_for_collocs;
  // The older layout has no such field, so each converted record gets 80.
  rec.spare_characters_for_textonly_display = 80;
  return rec;
}

// A record of the older layout whose saved_concrec_version_number is 3 or
// more was in fact written in the current one.
constexpr size_t kOldConcVersionOffset = 1355;
constexpr uint8_t kFirstCurrentConcVersion = 3;

bool ReadConcSettings(TStream& stream, TConcSettingsRec32& rec, int32_t version) {
  // Unlike language and text settings, version 5 shares the current stored layout for concordance
  // settings.
  if (version == kFirst32BitRecordVersion || IsCurrentRecordVersion(version)) return ReadRecord(stream, rec);
  // Refusal comes before any read, so the stream does not move.
  if (!IsEarlierRecordVersion(version)) return false;
  const int64_t start = stream.Position();
  std::array<uint8_t, conc_settings_rec_old::kStoredSize> bytes{};
  // The whole older-size block must arrive, even when the probe then sends the read back to the
  // current layout.
  if (!ReadExactly(stream, bytes.data(), bytes.size())) return false;
  // A probe of 3 or more rewinds and rereads from the start in the current layout, so the stream
  // ends after the current size rather than the older one.
  if (bytes[kOldConcVersionOffset] >= kFirstCurrentConcVersion) {
    stream.SetPosition(start);
    return ReadRecord(stream, rec);
  }
  rec = ConcSettingsFromOld(Decode<conc_settings_rec_old>(bytes));
  return true;
}

// ---- Association settings ----

constexpr uint8_t kLastOldMutualInfoStop = 5;

// The older layout holds one minimum, for MI. Every other score's minimum is set to
// kNoMutualInfoMinimum, MI_min_texts starts at 1, and min_freq is not carried.
TMutual_info_settings32 MutualInfoSettingsFromOld(const TMutual_info_settings_old& old) {
  TMutual_info_settings32 settings;
  settings.stop_at = old.stop_at;
  settings.omit_left_right_matches = old.omit_left_right_matches;
  settings.omit_numbers = old.omit_numbers;
  settings.show_pairs_twice = old.show_pairs_twice;
  settings.recompute_total_tokens = old.recompute_total_tokens;
  settings.two_way = old.two_way;
  settings.MI_span = old.span;
  settings.MI_max_percent = old.max_percent;
  settings.MI_min_texts = 1;
  settings.minima.fill(kNoMutualInfoMinimum);
  settings.minima[MI_MI] = old.min_mutual_info;
  return settings;
}

bool ReadMutualInfoSettings(TStream& stream, TMutual_info_settings32& settings) {
  const int64_t start = stream.Position();
  std::array<uint8_t, TMutual_info_settings_old::kStoredSize> bytes{};
  // A plain Read is used because the first byte alone decides the layout: a short block can still
  // be sent on to the current layout, and only the older path demands all 32 bytes.
  const int64_t got = stream.Read(bytes.data(), static_cast<int64_t>(bytes.size()));
  // got >= 1 keeps the zero-filled buffer of an empty stream from being judged. A first byte of 6
  // rewinds the stream and reads 180 bytes in the current layout.
  if (got >= 1 && bytes[0] > kLastOldMutualInfoStop) {
    stream.SetPosition(start);
    return ReadRecord(stream, settings);
  }
  if (got != static_cast<int64_t>(bytes.size())) return false;
  settings = MutualInfoSettingsFromOld(Decode<TMutual_info_settings_old>(bytes));
  return true;
}

// ---- Chosen files and extra statistics ----

bool ReadChosenFile(TStream& stream, TChosenFile_BaseRec& rec) {
  const int64_t start = stream.Position();
  std::array<uint8_t, TChosenFileOldStoredRec::kStoredSize> bytes{};
  // Up to the older size is read, and then the first four bytes decide which form follows.
  const int64_t got = stream.Read(bytes.data(), static_cast<int64_t>(bytes.size()));
  // This is read from the zero-filled buffer even after a short read; fewer than 4 bytes are
  // caught by got >= 4 and by the size check below.
  const int32_t first = GetLE<int32_t>(bytes.data());
  if (got >= 4 && first < 0) {
    stream.SetPosition(start);
    // The buffer is sized for the whole current record, but only its stored prefix is read, and
    // the zero tail is what Decode sees for the rest.
    std::array<uint8_t, TChosenFile_BaseRec::kStoredSize> current{};  // the in-memory slots stay zero
    if (!ReadExactly(stream, current.data(), TChosenFile_BaseRec::kStoredPrefixSize)) return false;
    rec = Decode<TChosenFile_BaseRec>(current);
    // |first| - 1 in 64 bits: the most negative number gives the largest FolderData.
    rec.FolderData = static_cast<int32_t>(-static_cast<int64_t>(first) - 1);
    return true;
  }
  if (got != static_cast<int64_t>(bytes.size())) return false;
  const TChosenFileOldStoredRec old = Decode<TChosenFileOldStoredRec>(bytes);
  // Only these eight fields exist in the older form; TextualDateAndTime keeps the cleared record's
  // value, for the caller to fill in from Date.
  rec.FolderData = old.FolderData;
  rec.Zip_Num = old.Zip_Num;
  rec.Date = old.Date;
  rec.Size = old.Size;
  rec.Words = old.Words;
  rec.encrypted = old.encrypted;
  rec.Wanted = old.Wanted;
  rec.KindOfFile = old.KindOfFile;
  return true;
}

constexpr int32_t kFirstCurrentExtraStatsVersion = 2;

bool ReadExtraStats(TStream& stream, TFileInfoExtraStatsRec& rec) {
  const int64_t start = stream.Position();
  std::array<uint8_t, TFileInfoExtraStatsOldStoredRec::kStoredSize> bytes{};
  // The older 16-byte block is read first even when a current record follows, and layout_mark then
  // decides.
  if (!ReadExactly(stream, bytes.data(), bytes.size())) return false;
  const TFileInfoExtraStatsOldStoredRec old = Decode<TFileInfoExtraStatsOldStoredRec>(bytes);
  // A mark of 2 or more means the current layout, reread from the start; 0 or 1 keep the older
  // decode.
  if (old.layout_mark >= kFirstCurrentExtraStatsVersion) {
    stream.SetPosition(start);
    return ReadRecord(stream, rec);
  }
  rec.total_bytes = old.total_bytes;
  rec.zips_added = old.zips_added;
  rec.version = old.version;
  return true;
}

// ---- Column headings ----

grid_head_type32 GridHeadingFromOld(const grid_head_type_old& old) {
  grid_head_type32 head;
  head.alignment = old.alignment;
  head.typefaces = old.typefaces;
  head.editable = old.editable;
  head.minimum = old.minimum;
  head.decimals = old.decimals;
  head.allow_case_change = old.allow_case_change;
  head.extra_computed = old.extra_computed;
  head.numerical = old.numerical;
  head.heading_visible = old.visible;
  head.original_column = old.original_column;
  head.pixel_width96 = old.pixel_width96;
  head.output_case = old.output_case;
  head.previous_decimals = old.previous_decimals;
  head.wordwrap = old.wordwrap;
  head.has_custom_heading = old.has_custom_heading;
  head.percent_data = old.percent_data;
  head.version = old.version;
  head.HelpContext = old.HelpContext;
  head.localization_number = old.localization_number;
  std::copy(old.column_data.descriptives.begin(), old.column_data.descriptives.end(),
            head.column_data.descriptives.begin());
  // span has no older counterpart, so every converted heading gets span_R51, and hint and heading
  // are left as built.
  head.span = span_R51;
  return head;
}

// Runs a reader into a cleared record; a failed one leaves the record cleared.
template <class R, class Read>
bool ReadCleared(R& rec, Read read) {
  // Clearing first means a reader that fills only some fields leaves the rest empty instead of
  // holding the caller's earlier values.
  rec = R{};
  if (read()) return true;
  // Clearing again on failure removes any fields written before the failing read.
  rec = R{};
  return false;
}

}  // namespace

// Version 5 is not current; readers test it separately as the first 32-bit generation.
bool IsCurrentRecordVersion(int32_t version) { return version == 6 || version == 7 || version == 18; }

uint32_t OldRecordCodePage(uint16_t winCodepage) {
  // Zero, or a code page the platform does not support, falls back to kOldRecordDefaultCodePage; a
  // supported 1251 stays 1251.
  return winCodepage != 0 && IsSupportedCodePage(winCodepage) ? winCodepage : kOldRecordDefaultCodePage;
}

bool ReadInConcSettRec(TStream& stream, TConcSettingsRec32& rec, int32_t version) {
  return ReadCleared(rec, [&] { return ReadConcSettings(stream, rec, version); });
}

bool ReadInTextSettings(TStream& stream, textsett_rec32& rec, int32_t version) {
  // Repair and the marker flag run only after success, so a failed read stays fully cleared.
  if (!ReadCleared(rec, [&] { return ReadTextSettings(stream, rec, version); })) return false;
  RepairColours(rec.language_info);
  MarkAutoProcess(rec);
  return true;
}

bool Readfixed_lang_details_rec(TStream& stream, fixed_lang_details_rec32& rec, int32_t version) {
  if (!ReadCleared(rec, [&] { return ReadLanguage(stream, rec, version); })) return false;
  RepairColours(rec);
  return true;
}

bool TMutual_info_settings32FromStream(TStream& stream, TMutual_info_settings32& settings) {
  return ReadCleared(settings, [&] { return ReadMutualInfoSettings(stream, settings); });
}

bool TChosenFileRecFromStream(TStream& stream, TChosenFile_BaseRec& rec) {
  if (!ReadCleared(rec, [&] { return ReadChosenFile(stream, rec); })) return false;
  // A stored time of 0.0 is replaced by the day number derived from Date, and a non-zero stored
  // time is kept.
  if (rec.TextualDateAndTime == 0.0) rec.TextualDateAndTime = DateTimeToJulianAddingConst(rec.Date);
  return true;
}

bool ExtraStatsRecFromStream(TStream& stream, TFileInfoExtraStatsRec& rec) {
  return ReadCleared(rec, [&] { return ReadExtraStats(stream, rec); });
}

grid_head_type32 ReadOldGridHeadings(TStream& stream, int32_t withColumnData, bool& ok) {
  // The unread tail stays zero, so a heading without column data decodes with zero descriptives.
  const size_t size = withColumnData != 0 ? grid_head_type_old::kStoredWithColumnDataSize
                                          : grid_head_type_old::kStoredWithoutColumnDataSize;
  std::array<uint8_t, grid_head_type_old::kStoredSize> bytes{};  // what is not read stays zero
  ok = ReadExactly(stream, bytes.data(), size);
  if (!ok) return {};
  return GridHeadingFromOld(Decode<grid_head_type_old>(bytes));
}

fixed_character_format_rec32 New_WinFontFromOldWin_Font(const old_fixed_character_format_rec& old,
                                                        uint32_t codePage) {
  fixed_character_format_rec32 font;
  font.charset = old.charset_old;
  font.fontsize = old.fontsize_old;
  // 101 units hold at most 100 characters and a final zero.
  font.fontname = FixedFromShortString<101>(old.fontname_old, codePage);
  return font;
}

fixed_lang_details_rec32 LangDetNewFromOld(const fixed_lang_details_rec_old& old) {
  // One code page serves every 8-bit text of the record: the middle letters, the font name and
  // nome.
  const uint32_t codePage = OldRecordCodePage(old.win_codepage);
  fixed_lang_details_rec32 rec;
  rec.allow_middles_at_right = old.allow_middles_at_right;
  rec.allow_middles_at_left = old.allow_middles_at_left;
  rec.lcid = old.lcid;
  // The old font is kept unchanged beside the rebuilt new_win_font.
  rec.old_win_font = old.old_win_font;
  rec.new_win_font = New_WinFontFromOldWin_Font(old.old_win_font, codePage);
  rec.preference = old.preference;
  rec.custom_language = old.custom_language;
  rec.hyphen_breaks_word = old.hyphen_breaks_word;
  rec.win_codepage = old.win_codepage;
  rec.dos_codepage = old.dos_codepage;
  rec.allowable_middle_letters = MiddleLettersFromOld(old.old_allowable_middle_letters, codePage);
  // nome is decoded into at most 50 units plus a terminating zero.
  rec.nome = FixedFromShortString<51>(old.nome, codePage);
  return rec;
}

// The file names are copied as they stand. The link limits missing from the V5 layout get fixed
// values: cluster frequency 3, one linked keyword type, strength 3, span 1 to 5; only max_links
// comes from the record.
VX_keywords_settings_type32 VX_keywords_settings_type32FromV5OLd(const VX_keywords_settings_type_old& old) {
  VX_keywords_settings_type32 rec;
  rec.settings_language = LangDetNewFromOld(old.language);
  rec.min_LL_P_value = old.min_LL_P_value;
  rec.min_freq = old.min_freq;
  rec.max_wanted = old.max_wanted;
  rec.source_text_running_words = old.source_text_running_words;
  rec.exclude_negatives = old.exclude_negatives;
  rec.handle_amount = old.handle_amount;
  rec.plot_computed = old.plot_computed;
  rec.links_computed = old.links_computed;
  rec.multiple_source_texts = old.multiple_source_texts;
  rec.full_lemma_processing = old.full_lemma_processing;
  rec.version_number = old.version_number;
  rec.percent_little_wds_found_in_rc = old.percent_little_wds_found_in_rc;
  rec.source_text_filename = old.source_text_filename;
  rec.ref_corpus_wordlist_filename = old.ref_corpus_wordlist_filename;
  rec.links_max_min.min_cluster_freq = 3;
  rec.links_max_min.min_linked_KW_types = 1;
  rec.links_max_min.max_links = old.max_kw_links;
  rec.links_max_min.min_strength = 3;
  rec.links_max_min.min_span = 1;
  rec.links_max_min.max_span = 5;
  return rec;
}

VX_keywords_settings_type32 VX_keywords_settings_type32FromV4(const VX4_keywords_settings_type& old) {
  // The code page comes from the V4 record's own language part and is used to decode its two file
  // names.
  const uint32_t codePage = OldRecordCodePage(old.language.win_codepage);
  VX_keywords_settings_type32 rec;
  rec.settings_language = LangDetNewFromOld(old.language);
  // min_x2 becomes min_LL_P_value. handle_amount and percent_little_wds_found_in_rc are not
  // carried, and only max_links is set in links_max_min.
  rec.min_LL_P_value = old.min_x2;
  rec.min_freq = old.min_freq;
  rec.max_wanted = old.max_wanted;
  rec.source_text_running_words = old.source_text_running_words;
  rec.exclude_negatives = old.exclude_negatives;
  rec.plot_computed = old.plot_computed;
  rec.links_computed = old.links_computed;
  rec.multiple_source_texts = old.multiple_source_texts;
  rec.full_lemma_processing = old.full_lemma_processing;
  rec.version_number = old.version_number;
  rec.links_max_min.max_links = old.max_kw_links;
  rec.source_text_filename = FixedFromShortString<261>(old.source_text_filename, codePage);
  rec.ref_corpus_wordlist_filename = FixedFromShortString<261>(old.ref_corpus_wordlist_filename, codePage);
  return rec;
}

TMutualInfo_recFeb2016 TMutual_info_Rec32FromOld(const TMutualInfo_recOld& old) {
  // The old scores fill the first entries of rec.scores, and later entries keep a default-built
  // record's values.
  TMutualInfo_recFeb2016 rec;
  rec.n_files = old.n_files;
  rec.f1 = old.f1;
  rec.f2 = old.f2;
  rec.joint = old.joint;
  rec.commonest_gap_size = old.commonest_gap_size;
  std::copy(old.scores.begin(), old.scores.end(), rec.scores.begin());  // MI_Dice .. MI_T_Score
  rec.w1 = old.w1;
  rec.w2 = old.w2;
  rec.p1 = old.p1;
  rec.p2 = old.p2;
  return rec;
}

// Fields the older layout lacks are dropped, such as use_OR_for_minima and every minimum but MI's.
// spare_MI_min_freq goes back into min_freq, and spare_stop keeps the old record's default.
TMutual_info_settings_old TMutual_info_settingsOldFrom32(const TMutual_info_settings32& settings) {
  TMutual_info_settings_old old;
  old.stop_at = settings.stop_at;
  old.omit_left_right_matches = settings.omit_left_right_matches;
  old.omit_numbers = settings.omit_numbers;
  old.show_pairs_twice = settings.show_pairs_twice;
  old.recompute_total_tokens = settings.recompute_total_tokens;
  old.two_way = settings.two_way;
  old.span = settings.MI_span;
  old.min_freq = settings.spare_MI_min_freq;
  old.min_mutual_info = settings.minima[MI_MI];
  old.max_percent = settings.MI_max_percent;
  return old;
}

TOne_text_stats_rec OneTextStatsRecFromOld(const one_text_stats_rec_old& old) {
  TOne_text_stats_rec rec;
  // Only base is carried over.
  rec.base = old.base;
  return rec;
}

}  // namespace vx
