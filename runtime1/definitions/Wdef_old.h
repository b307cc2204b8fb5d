/*
 * Declares fixed-size stored records, each with kStoredSize and a VisitFields template that calls
 * the visitor v once per stored field with the field's byte offset, a reference to the field and
 * its name, in rising offset order. A nested record, such as a language block, is passed as one
 * field at its start offset. Any bytes between one field's end and the next offset, or after the
 * last field up to kStoredSize, are never passed to the visitor. Members that VisitFields leaves
 * out, the pointers and u16strings, exist in memory only.
 */
#pragma once
// The key-word settings record of the stored key-word files, and the older
// generations of the stored settings records (read and converted by
// Convert_old_record_types). Each older layout lists its stored fields once,
// with their offsets, in a VisitFields overload (Record_fields.h), exactly as
// the current layouts do; reserved bytes and padding are not kept. Short
// strings (a length byte, then room for the characters) are kept as their raw
// bytes: their code page is decided when they are converted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime1/definitions/Record_fields.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {

// Limits of the links between key words.
struct TLinksMaxMinRec {
  // Six 4-byte fields at offsets 0 to 20 fill the 24 bytes with no gap.
  static constexpr size_t kStoredSize = 24;
  int32_t min_cluster_freq = 0;
  int32_t min_linked_KW_types = 0;
  int32_t max_links = 0;
  int32_t min_strength = 0;
  int32_t min_span = 0;
  int32_t max_span = 0;
};
// The offsets are positions inside this record's own 24 bytes; VX_keywords_settings_type32 passes
// the whole record as links_max_min at 1060, and it takes 1060 to 1083.
template <class V>
void VisitFields(V& v, TLinksMaxMinRec& r) {
  v(0, r.min_cluster_freq, "min_cluster_freq");
  v(4, r.min_linked_KW_types, "min_linked_KW_types");
  v(8, r.max_links, "max_links");
  v(12, r.min_strength, "min_strength");
  v(16, r.min_span, "min_span");
  v(20, r.max_span, "max_span");
}

struct VX_keywords_settings_type32 {
  // The record ends at 2664: ref_corpus_wordlist_filename starts at 2142, 522 bytes after
  // source_text_filename, and takes the same 522 bytes to the end.
  static constexpr size_t kStoredSize = 2664;
  fixed_lang_details_rec32 settings_language;
  float min_LL_P_value = 0;
  int16_t min_freq = 0;
  int32_t max_wanted = 0;
  Ttwo_KWlongints source_text_running_words{};
  TLinksMaxMinRec links_max_min;
  twohundred22widechar source_wordlists{};
  bool plot_keyness_uses_BIC_score = false;
  keyness_procedure_type spare_keyness_proc = chi_square_proc;
  old_kw_displaying spare_display{};
  bool exclude_negatives = false;
  TKWHandlingAmount handle_amount = KW_each_word_in_little;
  bool plot_computed = false;
  bool links_computed = false;
  int32_t spare_max_kw_links = 0;
  bool multiple_source_texts = false;
  bool full_lemma_processing = false;
  bool wordlist_has_lemmas = false;
  bool spare_Bool4 = false;
  int32_t version_number = 0;
  int32_t percent_little_wds_found_in_rc = 0;
  float min_texts_percent = 0;
  float log_ratio_threshold = 0;
  float BIC_score_threshold = 0;
  maxpathwidechar source_text_filename{};
  maxpathwidechar ref_corpus_wordlist_filename{};
};
template <class V>
void VisitFields(V& v, VX_keywords_settings_type32& r) {
  // settings_language takes bytes 0 to 1039, since min_LL_P_value follows at 1040.
  v(0, r.settings_language, "settings_language");
  v(1040, r.min_LL_P_value, "min_LL_P_value");
  // A 2-byte field at 1044; max_wanted starts at 1048, so bytes 1046 and 1047 are skipped.
  v(1044, r.min_freq, "min_freq");
  v(1048, r.max_wanted, "max_wanted");
  v(1052, r.source_text_running_words, "source_text_running_words");
  v(1060, r.links_max_min, "links_max_min");
  v(1084, r.source_wordlists, "source_wordlists");
  // After this one-byte flag at 1530 the next field is at 1572, so bytes 1531 to 1571 never reach
  // the visitor.
  v(1530, r.plot_keyness_uses_BIC_score, "plot_keyness_uses_BIC_score");
  v(1572, r.spare_keyness_proc, "spare_keyness_proc");
  v(1573, r.spare_display, "spare_display");
  v(1579, r.exclude_negatives, "exclude_negatives");
  v(1580, r.handle_amount, "handle_amount");
  v(1581, r.plot_computed, "plot_computed");
  v(1582, r.links_computed, "links_computed");
  // links_computed is at 1582; byte 1583 is skipped so this 4-byte field starts at 1584.
  v(1584, r.spare_max_kw_links, "spare_max_kw_links");
  v(1588, r.multiple_source_texts, "multiple_source_texts");
  v(1589, r.full_lemma_processing, "full_lemma_processing");
  v(1590, r.wordlist_has_lemmas, "wordlist_has_lemmas");
  v(1591, r.spare_Bool4, "spare_Bool4");
  v(1592, r.version_number, "version_number");
  v(1596, r.percent_little_wds_found_in_rc, "percent_little_wds_found_in_rc");
  v(1600, r.min_texts_percent, "min_texts_percent");
  v(1604, r.log_ratio_threshold, "log_ratio_threshold");
  // This float ends at 1612; bytes 1612 to 1619 are skipped before source_text_filename at 1620.
  v(1608, r.BIC_score_threshold, "BIC_score_threshold");
  v(1620, r.source_text_filename, "source_text_filename");
  v(2142, r.ref_corpus_wordlist_filename, "ref_corpus_wordlist_filename");
}

