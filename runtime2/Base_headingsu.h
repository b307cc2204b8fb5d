/*
 * Describes the standard columns of every result list kind and names those columns. The counts and
 * the "Set" positions are indexed by list_type, and StandardColumnsOf picks the table for a kind,
 * so a caller with only a list_type can reach its columns. Each column list below is written once
 * as an X-macro. From it come an unscoped uint8_t enumeration, whose values are the column
 * indices, and a table of the members' spellings. HeaderNumEnumerations ties each spelling table
 * to its list kind, so the names can be checked against the headings the tables produce. Nothing
 * here needs an order of calls, because every table is constant.
 */
#pragma once
// The standard columns of every kind of result list: for each list kind, one
// table of column descriptions in display order, the number of standard
// columns and the position of the user's "Set" column, and an enumeration
// that names the columns.
//
// The tables hold grid_head_type32 records whose `heading` and `hint` are
// empty: the texts are WideHStringFromN of `localization_number` and of it
// plus kHintNumberOffset (Base_heading_consts.h). Every table sets
// localization_number, original_column, numerical, percent_data, decimals,
// minimum, pixel_width96, editable, HelpContext, allow_case_change,
// alignment (right_aligned unless a column says otherwise), output_case
// (as_it_comes_output unless a column says otherwise), wordwrap and
// heading_visible (always true); every other field is zero, false or empty.
//
// The tables are built when the library loads and never change; reading them
// needs no set-up and is safe from any thread.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Export.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

// ---- counts, indexed by list_type ----

// The number of standard columns of each list kind.
VX_EXPORT extern const std::array<int32_t, kListTypeCount> OfficialStandardNOfHeaders;
// The index of the "Set" column (the user-defined class), -1 where the kind
// has none.
VX_EXPORT extern const std::array<int32_t, kListTypeCount> PredefinedSetColumnNumber;

// ---- the column tables ----

VX_EXPORT extern const std::array<grid_head_type32, 9> VXBH_WORD_LIST;
// Thirteen columns with "Set" last, at index 12. Column 10 is the P column: it has 10 decimals, a
// minimum of -10000000 and is 144 pixels wide.
VX_EXPORT extern const std::array<grid_head_type32, 13> VXBH_KEY_WORD_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 8> VXBH_KEYWORDS_DATABASE;
VX_EXPORT extern const std::array<grid_head_type32, 8> VXBH_DETAILED_CONSISTENCY_RELATIONS_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 6> VXBH_DETAILED_CONSISTENCY_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 15> VXBH_COLLOCATE_LIST;
// Sixteen columns. "Set" sits at index 2, just after the 480-pixel conc_aligned concordance line
// at index 1. Column 15 is a percentage shown with no decimals.
VX_EXPORT extern const std::array<grid_head_type32, 16> VXBH_CONCORDANCE_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 7> VXBH_KEYWORDS_PLOT_LIST;
// Column 1 wraps its text. Column 6 is the plot, which is plotting_aligned, upper_case_output and
// 480 pixels wide.
VX_EXPORT extern const std::array<grid_head_type32, 7> VXBH_CONCORDANCE_PLOT_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 6> VXBH_CONCORDANCE_CLUSTER_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 12> VXBH_CONCORDANCE_PATTERN_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 6> VXBH_ASSOCIATE_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 2> VXBH_FILENAME_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 5> VXBH_LINK_LIST;
// The largest table, at 78 columns, which still fits the uint8_t enumeration below. Column 3 is
// editable by the user and column 4 is not.
VX_EXPORT extern const std::array<grid_head_type32, 78> VXBH_STATISTICS_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 7> VXBH_TIMELINE_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 3> VXBH_ALIGNER_LIST;
// Two columns. The text column at index 1 is default_aligned and 336 pixels wide.
VX_EXPORT extern const std::array<grid_head_type32, 2> VXBH_TEXT_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 3> VXBH_KEYWORDS_CLUSTER_LIST;
// Column 6 is the narrowest, at 36 pixels.
VX_EXPORT extern const std::array<grid_head_type32, 16> VXBH_MUTUAL_INFORMATION_LIST;
VX_EXPORT extern const std::array<grid_head_type32, 9> VXBH_CHARGRAM_LIST;

