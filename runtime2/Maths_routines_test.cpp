#include "runtime2/Maths_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/MathError.h"
#include "runtime1/lists/Myfilestreamu.h"

namespace vx {
namespace {

// ---- reference tables written by tools/make_stats_reference.py

struct Table {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

std::vector<std::string> SplitOn(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, separator)) fields.push_back(field);
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

Table LoadTable(const std::string& name) {
  Table table;
  std::ifstream in(std::string(VX_TESTDATA_DIR) + "/stats/" + name);
  EXPECT_TRUE(in) << name;
  std::string line;
  std::getline(in, line);
  table.header = SplitOn(line, ',');
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = SplitOn(line, ',');
    EXPECT_EQ(fields.size(), table.header.size()) << line;
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < fields.size() && i < table.header.size(); ++i) {
      row[table.header[i]] = fields[i];
    }
    table.rows.push_back(std::move(row));
  }
  EXPECT_FALSE(table.rows.empty()) << name;
  return table;
}

int32_t Int(const std::map<std::string, std::string>& row, const std::string& key) {
  return static_cast<int32_t>(std::stol(row.at(key)));
}

double Real(const std::map<std::string, std::string>& row, const std::string& key) {
  return std::stod(row.at(key));
}

// The results the routines declare single are fixed to the last bit by their
// formulas, single-precision stores included; those the table writes with a
// leading "~" depend on the rounding of a double evaluation (cancelling
// entropy sums, say), and doubles are never fixed to the last bit.
enum class Result { kSingle, kDouble };

// Checks one computed value against the table: "fail" means the routine must
// raise a math error; a single is compared exactly; a "~" value or a double
// must agree to relative 1e-6 plus `floor`, for results that are rounding
// residue around 0.
void ExpectMatches(const std::string& expected, const std::function<double()>& compute,
                   const std::string& context, double floor = 0, Result result = Result::kSingle) {
  if (expected == "fail") {
    EXPECT_THROW(compute(), EMathError) << context;
    return;
  }
  const bool near = expected[0] == '~' || result == Result::kDouble;
  const double want = std::stod(expected.substr(expected[0] == '~' ? 1 : 0));
  double got = 0;
  try {
    got = compute();
  } catch (const EMathError& e) {
    ADD_FAILURE() << context << ": raised " << e.what() << ", expected " << want;
    return;
  }
  if (near) {
    EXPECT_LE(std::fabs(got - want), 1e-6 * std::fabs(want) + floor)
        << context << ": got " << got << ", expected " << want;
  } else {
    EXPECT_EQ(static_cast<float>(got), static_cast<float>(want))
        << context << ": got " << static_cast<float>(got) << ", expected the single " << static_cast<float>(want);
  }
}

std::string Describe(const std::map<std::string, std::string>& row,
                     std::initializer_list<const char*> keys, const std::string& what) {
  std::string text = what + "(";
  for (const char* key : keys) text += row.at(key) + (key == *(keys.end() - 1) ? ")" : ", ");
  return text;
}

// ------------------------------------------------------------------ keyness

TEST(MathsKeyness, MatchesReferenceTable) {
  for (const auto& row : LoadTable("keyness.csv").rows) {
    const int32_t f1 = Int(row, "f1"), f2 = Int(row, "f2"), t1 = Int(row, "t1"),
                  t2 = Int(row, "t2");
    const std::string args = Describe(row, {"f1", "f2", "t1", "t2"}, "");
    if (f1 >= 0 && f2 >= 0) {
      ExpectMatches(row.at("Log_Likelihood_Lancaster"),
                    [&] { return Log_Likelihood_Lancaster(f1, f2, t1, t2); },
                    "Log_Likelihood_Lancaster" + args);
    }
    ExpectMatches(row.at("PercentDiff"), [&] { return PercentDiff({f1, f2}, {t1, t2}); },
                  "PercentDiff" + args);
    const TKeyword_entry_rec entry = KWStatsCalculated({f1, f2}, {t1, t2});
    ExpectMatches(row.at("LL"), [&] { return entry.LL; }, "LL" + args);
    ExpectMatches(row.at("LogRatio"), [&] { return entry.LogRatio; }, "LogRatio" + args);
    ExpectMatches(row.at("BIC_Score"), [&] { return entry.BIC_Score; }, "BIC_Score" + args);
    EXPECT_EQ(entry.negative_score, row.at("negative_score") == "1") << args;
    EXPECT_EQ(entry.f, (Ttwo_KWlongints{std::abs(f1), std::abs(f2)})) << args;
  }
}