// ---- Older generations ----

// Language details of the 16-bit era.
struct fixed_lang_details_rec_old {
  // 632 bytes in all: nome, the last field, starts at 600 and takes the final 32.
  static constexpr size_t kStoredSize = 632;
  bool allow_middles_at_right = false;
  bool allow_middles_at_left = false;
  bool is_32_version = false;
  int32_t spare2 = 0;
  uint32_t lcid = 0;
  old_fixed_character_format_rec old_win_font;
  Tlang_preference_type preference = lang_nao_instalada;
  bool custom_language = false;
  bool hyphen_breaks_word = false;
  uint16_t win_codepage = 0;
  uint16_t dos_codepage = 0;
  std::array<uint8_t, 11> old_allowable_middle_letters{};  // 8-bit characters; blanks unused
  tenwidechar allowable_middle_letters{};                  // never filled in this generation
  ANSILower_or_upperStr_type ANSI_lowers{};
  ANSILower_or_upperStr_type ANSI_uppers{};
  std::array<uint8_t, 32> nome{};  // short string: length byte and 31 characters
};
template <class V>
void VisitFields(V& v, fixed_lang_details_rec_old& r) {
  v(0, r.allow_middles_at_right, "allow_middles_at_right");
  v(1, r.allow_middles_at_left, "allow_middles_at_left");
  v(2, r.is_32_version, "is_32_version");
  // Byte 3 is skipped, so spare2 and lcid sit at 4 and 8.
  v(4, r.spare2, "spare2");
  v(8, r.lcid, "lcid");
  // old_win_font takes 12 to 46, with preference at 47; the 32-bit generation gives the same
  // 35-byte span, 8 to 42.
  v(12, r.old_win_font, "old_win_font");
  v(47, r.preference, "preference");
  v(48, r.custom_language, "custom_language");
  v(49, r.hyphen_breaks_word, "hyphen_breaks_word");
  v(50, r.win_codepage, "win_codepage");
  // dos_codepage ends at 54; bytes 54 to 74 are skipped before the 8-bit middle letters at 75.
  v(52, r.dos_codepage, "dos_codepage");
  // Eleven bytes, 75 to 85, so allowable_middle_letters follows at 86 and runs up to 341.
  v(75, r.old_allowable_middle_letters, "old_allowable_middle_letters");
  v(86, r.allowable_middle_letters, "allowable_middle_letters");
  // ANSI_lowers and ANSI_uppers take 129 bytes each: 342 to 470 and 471 to 599.
  v(342, r.ANSI_lowers, "ANSI_lowers");
  v(471, r.ANSI_uppers, "ANSI_uppers");
  v(600, r.nome, "nome");
}

