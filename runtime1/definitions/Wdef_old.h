#pragma once
// The key-word settings record of the stored key-word files.
#include <cstddef>
#include <cstdint>

#include "runtime1/definitions/Record_fields.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {

// Limits of the links between key words.
struct TLinksMaxMinRec {
  static constexpr size_t kStoredSize = 24;
  int32_t min_cluster_freq = 0;
  int32_t min_linked_KW_types = 0;
  int32_t max_links = 0;
  int32_t min_strength = 0;
  int32_t min_span = 0;
  int32_t max_span = 0;
};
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
  v(0, r.settings_language, "settings_language");
  v(1040, r.min_LL_P_value, "min_LL_P_value");
  v(1044, r.min_freq, "min_freq");
  v(1048, r.max_wanted, "max_wanted");
  v(1052, r.source_text_running_words, "source_text_running_words");
  v(1060, r.links_max_min, "links_max_min");
  v(1084, r.source_wordlists, "source_wordlists");
  v(1530, r.plot_keyness_uses_BIC_score, "plot_keyness_uses_BIC_score");
  v(1572, r.spare_keyness_proc, "spare_keyness_proc");
  v(1573, r.spare_display, "spare_display");
  v(1579, r.exclude_negatives, "exclude_negatives");
  v(1580, r.handle_amount, "handle_amount");
  v(1581, r.plot_computed, "plot_computed");
  v(1582, r.links_computed, "links_computed");
  v(1584, r.spare_max_kw_links, "spare_max_kw_links");
  v(1588, r.multiple_source_texts, "multiple_source_texts");
  v(1589, r.full_lemma_processing, "full_lemma_processing");
  v(1590, r.wordlist_has_lemmas, "wordlist_has_lemmas");
  v(1591, r.spare_Bool4, "spare_Bool4");
  v(1592, r.version_number, "version_number");
  v(1596, r.percent_little_wds_found_in_rc, "percent_little_wds_found_in_rc");
  v(1600, r.min_texts_percent, "min_texts_percent");
  v(1604, r.log_ratio_threshold, "log_ratio_threshold");
  v(1608, r.BIC_score_threshold, "BIC_score_threshold");
  v(1620, r.source_text_filename, "source_text_filename");
  v(2142, r.ref_corpus_wordlist_filename, "ref_corpus_wordlist_filename");
}

}  // namespace vx
