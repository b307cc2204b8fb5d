#pragma once
// Definitions shared by the stored result files and the tools.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Export.h"
#include "platform/SmallSet.h"
#include "platform/Stream.h"
#include "platform/StringList.h"
#include "platform/List.h"
#include "runtime1/definitions/Record_fields.h"
#include "runtime1/dates/Juliandateroutines.h"
#include "runtime1/lists/Basic_types.h"
#include "runtime1/lists/My_types.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime1/lists/Sortablelists.h"
#include "runtime1/text/Bare_assemb_types.h"

namespace vx {

// ---- Time lines ----

// Display names of the period kinds, indexed by TTimeLinePlotbase.
inline constexpr std::array<std::u16string_view, 12> TimeLinePlotbaseStr = {
    u"unknown", u"millennia", u"centuries", u"decades", u"years", u"months",
    u"weeks",   u"days",      u"hours",     u"data field", u"custom", u"spare"};

struct THitAndWordCountRec {
  uint32_t hits = 0;
  uint32_t wordcount = 0;
};

// The data of one time line. Stored as 117 packed bytes (VisitFields below):
// the fields up to `spare`, then two 4-byte slots that held the
// in-memory-only fields; those are written as zero and ignored on reading.
struct TTimeLineDataRec {
  static constexpr size_t kStoredSize = 117;
  TTimeLinePlotbase basis = tlpb_unknown;
  double start_date = 0.0;   // day numbers
  double finish_date = 0.0;
  uint32_t wordcount_total = 0;
  uint32_t hits_total = 0;
  uint32_t periods = 0;      // how many periods the line is divided into
  uint32_t max_hits = 0;
  uint32_t max_wordcount = 0;
  float hitsper1000 = 0.0f;
  float dispersion_value = 0.0f;
  bool IsOverallOrLine1Data = false;
  std::array<uint8_t, 3> spareb{};
  std::array<uint8_t, 60> spare{};
  std::vector<THitAndWordCountRec> hitsandWCounts;  // in memory only
  std::u16string searchword;                        // in memory only
};
template <class V>
void VisitFields(V& v, TTimeLineDataRec& r) {
  v(0, r.basis, "basis");
  v(1, r.start_date, "start_date");
  v(9, r.finish_date, "finish_date");
  v(17, r.wordcount_total, "wordcount_total");
  v(21, r.hits_total, "hits_total");
  v(25, r.periods, "periods");
  v(29, r.max_hits, "max_hits");
  v(33, r.max_wordcount, "max_wordcount");
  v(37, r.hitsper1000, "hitsper1000");
  v(41, r.dispersion_value, "dispersion_value");
  v(45, r.IsOverallOrLine1Data, "IsOverallOrLine1Data");
  v(46, r.spareb, "spareb");
  v(49, r.spare, "spare");
  // 109: the slot of hitsandWCounts, 113: the slot of searchword.
}

struct TDateTimeDetailsRec {
  TYearMonthDay period_start;
  TYearMonthDay period_mid;
  TYearMonthDay period_end;
};

// Start, middle and end (real dates) of period n (1-based) of a time line.
VX_EXPORT TDateTimeDetailsRec JulianDateDetails(int32_t n, const TTimeLineDataRec& data);
// The label of period n: the label of its middle day.
VX_EXPORT std::u16string JulianDateStrFromTimelineData(int32_t n, const TTimeLineDataRec& data, bool abbreviated);

// ---- Stored settings and entry records ----
//
// The records below are the byte layouts of stored result files. Each lists
// its stored fields with their offsets in a VisitFields overload
// (runtime1/definitions/Record_fields.h); StoredBytes / LoadRecord encode and
// decode them. Reserved bytes and padding are not kept in memory: they are
// written as zero. Slots that held pointers or strings are in-memory fields
// that are written as zero and come back empty.

// The association measures a collocation list can be scored by; stored as one
// byte, so a value past the last member can be read from a file.
enum TMutualInfoStats : uint8_t {
  MI_Dice,
  MI_MI,
  MI_MI3,
  MI_Z,
  MI_log_likelihood,
  MI_T_Score,
  MI_Log_Ratio
};

// The left and the right extent of a window, in words, indexed by
// TRightOrLeft (at_left, at_right).
using Tdouble_smallint_type = std::array<int16_t, 2>;

// Two counts indexed by Tkw_fnames_order (little_text, reference_corpus): a
// word's frequency in the text studied and in the reference corpus, or the
// two corpus sizes.
using Ttwo_KWlongints = std::array<int32_t, 2>;

// A search word as typed: 80 units and a terminator.
using search_word_type32 = std::array<char16_t, 81>;

enum Tlang_preference_type : uint8_t { lang_nao_instalada, lang_instalada, lang_rank_2, lang_a_preferida };
enum TTallierTagTreatment : uint8_t { wltt_none, wltt_tags_as_prefix, wltt_tags_as_suffix, wltt_list_tags_only };
enum tag_on_off_type : uint8_t { tag_on, tag_off };
enum Tcollocates_stop_at_type : uint8_t {
  coll_stop_none,
  coll_stop_punctuation,
  coll_stop_sentence,
  coll_stop_paragraph,
  coll_stop_heading,
  coll_stop_section,
  coll_stop_text
};
enum TMIStopListOptions : uint8_t { MIS_none, mis_filter_word1, mis_filter_word2, mis_filter_both_words };
enum concordance_sort_type : uint8_t {
  cs_left5, cs_left4, cs_left3, cs_left2, cs_left1, cs_centre, cs_right1, cs_right2, cs_right3, cs_right4,
  cs_right5, cs_context_word_position, cs_set, cs_filename, cs_textdate, cs_by_tag, cs_by_tag_distance,
  cs_file_percent, cs_word_number, cs_sentence_number, cs_sentence_position, cs_paragraph_number,
  cs_paragraph_position, cs_heading_number, cs_heading_position, cs_section_number, cs_section_position,
  cs_word_rarity, cs_highlighted_collocate, cs_whole_line, cs_byte_position
};
inline constexpr int kConcordanceSortTypeCount = 31;
enum keyness_procedure_type : uint8_t { chi_square_proc, log_likelihood_proc, log_ratio_proc, percent_diff_proc };
enum TKWHandlingAmount : uint8_t { KW_each_word_in_little, KW_each_word_in_both };
enum TVXAlignment : uint8_t {
  centre_aligned, default_aligned, right_aligned, decimal_aligned,
  plotting_aligned, spare_aligned, conc_aligned, spare2_aligned
};
enum editable_type : uint8_t { nao_pode, maiusc, minusc, tanto_faz };
enum TOutput_results_case : uint8_t { upper_case_output, title_case_output, lower_case_output, as_it_comes_output };
enum TtriBool : uint8_t { quem_sabe, falso, verdadeiro };
enum TVXColumnType : uint8_t { tnc_parsed_float, tnc_extra_set, tnc_relative_entropy, tnc_other };
// Positions in the concordance window: 50 words to the left, the centre, 51 to the right.
enum TConcordance_span_type : uint8_t {
    span_L50, span_L49, span_L48, span_L47, span_L46, span_L45, span_L44, span_L43, span_L42, span_L41,
    span_L40, span_L39, span_L38, span_L37, span_L36, span_L35, span_L34, span_L33, span_L32, span_L31,
    span_L30, span_L29, span_L28, span_L27, span_L26, span_L25, span_L24, span_L23, span_L22, span_L21,
    span_L20, span_L19, span_L18, span_L17, span_L16, span_L15, span_L14, span_L13, span_L12, span_L11,
    span_L10, span_L09, span_L08, span_L07, span_L06, span_L05, span_L04, span_L03, span_L02, span_L01,
    span_Centre, span_R01, span_R02, span_R03, span_R04, span_R05, span_R06, span_R07, span_R08,
    span_R09, span_R10, span_R11, span_R12, span_R13, span_R14, span_R15, span_R16, span_R17, span_R18,
    span_R19, span_R20, span_R21, span_R22, span_R23, span_R24, span_R25, span_R26, span_R27, span_R28,
    span_R29, span_R30, span_R31, span_R32, span_R33, span_R34, span_R35, span_R36, span_R37, span_R38,
    span_R39, span_R40, span_R41, span_R42, span_R43, span_R44, span_R45, span_R46, span_R47, span_R48,
    span_R49, span_R50, span_R51
};
enum TFileWantedType : uint8_t { cf_unsure, cf_wanted, cf_unwanted };
enum TSortLevel : uint8_t { main_sort, second_sort, third_sort };
enum TConc_display_possibilities : uint8_t {
  conc_hide_tag_file_tags, conc_hide_words, conc_cut_spaces, conc_sentence_only, conc_tag_string_only
};
using TConc_display = SmallSet<TConc_display_possibilities>;
enum THideOptions : uint8_t {
  hide_empty_tags, hide_sentence_tags, hide_paragraph_tags, hide_heading_tags, hide_section_tags
};
using THideOptionsSet = SmallSet<THideOptions>;
enum old_kw_disp_type : uint8_t { left_fr, left_percent, right_fr, right_percent, xsquare, prob };
enum text_stats_type : uint8_t { word_stats, sentence_stats, paragraph_stats, heading_stats, section_stats };
enum TBaseDescriptivesSet : uint8_t {
  gc_total, gc_max, gc_min, gc_mean, gc_sd,
  gc_1, gc_2, gc_3, gc_4, gc_5, gc_6, gc_7, gc_8, gc_9, gc_10, gc_11, gc_12
};

// Indexed by TSortLevel.
using treble_sort_type = std::array<concordance_sort_type, 3>;
using TSortWantedType = std::array<bool, 3>;
// Markup delimiters: [tag_on][k] opens pair k, [tag_off][k] closes it; a pair
// with a zero character is unused. Stored as the six openers, then the six closers.
using TIgnore_tag_type = std::array<std::array<char16_t, 6>, 2>;
// Indexed by TMutualInfoStats.
using TMutualInfoProcArray = std::array<float, 7>;
// Indexed by old_kw_disp_type.
using old_kw_displaying = std::array<bool, 6>;
using TStatsWordLengths = std::array<int32_t, 51>;

// The kinds of standard text marker, 14 .. 21; standard_text_markers_type is
// indexed by kind - text_segments_first.
using text_segments_type = int32_t;
inline constexpr text_segments_type text_segments_first = 14;
inline constexpr text_segments_type text_segments_last = 21;

struct cluster_rec_type {
  static constexpr size_t kStoredSize = 10;
  int16_t spare = 0;
  int16_t to_left = 0;
  int16_t to_right = 0;
  int16_t min_freq = 0;
  bool case_sensitive = false;
};
template <class V>
void VisitFields(V& v, cluster_rec_type& r) {
  v(0, r.spare, "spare");
  v(2, r.to_left, "to_left");
  v(4, r.to_right, "to_right");
  v(6, r.min_freq, "min_freq");
  v(8, r.case_sensitive, "case_sensitive");
}

struct T3SortFeatures {
  static constexpr size_t kStoredSize = 9;
  TSortWantedType case_sensitive{};
  TSortWantedType boll_ascending{};
  TSortWantedType spare_Wanted{};
};
template <class V>
void VisitFields(V& v, T3SortFeatures& r) {
  v(0, r.case_sensitive, "case_sensitive");
  v(3, r.boll_ascending, "boll_ascending");
  v(6, r.spare_Wanted, "spare_Wanted");
}

// Count, mean and standard deviation of a measurement over a text (word
// lengths, sentence lengths...).
struct text_stats_rec {
  static constexpr size_t kStoredSize = 12;
  int32_t n = 0;
  float mean = 0;
  float std_dev = 0;
};
template <class V>
void VisitFields(V& v, text_stats_rec& r) {
  v(0, r.n, "n");
  v(4, r.mean, "mean");
  v(8, r.std_dev, "std_dev");
}
// Indexed by text_stats_type.
using text_segments_stats_type = std::array<text_stats_rec, 5>;

// Seventeen four-byte entries indexed by TBaseDescriptivesSet, kept as raw
// values: nothing here interprets them.
struct TGridColumnDataRec32 {
  static constexpr size_t kStoredSize = 68;
  std::array<uint32_t, 17> descriptives{};
};
template <class V>
void VisitFields(V& v, TGridColumnDataRec32& r) {
  v(0, r.descriptives, "descriptives");
}

// A typeface: character set, size and name.
struct fixed_character_format_rec32 {
  static constexpr size_t kStoredSize = 204;
  uint8_t charset = 0;
  uint8_t fontsize = 0;
  hundredwidechar fontname{};
};
template <class V>
void VisitFields(V& v, fixed_character_format_rec32& r) {
  v(0, r.charset, "charset");
  v(1, r.fontsize, "fontsize");
  v(2, r.fontname, "fontname");
}

// The typeface of the 16-bit era; fontname_old is a short string (length
// byte and 32 characters).
struct old_fixed_character_format_rec {
  static constexpr size_t kStoredSize = 35;
  uint8_t charset_old = 0;
  uint8_t fontsize_old = 0;
  std::array<uint8_t, 33> fontname_old{};
};
template <class V>
void VisitFields(V& v, old_fixed_character_format_rec& r) {
  v(0, r.charset_old, "charset_old");
  v(1, r.fontsize_old, "fontsize_old");
  v(2, r.fontname_old, "fontname_old");
}

// How the texts of one language are read and shown.
struct fixed_lang_details_rec32 {
  static constexpr size_t kStoredSize = 1040;
  bool allow_middles_at_right = false;
  bool allow_middles_at_left = false;
  bool is_32_version = false;
  uint32_t lcid = 0;
  old_fixed_character_format_rec old_win_font;  // kept for conversion; readers use new_win_font
  Tlang_preference_type preference = lang_nao_instalada;
  bool custom_language = false;
  bool hyphen_breaks_word = false;
  uint16_t win_codepage = 0;
  uint16_t dos_codepage = 0;
  tenwidechar allowable_middle_letters{};  // characters that may stand inside a word
  ANSILower_or_upperStr_type spare_ANSI_lowers{};
  ANSILower_or_upperStr_type spare_ANSI_uppers{};
  fixed_character_format_rec32 new_win_font;
  int32_t custom_sort_string_number = 0;
  TMyCanvasColourRec cores;
  int32_t language_number = 0;
  int32_t spare_hits = 0;
  fiftywidechar nome{};
};
template <class V>
void VisitFields(V& v, fixed_lang_details_rec32& r) {
  v(0, r.allow_middles_at_right, "allow_middles_at_right");
  v(1, r.allow_middles_at_left, "allow_middles_at_left");
  v(2, r.is_32_version, "is_32_version");
  v(4, r.lcid, "lcid");
  v(8, r.old_win_font, "old_win_font");
  v(43, r.preference, "preference");
  v(44, r.custom_language, "custom_language");
  v(45, r.hyphen_breaks_word, "hyphen_breaks_word");
  v(46, r.win_codepage, "win_codepage");
  v(48, r.dos_codepage, "dos_codepage");
  v(50, r.allowable_middle_letters, "allowable_middle_letters");
  v(72, r.spare_ANSI_lowers, "spare_ANSI_lowers");
  v(201, r.spare_ANSI_uppers, "spare_ANSI_uppers");
  v(330, r.new_win_font, "new_win_font");
  v(536, r.custom_sort_string_number, "custom_sort_string_number");
  v(544, r.cores.colours, "cores");
  v(560, r.language_number, "language_number");
  v(564, r.spare_hits, "spare_hits");
  v(936, r.nome, "nome");
}

// ---- Language records ----

// One language record as a list item.
class VX_EXPORT TFixedLangDetailsHolder {
 public:
  explicit TFixedLangDetailsHolder(const fixed_lang_details_rec32& rec) : data(rec) {}
  fixed_lang_details_rec32 data;
};

// The language records a tool works with; owns its holders. A negative index
// raises the list's index error.
class VX_EXPORT TFixedLangDetailsList : public TList {
 public:
  TFixedLangDetailsList() = default;
  ~TFixedLangDetailsList() override;
  // Appends a holder of a copy of `rec`; returns its index.
  int AddALang(const fixed_lang_details_rec32& rec);
  // A copy of the record; all zero when index is Count or more.
  fixed_lang_details_rec32 GetALang(int index) const;
  // Overwrites the record; nothing happens when index is Count or more.
  void SetALang(int index, const fixed_lang_details_rec32& rec);
  // Frees every holder and empties the list.
  void Clear() override;