TEST(MathsKeyness, KeyWordRecordStartsEmptyAndOwnsItsLemmaList) {
  const TKeyword_entry_rec entry = KWStatsCalculated({5, 50}, {1000, 1000});
  // A negative key word: LL negated, BIC from the positive LL.
  EXPECT_LT(entry.LL, 0);
  EXPECT_TRUE(entry.negative_score);
  EXPECT_NEAR(entry.BIC_Score, -entry.LL - std::log(2000.0), 1e-4);
  EXPECT_EQ(entry.n_texts, 0);
  EXPECT_EQ(entry.unused_Percentdiff, 0);
  ASSERT_NE(entry.lemma_words, nullptr);
  EXPECT_EQ(entry.lemma_words->Count(), 0);
  // The texts are the suite's one shared empty text, not merely empty ones.
  for (const char16_t* text : {entry.w, entry.prefix_or_tag, entry.suffix}) EXPECT_EQ(text, nowt);
  // The most negative count has no magnitude of its own: it is held as the largest.
  EXPECT_EQ(KWStatsCalculated({INT32_MIN, 3}, {10, 10}).f[0], INT32_MAX);
}

TEST(MathsKeyness, ZeroCountsStayFiniteAndAddNothing) {
  // 2 * 10 * ln 2: the zero reference count contributes nothing, and a zero
  // corpus size still gives a finite score.
  EXPECT_NEAR(Log_Likelihood_Lancaster(10, 0, 1000, 1000), 20 * std::log(2.0), 1e-5);
  EXPECT_TRUE(std::isfinite(Log_Likelihood_Lancaster(0, 7, 0, 0)));
  EXPECT_EQ(XLnX(0), 0);
  EXPECT_DOUBLE_EQ(XLnX(std::exp(2.0)), 2 * std::exp(2.0));
  EXPECT_THROW(XLnX(-1), EInvalidOp);
}

// -------------------------------------------------------------- association

struct Measure {
  const char* name;
  std::function<float(int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s)> compute;
  bool entropy_sum;  // a difference of n ln n sized terms: allow their rounding
};

// A measure of (f1, f2, j, n) that takes no window span.
template <float (*F)(int32_t, int32_t, int32_t, int32_t)>
float WithoutSpan(int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) {
  return F(f1, f2, j, n);
}

const std::vector<Measure>& Measures() {
  static const std::vector<Measure> measures = {
      {"Log_likelihood_from_Java", WithoutSpan<Log_likelihood_from_Java>, true},
      {"Log_Likelihood_SameCorpus_Dunning", WithoutSpan<Log_Likelihood_SameCorpus_Dunning>, true},
      {"Log_Likelihood_SameCorpus_Everts", Log_Likelihood_SameCorpus_Everts, true},
      {"SpecificMutualInformation", WithoutSpan<SpecificMutualInformation>, false},
      {"MI_Durrant", WithoutSpan<MI_Durrant>, false},
      {"MI_Oakes171", WithoutSpan<MI_Oakes171>, false},
      {"MI3", WithoutSpan<MI3>, false},
      {"T_Score", WithoutSpan<T_Score>, false},
      {"Z_Score", Z_Score, false},
      {"Dice_Coefficient",
       [](int32_t f1, int32_t f2, int32_t j, int32_t, int32_t) { return Dice_Coefficient(j, f1, f2); },
       false},
      {"Overlap_Coefficient",
       [](int32_t f1, int32_t f2, int32_t j, int32_t, int32_t) { return Overlap_Coefficient(j, f1, f2); },
       false},
  };
  return measures;
}