// The standard columns of a list kind: its own table; the word list's table
// for the word lists made from other lists (list_type 6 to 9 and 23), which
// show the same nine columns; empty for a kind without a table.
VX_EXPORT std::span<const grid_head_type32> StandardColumnsOf(list_type kind);

// ---- column enumerations ----
//
// One per list kind with a table, plus the five word-list variants. A member
// is named by one rule: the kind's prefix and "_hn_", then the column's
// heading reduced to its ASCII letters and digits ("%" written "pc", "#"
// written "No", everything else dropped), then the list_type value and the
// column index in decimal. So the word list's "Freq." column 2 is
// W_hn_Freq02, and the key-word list's "P" column 10 is K_hn_P110. The
// variants take the word list's headings.
//
// Each VX_HN_... list gives the members once; it defines the enumeration and
// the table of member names below.
#define VX_HN_MEMBER(name) name,
// Both expanders end with a comma, so one member list expands either to enumerators or to the
// elements of an initializer list. #name turns each member into a string literal of its own
// spelling, so the name tables cannot drift from the enumerations.
#define VX_HN_NAME(name) #name,

// Nine members with "Set" last, at index 8. The kind digit is 0 because the word list is list_type
// 0.
#define VX_HN_WORD_LIST(X) X(W_hn_N00) X(W_hn_Word01) X(W_hn_Freq02) X(W_hn_pc03) X(W_hn_Texts04) \
    X(W_hn_pc05) X(W_hn_Dispersion06) X(W_hn_Lemmas07) X(W_hn_Set08)
// The enumerators have no initializers and start at 0, so each value is the column's index in
// VXBH_WORD_LIST and can index the table directly.
enum THeaderNumWord_list : uint8_t { VX_HN_WORD_LIST(VX_HN_MEMBER) };
// When the column index has two digits it runs into the kind digit. K_hn_P110 is kind 1 column 10,
// and K_hn_Set112 is kind 1 column 12, not kind 11 column 2.
#define VX_HN_KEY_WORD_LIST(X) X(K_hn_N10) X(K_hn_Keyword11) X(K_hn_Freq12) X(K_hn_pc13) X(K_hn_Texts14) \
    X(K_hn_RCFreq15) X(K_hn_RCpc16) X(K_hn_BIC17) X(K_hn_LogL18) X(K_hn_LogR19) X(K_hn_P110) \
    X(K_hn_Lemmas111) X(K_hn_Set112)
enum THeaderNumKey_word_list : uint8_t { VX_HN_KEY_WORD_LIST(VX_HN_MEMBER) };
#define VX_HN_KEYWORDS_DATABASE(X) X(KD_hn_N20) X(KD_hn_KW21) X(KD_hn_Texts22) X(KD_hn_pc23) \
    X(KD_hn_OverallFreq24) X(KD_hn_NoAss25) X(KD_hn_Associates26) X(KD_hn_Set27)
enum THeaderNumKeywords_Database : uint8_t { VX_HN_KEYWORDS_DATABASE(VX_HN_MEMBER) };
#define VX_HN_DETAILED_CONSISTENCY_RELATIONS_LIST(X) X(DCRL_hn_N30) X(DCRL_hn_File131) X(DCRL_hn_Count32) \
    X(DCRL_hn_File233) X(DCRL_hn_Count34) X(DCRL_hn_Joint35) X(DCRL_hn_Relation36) X(DCRL_hn_Set37)
enum THeaderNumDetailed_Consistency_Relations_List : uint8_t {
    VX_HN_DETAILED_CONSISTENCY_RELATIONS_LIST(VX_HN_MEMBER)
};
#define VX_HN_DETAILED_CONSISTENCY_LIST(X) X(DCL_hn_N40) X(DCL_hn_Word41) X(DCL_hn_Total42) \
    X(DCL_hn_Texts43) X(DCL_hn_NoofLemmas44) X(DCL_hn_Set45)
enum THeaderNumDetailed_Consistency_List : uint8_t { VX_HN_DETAILED_CONSISTENCY_LIST(VX_HN_MEMBER) };
// "Set" is at index 10 here, between LogR and the Texts and total columns, not last.
#define VX_HN_COLLOCATE_LIST(X) X(CL_hn_N50) X(CL_hn_Word51) X(CL_hn_With52) X(CL_hn_Dice53) X(CL_hn_MI54) \
    X(CL_hn_MI355) X(CL_hn_Z56) X(CL_hn_LogL57) X(CL_hn_T58) X(CL_hn_LogR59) X(CL_hn_Set510) \
    X(CL_hn_Texts511) X(CL_hn_Total512) X(CL_hn_TotalLeft513) X(CL_hn_TotalRight514)