 private:
  TFixedLangDetailsHolder* Holder(int index) const { return static_cast<TFixedLangDetailsHolder*>(Items(index)); }
};

// One standard text marker.
struct text_segment_rec {
  static constexpr size_t kStoredSize = 204;
  ninety_ninewidechar marker{};
  bool spare = false;
  bool auto_process = false;
  bool has_wildcards = false;
};
template <class V>
void VisitFields(V& v, text_segment_rec& r) {
  v(0, r.marker, "marker");
  v(200, r.spare, "spare");
  v(201, r.auto_process, "auto_process");
  v(202, r.has_wildcards, "has_wildcards");
}
// Indexed by text_segments_type - text_segments_first.
using standard_text_markers_type = std::array<text_segment_rec, 8>;

// How the texts of a job are read.
struct textsett_rec32 {
  static constexpr size_t kStoredSize = 3028;
  fixed_lang_details_rec32 language_info;
  TTallierTagTreatment tag_treatment_computing = wltt_none;
  bool must_use_Unicode = false;
  bool RequirePrecomposedCharacters = false;
  bool handle_International_System_of_Units_numbers = false;
  bool spare5 = false;
  bool using_SGML = false;
  bool clear_default_markup = false;
  bool numbers_included = false;
  TIgnore_tag_type ignore_tags{};
  standard_text_markers_type standard_markers{};
  int32_t max_texts = 0;
  TTallierTagTreatment tag_treatment_displaying = wltt_none;
};
template <class V>
void VisitFields(V& v, textsett_rec32& r) {
  v(0, r.language_info, "language_info");
  v(1040, r.tag_treatment_computing, "tag_treatment_computing");
  v(1041, r.must_use_Unicode, "must_use_Unicode");
  v(1042, r.RequirePrecomposedCharacters, "RequirePrecomposedCharacters");
  v(1043, r.handle_International_System_of_Units_numbers, "handle_International_System_of_Units_numbers");
  v(1044, r.spare5, "spare5");
  v(1045, r.using_SGML, "using_SGML");
  v(1046, r.clear_default_markup, "clear_default_markup");
  v(1047, r.numbers_included, "numbers_included");
  v(1048, r.ignore_tags, "ignore_tags");
  v(1072, r.standard_markers, "standard_markers");
  v(2704, r.max_texts, "max_texts");
  v(2708, r.tag_treatment_displaying, "tag_treatment_displaying");
}

// The concordance settings; saved_concrec_version_number tells the
// generation of a stored record.
struct TConcSettingsRec32 {
  static constexpr size_t kStoredSize = 2580;
  search_word_type32 concordance_word{};
  search_word_type32 exclusion_word{};
  search_word_type32 spare_tag_context_word{};
  search_word_type32 concordance_context_word{};
  int32_t entries_wanted_per_sw = 0;
  int32_t entries = 0;
  int32_t original_entries = 0;
  int32_t run_words_processed = 0;
  int16_t tag_string_only_on_number = 0;
  int16_t tag_string_only_off_number = 0;
  int32_t context_exact_gap_required = 0;
  Tdouble_smallint_type colloc_horizons{};
  Tdouble_smallint_type context_horizons{};
  cluster_rec_type cluster_settings;
  tag_on_off_type spare_text_format = tag_on;
  bool spare_plot_computed = false;
  bool spare_Clusters_computed = false;
  bool spare_Patterns_computed = false;
  bool spare_collocates_computed = false;
  bool spare_trim_textfile_output = false;
  bool show_tag_descriptions = false;
  bool spare_Association_computed = false;
  bool show_percents_not_raw_numbers = false;
  bool collocates_use_stoplist = false;
  bool file_based = false;
  bool blanking = false;
  bool with_collocates = false;
  bool with_exclusion = false;
  bool with_context = false;
  Tcollocates_stop_at_type collocates_stop_at = coll_stop_none;
  uint8_t min_coll_len = 0;
  bool SW_padded = false;
  uint16_t characters_to_save_on_disk = 0;
  uint16_t min_coll_freq = 0;
  TConc_display conc_display_setting;
  treble_sort_type Treblesort{};
  T3SortFeatures sort_features;
  Tcollocates_stop_at_type context_stop_at = coll_stop_none;
  int16_t cluster_n_min = 0;
  int16_t cluster_n_max = 0;
  TMutualInfoStats spare_RelationshipsProc = MI_Dice;
  uint8_t saved_concrec_version_number = 0;
  uint8_t tags_to_show_in_context = 0;
  uint8_t min_colloc_texts = 0;
  THideOptionsSet hideOptions;
  bool ignore_conc_text_stats = false;
  bool show_full_filename_path = false;
  bool skip_punctuation = false;
  bool merge_sws_for_collocs = false;
  int32_t spare_characters_for_textonly_display = 0;
  bool auto_lemmatise_collocs = false;
  bool there_are_lemmatised_collocs = false;
  bool collocates_case_sensitive = false;
  bool spare_timeline_computed = false;
  bool show_colloc_0Freq = false;
  bool stoplist_on_sw_too = false;
  bool plotFilesBeforeSWs = false;
  bool known_whether_SWs_contain_tags = false;
  int32_t avoid_hits_within_X_words = 0;
  int32_t column_for_relationships_computation = 0;
};
template <class V>
void VisitFields(V& v, TConcSettingsRec32& r) {
  v(0, r.concordance_word, "concordance_word");
  v(162, r.exclusion_word, "exclusion_word");
  v(324, r.spare_tag_context_word, "spare_tag_context_word");
  v(486, r.concordance_context_word, "concordance_context_word");
  v(648, r.entries_wanted_per_sw, "entries_wanted_per_sw");
  v(652, r.entries, "entries");
  v(656, r.original_entries, "original_entries");
  v(660, r.run_words_processed, "run_words_processed");
  v(664, r.tag_string_only_on_number, "tag_string_only_on_number");
  v(666, r.tag_string_only_off_number, "tag_string_only_off_number");
  v(668, r.context_exact_gap_required, "context_exact_gap_required");
  v(1704, r.colloc_horizons, "colloc_horizons");
  v(1708, r.context_horizons, "context_horizons");
  v(1712, r.cluster_settings, "cluster_settings");
  v(1722, r.spare_text_format, "spare_text_format");
  v(1723, r.spare_plot_computed, "spare_plot_computed");
  v(1724, r.spare_Clusters_computed, "spare_Clusters_computed");
  v(1725, r.spare_Patterns_computed, "spare_Patterns_computed");
  v(1726, r.spare_collocates_computed, "spare_collocates_computed");
  v(1727, r.spare_trim_textfile_output, "spare_trim_textfile_output");
  v(1728, r.show_tag_descriptions, "show_tag_descriptions");
  v(1729, r.spare_Association_computed, "spare_Association_computed");
  v(1730, r.show_percents_not_raw_numbers, "show_percents_not_raw_numbers");
  v(1731, r.collocates_use_stoplist, "collocates_use_stoplist");
  v(1732, r.file_based, "file_based");
  v(1733, r.blanking, "blanking");
  v(1734, r.with_collocates, "with_collocates");
  v(1735, r.with_exclusion, "with_exclusion");
  v(1736, r.with_context, "with_context");
  v(1737, r.collocates_stop_at, "collocates_stop_at");
  v(1738, r.min_coll_len, "min_coll_len");
  v(1739, r.SW_padded, "SW_padded");
  v(1740, r.characters_to_save_on_disk, "characters_to_save_on_disk");
  v(1742, r.min_coll_freq, "min_coll_freq");
  v(1744, r.conc_display_setting, "conc_display_setting");
  v(1745, r.Treblesort, "Treblesort");
  v(1748, r.sort_features, "sort_features");
  v(1757, r.context_stop_at, "context_stop_at");
  v(1758, r.cluster_n_min, "cluster_n_min");
  v(1760, r.cluster_n_max, "cluster_n_max");
  v(1762, r.spare_RelationshipsProc, "spare_RelationshipsProc");
  v(1763, r.saved_concrec_version_number, "saved_concrec_version_number");
  v(1764, r.tags_to_show_in_context, "tags_to_show_in_context");
  v(1765, r.min_colloc_texts, "min_colloc_texts");
  v(1766, r.hideOptions, "hideOptions");
  v(1767, r.ignore_conc_text_stats, "ignore_conc_text_stats");
  v(1768, r.show_full_filename_path, "show_full_filename_path");
  v(1769, r.skip_punctuation, "skip_punctuation");
  v(1770, r.merge_sws_for_collocs, "merge_sws_for_collocs");
  v(1772, r.spare_characters_for_textonly_display, "spare_characters_for_textonly_display");
  v(1776, r.auto_lemmatise_collocs, "auto_lemmatise_collocs");
  v(1777, r.there_are_lemmatised_collocs, "there_are_lemmatised_collocs");
  v(1778, r.collocates_case_sensitive, "collocates_case_sensitive");
  v(1779, r.spare_timeline_computed, "spare_timeline_computed");
  v(1780, r.show_colloc_0Freq, "show_colloc_0Freq");
  v(1781, r.stoplist_on_sw_too, "stoplist_on_sw_too");
  v(1782, r.plotFilesBeforeSWs, "plotFilesBeforeSWs");
  v(1783, r.known_whether_SWs_contain_tags, "known_whether_SWs_contain_tags");
  v(1784, r.avoid_hits_within_X_words, "avoid_hits_within_X_words");
  v(1788, r.column_for_relationships_computation, "column_for_relationships_computation");
}

// The association settings. A stored record whose first byte (spare_stop) is
// 5 or less is taken for the older 32-byte layout, so this layout is always
// stored with spare_stop above 5: its encoders (the overloads of StoreRecord
// and StoredBytes below) store kMutualInfoSettingsMark when the field holds 5
// or less.
inline constexpr uint8_t kMutualInfoSettingsMark = 6;
inline constexpr float kNoMutualInfoMinimum = -999999.0f;
struct TMutual_info_settings32 {
  static constexpr size_t kStoredSize = 180;
  Tcollocates_stop_at_type spare_stop = coll_stop_none;
  Tcollocates_stop_at_type stop_at = coll_stop_none;
  bool omit_left_right_matches = false;
  bool omit_numbers = false;
  bool show_pairs_twice = false;
  bool recompute_total_tokens = false;
  bool two_way = false;
  TMIStopListOptions MIStopListOption = MIS_none;
  bool use_OR_for_minima = false;
  int32_t MI_span = 0;
  int32_t spare_MI_min_freq = 0;
  float MI_max_percent = 0;
  TMutualInfoProcArray minima{};  // kNoMutualInfoMinimum: no minimum
  int32_t MI_min_texts = 0;
};
template <class V>
void VisitFields(V& v, TMutual_info_settings32& r) {
  v(0, r.spare_stop, "spare_stop");
  v(1, r.stop_at, "stop_at");
  v(2, r.omit_left_right_matches, "omit_left_right_matches");
  v(3, r.omit_numbers, "omit_numbers");
  v(4, r.show_pairs_twice, "show_pairs_twice");
  v(5, r.recompute_total_tokens, "recompute_total_tokens");
  v(6, r.two_way, "two_way");
  v(7, r.MIStopListOption, "MIStopListOption");
  v(8, r.use_OR_for_minima, "use_OR_for_minima");
  v(16, r.MI_span, "MI_span");
  v(20, r.spare_MI_min_freq, "spare_MI_min_freq");
  v(24, r.MI_max_percent, "MI_max_percent");
  v(28, r.minima, "minima");
  v(96, r.MI_min_texts, "MI_min_texts");
}
VX_EXPORT void StoreRecord(const TMutual_info_settings32& rec, uint8_t* out);
VX_EXPORT std::array<uint8_t, TMutual_info_settings32::kStoredSize> StoredBytes(const TMutual_info_settings32& rec);

// The association scores of one pair of words.
struct TMutualInfo_recFeb2016 {
  static constexpr size_t kStoredSize = 100;
  int32_t n_files = 0;
  int32_t f1 = 0;
  int32_t f2 = 0;
  int32_t joint = 0;
  int32_t commonest_gap_size = 0;
  TMutualInfoProcArray scores{};
  uint32_t w1 = 0;
  uint32_t w2 = 0;
  void* p1 = nullptr;  // in memory only
  void* p2 = nullptr;  // in memory only
};
template <class V>
void VisitFields(V& v, TMutualInfo_recFeb2016& r) {
  v(0, r.n_files, "n_files");
  v(4, r.f1, "f1");
  v(8, r.f2, "f2");
  v(12, r.joint, "joint");
  v(16, r.commonest_gap_size, "commonest_gap_size");
  v(20, r.scores, "scores");
  v(84, r.w1, "w1");
  v(88, r.w2, "w2");
}

// One column of a result grid. span is span_R51 for a column that is no
// concordance-span column.
struct grid_head_type32 {
  static constexpr size_t kStoredSize = 204;
  TVXAlignment alignment = centre_aligned;
  Ttypeface_Set typefaces;
  editable_type editable = nao_pode;
  float minimum = 0;
  uint8_t decimals = 0;
  int32_t vestigial_TextColour = 0;
  int32_t user_specified_background = 0;
  bool allow_case_change = false;
  bool extra_computed = false;
  bool numerical = false;
  bool heading_visible = false;
  int16_t original_column = 0;
  int16_t pixel_width96 = 0;
  TOutput_results_case output_case = upper_case_output;
  bool SpareB4 = false;
  bool may_have_old_data_unsafe = false;
  uint8_t previous_decimals = 0;
  bool wordwrap = false;
  bool has_custom_heading = false;
  bool percent_data = false;
  uint8_t version = 0;
  int32_t HelpContext = 0;
  int32_t localization_number = 0;
  TGridColumnDataRec32 column_data;
  TTimeLinePlotbase timeline_basis = tlpb_unknown;
  bool timelinerounded = false;
  TtriBool SortStateAscending = quem_sabe;
  bool has_custom_colours = false;
  TConcordance_span_type span = span_L50;
  TVXColumnType extra_column_type = tnc_parsed_float;
  bool has_layout_changed_background = false;
  bool has_layout_changed_foreground = false;
  bool show_special_colour = false;
  int32_t show_as_percent_colour = 0;
  int32_t special_colour = 0;
  std::u16string hint;     // in memory only
  std::u16string heading;  // in memory only
};
template <class V>
void VisitFields(V& v, grid_head_type32& r) {
  v(0, r.alignment, "alignment");
  v(1, r.typefaces, "typefaces");
  v(2, r.editable, "editable");
  v(4, r.minimum, "minimum");
  v(8, r.decimals, "decimals");
  v(12, r.vestigial_TextColour, "vestigial_TextColour");
  v(16, r.user_specified_background, "user_specified_background");
  v(20, r.allow_case_change, "allow_case_change");
  v(21, r.extra_computed, "extra_computed");
  v(22, r.numerical, "numerical");
  v(23, r.heading_visible, "heading_visible");
  v(24, r.original_column, "original_column");
  v(26, r.pixel_width96, "pixel_width96");
  v(28, r.output_case, "output_case");
  v(29, r.SpareB4, "SpareB4");
  v(30, r.may_have_old_data_unsafe, "may_have_old_data_unsafe");
  v(31, r.previous_decimals, "previous_decimals");
  v(32, r.wordwrap, "wordwrap");
  v(33, r.has_custom_heading, "has_custom_heading");
  v(34, r.percent_data, "percent_data");
  v(35, r.version, "version");
  v(36, r.HelpContext, "HelpContext");
  v(40, r.localization_number, "localization_number");
  v(44, r.column_data, "column_data");
  v(112, r.timeline_basis, "timeline_basis");
  v(113, r.timelinerounded, "timelinerounded");
  v(114, r.SortStateAscending, "SortStateAscending");
  v(115, r.has_custom_colours, "has_custom_colours");
  v(116, r.span, "span");
  v(120, r.extra_column_type, "extra_column_type");
  v(124, r.has_layout_changed_background, "has_layout_changed_background");
  v(125, r.has_layout_changed_foreground, "has_layout_changed_foreground");
  v(126, r.show_special_colour, "show_special_colour");
  v(132, r.show_as_percent_colour, "show_as_percent_colour");
  v(136, r.special_colour, "special_colour");
}

// The per-text statistics of the oldest stored generation.
struct one_text_stats_rec_old_base {
  static constexpr size_t kStoredSize = 328;
  text_segments_stats_type text_info{};
  int32_t overall_token_count = 0;
  int32_t stoplist_tokens_removed = 0;
  int32_t stoplist_types_removed = 0;
  int32_t numbers_removed = 0;
  int32_t entries = 0;
  int32_t tokenlimit = 0;
  int32_t sum_of_running_words_used_in_list = 0;
  std::array<uint8_t, 8> TextualDateAndTimeArr{};  // copied unchanged
  bool file_still_available = false;
  uint32_t file_size = 0;
  text_stats_rec type_token100;
  TStatsWordLengths word_lengths{};
  int32_t filenum = 0;
  int32_t foldernum = 0;
};
template <class V>
void VisitFields(V& v, one_text_stats_rec_old_base& r) {
  v(0, r.text_info, "text_info");
  v(60, r.overall_token_count, "overall_token_count");
  v(64, r.stoplist_tokens_removed, "stoplist_tokens_removed");
  v(68, r.stoplist_types_removed, "stoplist_types_removed");
  v(72, r.numbers_removed, "numbers_removed");
  v(76, r.entries, "entries");
  v(80, r.tokenlimit, "tokenlimit");
  v(84, r.sum_of_running_words_used_in_list, "sum_of_running_words_used_in_list");
  v(88, r.TextualDateAndTimeArr, "TextualDateAndTimeArr");
  v(96, r.file_still_available, "file_still_available");
  v(100, r.file_size, "file_size");
  v(104, r.type_token100, "type_token100");
  v(116, r.word_lengths, "word_lengths");
  v(320, r.filenum, "filenum");
  v(324, r.foldernum, "foldernum");
}

// The statistics of one text.
struct TOne_text_stats_rec {
  static constexpr size_t kStoredSize = 364;
  one_text_stats_rec_old_base base;
  std::u16string filename;  // in memory only
};
template <class V>
void VisitFields(V& v, TOne_text_stats_rec& r) {
  v(0, r.base, "base");
}

class TVXLongintList;

// One text file chosen for a job. The record is 72 bytes; files hold its
// first 64 (kStoredPrefixSize).
struct TChosenFile_BaseRec {
  static constexpr size_t kStoredSize = 72;
  static constexpr size_t kStoredPrefixSize = 64;
  int32_t FolderData = 0;
  int32_t Zip_Num = 0;
  double Date = 0;  // date and time
  int64_t Size = 0;
  int32_t Words = 0;
  bool encrypted = false;
  TFileWantedType Wanted = cf_unsure;
  uint8_t KindOfFile = 0;  // set of the file-content kinds: bit n for member n
  int32_t version = 0;
  double TextualDateAndTime = 0;
  int32_t hits = 0;
  TVXLongintList* jump_to = nullptr;  // in memory only; owned by the caller
  std::u16string ShortFileName;       // in memory only
};
template <class V>
void VisitFields(V& v, TChosenFile_BaseRec& r) {
  v(0, r.FolderData, "FolderData");
  v(4, r.Zip_Num, "Zip_Num");
  v(8, r.Date, "Date");
  v(16, r.Size, "Size");
  v(24, r.Words, "Words");
  v(28, r.encrypted, "encrypted");
  v(32, r.Wanted, "Wanted");
  v(33, r.KindOfFile, "KindOfFile");
  v(36, r.version, "version");
  v(40, r.TextualDateAndTime, "TextualDateAndTime");
  v(48, r.hits, "hits");
}
struct TChosenFileDetailsFullRec {
  TChosenFile_BaseRec basics;
  std::u16string Path;  // in memory only
};

// Extra statistics of a file; stored records of this layout have version 2 or more.
struct TFileInfoExtraStatsRec {
  static constexpr size_t kStoredSize = 40;
  int64_t total_bytes = 0;
  int32_t zips_added = 0;
  int32_t version = 0;
};
template <class V>
void VisitFields(V& v, TFileInfoExtraStatsRec& r) {
  v(0, r.total_bytes, "total_bytes");
  v(8, r.zips_added, "zips_added");
  v(12, r.version, "version");
}

// ---- List kinds and the stored-file header ----

// The kinds of result list. Stored as one byte.
enum list_type : uint8_t {
  lt_word_list, lt_keyword_list, lt_KW_database_list, lt_detailed_consistency_relations_list,
  lt_detailed_consistency_list, lt_collocate_list, lt_KWs_as_word_list, lt_KWDB_as_word_list,
  lt_associates_as_word_list, lt_clumps_as_word_list, lt_concordance_list, lt_KW_plot_list,
  lt_concordance_plot_list, lt_concordance_cluster_list, lt_concordance_pattern_list, lt_associate_list,
  lt_clump_list, lt_filename_list, lt_link_list, lt_statistics_list, lt_timeline_list, lt_aligner_list,
  lt_aligner_plaintext_list, lt_wordlist_index_list, lt_kw_cluster_list, lt_none_in_use, lt_notes,
  lt_source_text, lt_relationship_list, lt_viewer_list, lt_concgram_list, lt_markup_list, lt_sections_list,
  lt_chargram_list, spare10, lt_boll, lt_boll2, lt_boll3, ly_boll4, lt_boll5, lt_bol6, lt_bol7, lt_sorting
};
inline constexpr int kListTypeCount = 43;
// A set of list kinds; stored as six bytes, bit n for value n.
using TListTypeSet = SmallSet<list_type, uint64_t>;

// Display names (translatable texts); empty for kinds without one.
VX_EXPORT extern const std::array<std::u16string_view, kListTypeCount> list_type_as_string;
// The labels stored in file headers: never translated.
VX_EXPORT extern const std::array<std::string_view, kListTypeCount> list_signature32;
// The labels of the 16-bit era's files (empty from value 24 on).
VX_EXPORT extern const std::array<std::string_view, kListTypeCount> old_list_signature;

VX_EXPORT extern const TListTypeSet SaveableListTypes;
VX_EXPORT extern const TListTypeSet LemmatisableListTypes;
// Kinds that are word lists made from other lists (6-9, 23); the second also counts the word list itself.
VX_EXPORT bool IsLikeTallier(list_type lt);
VX_EXPORT bool IsOrIsLikeTallier(list_type lt);

enum file_data_type : uint8_t { verbex_only_data, graphic_data, text_data };
VX_EXPORT file_data_type ListTypeToFileDataType(list_type lt);

// The display grids of the tools.
enum grid_alternatives : uint8_t {
  grid_concordance, grid_clusters, grid_conc_plot, grid_patterns, grid_collocates, grid_detailed_consist,
  grid_alph_order, grid_freq_order, grid_statistics, grid_filenames, grid_timeline, grid_keywords, grid_KWDbase,
  grid_kwdb_associates, grid_kw_Clusters, grid_kw_Clumps, grid_kw_plot, grid_kw_plot_links, grid_viewer_text,
  grid_viewer_aligned, grid_concgram, grid_relations, grid_detailed_consist_relations, grid_breakdowns,
  grid_chargrams, spare_6, spare_7, spare_8, spare_9, grid_none
};
VX_EXPORT list_type ListTypeFromGridAlternatives(grid_alternatives g);

enum TSave_as_format : uint8_t { as_txt, as_xml, as_Excel_spreadsheet, as_RTF, as_default_for_list };
enum TWriteOrRead : uint8_t { writing, reading };

inline constexpr std::u16string_view concgram_file_extensions = u".base_pairs.base_index.base_index_cg";
inline constexpr std::u16string_view wordlist_index_file_extensions = u".types.tokens.stats.markup";

// Extension mappings; extensions carry their leading dot.
VX_EXPORT std::u16string DefaultExtFromListType(list_type lt);
VX_EXPORT std::u16string DotlessDefaultExtFromListType(list_type lt);
// S without its first character when S starts with "." and is at least 2 long.
VX_EXPORT std::u16string CorrectedDefaultExt(std::u16string_view s);
VX_EXPORT std::u16string DefaultExtFromToolType(tool_type tool);
VX_EXPORT std::u16string DefaultExtFromSaveASFormat(TSave_as_format format, list_type lt);
// The tool that makes a kind of list (the running tool for lt_notes and spare10).
VX_EXPORT tool_type ToolTypeFromListType(list_type lt);
// spare10 when the extension belongs to no list kind.
VX_EXPORT list_type ListTypeFromFileExt(std::u16string_view ext);
// tt_word_buffers when the extension belongs to no tool.
VX_EXPORT tool_type ToolTypeFromFileExt(std::u16string_view ext);
// The extensions of all stored-file kinds, each followed by ";".
VX_EXPORT std::u16string VXFileExtensions();
// The stored label without a final "32".
VX_EXPORT std::u16string ListSignature(list_type lt);

// The label field of the header: a short 8-bit string, one length byte then
// up to 40 characters.
using current_WT_data_list_type = std::array<uint8_t, 41>;
inline constexpr size_t kListLabelMax = 40;

// The 57-byte header of stored result files.
struct TCheckSignature {
  static constexpr size_t kStoredSize = 57;
  int32_t signature = 0;  // the writing tool's CurrentSignature
  int32_t screen_res = 0;
  int32_t save_height = 0;
  int32_t save_width = 0;
  current_WT_data_list_type type_of_data{};
};
template <class V>
void VisitFields(V& v, TCheckSignature& r) {
  v(0, r.signature, "signature");
  v(4, r.screen_res, "screen_res");
  v(8, r.save_height, "save_height");
  v(12, r.save_width, "save_width");
  v(16, r.type_of_data, "type_of_data");
}
// The label's bytes, as many as the length byte says (above 40 taken as 40),
// zero bytes included: a label is compared byte for byte.
VX_EXPORT std::string HeaderLabel(const TCheckSignature& header);
// Stores at most 40 characters of `label`.
VX_EXPORT void SetHeaderLabel(TCheckSignature& header, std::string_view label);

// A stored file being identified: the routines read filename and set ListType
// (lt_none_in_use when nothing is recognised) and Number_within_Zipfile.
struct TVXStored_File_rec {
  std::u16string filename;
  bool OldModified = false;
  int32_t Number_within_Zipfile = 0;
  list_type ListType = lt_none_in_use;
};
struct TVXTestFileReadRec {
  std::u16string filename;
  list_type ListType = lt_none_in_use;
};

// The first kind 0..41 whose stored label equals the header's exactly;
// lt_KW_database_list for "Promin Database (v. 2)32"; else lt_none_in_use.
VX_EXPORT list_type DiskFileType(const TCheckSignature& header);
// Reads (and checks) or writes the header of a stored file of kind `lt` made by `tool`.
VX_EXPORT bool DiskSignatureISOKForToolAndList(TCheckSignature& header, tool_type tool, list_type lt, TWriteOrRead mode,
                                               TStream& stream);
VX_EXPORT bool IsAVerbex32BitFileForTool(TVXStored_File_rec& rec, tool_type tool);
VX_EXPORT bool IsAVerbex32BitFile(TVXStored_File_rec& rec);
VX_EXPORT bool WasAVerbex32BitFile(TVXStored_File_rec& rec);
VX_EXPORT tool_type WhichToolsVerbex32BitFile(TVXStored_File_rec& rec);
VX_EXPORT bool IsAnOldVerbexFile(TVXStored_File_rec& rec);
// A zip archive with at least one file whose comment is "Verbex Batch file "
// and at least one more character. When the rest is a list kind's extension,
// ListType := that kind and Number_within_Zipfile := the archive's entry
// count; otherwise they stay lt_none_in_use and 0. False for anything that is
// no sound zip archive.
VX_EXPORT bool IsABatchZipFileForListType(TVXStored_File_rec& rec);

// Copies each index file of FileName (".markup", ".types", ".tokens",
// ".base_pairs", ".base_index", ".base_index_cg", ".stats") that exists over
// the same name with "_bak" after the extension.
VX_EXPORT void TryToBackupIndexFiles(std::u16string_view fileName);
VX_EXPORT void TryToDeleteIndexFiles(std::u16string_view fileName);

// ---- Search words ----

enum sw_copy_type : uint8_t { unchanged_copy, upper_copy, lower_copy, title_copy };

// One parsed search word. A default-constructed record is the cleared one.
struct TSearch_word_format_rec {
  std::u16string typed_in_text;  // as typed, before parsing
  std::u16string search_text;    // the working text with wildcards as internal codes
  std::array<std::u16string, 4> copies;  // indexed by sw_copy_type, all as long as search_text
  TMySearchFlags flags;
  int32_t n_to_find = 0;  // 0 or less: no limit
  int32_t hits_found = 0;
  std::u16string sw_context_needed;  // the word after " context:="
  int32_t spaces_in_sw = 0;
  std::array<uint8_t, 4> spareb{};
  bool ambiguous = false;  // needs more than a literal comparison
  bool auto_lemma_added = false;
  bool copies_converted = false;  // the copies hold 8-bit codes
  bool has_file_based_context_word = false;
  bool achou_suficiente = false;
  bool contains_a_tag = false;
  int16_t Langnum = 0;
  int32_t SearchColumn = 0;
  int32_t temp_int = 0;
  std::array<uint8_t, 52> extras{};
};
using TSearch_word_format_rec_Array = std::vector<TSearch_word_format_rec>;

// ---- Shared vocabulary, global settings and small helpers ----

enum TBatchMode : uint8_t {
  simple_list,
  one_batchfile_holding_individual_data,
  folder_batchfiles_holding_individual_data,
  folder_batchfiles_holding_folderfuls_of_data
};

// Process-wide settings of the host tool, with their values at start.
VX_EXPORT extern bool autosearch_confirm;  // true
VX_EXPORT extern bool mask_wanted;         // true
VX_EXPORT extern bool whole_word_search;   // true
VX_EXPORT extern bool digraph_sorting, go_now, indexing_wordlist, no_check_exit, reverse_sorting, utter_bollocks;
VX_EXPORT extern char16_t default_tag_translation_starter;  // '&'
VX_EXPORT extern char16_t default_tag_switch_off;           // '/'
// The scanner is inside a heading (read and written by the search code).
VX_EXPORT extern bool Global_in_heading;
// Byte offset before which a search need not look.
VX_EXPORT extern int32_t Global_LowestJumpTo;
VX_EXPORT extern TBatchMode Global_batch_mode;  // simple_list
VX_EXPORT extern bool Global_run_without_error_messages, Global_FirstKeypress, Global_ExcelOverloadNotified,
    Global_Reserved_For_Next_version, Global_Busy_Dont_Show_Data, Global_BusySetting_Components,
    Global_ShellCloseDown, Global_TimedOut, Global_tempFalse, Global_Update_Parser;
VX_EXPORT extern std::u16string Global_user_ReadWrite_folder;
VX_EXPORT extern std::u16string Global_FailureMessage;
VX_EXPORT extern double Global_StartTime;  // set by StartTiming
VX_EXPORT extern TIgnore_tag_type Global_Blank_ignoreTags;
VX_EXPORT extern std::array<char, 256> Global_arrchar255;
VX_EXPORT extern std::array<char16_t, 256> Global_arrchar255W;
VX_EXPORT extern int32_t Global_MessageHelpCtx;
// The host's help handler, the click event of every message box's Help
// button (the sender is the button); it opens the topic that the box left in
// Global_MessageHelpCtx.
using THelpEvent = std::function<void(void* Sender)>;
VX_EXPORT extern THelpEvent Global_HelpProc;

// Type entries: one 32-bit word per scanned word. Bit 31 ends a text, bit 30
// a paragraph or heading, bit 29 a sentence, bit 28 marks a following
// punctuation mark; bits 0-27 hold the value.
using TTypeRec = int32_t;
using TTypeRecArray = std::vector<TTypeRec>;
inline bool TypeRecIsTextEnd(TTypeRec t) { return t < 0; }
inline bool TypeRecIsParaHeadEnd(TTypeRec t) { return (static_cast<uint32_t>(t) & 0x40000000u) != 0; }
inline bool TypeRecIsSentEnd(TTypeRec t) { return (static_cast<uint32_t>(t) & 0x20000000u) != 0; }
inline bool TypeRecIsPunctEnd(TTypeRec t) { return (static_cast<uint32_t>(t) & 0x10000000u) != 0; }
inline TTypeRec TypeRecWithoutTextMarker(TTypeRec t) { return static_cast<TTypeRec>(static_cast<uint32_t>(t) & 0x0FFFFFFFu); }
inline bool TypeRecIsUnmarked(TTypeRec t) { return static_cast<uint32_t>(t) < 0x10000000u; }

enum TMathsFunctions : uint8_t {
  mf_pi, mf_RelativeCumulative, mf_SquareRoot, mf_Exponential, mf_Sine, mf_Cosine, mf_Logarithm, mf_Squared,
  mf_Relative, mf_Absolute
};
enum Wincodepage_types : uint8_t {
  nao_precisa, _1250_CEurope, _1251_Cyrillic, _1252_Latin1, _1253_Greek, _1254_Turkish, _1255_Hebrew,
  _1256_Arabic, _1257_Baltic, _1258_Vietnam, _874_Thai, _932ShiftJis, _936SimpChineseGB2312, _949Korean,
  _950TradChineseBig5
};
enum TKeyPressMode : uint8_t { typing_in, setting_categories, editing_data };
enum Tmatch_action : uint8_t { match_now, delete_matches, delete_non_matches, remove_match_marking };
enum text_select_type : uint8_t { incluir_and, incluir_or, excluir_and, excluir_or };

// Name tables (translatable texts), in index order.
VX_EXPORT extern const std::array<std::u16string_view, kConcordanceSortTypeCount> sort_str_arr;
VX_EXPORT extern const std::array<std::u16string_view, 17> TBaseDescriptivesStrings;  // by TBaseDescriptivesSet
VX_EXPORT extern const std::array<std::u16string_view, 10> maths_functions;           // by TMathsFunctions
VX_EXPORT extern const std::array<uint16_t, 15> win_codepages;                        // by Wincodepage_types
// Per list kind: the job size from which progress is shown in the controller.
VX_EXPORT extern const std::array<int32_t, kListTypeCount> progress_show_in_Shell_thresholds;

VX_EXPORT std::u16string MutualInfoChoices(TMutualInfoStats m);
VX_EXPORT std::u16string Type_Mode_Str(TKeyPressMode m);
// "L<n>" left of the centre, "R<n>" right of it, "Centre" for 50 and 101.
VX_EXPORT std::u16string ConcordanceSpanStr(TConcordance_span_type s);
VX_EXPORT std::u16string TallierTagTreatmentToString(TTallierTagTreatment t);
// The treatment whose text equals `s` exactly; wltt_none when none does.
VX_EXPORT TTallierTagTreatment StringToTallierTagTreatment(std::u16string_view s);
// Used pairs as "<opener>*<closer>", joined by ",".
VX_EXPORT std::u16string IgnoreTag_TypeToString(const TIgnore_tag_type& tags);
VX_EXPORT TIgnore_tag_type StringToIgnoreTag_Type(std::u16string_view s);

VX_EXPORT Tmatch_action TagToMatchAction(int32_t tag);
VX_EXPORT Ttypeface_Set ToggledTypeface(TMy_typeface face, Ttypeface_Set set);
VX_EXPORT void IncludeOrExcludeATypeface(TMy_typeface face, Ttypeface_Set& set, bool include);
VX_EXPORT int32_t PrimaryLanguage(uint32_t lcid);
VX_EXPORT bool SamePrimaryLanguage(uint32_t a, uint32_t b);
// 1 (right to left) for Arabic, Hebrew, Farsi and Pashto; else 0.
VX_EXPORT int32_t BiDiModeFromLCID(uint32_t lcid);
VX_EXPORT bool BiDiModeFromCharset(uint8_t charset);
VX_EXPORT text_select_type SelectAtAllTypeFromNumber(int16_t n);
VX_EXPORT text_select_type SelectWithinTypeFromNumber(int16_t n);

// The leftmost and rightmost positions of a collocation window.
struct Tdouble_colloc_span_type {
  TConcordance_span_type leftmost = span_L50;
  TConcordance_span_type rightmost = span_L50;
};
VX_EXPORT Tdouble_colloc_span_type CollocSpan(const Tdouble_smallint_type& span);
VX_EXPORT TConcordance_span_type SortSpanFromSort(concordance_sort_type s);
VX_EXPORT void SetConcSortToDefault(treble_sort_type& sort);
VX_EXPORT void SetARecFontname(fixed_character_format_rec32& font, std::u16string_view name);
VX_EXPORT tenwidechar StringToTenWidechar(std::u16string_view s);
VX_EXPORT thirtywidechar StringToThirtyWideChar(std::u16string_view s);
VX_EXPORT std::u16string TenWideCharTostring(const tenwidechar& chars);
inline uint32_t MaxCardinal(uint32_t a, uint32_t b) { return a > b ? a : b; }
inline uint32_t MinCardinal(uint32_t a, uint32_t b) { return a < b ? a : b; }
VX_EXPORT void ExchangeTwoIntegers(int32_t& a, int32_t& b);
VX_EXPORT void ExchangeTwoStrings(std::u16string& a, std::u16string& b);
VX_EXPORT void ExchangeTwoTTypeRecs(TTypeRec& a, TTypeRec& b);
VX_EXPORT void ExchangeTwoPointers(void*& a, void*& b);
// Swaps headings i and j; nothing happens when either is outside the array.
VX_EXPORT void ExchangeTwoHeadings(int32_t i, int32_t j, std::vector<grid_head_type32>& headings);
// The lowest (highest) index holding true; 0 when none does.
VX_EXPORT int32_t FirstChosenInArrayOfBoolean(const std::vector<bool>& a);
VX_EXPORT int32_t LastChosenInArrayOfBoolean(const std::vector<bool>& a);
// The first index whose entry is greater than `value`; -1 when none is.
VX_EXPORT int32_t CorrectDivision(uint64_t value, const std::vector<uint64_t>& divisions);
// The DOS date (high 16 bits) and time (low 16 bits) as a date and time; 0 when they name no valid moment.
VX_EXPORT double LastModTimeAndDateToDateTime(uint16_t time, uint16_t date);
VX_EXPORT void StartTiming();
// Days since Global_StartTime, restarting the clock when asked.
VX_EXPORT double ElapsedTime(bool restart);
// True when the running program lies on a network share. (There is no
// remote-desktop session to detect on this platform.)
VX_EXPORT bool Network_Copy();
VX_EXPORT std::u16string TitleCasedString(std::u16string_view s);
VX_EXPORT std::u16string ChrClearedFromString(char16_t c, std::u16string_view s);
VX_EXPORT std::u16string SubStrClearedFromString(std::u16string_view sub, std::u16string_view s);
VX_EXPORT std::u16string CorrectedPathname(std::u16string_view s);
VX_EXPORT std::u16string CutOutsideQuotes(std::u16string_view s);

struct TBoolAndSingleSettings {
  bool do_it = false;
  float threshold = 0;
};
struct TConcgramMutualChecks {
  bool search_needed = false;
  bool test_all_procedures = false;
  bool test_all_words = false;
  std::array<TBoolAndSingleSettings, 7> proc_settings{};  // by TMutualInfoStats
  eightywidechar search_string{};
};
VX_EXPORT bool PassesRelationshipThresholdTests(const TConcgramMutualChecks& checks,
                                                const TMutualInfoProcArray& scores);

// The conditions by which the tools colour or filter the rows of a list.
enum TColourCategSeeks : uint8_t {
  ccp_Ignore, ccp_FoundAnywhereIn, ccp_FoundWithinNWordsOf, ccp_FoundWithinNWordsToLeftOf,
  ccp_FoundWithinNWordsToRightOf, ccp_EndsWith, ccp_StartsWith, ccp_WordLengthEquals, ccp_WordLengthGreaterThan,
  ccp_WordLengthLessThan, ccp_Equals, ccp_Between, ccp_GreaterThan, ccp_LessThan, ccp_is_joined_head,
  ccp_is_Joined_member, ccp_is_marked, ccp_is_matched, ccp_spare4
};
// The readable text of a defined condition.
VX_EXPORT std::u16string ConditionArguments(TColourCategSeeks seek, std::u16string_view value,
                                            std::u16string_view otherColumnName, std::u16string_view secondValue,
                                            std::u16string_view otherWord, std::u16string_view columnName,
                                            int32_t columnNumber, int32_t otherColumnNumber, int32_t distance,
                                            bool numericColumn, bool valueIsColumn);
// The menu text of a condition, with "!C", "!X", "!W", "!Y" and 99999 in place of its arguments.
VX_EXPORT std::u16string ConditionDropdownOption(TColourCategSeeks seek);

// Running text statistics of one file, added to chunk by chunk.
struct TSearchStatsRec;
VX_EXPORT extern TSearchStatsRec& GlobalOneFilesStats;
// Clears GlobalOneFilesStats and Global_in_heading, ready for a new file.
VX_EXPORT void ClearGlobalOneTextStats();
// Adds the fifteen numbers of `stats` to those of GlobalOneFilesStats.
VX_EXPORT void CopyAChunkTextStats(const TSearchStatsRec& stats);

// A text-selection marker: the text before the first wildcard, the wildcard
// codes, and the text after the first wildcard.
struct TSelectTextFile_RecW {
  eightywidechar seekStart{};
  eightywidechar seek_wilds{};
  eightywidechar seekEnd{};
  int32_t length_of_seek = 0;  // the length of seekStart
  text_select_type ato_necessario = incluir_and;
  bool contains_wildcard = false;
};
struct TSelectTextFile_RecA {
  eightychar seekStart{};
  eightychar seek_wilds{};
  eightychar seekEnd{};
  int32_t length_of_seek = 0;
  text_select_type ato_necessario = incluir_and;
  bool contains_wildcard = false;
};
VX_EXPORT TSelectTextFile_RecW StringToTSelectTextFile_RecW(std::u16string_view s);
VX_EXPORT std::u16string TSelectTextFile_RecWToString(const TSelectTextFile_RecW& rec);

// A replacement text as typed ("*", "?", "#", "<Enter>", "<Tab>") in its coded form, and back.
VX_EXPORT std::u16string EncodedCRLFTAB(std::u16string_view s);
VX_EXPORT std::u16string EncodedCRLFTABToReadableStr(std::u16string_view s);

// ---- Display ranges, section lists and streamable string lists ----

enum TExtraFontCategory : uint8_t {
  efc_tag, efc_context_word, efc_colloc_highlight, efc_centre_word, efc_sort1, efc_sort2, efc_sort3, efc_unknown
};

// A stretch of a line drawn in other colours or typefaces. Stored as 72
// bytes; the oldest files hold only the first 28 (kStoredOldSize).
struct TExtraFontRec {
  static constexpr size_t kStoredSize = 72;
  static constexpr size_t kStoredOldSize = 28;
  int32_t switch_on_at_char = 0;   // first character of the range
  int32_t switch_off_at_char = 0;  // last character; negative when open-ended
  TMyCanvasColourRec colour_rec;
  Ttypeface_Set spare_typefaces;  // the typeface of the oldest layout
  bool Colouring_word_instead_of_tag = false;
  bool default_ = false;  // the drawer's default colours apply
  TExtraFontCategory applies_to = efc_tag;
  Ttypeface_Set default_typeface;
  Ttypeface_Set highlight_typeface;
  bool spare_determined = false;
};
template <class V>
void VisitFields(V& v, TExtraFontRec& r) {
  v(0, r.switch_on_at_char, "switch_on_at_char");
  v(4, r.switch_off_at_char, "switch_off_at_char");
  v(8, r.colour_rec.colours, "colour_rec");
  v(24, r.spare_typefaces, "spare_typefaces");
  v(28, r.Colouring_word_instead_of_tag, "Colouring_word_instead_of_tag");
  v(29, r.default_, "default");
  v(30, r.applies_to, "applies_to");
  v(31, r.default_typeface, "default_typeface");
  v(32, r.highlight_typeface, "highlight_typeface");
  v(33, r.spare_determined, "spare_determined");
}
// A range of the oldest layout (28 bytes); the fields beyond them stay zero.
VX_EXPORT TExtraFontRec LoadOldExtraFontRec(const uint8_t* in28);

// Owns one display range.
class VX_EXPORT TExtraFontHolder {
 public:
  explicit TExtraFontHolder(const TExtraFontRec& rec) : fData(rec) {}
  TExtraFontRec fData;
};

// The display ranges of a line; owns its holders. Stored as the count, the
// layout version (from base version 20 on) and the 72-byte ranges (28-byte
// ones when the version is 0).
class VX_EXPORT TExtraFontList : public T3SortNonYieldingList {
 public:
  TExtraFontList() = default;
  ~TExtraFontList() override;