double EntropyRoundingFloor(int32_t n) {
  return n > 1 ? 1e-12 * n * std::log(static_cast<double>(n)) : 0;
}

TEST(MathsAssociation, MatchesReferenceTable) {
  for (const auto& row : LoadTable("association.csv").rows) {
    const int32_t f1 = Int(row, "f1"), f2 = Int(row, "f2"), j = Int(row, "j"), n = Int(row, "n"),
                  s = Int(row, "s");
    for (const Measure& m : Measures()) {
      ExpectMatches(row.at(m.name), [&] { return m.compute(f1, f2, j, n, s); },
                    Describe(row, {"f1", "f2", "j", "n", "s"}, m.name),
                    m.entropy_sum ? EntropyRoundingFloor(n) : 0);
    }
  }
}

TEST(MathsAssociation, RelationshipComputationPicksTheMeasureOfEachKind) {
  const std::pair<TMutualInfoStats, const char*> kinds[] = {
      {MI_Dice, "Dice_Coefficient"},   {MI_MI, "SpecificMutualInformation"},
      {MI_MI3, "MI3"},                 {MI_Z, "Z_Score"},
      {MI_log_likelihood, "Log_Likelihood_SameCorpus_Everts"},
      {MI_T_Score, "T_Score"},         {MI_Log_Ratio, "MI_Log_Ratio"},
  };
  for (const auto& row : LoadTable("association.csv").rows) {
    const int32_t f1 = Int(row, "f1"), f2 = Int(row, "f2"), j = Int(row, "j"), n = Int(row, "n"),
                  s = Int(row, "s");
    // The span is the sum of the two extents.
    const Tdouble_smallint_type horizons{static_cast<int16_t>(s / 2),
                                         static_cast<int16_t>(s - s / 2)};
    for (const auto& [kind, column] : kinds) {
      ExpectMatches(row.at(column),
                    [&] { return RelationshipComputation(kind, j, f1, f2, n, horizons); },
                    Describe(row, {"f1", "f2", "j", "n", "s"}, column),
                    kind == MI_log_likelihood ? EntropyRoundingFloor(n) : 0);
    }
  }
  EXPECT_EQ(RelationshipComputation(static_cast<TMutualInfoStats>(7), 5, 10, 20, 1000, {1, 1}), 0);
  EXPECT_EQ(RelationshipComputation(static_cast<TMutualInfoStats>(255), 5, 10, 20, 1000, {1, 1}),
            0);
}

TEST(MathsAssociation, JavaGuardsTheRoundingBelowZeroThatDunningKeeps) {
  // An independent table: the exact score is 0, the entropy sums round below.
  EXPECT_LT(Log_Likelihood_SameCorpus_Dunning(20, 50, 1, 1000), 0);
  EXPECT_GT(Log_Likelihood_SameCorpus_Dunning(20, 50, 1, 1000), -1e-9);
  EXPECT_EQ(Log_likelihood_from_Java(20, 50, 1, 1000), 0);
}

TEST(MathsAssociation, FailingInputsRaiseInsteadOfReturningANumber) {
  // A joint frequency above a marginal makes an entropy cell negative.
  EXPECT_THROW(Log_likelihood_from_Java(5, 20, 10, 1000), EInvalidOp);
  EXPECT_THROW(Log_Likelihood_SameCorpus_Dunning(20, 5, 10, 1000), EInvalidOp);
  EXPECT_THROW(LogLikelihoodRatio({{{0, 0}, {0, 0}}}), EMathError);
  EXPECT_THROW(SpecificMutualInformation(0, 20, 5, 1000), EZeroDivide);
  EXPECT_THROW(MI_Durrant(10, 20, 0, 1000), EZeroDivide);
  EXPECT_THROW(MI3(100, 100, 0, 10000), EZeroDivide);  // the cube of the smallest double is 0
  EXPECT_THROW(Z_Score(10, 20, 5, 10, 1), EZeroDivide);    // n = f1
  EXPECT_THROW(T_Score(100, 100, 0, 10000), EOverflow);     // 1 / sqrt(MinDouble)
  EXPECT_THROW(PercentDiff({5, 0}, {100, 100}), EZeroDivide);
}