enum THeaderNumCollocate_List : uint8_t { VX_HN_COLLOCATE_LIST(VX_HN_MEMBER) };
// The first of the word-list variants. It has the word list's headings but its own prefix and kind
// digit 6, so its members do not collide with W_hn_.
#define VX_HN_PROMIN_AS_TALLIER(X) X(KWWL_hn_N60) X(KWWL_hn_Word61) X(KWWL_hn_Freq62) X(KWWL_hn_pc63) \
    X(KWWL_hn_Texts64) X(KWWL_hn_pc65) X(KWWL_hn_Dispersion66) X(KWWL_hn_Lemmas67) X(KWWL_hn_Set68)
enum THeaderNumPromin_as_Tallier : uint8_t { VX_HN_PROMIN_AS_TALLIER(VX_HN_MEMBER) };
#define VX_HN_KWDBASE_AS_TALLIER(X) X(KWDBWL_hn_N70) X(KWDBWL_hn_Word71) X(KWDBWL_hn_Freq72) \
    X(KWDBWL_hn_pc73) X(KWDBWL_hn_Texts74) X(KWDBWL_hn_pc75) X(KWDBWL_hn_Dispersion76) X(KWDBWL_hn_Lemmas77) \
    X(KWDBWL_hn_Set78)
enum THeaderNumKWDBase_as_Tallier : uint8_t { VX_HN_KWDBASE_AS_TALLIER(VX_HN_MEMBER) };
#define VX_HN_ASSOCIATES_AS_TALLIER(X) X(AWL_hn_N80) X(AWL_hn_Word81) X(AWL_hn_Freq82) X(AWL_hn_pc83) \
    X(AWL_hn_Texts84) X(AWL_hn_pc85) X(AWL_hn_Dispersion86) X(AWL_hn_Lemmas87) X(AWL_hn_Set88)
enum THeaderNumAssociates_as_Tallier : uint8_t { VX_HN_ASSOCIATES_AS_TALLIER(VX_HN_MEMBER) };
#define VX_HN_CLUMPS_AS_TALLIER(X) X(CWL_hn_N90) X(CWL_hn_Word91) X(CWL_hn_Freq92) X(CWL_hn_pc93) \
    X(CWL_hn_Texts94) X(CWL_hn_pc95) X(CWL_hn_Dispersion96) X(CWL_hn_Lemmas97) X(CWL_hn_Set98)
enum THeaderNumClumps_as_Tallier : uint8_t { VX_HN_CLUMPS_AS_TALLIER(VX_HN_MEMBER) };
// Here "Set" is at index 2, so C_hn_Set102 has the value 2.
#define VX_HN_CONCORDANCE_LIST(X) X(C_hn_N100) X(C_hn_Concordance101) X(C_hn_Set102) X(C_hn_Tag103) \
    X(C_hn_WordNo104) X(C_hn_SentNo105) X(C_hn_SentPos106) X(C_hn_ParaNo107) X(C_hn_ParaPos108) \
    X(C_hn_HeadNo109) X(C_hn_HeadPos1010) X(C_hn_SectNo1011) X(C_hn_SectPos1012) X(C_hn_File1013) \
    X(C_hn_Date1014) X(C_hn_pc1015)
enum THeaderNumConcordance_list : uint8_t { VX_HN_CONCORDANCE_LIST(VX_HN_MEMBER) };
#define VX_HN_PROMIN_PLOT_LIST(X) X(KWP_hn_N110) X(KWP_hn_Keyword111) X(KWP_hn_Dispersion112) \
    X(KWP_hn_Keyness113) X(KWP_hn_Linktokens114) X(KWP_hn_Hits115) X(KWP_hn_Plot116)