  int32_t base_int = 0;  // the key of the sort's base item
  // Some range carries a typeface, so the drawer must leave room between words.
  bool insert_space_between_words = false;
  int32_t EFVersion() const { return fEFVersion; }
  void SetEFVersion(int32_t version) { fEFVersion = version; }

  void Clear() override;
  void AddOne(const TExtraFontRec& rec);
  // A copy of the range; all zero outside 0 .. Count-1.
  TExtraFontRec GetAFontFrec(int index) const;
  // Overwrites the range; nothing happens outside 0 .. Count-1.
  void SetAFontFrec(int index, const TExtraFontRec& rec);
  // Frees the range and removes its entry.
  void Delete(int index);
  // The first range starting at `startpoint`; -1 when none does (a sorted
  // list stops at the first range starting after it).
  int32_t IndexOfStart(int32_t startpoint) const;
  // The first range starting in s .. e that is open-ended or also ends there; -1 when none.
  int32_t IndexOfStartAndEnd(int32_t s, int32_t e) const;
  // By first character, then by category.
  void SortOnStartpoints();
  bool XSaveToStream(TStream& stream, int32_t aWorkBaseVersionNumber);
  // Appends the stored ranges; a stream that ends early raises EStreamError.
  bool XReadFromStream(TStream& stream, int32_t aWorkBaseVersionNumber);