TEST(MathsAssociation, LogLikelihoodRatioIsTheGStatisticOfTheTable) {
  // 2 * sum O ln(O / E) for (10, 20; 30, 40), worked independently.
  const double o[4] = {10, 20, 30, 40};
  const double e[4] = {40.0 * 30 / 100, 60.0 * 30 / 100, 40.0 * 70 / 100, 60.0 * 70 / 100};
  double g = 0;
  for (int i = 0; i < 4; ++i) g += 2 * o[i] * std::log(o[i] / e[i]);
  EXPECT_NEAR(LogLikelihoodRatio({{{10, 20}, {30, 40}}}), g, 1e-12);
}

TEST(MathsAssociation, SequenceDiceAndOverlap) {
  struct Case {
    std::vector<uint32_t> x, y;
    float dice, overlap;
  } cases[] = {
      {{1, 2, 2}, {2, 1}, 0.8f, 0.5f},           // each element matched once
      {{1, 2, 3}, {9, 2, 3}, 4.0f / 6, 2.0f / 3},  // longest common run 2, 3
      {{5, 6, 7, 8}, {5, 6, 7, 8}, 1, 1},
      {{1, 2}, {3, 4}, 0, 0},
      {{4, 4, 4}, {4}, 0.5f, 1},
      {{}, {1}, 0, 0},
      {{1}, {}, 0, 0},
      {{7, 1, 2, 3, 7, 1, 2}, {1, 2, 3}, 0.6f, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Dice_Coefficient(c.x, c.y), c.dice) << c.x.size() << "/" << c.y.size();
    EXPECT_FLOAT_EQ(Overlap_Coefficient(c.x, c.y), c.overlap) << c.x.size() << "/" << c.y.size();
  }
}

// ------------------------------------------------------- chi-square tail

TEST(MathsChiSquare, ChiTailPFollowsItsSeriesAndApproximations) {
  for (const auto& row : LoadTable("chitail.csv").rows) {
    const float x = static_cast<float>(Real(row, "x"));
    const std::string context = "ChiTailP(" + row.at("x") + ")";
    ExpectMatches(row.at("ChiTailP"), [&] { return ChiTailP(x); }, context, 1e-15, Result::kDouble);
    if (std::fabs(x) >= 1 && std::fabs(x) <= 35) {
      // Against the exact chi-square tail: the series is exact but for the
      // 8-place ln sqrt(pi) in Log_Gamma(1.5), which shifts it by < 3e-9.
      const double exact = Real(row, "chi2_sf");
      EXPECT_NEAR(ChiTailP(x), exact, 3e-9 + 1e-6 * exact) << context;
    }
  }
  EXPECT_EQ(ChiTailP(36), 1e-10);
  EXPECT_EQ(ChiTailP(-6.63f), ChiTailP(6.63f));
  EXPECT_THROW(ChiTailP(std::nanf("")), EInvalidOp);
}

// The batch runs several series side by side; a lane that ends early must
// keep its sum while longer ones go on, whatever the mix and the count left
// over for the last, partly filled batch.
TEST(MathsChiSquare, ChiTailPsEqualsChiTailPBitForBit) {
  std::vector<float> x;
  for (float v = 0.9f; v < 36; v = v * 1.013f + 0.0007f) x.push_back(x.size() % 3 == 0 ? -v : v);
  // Shortest and longest series next to each other, an odd count in all.
  for (float v : {1.0f, 35.0f, 1.0f, 1.0f, 1.0f, 35.0f, 0.5f}) x.push_back(v);
  std::vector<double> p(x.size());
  ChiTailPs(x, p);
  for (size_t i = 0; i < x.size(); ++i) {
    const double one = ChiTailP(x[i]);
    EXPECT_EQ(std::memcmp(&one, &p[i], sizeof one), 0) << "x = " << x[i] << ": " << p[i] << " vs " << one;
  }
  std::vector<double> shorter(x.size() - 1);
  EXPECT_THROW(ChiTailPs(x, shorter), std::invalid_argument);
  const float with_nan[2] = {3, std::nanf("")};
  double out[2];
  EXPECT_THROW(ChiTailPs(with_nan, out), EInvalidOp);
}