enum THeaderNumPromin_Plot_list : uint8_t { VX_HN_PROMIN_PLOT_LIST(VX_HN_MEMBER) };
#define VX_HN_CONCORDANCE_PLOT_LIST(X) X(CP_hn_N120) X(CP_hn_File121) X(CP_hn_Words122) X(CP_hn_Hits123) \
    X(CP_hn_per1000124) X(CP_hn_Dispersion125) X(CP_hn_Plot126)
enum THeaderNumConcordance_Plot_list : uint8_t { VX_HN_CONCORDANCE_PLOT_LIST(VX_HN_MEMBER) };
#define VX_HN_CONCORDANCE_CLUSTER_LIST(X) X(CCL_hn_N130) X(CCL_hn_Cluster131) X(CCL_hn_Freq132) \
    X(CCL_hn_Set133) X(CCL_hn_Length134) X(CCL_hn_Related135)
enum THeaderNumConcordance_Cluster_List : uint8_t { VX_HN_CONCORDANCE_CLUSTER_LIST(VX_HN_MEMBER) };
// The twelve members give the centre and five positions on either side. No member is named Set, so
// this kind has no "Set" column.
#define VX_HN_CONCORDANCE_PATTERN_LIST(X) X(CPL_hn_N140) X(CPL_hn_L5141) X(CPL_hn_L4142) X(CPL_hn_L3143) \
    X(CPL_hn_L2144) X(CPL_hn_L1145) X(CPL_hn_Centre146) X(CPL_hn_R1147) X(CPL_hn_R2148) X(CPL_hn_R3149) \
    X(CPL_hn_R41410) X(CPL_hn_R51411)
enum THeaderNumConcordance_Pattern_List : uint8_t { VX_HN_CONCORDANCE_PATTERN_LIST(VX_HN_MEMBER) };
// The AL_ prefix is also used by the aligner list. Only the kind digits, 15 here and 21 there,
// keep the two sets of enumerators from clashing in namespace vx.
#define VX_HN_ASSOCIATE_LIST(X) X(AL_hn_N150) X(AL_hn_Associate151) X(AL_hn_Strength152) X(AL_hn_Texts153) \
    X(AL_hn_pc154) X(AL_hn_Set155)
enum THeaderNumAssociate_List : uint8_t { VX_HN_ASSOCIATE_LIST(VX_HN_MEMBER) };
// Kind 17. No enumeration uses kind 16.
#define VX_HN_FILENAME_LIST(X) X(FL_hn_N170) X(FL_hn_filename171)
enum THeaderNumFilename_List : uint8_t { VX_HN_FILENAME_LIST(VX_HN_MEMBER) };
#define VX_HN_LINK_LIST(X) X(LL_hn_N180) X(LL_hn_Keyword181) X(LL_hn_Linktypes182) X(LL_hn_Hits183) \
    X(LL_hn_LinkedKWs184)