// Language details of the first 32-bit generation. ANSI_uppers is a 129-byte
// short string like ANSI_lowers; the two bytes after it (330-331) are
// padding, which puts the reserved block at 332 and nome at 936.
struct fixed_lang_details_rec32old {
  // 1040 bytes, the same span settings_language takes in VX_keywords_settings_type32 before
  // min_LL_P_value at 1040.
  static constexpr size_t kStoredSize = 1040;
  bool allow_middles_at_right = false;
  bool allow_middles_at_left = false;
  bool is_32_version = false;
  uint32_t lcid = 0;
  old_fixed_character_format_rec old_win_font;
  Tlang_preference_type preference = lang_nao_instalada;
  bool custom_language = false;
  bool hyphen_breaks_word = false;
  uint16_t win_codepage = 0;
  uint16_t dos_codepage = 0;
  tenwidechar allowable_middle_letters{};
  ANSILower_or_upperStr_type ANSI_lowers{};
  ANSILower_or_upperStr_type ANSI_uppers{};
  fiftywidechar nome{};
};
template <class V>
void VisitFields(V& v, fixed_lang_details_rec32old& r) {
  v(0, r.allow_middles_at_right, "allow_middles_at_right");
  v(1, r.allow_middles_at_left, "allow_middles_at_left");
  v(2, r.is_32_version, "is_32_version");
  // With no spare2 here, lcid moves from 8 to 4, and each field up to dos_codepage sits 4 bytes
  // earlier than in fixed_lang_details_rec_old.
  v(4, r.lcid, "lcid");
  v(8, r.old_win_font, "old_win_font");
  v(43, r.preference, "preference");
  v(44, r.custom_language, "custom_language");
  v(45, r.hyphen_breaks_word, "hyphen_breaks_word");
  v(46, r.win_codepage, "win_codepage");
  v(48, r.dos_codepage, "dos_codepage");
  // Follows dos_codepage directly at 50 and takes 50 to 71, so ANSI_lowers starts at 72 and runs
  // to 200.
  v(50, r.allowable_middle_letters, "allowable_middle_letters");
  v(72, r.ANSI_lowers, "ANSI_lowers");
  v(201, r.ANSI_uppers, "ANSI_uppers");
  v(936, r.nome, "nome");
}

// Text settings of the 16-bit era.
struct textsett_rec_old {
  // 2500 bytes: spare starts at 2294 and takes the last 206.
  static constexpr size_t kStoredSize = 2500;
  fixed_lang_details_rec_old language_info;
  TTallierTagTreatment tag_treatment = wltt_none;
  bool must_use_Unicode = false;
  bool spare3 = false;
  bool using_SGML = false;
  bool clear_default_markup = false;
  bool numbers_included = false;
  TIgnore_tag_type ignore_tags{};
  standard_text_markers_type standard_markers{};
  text_segment_rec spare;
};
template <class V>
void VisitFields(V& v, textsett_rec_old& r) {
  // language_info takes 0 to 631, exactly the 632 stored bytes of fixed_lang_details_rec_old, so
  // tag_treatment lands at 632.
  v(0, r.language_info, "language_info");
  v(632, r.tag_treatment, "tag_treatment");
  v(633, r.must_use_Unicode, "must_use_Unicode");
  v(634, r.spare3, "spare3");
  v(635, r.using_SGML, "using_SGML");
  v(636, r.clear_default_markup, "clear_default_markup");
  v(637, r.numbers_included, "numbers_included");
  // ignore_tags takes 638 to 661 and standard_markers 662 to 2293.
  v(638, r.ignore_tags, "ignore_tags");
  v(662, r.standard_markers, "standard_markers");
  v(2294, r.spare, "spare");
}