TEST(MathsChiSquare, LogGammaCountsDownToOneOrOneHalf) {
  for (const auto& row : LoadTable("loggamma.csv").rows) {
    const double x = Real(row, "x");
    EXPECT_NEAR(Log_Gamma(x), Real(row, "Log_Gamma"), 1e-12 * std::fabs(Real(row, "Log_Gamma")) + 1e-12)
        << "Log_Gamma(" << row.at("x") << ")";
  }
  EXPECT_EQ(Log_Gamma(1), 0);
  EXPECT_TRUE(std::isfinite(Log_Gamma(1e300)));  // no count-down of 1e300 steps
  EXPECT_EQ(Log_Gamma(std::nan("")), 0);
  EXPECT_EQ(Log_Gamma(INFINITY), 0);
}

// ---------------------------------------------------- dispersion, evenness

std::vector<double> Numbers(const std::string& text) {
  std::vector<double> values;
  for (const std::string& field : SplitOn(text, ' ')) values.push_back(std::stod(field));
  return values;
}

TEST(MathsDispersion, MatchesNumpyAndScipyOnRandomData) {
  for (const auto& row : LoadTable("distributions.csv").rows) {
    const std::vector<double> values = Numbers(row.at("values"));
    if (row.at("kind") == "int") {
      const std::vector<int32_t> counts(values.begin(), values.end());
      ExpectMatches(row.at("DispersionValue"), [&] { return DispersionValue(counts); },
                    "DispersionValue(int) " + row.at("values"));
      ExpectMatches(row.at("RelativeEntropy"), [&] { return RelativeEntropy(counts); },
                    "RelativeEntropy " + row.at("values"));
    } else {
      ExpectMatches(row.at("DispersionValue"), [&] { return DispersionValue(values); },
                    "DispersionValue(double) " + row.at("values"), 0, Result::kDouble);
    }
  }
}

TEST(MathsDispersion, DegenerateDistributions) {
  using Ints = std::vector<int32_t>;
  EXPECT_FLOAT_EQ(DispersionValue(Ints{3, 3, 3}), 1);
  EXPECT_NEAR(DispersionValue(Ints{9, 0, 0}), 0, 1e-6);
  EXPECT_EQ(DispersionValue(Ints{1, 9}), 0);
  EXPECT_EQ(DispersionValue(Ints{0, 0, 0, 0}), 0);
  EXPECT_FLOAT_EQ(RelativeEntropy(Ints{5, 5, 5, 5}), 1);
  EXPECT_EQ(RelativeEntropy(Ints{20, 0, 0, 0}), 0);
  EXPECT_EQ(RelativeEntropy(Ints{}), 0);
  EXPECT_EQ(RelativeEntropy(Ints{0, 0}), 0);
  EXPECT_EQ(RelativeEntropy(Ints{7}), 0);
  // Counts summing past 32 bits.
  EXPECT_FLOAT_EQ(RelativeEntropy(Ints{2000000000, 2000000000}), 1);
  EXPECT_THROW(RelativeEntropy(Ints{5, -2}), EInvalidOp);
}

// ------------------------------------------------------- numeric utilities