enum THeaderNumLink_List : uint8_t { VX_HN_LINK_LIST(VX_HN_MEMBER) };
// meaninwords and stddev each appear four times, for sentences, paragraphs, headings and sections.
// Only the trailing kind-and-column digits keep those members distinct, for example
// SL_hn_meaninwords1914 and SL_hn_meaninwords1917.
#define VX_HN_STATISTICS_LIST(X) X(SL_hn_N190) X(SL_hn_textfile191) X(SL_hn_filesize192) \
    X(SL_hn_tokensrunningwordsintext193) X(SL_hn_tokensusedforwordlist194) X(SL_hn_sumofentries195) \
    X(SL_hn_typesdistinctwords196) X(SL_hn_typetokenratioTTR197) X(SL_hn_standardisedTTR198) \
    X(SL_hn_STTRstddev199) X(SL_hn_STTRbasis1910) X(SL_hn_meanwordlengthincharacters1911) \
    X(SL_hn_wordlengthstddev1912) X(SL_hn_sentences1913) X(SL_hn_meaninwords1914) X(SL_hn_stddev1915) \
    X(SL_hn_paragraphs1916) X(SL_hn_meaninwords1917) X(SL_hn_stddev1918) X(SL_hn_headings1919) \
    X(SL_hn_meaninwords1920) X(SL_hn_stddev1921) X(SL_hn_sections1922) X(SL_hn_meaninwords1923) \
    X(SL_hn_stddev1924) X(SL_hn_numbersremoved1925) X(SL_hn_stoplisttokensremoved1926) \
    X(SL_hn_stoplisttypesremoved1927) X(SL_hn_1letterwords1928) X(SL_hn_2letterwords1929) \
    X(SL_hn_3letterwords1930) X(SL_hn_4letterwords1931) X(SL_hn_5letterwords1932) X(SL_hn_6letterwords1933) \
    X(SL_hn_7letterwords1934) X(SL_hn_8letterwords1935) X(SL_hn_9letterwords1936) X(SL_hn_10letterwords1937) \
    X(SL_hn_11letterwords1938) X(SL_hn_12letterwords1939) X(SL_hn_13letterwords1940) \
    X(SL_hn_14letterwords1941) X(SL_hn_15letterwords1942) X(SL_hn_16letterwords1943) \
    X(SL_hn_17letterwords1944) X(SL_hn_18letterwords1945) X(SL_hn_19letterwords1946) \
    X(SL_hn_20letterwords1947) X(SL_hn_21letterwords1948) X(SL_hn_22letterwords1949) \
    X(SL_hn_23letterwords1950) X(SL_hn_24letterwords1951) X(SL_hn_25letterwords1952) \
    X(SL_hn_26letterwords1953) X(SL_hn_27letterwords1954) X(SL_hn_28letterwords1955) \
    X(SL_hn_29letterwords1956) X(SL_hn_30letterwords1957) X(SL_hn_31letterwords1958) \
    X(SL_hn_32letterwords1959) X(SL_hn_33letterwords1960) X(SL_hn_34letterwords1961) \
    X(SL_hn_35letterwords1962) X(SL_hn_36letterwords1963) X(SL_hn_37letterwords1964) \
    X(SL_hn_38letterwords1965) X(SL_hn_39letterwords1966) X(SL_hn_40letterwords1967) \
    X(SL_hn_41letterwords1968) X(SL_hn_42letterwords1969) X(SL_hn_43letterwords1970) \
    X(SL_hn_44letterwords1971) X(SL_hn_45letterwords1972) X(SL_hn_46letterwords1973) \
    X(SL_hn_47letterwords1974) X(SL_hn_48letterwords1975) X(SL_hn_49letterwords1976) \
    X(SL_hn_50letterwords1977)
enum THeaderNumStatistics_List : uint8_t { VX_HN_STATISTICS_LIST(VX_HN_MEMBER) };
// TL_ is shared with the text list. The kind digits 20 and 22 separate them.
#define VX_HN_TIMELINE_LIST(X) X(TL_hn_N200) X(TL_hn_File201) X(TL_hn_Words202) X(TL_hn_Hits203) \
    X(TL_hn_per1000204) X(TL_hn_Spread205) X(TL_hn_Timeline206)
enum THeaderNumTimeline_List : uint8_t { VX_HN_TIMELINE_LIST(VX_HN_MEMBER) };
#define VX_HN_ALIGNER_LIST(X) X(AL_hn_N210) X(AL_hn_sentences211) X(AL_hn_paragraphs212)
enum THeaderNumAligner_List : uint8_t { VX_HN_ALIGNER_LIST(VX_HN_MEMBER) };
// Kind 22, which HeaderNumEnumerations pairs with lt_aligner_plaintext_list.
#define VX_HN_TEXT_LIST(X) X(TL_hn_N220) X(TL_hn_Text221)
enum THeaderNumText_List : uint8_t { VX_HN_TEXT_LIST(VX_HN_MEMBER) };
// Kind 23 shows the word list's nine headings, so only its prefix and kind digits differ from
// W_hn_.
#define VX_HN_WORDLIST_INDEX_LIST(X) X(WIL_hn_N230) X(WIL_hn_Word231) X(WIL_hn_Freq232) X(WIL_hn_pc233) \
    X(WIL_hn_Texts234) X(WIL_hn_pc235) X(WIL_hn_Dispersion236) X(WIL_hn_Lemmas237) X(WIL_hn_Set238)