// Concordance settings of the older generation.
struct conc_settings_rec_old {
  // 1368 bytes, ending with the 4-byte spare_int4 at 1364.
  static constexpr size_t kStoredSize = 1368;
  search_word_type32 concordance_word{};
  search_word_type32 exclusion_word{};
  search_word_type32 tag_context_word{};
  search_word_type32 concordance_context_word{};
  int32_t entries_wanted_per_sw = 0;
  int32_t entries = 0;
  int32_t original_entries = 0;
  int32_t run_words_processed = 0;
  fixed_lang_details_rec_old language_details;
  Tdouble_smallint_type colloc_horizons{};
  Tdouble_smallint_type context_horizons{};
  cluster_rec_type cluster_settings;
  tag_on_off_type spare_text_format = tag_on;
  bool plot_computed = false;
  bool Clusters_computed = false;
  bool Patterns_computed = false;
  bool collocates_computed = false;
  bool with_tagcontext = false;
  bool show_tag_descriptions = false;
  bool Association_computed = false;
  bool show_raw_numbers = false;
  bool collocates_use_stoplist = false;
  bool file_based = false;
  bool blanking = false;
  bool with_collocates = false;
  bool with_exclusion = false;
  bool with_context = false;
  Tcollocates_stop_at_type collocates_stop_at = coll_stop_none;
  uint8_t min_coll_len = 0;
  bool SW_has_defined_tags = false;
  uint16_t characters_to_save_on_disk = 0;
  uint16_t min_coll_freq = 0;
  TConc_display conc_display_setting;
  treble_sort_type sort{};
  T3SortFeatures sort_features;
  Tcollocates_stop_at_type context_stop_at = coll_stop_none;
  int16_t cluster_n_from = 0;
  int16_t cluster_n_to = 0;
  TMutualInfoStats mutual_info_proc = MI_Dice;
  uint8_t saved_concrec_version_number = 0;
  uint8_t tags_to_show_in_context = 0;
  uint8_t min_colloc_texts = 0;
  THideOptionsSet hideOptions;
  bool ignore_conc_text_stats = false;
  bool show_full_filename_path = false;
  bool skip_punctuation = false;
  bool merge_sws_for_collocs = false;
  int32_t spare_int4 = 0;
};
template <class V>
void VisitFields(V& v, conc_settings_rec_old& r) {
  // The four search words take 162 bytes each, at 0, 162, 324 and 486, so the counts start at 648
  // = 4 × 162.
  v(0, r.concordance_word, "concordance_word");
  v(162, r.exclusion_word, "exclusion_word");
  v(324, r.tag_context_word, "tag_context_word");
  v(486, r.concordance_context_word, "concordance_context_word");
  v(648, r.entries_wanted_per_sw, "entries_wanted_per_sw");
  v(652, r.entries, "entries");
  v(656, r.original_entries, "original_entries");
  v(660, r.run_words_processed, "run_words_processed");
  // The 16-bit language record again, 632 bytes from 664 to 1295.
  v(664, r.language_details, "language_details");
  // Each horizons pair takes 4 bytes: 1296 to 1299 and 1300 to 1303.
  v(1296, r.colloc_horizons, "colloc_horizons");
  v(1300, r.context_horizons, "context_horizons");
  // cluster_settings takes 1304 to 1313; from 1314 the fields are single bytes up to
  // characters_to_save_on_disk at 1332.
  v(1304, r.cluster_settings, "cluster_settings");
  v(1314, r.spare_text_format, "spare_text_format");
  v(1315, r.plot_computed, "plot_computed");
  v(1316, r.Clusters_computed, "Clusters_computed");
  v(1317, r.Patterns_computed, "Patterns_computed");
  v(1318, r.collocates_computed, "collocates_computed");
  v(1319, r.with_tagcontext, "with_tagcontext");
  v(1320, r.show_tag_descriptions, "show_tag_descriptions");
  v(1321, r.Association_computed, "Association_computed");
  v(1322, r.show_raw_numbers, "show_raw_numbers");
  v(1323, r.collocates_use_stoplist, "collocates_use_stoplist");
  v(1324, r.file_based, "file_based");
  v(1325, r.blanking, "blanking");
  v(1326, r.with_collocates, "with_collocates");
  v(1327, r.with_exclusion, "with_exclusion");
  v(1328, r.with_context, "with_context");
  v(1329, r.collocates_stop_at, "collocates_stop_at");
  v(1330, r.min_coll_len, "min_coll_len");
  v(1331, r.SW_has_defined_tags, "SW_has_defined_tags");
  v(1332, r.characters_to_save_on_disk, "characters_to_save_on_disk");
  v(1334, r.min_coll_freq, "min_coll_freq");
  v(1336, r.conc_display_setting, "conc_display_setting");
  // sort takes 1337 to 1339 and sort_features 1340 to 1348.
  v(1337, r.sort, "sort");
  v(1340, r.sort_features, "sort_features");
  v(1349, r.context_stop_at, "context_stop_at");
  // The two 2-byte cluster bounds sit at 1350 and 1352, straight after the one-byte
  // context_stop_at at 1349, with no padding.
  v(1350, r.cluster_n_from, "cluster_n_from");
  v(1352, r.cluster_n_to, "cluster_n_to");
  v(1354, r.mutual_info_proc, "mutual_info_proc");
  v(1355, r.saved_concrec_version_number, "saved_concrec_version_number");
  v(1356, r.tags_to_show_in_context, "tags_to_show_in_context");
  v(1357, r.min_colloc_texts, "min_colloc_texts");
  v(1358, r.hideOptions, "hideOptions");
  v(1359, r.ignore_conc_text_stats, "ignore_conc_text_stats");
  v(1360, r.show_full_filename_path, "show_full_filename_path");
  v(1361, r.skip_punctuation, "skip_punctuation");
  v(1362, r.merge_sws_for_collocs, "merge_sws_for_collocs");
  // merge_sws_for_collocs is at 1362, so byte 1363 is skipped before this last field.
  v(1364, r.spare_int4, "spare_int4");
}