  void SetBase(void* p, int32_t sortVar) override;
  int32_t Compare(void* item);

 protected:
  int32_t fEFVersion = 0;  // 0: the 28-byte layout

 private:
  TExtraFontHolder* Holder(int index) const { return static_cast<TExtraFontHolder*>(Items(index)); }
  int32_t SortKey(const TExtraFontRec& rec) const;
  void NoteTypefaces(const TExtraFontRec& rec);
};

// Where a section of a text begins, in bytes, and its name.
struct TSectionTagRec {
  int32_t start_byte_position = 0;
  std::u16string w;
};
class VX_EXPORT TSectionStartHolder {
 public:
  TSectionTagRec data;
};
struct TSectionStartInfo {
  std::u16string section;
  int32_t section_number = 0;
};
// Orders two section holders by start_byte_position, ascending (-1, 0, 1).
VX_EXPORT int SortSectionTags(void* item1, void* item2);

// The section starts of a text, kept in ascending order of position; owns
// its holders. Saved as a stored file of kind lt_sections_list.
class VX_EXPORT TSectionStartsList : public TList {
 public:
  TSectionStartsList() = default;
  ~TSectionStartsList() override;
  void Clear() override;
  void AddSection(int32_t startBytePosition, std::u16string_view name);
  // Outside the range: an empty name and position -1.
  TSectionTagRec GetASection(int index) const;
  bool SaveToStream(TStream& stream);
  // Appends the stored sections; false when a position cannot be read, and
  // a bad name length raises as ReadAString does.
  bool ReadFromStream(TStream& stream);
  bool SaveToFile(const std::u16string& aFilename);
  bool ReadFromFile(const std::u16string& aFilename);
  // The section, from index countFrom on, in which bytePosition lies: the
  // last one starting at or before it. section_number is its index plus 1;
  // an empty name and 0 when there is none.
  TSectionStartInfo SectionFromBytePosition(int32_t countFrom, int32_t bytePosition) const;