enum THeaderNumWordlist_Index_List : uint8_t { VX_HN_WORDLIST_INDEX_LIST(VX_HN_MEMBER) };
#define VX_HN_PROMIN_CLUSTER_LIST(X) X(KWC_hn_N240) X(KWC_hn_KWCluster241) X(KWC_hn_Freq242)
enum THeaderNumPromin_Cluster_list : uint8_t { VX_HN_PROMIN_CLUSTER_LIST(VX_HN_MEMBER) };
// Kind 28. Word1281 is the heading "Word1" followed by 28 and column 1, and MI32810 is "MI3"
// followed by 28 and column 10.
#define VX_HN_MUTUAL_INFORMATION_LIST(X) X(MIL_hn_N280) X(MIL_hn_Word1281) X(MIL_hn_Freq282) \
    X(MIL_hn_Word2283) X(MIL_hn_Freq284) X(MIL_hn_Texts285) X(MIL_hn_Gap286) X(MIL_hn_Joint287) \
    X(MIL_hn_MI288) X(MIL_hn_Z289) X(MIL_hn_MI32810) X(MIL_hn_LogL2811) X(MIL_hn_Tscore2812) \
    X(MIL_hn_Dice2813) X(MIL_hn_LogRatio2814) X(MIL_hn_Set2815)
enum THeaderNumMutual_Information_List : uint8_t { VX_HN_MUTUAL_INFORMATION_LIST(VX_HN_MEMBER) };
// CL_ is shared with the collocate list. Kind 33 here and kind 5 there keep the names distinct.
#define VX_HN_CHARGRAM_LIST(X) X(CL_hn_N330) X(CL_hn_Chargram331) X(CL_hn_Position332) X(CL_hn_Freq333) \
    X(CL_hn_Length334) X(CL_hn_Texts335) X(CL_hn_pc336) X(CL_hn_Contexts337) X(CL_hn_Set338)
enum THeaderNumChargram_List : uint8_t { VX_HN_CHARGRAM_LIST(VX_HN_MEMBER) };

// The members of one enumeration by name, in order, with the list kind whose
// columns they name.
struct THeaderNumEnumerationInfo {
  // The enumeration's spelling, written out by hand in HeaderNumEnumerations rather than produced
  // from the type, so renaming an enumeration needs a matching edit there.
  std::string_view type_name;
  // Used to find the matching table through StandardColumnsOf and the matching count in
  // OfficialStandardNOfHeaders.
  list_type kind;
  // Points into an array in headings_detail with static storage, so the span stays valid for the
  // whole run.
  std::span<const std::string_view> members;
};