// A short 8-bit file name: a length byte, then room for 255 characters.
using old_short_filename = std::array<uint8_t, 256>;

// Key-word settings of the fifth version.
struct VX_keywords_settings_type_old {
  // 2256 bytes: the two wide file names take 522 bytes each, one from 1212 and one from 1734 to
  // the end.
  static constexpr size_t kStoredSize = 2256;
  fixed_lang_details_rec_old language;
  float min_LL_P_value = 0;
  int16_t min_freq = 0;
  int32_t max_wanted = 0;
  Ttwo_KWlongints source_text_running_words{};
  // Two 256-byte short strings at 652 and 908; the same file names are also held as wide strings
  // at 1212 and 1734.
  old_short_filename useless_old_source_text_filename{};
  old_short_filename useless_old_ref_corpus_wordlist_filename{};
  keyness_procedure_type keyness_proc = chi_square_proc;
  old_kw_displaying spare_display{};
  bool exclude_negatives = false;
  TKWHandlingAmount handle_amount = KW_each_word_in_little;
  bool plot_computed = false;
  bool links_computed = false;
  int32_t max_kw_links = 0;
  bool multiple_source_texts = false;
  bool full_lemma_processing = false;
  bool spare_wordlistMayNeedResorting = false;
  bool spare_Bool4 = false;
  int32_t version_number = 0;
  int32_t percent_little_wds_found_in_rc = 0;
  maxpathwidechar source_text_filename{};
  maxpathwidechar ref_corpus_wordlist_filename{};
};
template <class V>
void VisitFields(V& v, VX_keywords_settings_type_old& r) {
  // Every field up to version_number at 1184 sits at the same offset as in
  // VX4_keywords_settings_type; min_LL_P_value, handle_amount and spare_wordlistMayNeedResorting
  // take the slots of min_x2, both_ways and spare_Bool3.
  v(0, r.language, "language");
  v(632, r.min_LL_P_value, "min_LL_P_value");
  v(636, r.min_freq, "min_freq");
  v(640, r.max_wanted, "max_wanted");
  v(644, r.source_text_running_words, "source_text_running_words");
  v(652, r.useless_old_source_text_filename, "useless_old_source_text_filename");
  v(908, r.useless_old_ref_corpus_wordlist_filename, "useless_old_ref_corpus_wordlist_filename");
  v(1164, r.keyness_proc, "keyness_proc");
  v(1165, r.spare_display, "spare_display");
  v(1171, r.exclude_negatives, "exclude_negatives");
  v(1172, r.handle_amount, "handle_amount");
  v(1173, r.plot_computed, "plot_computed");
  v(1174, r.links_computed, "links_computed");
  v(1176, r.max_kw_links, "max_kw_links");
  v(1180, r.multiple_source_texts, "multiple_source_texts");
  v(1181, r.full_lemma_processing, "full_lemma_processing");
  v(1182, r.spare_wordlistMayNeedResorting, "spare_wordlistMayNeedResorting");
  v(1183, r.spare_Bool4, "spare_Bool4");
  v(1184, r.version_number, "version_number");
  // This field ends at 1192; bytes 1192 to 1211 are skipped, and 1212 is where the fourth
  // version's whole record ends.
  v(1188, r.percent_little_wds_found_in_rc, "percent_little_wds_found_in_rc");
  v(1212, r.source_text_filename, "source_text_filename");
  v(1734, r.ref_corpus_wordlist_filename, "ref_corpus_wordlist_filename");
}