 private:
  TSectionStartHolder* Holder(int index) const { return static_cast<TSectionStartHolder*>(Items(index)); }
};

// A string list that saves itself into a stream: -Count, then the counted
// wide strings. A non-negative count marks the 16-bit era's short strings.
class VX_EXPORT TMyStreamableStringlist : public TStringList {
 public:
  bool SaveToStream(TStream& stream);
  bool ReadFromStream(TStream& stream);
};

// One colour record as a list item.
class VX_EXPORT TColoursHolder {
 public:
  explicit TColoursHolder(const TMyCanvasColourRec& colours) : data(colours) {}
  TMyCanvasColourRec data;
};

// ---- Key-word entries ----

// The lemma list a key-word entry owns: null for an entry left all zero,
// else an empty list that the entry frees with itself. A key-word list holds
// one entry per word and few of them ever get lemma words, so the list object
// is made on the first access that may change it; until then a reader sees a
// shared empty list (whose address differs from the one made later).
class VX_EXPORT TOwnedLemmaWords {
 public:
  TOwnedLemmaWords() = default;
  // Moving hands the list over: the source then owns none.
  TOwnedLemmaWords(TOwnedLemmaWords&& other) noexcept
      : owned_(std::exchange(other.owned_, false)), list_(std::move(other.list_)) {}
  TOwnedLemmaWords& operator=(TOwnedLemmaWords&& other) noexcept {
    owned_ = std::exchange(other.owned_, false);
    list_ = std::move(other.list_);
    return *this;
  }
  // An owned, empty list.
  static TOwnedLemmaWords NewEmpty() {
    TOwnedLemmaWords words;
    words.owned_ = true;
    return words;
  }