namespace headings_detail {
// inline constexpr gives one array shared by every translation unit that includes this header.
// Because VX_HN_NAME keeps the enumeration's order, kTHeaderNumWord_list[W_hn_Freq02] is
// "W_hn_Freq02".
inline constexpr std::string_view kTHeaderNumWord_list[] = {VX_HN_WORD_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumKey_word_list[] = {VX_HN_KEY_WORD_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumKeywords_Database[] = {VX_HN_KEYWORDS_DATABASE(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumDetailed_Consistency_Relations_List[] =
    {VX_HN_DETAILED_CONSISTENCY_RELATIONS_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumDetailed_Consistency_List[] =
    {VX_HN_DETAILED_CONSISTENCY_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumCollocate_List[] = {VX_HN_COLLOCATE_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumPromin_as_Tallier[] = {VX_HN_PROMIN_AS_TALLIER(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumKWDBase_as_Tallier[] = {VX_HN_KWDBASE_AS_TALLIER(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumAssociates_as_Tallier[] =
    {VX_HN_ASSOCIATES_AS_TALLIER(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumClumps_as_Tallier[] = {VX_HN_CLUMPS_AS_TALLIER(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumConcordance_list[] = {VX_HN_CONCORDANCE_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumPromin_Plot_list[] = {VX_HN_PROMIN_PLOT_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumConcordance_Plot_list[] =
    {VX_HN_CONCORDANCE_PLOT_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumConcordance_Cluster_List[] =
    {VX_HN_CONCORDANCE_CLUSTER_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumConcordance_Pattern_List[] =
    {VX_HN_CONCORDANCE_PATTERN_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumAssociate_List[] = {VX_HN_ASSOCIATE_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumFilename_List[] = {VX_HN_FILENAME_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumLink_List[] = {VX_HN_LINK_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumStatistics_List[] = {VX_HN_STATISTICS_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumTimeline_List[] = {VX_HN_TIMELINE_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumAligner_List[] = {VX_HN_ALIGNER_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumText_List[] = {VX_HN_TEXT_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumWordlist_Index_List[] = {VX_HN_WORDLIST_INDEX_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumPromin_Cluster_list[] = {VX_HN_PROMIN_CLUSTER_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumMutual_Information_List[] =
    {VX_HN_MUTUAL_INFORMATION_LIST(VX_HN_NAME)};
inline constexpr std::string_view kTHeaderNumChargram_List[] = {VX_HN_CHARGRAM_LIST(VX_HN_NAME)};
}  // namespace headings_detail

// There are 26 entries, one for each enumeration, and they ascend by list_type. Kinds 16, 25 to 27
// and 29 to 32 have no entry, and the kinds 6 to 9 and 23 name the word list's columns under their
// own prefixes.
inline constexpr THeaderNumEnumerationInfo HeaderNumEnumerations[] = {
    {"THeaderNumWord_list", lt_word_list, headings_detail::kTHeaderNumWord_list},
    {"THeaderNumKey_word_list", lt_keyword_list, headings_detail::kTHeaderNumKey_word_list},
    {"THeaderNumKeywords_Database", lt_KW_database_list, headings_detail::kTHeaderNumKeywords_Database},
    {"THeaderNumDetailed_Consistency_Relations_List",
     lt_detailed_consistency_relations_list, headings_detail::kTHeaderNumDetailed_Consistency_Relations_List},
    {"THeaderNumDetailed_Consistency_List",
     lt_detailed_consistency_list, headings_detail::kTHeaderNumDetailed_Consistency_List},
    {"THeaderNumCollocate_List", lt_collocate_list, headings_detail::kTHeaderNumCollocate_List},
    {"THeaderNumPromin_as_Tallier", lt_KWs_as_word_list, headings_detail::kTHeaderNumPromin_as_Tallier},
    {"THeaderNumKWDBase_as_Tallier", lt_KWDB_as_word_list, headings_detail::kTHeaderNumKWDBase_as_Tallier},
    {"THeaderNumAssociates_as_Tallier",
     lt_associates_as_word_list, headings_detail::kTHeaderNumAssociates_as_Tallier},
    {"THeaderNumClumps_as_Tallier", lt_clumps_as_word_list, headings_detail::kTHeaderNumClumps_as_Tallier},
    {"THeaderNumConcordance_list", lt_concordance_list, headings_detail::kTHeaderNumConcordance_list},
    {"THeaderNumPromin_Plot_list", lt_KW_plot_list, headings_detail::kTHeaderNumPromin_Plot_list},
    {"THeaderNumConcordance_Plot_list",
     lt_concordance_plot_list, headings_detail::kTHeaderNumConcordance_Plot_list},
    {"THeaderNumConcordance_Cluster_List",
     lt_concordance_cluster_list, headings_detail::kTHeaderNumConcordance_Cluster_List},
    {"THeaderNumConcordance_Pattern_List",
     lt_concordance_pattern_list, headings_detail::kTHeaderNumConcordance_Pattern_List},
    {"THeaderNumAssociate_List", lt_associate_list, headings_detail::kTHeaderNumAssociate_List},
    {"THeaderNumFilename_List", lt_filename_list, headings_detail::kTHeaderNumFilename_List},
    {"THeaderNumLink_List", lt_link_list, headings_detail::kTHeaderNumLink_List},
    {"THeaderNumStatistics_List", lt_statistics_list, headings_detail::kTHeaderNumStatistics_List},
    {"THeaderNumTimeline_List", lt_timeline_list, headings_detail::kTHeaderNumTimeline_List},
    {"THeaderNumAligner_List", lt_aligner_list, headings_detail::kTHeaderNumAligner_List},
    {"THeaderNumText_List", lt_aligner_plaintext_list, headings_detail::kTHeaderNumText_List},
    {"THeaderNumWordlist_Index_List",
     lt_wordlist_index_list, headings_detail::kTHeaderNumWordlist_Index_List},
    {"THeaderNumPromin_Cluster_list", lt_kw_cluster_list, headings_detail::kTHeaderNumPromin_Cluster_list},
    {"THeaderNumMutual_Information_List",
     lt_relationship_list, headings_detail::kTHeaderNumMutual_Information_List},
    {"THeaderNumChargram_List", lt_chargram_list, headings_detail::kTHeaderNumChargram_List},
};

}  // namespace vx