// Key-word settings of the fourth version.
struct VX4_keywords_settings_type {
  // 1212 bytes, though version_number, the last visited field, ends at 1188, so bytes 1188 to 1211
  // never reach the visitor.
  static constexpr size_t kStoredSize = 1212;
  fixed_lang_details_rec_old language;
  float min_x2 = 0;
  int16_t min_freq = 0;
  int32_t max_wanted = 0;
  Ttwo_KWlongints source_text_running_words{};
  // Two 256-byte short strings, so keyness_proc follows the second at 1164 = 908 + 256.
  old_short_filename source_text_filename{};
  old_short_filename ref_corpus_wordlist_filename{};
  keyness_procedure_type keyness_proc = chi_square_proc;
  old_kw_displaying spare_display{};
  bool exclude_negatives = false;
  bool both_ways = false;
  bool plot_computed = false;
  bool links_computed = false;
  int32_t max_kw_links = 0;
  bool multiple_source_texts = false;
  bool full_lemma_processing = false;
  bool spare_Bool3 = false;
  bool spare_Bool4 = false;
  int32_t version_number = 0;
};
template <class V>
void VisitFields(V& v, VX4_keywords_settings_type& r) {
  v(0, r.language, "language");
  v(632, r.min_x2, "min_x2");
  v(636, r.min_freq, "min_freq");
  v(640, r.max_wanted, "max_wanted");
  v(644, r.source_text_running_words, "source_text_running_words");
  v(652, r.source_text_filename, "source_text_filename");
  v(908, r.ref_corpus_wordlist_filename, "ref_corpus_wordlist_filename");
  v(1164, r.keyness_proc, "keyness_proc");
  v(1165, r.spare_display, "spare_display");
  v(1171, r.exclude_negatives, "exclude_negatives");
  v(1172, r.both_ways, "both_ways");
  v(1173, r.plot_computed, "plot_computed");
  v(1174, r.links_computed, "links_computed");
  v(1176, r.max_kw_links, "max_kw_links");
  v(1180, r.multiple_source_texts, "multiple_source_texts");
  v(1181, r.full_lemma_processing, "full_lemma_processing");
  v(1182, r.spare_Bool3, "spare_Bool3");
  v(1183, r.spare_Bool4, "spare_Bool4");
  v(1184, r.version_number, "version_number");
}