  bool operator==(std::nullptr_t) const { return !owned_; }
  explicit operator bool() const { return owned_; }
  // Null when no list is owned.
  TMyStreamableStringlist* get();
  const TMyStreamableStringlist* get() const;
  TMyStreamableStringlist* operator->() { return get(); }
  const TMyStreamableStringlist* operator->() const { return get(); }
  TMyStreamableStringlist& operator*() { return *get(); }
  const TMyStreamableStringlist& operator*() const { return *get(); }
  // Frees the list: the entry then owns none.
  void reset();

 private:
  bool owned_ = false;
  std::unique_ptr<TMyStreamableStringlist> list_;  // made on first change
};

// One key word of a key-word list (in memory only), made by
// KWStatsCalculated. The record owns lemma_words; w, prefix_or_tag and suffix
// point to zero-terminated texts owned elsewhere (the word, and the markup
// attached before or after it).
struct TKeyword_entry_rec {
  Ttwo_KWlongints f{};  // frequency in the text studied and in the reference corpus
  float LL = 0;         // log-likelihood, negative for a negative key word
  int32_t n_texts = 0;
  float BIC_Score = 0;
  float unused_Percentdiff = 0;
  float LogRatio = 0;
  bool negative_score = false;
  uint8_t spare3[3]{};
  uint8_t spare12[12]{};
  TOwnedLemmaWords lemma_words;
  const char16_t* w = nullptr;
  const char16_t* prefix_or_tag = nullptr;
  const char16_t* suffix = nullptr;
};

}  // namespace vx