TEST(MathsSorting, SortsUpAndDown) {
  std::vector<int32_t> ints{3, -2147483647, 2147483647, 0};
  SortAnArrayOfIntegers(ints, false);
  EXPECT_EQ(ints, (std::vector<int32_t>{-2147483647, 0, 3, 2147483647}));
  SortAnArrayOfIntegers(ints, true);
  EXPECT_EQ(ints, (std::vector<int32_t>{2147483647, 3, 0, -2147483647}));

  // Values closer than 1/2 are ordered too, and extreme values do not wrap.
  std::vector<float> singles{10, 0.6f, 2, 0.2f, 7, 0.4f, -3e38f, 3e38f};
  SortAnArrayOfSingles(singles, true);
  EXPECT_EQ(singles, (std::vector<float>{3e38f, 10, 7, 2, 0.6f, 0.4f, 0.2f, -3e38f}));
  SortAnArrayOfSingles(singles, false);
  EXPECT_TRUE(std::is_sorted(singles.begin(), singles.end()));

  std::vector<long double> extendeds{1.5L, NAN, -1, 1.25L, NAN, 1e4000L};
  SortAnArrayOfExtendeds(extendeds, false);
  EXPECT_EQ(extendeds[0], -1);
  EXPECT_EQ(extendeds[1], 1.25L);
  EXPECT_EQ(extendeds[2], 1.5L);
  EXPECT_EQ(extendeds[3], 1e4000L);
  EXPECT_TRUE(std::isnan(extendeds[4]) && std::isnan(extendeds[5]));
}

TEST(MathsShuffled, EveryResultIsAPermutation) {
  TShuffledNumbers two(2);
  EXPECT_EQ(two.Count(), 2);
  EXPECT_EQ(two.GetANumber(0), 1);
  EXPECT_EQ(two.GetANumber(1), 0);
  EXPECT_EQ(TShuffledNumbers(1).GetANumber(0), 0);
  EXPECT_EQ(TShuffledNumbers(-4).Count(), 0);

  TShuffledNumbers many(1000);
  for (int round = 0; round < 3; ++round) {
    std::set<int32_t> seen;
    int32_t moved = 0;
    for (int32_t i = 0; i < many.Count(); ++i) {
      seen.insert(many.GetANumber(i));
      moved += many.GetANumber(i) != i;
    }
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 999);
    EXPECT_GT(moved, 900);
    many.ComputeShuffledNonRepeatedNumbers();
  }
  EXPECT_EQ(many.GetANumber(-1), -1);
  EXPECT_EQ(many.GetANumber(1000), -1);
}

TEST(MathsBits, TestAndSetEveryBit) {
  for (int bit = 0; bit < 32; ++bit) {
    EXPECT_EQ(bit_array32[bit], 1u << bit);
    uint32_t v = 0;
    SetBit32(bit, v);
    EXPECT_EQ(v, 1u << bit);
    EXPECT_TRUE(IsBitSet32(bit, v | 0x5));
    EXPECT_FALSE(IsBitSet32(bit, ~v));
  }
  for (int bit = 0; bit < 16; ++bit) EXPECT_EQ(bit_array16[bit], 1u << bit);
  EXPECT_TRUE(IsBitSet16(15, 0x8000));
  uint32_t six = 6;
  SetBit32(0, six);
  EXPECT_EQ(six, 7u);
  uint16_t word = 0;
  SetBit16(16, word);
  SetBit16(-1, word);
  EXPECT_EQ(word, 0);
  EXPECT_FALSE(IsBitSet32(32, 0xFFFFFFFF));
  EXPECT_FALSE(IsBitSet16(-1, 0xFFFF));
}