// Association settings of the older generation: a stored record of this
// layout has spare_stop 5 or less.
struct TMutual_info_settings_old {
  // 32 bytes; bytes 9 to 11 after spare8 are skipped, so span starts at 12.
  static constexpr size_t kStoredSize = 32;
  Tcollocates_stop_at_type spare_stop = coll_stop_none;
  Tcollocates_stop_at_type stop_at = coll_stop_none;
  bool omit_left_right_matches = false;
  bool omit_numbers = false;
  bool show_pairs_twice = false;
  bool recompute_total_tokens = false;
  bool two_way = false;
  bool spare7 = false;
  bool spare8 = false;
  int32_t span = 0;
  int32_t min_freq = 0;
  float min_mutual_info = 0;
  float max_percent = 0;
  Tdouble_smallint_type spare{};
};
template <class V>
void VisitFields(V& v, TMutual_info_settings_old& r) {
  v(0, r.spare_stop, "spare_stop");
  v(1, r.stop_at, "stop_at");
  v(2, r.omit_left_right_matches, "omit_left_right_matches");
  v(3, r.omit_numbers, "omit_numbers");
  v(4, r.show_pairs_twice, "show_pairs_twice");
  v(5, r.recompute_total_tokens, "recompute_total_tokens");
  v(6, r.two_way, "two_way");
  v(7, r.spare7, "spare7");
  v(8, r.spare8, "spare8");
  v(12, r.span, "span");
  v(16, r.min_freq, "min_freq");
  v(20, r.min_mutual_info, "min_mutual_info");
  v(24, r.max_percent, "max_percent");
  // spare takes the last 4 bytes, 28 to 31.
  v(28, r.spare, "spare");
}

// Association scores of the older generation; scores holds the first six
// measures of TMutualInfoStats.
struct TMutualInfo_recOld {
  // 72 bytes; w2 ends at 64 and bytes 64 to 71 are skipped, while p1 and p2 are never passed to
  // the visitor.
  static constexpr size_t kStoredSize = 72;
  int32_t n_files = 0;
  int32_t f1 = 0;
  int32_t f2 = 0;
  int32_t joint = 0;
  int32_t commonest_gap_size = 0;
  float spareMI = 0;
  float spareZ = 0;
  float spareLL = 0;
  std::array<float, 6> scores{};
  uint32_t w1 = 0;
  uint32_t w2 = 0;
  void* p1 = nullptr;  // in memory only
  void* p2 = nullptr;  // in memory only
};
template <class V>
void VisitFields(V& v, TMutualInfo_recOld& r) {
  v(0, r.n_files, "n_files");
  v(4, r.f1, "f1");
  v(8, r.f2, "f2");
  v(12, r.joint, "joint");
  v(16, r.commonest_gap_size, "commonest_gap_size");
  v(20, r.spareMI, "spareMI");
  v(24, r.spareZ, "spareZ");
  v(28, r.spareLL, "spareLL");
  // Six 4-byte scores take 32 to 55, so w1 follows at 56.
  v(32, r.scores, "scores");
  v(56, r.w1, "w1");
  v(60, r.w2, "w2");
}

// The first five descriptive entries of a column, raw as in the current layout.
struct TGridColumnDataRec_old {
  // Five 4-byte entries, 20 bytes with no gap.
  static constexpr size_t kStoredSize = 20;
  std::array<uint32_t, 5> descriptives{};
};
template <class V>
void VisitFields(V& v, TGridColumnDataRec_old& r) {
  v(0, r.descriptives, "descriptives");
}

