/*
 * Tests the heading texts looked up by number, then the agreement of every column table with the
 * counts, numbering, "Set" positions and help topics. It also checks that fields the tables leave
 * unset stay zero, pins the columns whose shape is unusual, and checks the naming rule of the
 * column enumerations against the actual headings. The last tests cover THeaderInfoList, which
 * pairs heading texts with a copied record of column facts held in an owned holder object.
 */
#include "runtime2/Base_headingsu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/UString.h"
#include "runtime2/Base_heading_consts.h"
#include "runtime2/Headings_info_unit.h"

namespace vx {
namespace {

// Checked at compile time: each enumerator's value is its column index even where the name's
// digits run together, as in K_hn_P110 (10) and SL_hn_50letterwords1977 (77).
static_assert(W_hn_Set08 == 8 && K_hn_P110 == 10 && K_hn_Set112 == 12 && SL_hn_50letterwords1977 == 77);
static_assert(C_hn_Set102 == 2 && CL_hn_Set510 == 10 && MIL_hn_Set2815 == 15 && CL_hn_Set338 == 8);

// The numbers in these cases follow (list_type + 1) × 100 + column. For example, 102 is word list
// column 2, 1101 is concordance column 1, 2028 is statistics column 28 and 3408 is chargram column
// 8, its "Set" column. A hint adds kHintNumberOffset to the same number.
TEST(WideHStringFromN, HeadingsAndHintsByNumber) {
  const struct {
    int32_t n;
    const char16_t* want;
  } cases[] = {
      {102, u"Freq."},
      {102 + kHintNumberOffset, u"frequency"},
      {100, u"N"},
      {100 + kHintNumberOffset, u""},  // a column without a hint
      {212, u"Set"},
      {1101, u"Concordance"},
      {1101 + kHintNumberOffset, u"click to sort"},
      {2028, u"1-letter words"},
      {2077, u"50-letter words"},
      {2078, u""},  // one past the statistics list's last column
      {2106 + kHintNumberOffset, u"text times & dates"},
      {3408 + kHintNumberOffset, u"user-defined class"},
      {700, u""},   // the word lists made from other lists have no texts
      {1000, u""},
      {2400, u""},
      {1700, u""},  // no table for the clump list
      {99, u""},
      {0, u""},
      {-102, u""},
      {kHintNumberOffset, u""},
      {kHintNumberOffset - 1, u""},
      {2 * kHintNumberOffset + 102, u""},  // bit 16 set too: no such hint
      {INT32_MAX, u""},
      {INT32_MIN, u""},
  };
  // Streaming c.n names the failing number in the message.
  for (const auto& c : cases) EXPECT_EQ(WideHStringFromN(c.n), c.want) << c.n;
}

TEST(WideHStringFromN, HoldsExactlyTheTextsOfTheTables) {
  int texts = 0;
  int hints = 0;
  // The range starts below zero and runs past the hint band, so texts stored at unexpected numbers
  // would also be counted.
  for (int32_t n = -10; n < 3 * kHintNumberOffset; ++n) {
    if (WideHStringFromN(n).empty()) continue;
    ++texts;
    hints += n >= kHintNumberOffset;
  }
  // 368 texts means 238 headings, one per column, plus 130 hints. 238 is the sum of the 21 table
  // sizes, from 9 + 13 + 8 up to the 78 statistics columns and the 9 chargram columns.
  EXPECT_EQ(texts, 368);
  EXPECT_EQ(hints, 368 - 238);  // every one of the 238 columns has a heading
}

// The tables agree with the counts, the numbering, the "Set" columns and
// the help topics, for every list kind.
TEST(StandardColumns, EveryKindAgreesWithItsCountsAndNumbers) {
  for (int t = 0; t < kListTypeCount; ++t) {
    SCOPED_TRACE(t);
    const auto kind = static_cast<list_type>(t);
    const std::span<const grid_head_type32> columns = StandardColumnsOf(kind);
    // A kind without a table still reports one standard column and no "Set" column.
    if (columns.empty()) {
      EXPECT_EQ(OfficialStandardNOfHeaders[t], 1);
      EXPECT_EQ(PredefinedSetColumnNumber[t], -1);
      continue;
    }
    // ASSERT returns from the whole test body on a mismatch, not just from this kind's iteration.
    ASSERT_EQ(static_cast<int32_t>(columns.size()), OfficialStandardNOfHeaders[t]);
    // The word lists made from other lists show the word list's columns.
    const list_type owner = IsLikeTallier(kind) ? lt_word_list : kind;
    for (size_t c = 0; c < columns.size(); ++c) {
      SCOPED_TRACE(c);
      const grid_head_type32& g = columns[c];
      const std::u16string heading = WideHStringFromN(g.localization_number);
      EXPECT_EQ(g.localization_number, HeadingNumber(owner, static_cast<int32_t>(c)));
      EXPECT_EQ(g.original_column, static_cast<int16_t>(c));
      EXPECT_FALSE(heading.empty());
      EXPECT_TRUE(g.heading.empty() && g.hint.empty());
      EXPECT_TRUE(g.heading_visible);
      // percent_data is allowed only on a numerical column.
      EXPECT_TRUE(g.numerical || !g.percent_data);
      EXPECT_GT(g.pixel_width96, 0);
      // Only some "N" columns lack a help topic.
      EXPECT_TRUE(g.HelpContext > 0 || heading == u"N");
      // PredefinedSetColumnNumber is -1 for a kind without a "Set" column, and -1 never equals an
      // index here.
      const bool isSet = static_cast<int32_t>(c) == PredefinedSetColumnNumber[t];
      EXPECT_EQ(heading == u"Set", isSet);
      if (isSet) {
        EXPECT_EQ(g.HelpContext, 1950);
        EXPECT_EQ(g.editable, tanto_faz);
        EXPECT_FALSE(g.numerical);
      }
    }
  }
}

// Everything the tables do not set stays zero in the stored form.
TEST(StandardColumns, FieldsTheTablesDoNotSetAreZero) {
  for (int t = 0; t < kListTypeCount; ++t) {
    // Each record is copied by value, so the blanking below leaves the constant tables untouched.
    for (grid_head_type32 g : StandardColumnsOf(static_cast<list_type>(t))) {
      g.localization_number = g.original_column = g.decimals = g.pixel_width96 = 0;
      g.HelpContext = 0;
      g.minimum = 0;
      g.numerical = g.percent_data = g.allow_case_change = g.wordwrap = g.heading_visible = false;
      // These enumerators must be the ones stored as zero bytes, otherwise the byte check below
      // fails on fields the tables do set.
      g.editable = nao_pode;
      g.alignment = centre_aligned;
      g.output_case = upper_case_output;
      // The assertion stops at the first non-zero byte, which marks a field the tables were not
      // expected to set.
      for (uint8_t b : StoredBytes(g)) ASSERT_EQ(b, 0) << t;
    }
  }
}

// The columns that depart from the usual shapes.
TEST(StandardColumns, UnusualColumns) {
  const struct {
    // Held by reference, so the checks read the exported records themselves.
    const grid_head_type32& g;
    TVXAlignment alignment;
    TOutput_results_case output;
    bool wordwrap;
    uint8_t decimals;
    float minimum;
    int16_t width;
  } cases[] = {
      {VXBH_KEY_WORD_LIST[10], right_aligned, as_it_comes_output, false, 10, -10000000.0f, 144},
      {VXBH_WORD_LIST[7], right_aligned, lower_case_output, false, 0, 0, 48},
      {VXBH_WORD_LIST[3], right_aligned, as_it_comes_output, false, 2, 0.01f, 48},
      {VXBH_CONCORDANCE_LIST[1], conc_aligned, as_it_comes_output, false, 0, 0, 480},
      {VXBH_CONCORDANCE_PLOT_LIST[1], right_aligned, as_it_comes_output, true, 0, 0, 96},
      {VXBH_CONCORDANCE_PLOT_LIST[6], plotting_aligned, upper_case_output, false, 0, 0, 480},
      {VXBH_TIMELINE_LIST[6], plotting_aligned, upper_case_output, false, 0, 0, 480},
      {VXBH_TEXT_LIST[1], default_aligned, as_it_comes_output, false, 0, 0, 336},
      {VXBH_KEYWORDS_DATABASE[7], right_aligned, as_it_comes_output, false, 0, 0, 48},
      {VXBH_MUTUAL_INFORMATION_LIST[6], right_aligned, as_it_comes_output, false, 0, 0, 36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.g.localization_number);
    EXPECT_EQ(c.g.alignment, c.alignment);
    EXPECT_EQ(c.g.output_case, c.output);
    EXPECT_EQ(c.g.wordwrap, c.wordwrap);
    EXPECT_EQ(c.g.decimals, c.decimals);
    EXPECT_EQ(c.g.minimum, c.minimum);
    EXPECT_EQ(c.g.pixel_width96, c.width);
  }
  // A percentage shown without decimals, and a column editable by the user.
  EXPECT_TRUE(VXBH_CONCORDANCE_LIST[15].percent_data);
  EXPECT_EQ(VXBH_CONCORDANCE_LIST[15].decimals, 0);
  // Statistics column 3 is editable, while its neighbour at column 4 is not.
  EXPECT_EQ(VXBH_STATISTICS_LIST[3].editable, tanto_faz);
  EXPECT_EQ(VXBH_STATISTICS_LIST[4].editable, nao_pode);
  EXPECT_EQ(VXBH_KEYWORDS_PLOT_LIST[2].HelpContext, 4600);
}

// A member's name: the heading's ASCII letters and digits, "%" as "pc" and
// "#" as "No".
std::string ShortName(const std::u16string& heading) {
  // Every other character, such as spaces, dots, hyphens and non-ASCII letters, is dropped.
  // "Freq." becomes "Freq" and "1-letter words" becomes "1letterwords".
  std::string out;
  for (char16_t ch : heading) {
    if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')) {
      out += static_cast<char>(ch);
    } else if (ch == u'%') {
      out += "pc";
    } else if (ch == u'#') {
      out += "No";
    }
  }
  return out;
}

TEST(ColumnEnumerations, NameEveryColumnInOrderByOneRule) {
  ASSERT_EQ(std::size(HeaderNumEnumerations), 26u);
  for (const THeaderNumEnumerationInfo& e : HeaderNumEnumerations) {
    SCOPED_TRACE(std::string(e.type_name));
    const std::span<const grid_head_type32> columns = StandardColumnsOf(e.kind);
    // For the variant kinds, StandardColumnsOf returns the word list's table, so their names are
    // built from the word list's headings.
    ASSERT_EQ(static_cast<int32_t>(e.members.size()), OfficialStandardNOfHeaders[e.kind]);
    const std::string_view first = e.members[0];
    // The prefix runs up to and including "_hn_" (four characters), taken from the first member,
    // so every member must share it.
    const std::string prefix(first.substr(0, first.find("_hn_") + 4));
    for (size_t c = 0; c < e.members.size(); ++c) {
      // list_type is unscoped, so std::to_string(e.kind) prints its integer value. This gives "0"
      // then "2" for W_hn_Freq02.
      const std::string want =
          prefix + ShortName(WideHStringFromN(columns[c].localization_number)) + std::to_string(e.kind) +
          std::to_string(c);
      EXPECT_EQ(e.members[c], want);
    }
  }
  EXPECT_EQ(HeaderNumEnumerations[0].members[2], "W_hn_Freq02");
  EXPECT_EQ(HeaderNumEnumerations[1].members[10], "K_hn_P110");
}

// ---- heading texts with column facts ----

TEST(THeaderInfoList, AddsCopiesAndAnswersZeroOutsideTheList) {
  THeaderInfoList list;
  // The fields are given by position: is_numerical, then original_Col_num.
  THeaderInfoRec rec{true, 7};
  EXPECT_EQ(list.AddOne(u"Freq.", rec), 0);
  // Changing rec after AddOne shows that the list kept its own copy, because entry 0 still reports
  // 7 below.
  rec.original_Col_num = 9;  // the list keeps its own copy
  EXPECT_EQ(list.AddOne(u"Word", {false, 1}), 1);
  EXPECT_EQ(list[0], u"Freq.");
  EXPECT_TRUE(list.GetAHeaderInfo(0).is_numerical);
  EXPECT_EQ(list.GetAHeaderInfo(0).original_Col_num, 7);
  EXPECT_EQ(list.GetAHeaderInfo(1).original_Col_num, 1);
  // Any index outside the list, negative or far too large, yields a record of false and 0 rather
  // than failing.
  for (int bad : {-1, 2, INT32_MAX}) {
    EXPECT_FALSE(list.GetAHeaderInfo(bad).is_numerical) << bad;
    EXPECT_EQ(list.GetAHeaderInfo(bad).original_Col_num, 0) << bad;
  }
}

TEST(THeaderInfoList, ClearingFreesEveryHolder) {
  // Static because a local class cannot refer to the enclosing function's automatic variables.
  static int freed = 0;
  struct CountedHolder : THeaderInfoHolder {
    using THeaderInfoHolder::THeaderInfoHolder;
    ~CountedHolder() override { ++freed; }
  };
  THeaderInfoList list;
  for (int i = 0; i < 3; ++i) {
    list.AddOne(u"h" + IntToStr(i), {});
    // The holder that AddOne stored is deleted before a counting one is put in its place. Deleting
    // through the base pointer relies on the virtual destructor that CountedHolder overrides.
    delete static_cast<THeaderInfoHolder*>(list.Objects(i));
    list.SetObjects(i, new CountedHolder(THeaderInfoRec{true, i}));
  }
  EXPECT_EQ(list.GetAHeaderInfo(2).original_Col_num, 2);
  // Reset so that only Clear's deletions are counted. The plain holders deleted above never
  // touched the counter, and a repeated run starts from zero.
  freed = 0;
  list.Clear();
  // Clear deleted each of the three holders it owned and left the list empty.
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace vx