TEST(MathsPairArray, PlacesRunPairByPairAndBack) {
  // Every pair of n = 4 items, in storage order.
  const TPoint order[] = {{1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {3, 2}};
  for (int32_t place = 0; place < 6; ++place) {
    const TPoint p = order[place];
    EXPECT_EQ(SingleArrayPosForXYValue(p.X, p.Y, 4), place);
    EXPECT_EQ(SingleArrayPosForXYValue(p.Y, p.X, 4), place);
    EXPECT_EQ(SingleArrayPosForXYValue1Based(p.X + 1, p.Y + 1, 4), place + 1);
    EXPECT_EQ(XYFromSingleArrayPosPos(place, 4), p);
  }
  // Outside the array: the same item twice, negative or past n.
  const int32_t bad[][2] = {{3, 3}, {-1, 2}, {2, -1}, {4, 0}, {0, 4}};
  for (const auto& xy : bad) EXPECT_EQ(SingleArrayPosForXYValue(xy[0], xy[1], 4), -1);
  const int32_t bad1[][2] = {{2, 2}, {0, 1}, {5, 1}, {1, 5}};
  for (const auto& xy : bad1) EXPECT_EQ(SingleArrayPosForXYValue1Based(xy[0], xy[1], 4), -1);
  EXPECT_EQ(XYFromSingleArrayPosPos(6, 4), (TPoint{-1, -1}));
  EXPECT_EQ(XYFromSingleArrayPosPos(-1, 4), (TPoint{-1, -1}));
  EXPECT_EQ(XYFromSingleArrayPosPos(0, 1), (TPoint{-1, -1}));
}

TEST(MathsPairArray, ExactForTheLargestArrays) {
  EXPECT_EQ(SingleArrayLengthForXInterRelationships(10000), 50005000);
  EXPECT_EQ(SingleArrayLengthForXInterRelationships(65535), 2147450880);
  EXPECT_EQ(SingleArrayLengthForXInterRelationships(65536), -1);
  EXPECT_EQ(SingleArrayLengthForXInterRelationships(-3), -1);
  // 65536 items have 2147450880 pairs: the last place still fits 32 bits.
  const int32_t n = 65536;
  const int32_t last = 2147450879;
  EXPECT_EQ(SingleArrayPosForXYValue(n - 1, n - 2, n), last);
  EXPECT_EQ(XYFromSingleArrayPosPos(last, n), (TPoint{n - 1, n - 2}));
  EXPECT_EQ(SingleArrayPosForXYValue1Based(n, n - 1, n), last + 1);
  for (int32_t place : {0, 65534, 65535, 1000000007, last}) {
    const TPoint p = XYFromSingleArrayPosPos(place, n);
    EXPECT_EQ(SingleArrayPosForXYValue(p.X, p.Y, n), place);
  }
  // Past 32 bits there is no place to give.
  EXPECT_EQ(SingleArrayPosForXYValue(70000, 69999, 70000), -1);
}

// The mean as published, with its single-precision products and sum and the
// counts as given (a negative one too); the deviation pooled from the sides
// that hold values, against numpy's of the samples themselves.
TEST(MathsMergedStats, PoolsTwoSamplesAsNumpyDoes) {
  for (const auto& row : LoadTable("merged.csv").rows) {
    const text_stats_rec a{Int(row, "a_n"), static_cast<float>(Real(row, "a_mean")),
                           static_cast<float>(Real(row, "a_sd"))};
    const text_stats_rec b{Int(row, "b_n"), static_cast<float>(Real(row, "b_mean")),
                           static_cast<float>(Real(row, "b_sd"))};
    const std::string sides = row.at("a_n") + "+" + row.at("b_n");
    ExpectMatches(row.at("mean"), [&] { return MergedTextStats(a, b).mean; }, "mean of " + sides);
    if (row.at("mean") == "fail") continue;
    const text_stats_rec m = MergedTextStats(a, b);
    EXPECT_EQ(m.n, Int(row, "n")) << sides;
    ExpectMatches(row.at("std_dev"), [&] { return m.std_dev; }, "standard deviation of " + sides);
  }
}

TEST(MathsMergedStats, EmptySidesLeaveTheOther) {
  const text_stats_rec empty{};
  const text_stats_rec b{12, 4.5f, 1.25f};
  for (const text_stats_rec& merged : {MergedTextStats(empty, b), MergedTextStats(b, empty)}) {
    EXPECT_EQ(merged.n, 12);
    EXPECT_FLOAT_EQ(merged.mean, 4.5f);
    EXPECT_FLOAT_EQ(merged.std_dev, 1.25f);
  }
  const text_stats_rec none = MergedTextStats(empty, empty);
  EXPECT_EQ(none.n, 0);
  EXPECT_EQ(none.mean, 0);
  EXPECT_EQ(none.std_dev, 0);
  EXPECT_EQ(MergedTextStats({2000000000, 1, 0}, {2000000000, 1, 0}).n, 2147483647);
}

}  // namespace
}  // namespace vx