// Column heading of the older generation. Files hold its first 60 bytes
// (kStoredWithColumnDataSize), or its first 40 when they hold no column data.
struct grid_head_type_old {
  // column_data takes 40 to 59, so the 40-byte form stops just before it and the 60-byte form just
  // after it; bytes 60 to 67 are never visited, nor are hint and heading.
  static constexpr size_t kStoredSize = 68;
  static constexpr size_t kStoredWithColumnDataSize = 60;
  static constexpr size_t kStoredWithoutColumnDataSize = 40;
  TVXAlignment alignment = centre_aligned;
  Ttypeface_Set typefaces;
  editable_type editable = nao_pode;
  float minimum = 0;
  uint8_t decimals = 0;
  int32_t TextColour = 0;
  int32_t background = 0;
  bool allow_case_change = false;
  bool extra_computed = false;
  bool numerical = false;
  bool visible = false;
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
  TGridColumnDataRec_old column_data;
  std::u16string hint;     // in memory only
  std::u16string heading;  // in memory only
};
template <class V>
void VisitFields(V& v, grid_head_type_old& r) {
  v(0, r.alignment, "alignment");
  v(1, r.typefaces, "typefaces");
  v(2, r.editable, "editable");
  // minimum is a 4-byte float at 3 with no alignment padding; decimals follows at 7.
  v(3, r.minimum, "minimum");
  v(7, r.decimals, "decimals");
  v(8, r.TextColour, "TextColour");
  v(12, r.background, "background");
  v(16, r.allow_case_change, "allow_case_change");
  v(17, r.extra_computed, "extra_computed");
  v(18, r.numerical, "numerical");
  v(19, r.visible, "visible");
  v(20, r.original_column, "original_column");
  v(22, r.pixel_width96, "pixel_width96");
  v(24, r.output_case, "output_case");
  v(25, r.SpareB4, "SpareB4");
  v(26, r.may_have_old_data_unsafe, "may_have_old_data_unsafe");
  v(27, r.previous_decimals, "previous_decimals");
  v(28, r.wordwrap, "wordwrap");
  v(29, r.has_custom_heading, "has_custom_heading");
  v(30, r.percent_data, "percent_data");
  v(31, r.version, "version");
  v(32, r.HelpContext, "HelpContext");
  v(36, r.localization_number, "localization_number");
  v(40, r.column_data, "column_data");
}

// Statistics of one text of the older generation.
struct one_text_stats_rec_old {
  // 332 bytes, all taken by base from offset 0; filename is not visited.
  static constexpr size_t kStoredSize = 332;
  one_text_stats_rec_old_base base;
  std::u16string filename;  // in memory only
};
template <class V>
void VisitFields(V& v, one_text_stats_rec_old& r) {
  v(0, r.base, "base");
}

// The chosen text file's older stored form (49 bytes; FolderData 0 or more).
struct TChosenFileOldStoredRec {
  // 49 bytes, but KindOfFile at 24 is the last field, so bytes 25 to 48 are skipped.
  static constexpr size_t kStoredSize = 49;
  int32_t FolderData = 0;
  int16_t Zip_Num = 0;
  double Date = 0;  // date and time
  int32_t Size = 0;
  int32_t Words = 0;
  bool encrypted = false;
  TFileWantedType Wanted = cf_unsure;
  uint8_t KindOfFile = 0;
};
template <class V>
void VisitFields(V& v, TChosenFileOldStoredRec& r) {
  v(0, r.FolderData, "FolderData");
  v(4, r.Zip_Num, "Zip_Num");
  // The 8-byte Date sits unaligned at 6, straight after the 2-byte Zip_Num, and takes 6 to 13.
  v(6, r.Date, "Date");
  v(14, r.Size, "Size");
  v(18, r.Words, "Words");
  v(22, r.encrypted, "encrypted");
  v(23, r.Wanted, "Wanted");
  v(24, r.KindOfFile, "KindOfFile");
}

// The extra statistics' older stored form (16 bytes); layout_mark is 1 or
// less, where the current layout has a version of 2 or more.
struct TFileInfoExtraStatsOldStoredRec {
  // Four 4-byte fields fill all 16 bytes; layout_mark is the last, at 12.
  static constexpr size_t kStoredSize = 16;
  int32_t total_bytes = 0;
  int32_t zips_added = 0;
  int32_t version = 0;
  int32_t layout_mark = 0;
};
template <class V>
void VisitFields(V& v, TFileInfoExtraStatsOldStoredRec& r) {
  v(0, r.total_bytes, "total_bytes");
  v(4, r.zips_added, "zips_added");
  v(8, r.version, "version");
  v(12, r.layout_mark, "layout_mark");
}

}  // namespace vx
