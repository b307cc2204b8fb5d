#pragma once
// Statistics over word counts: keyness (how much more often a word occurs in
// a text than in a reference corpus), association between two words of one
// corpus, chi-square tail probabilities, dispersion and evenness; and the
// small numeric tools around them (sorting, shuffled numbers, bits, places in
// a triangular pair array, merged text statistics).
//
// Counts are signed 32-bit numbers; sums and products of counts are formed in
// 64 bits. Results are single or double precision as each routine declares;
// where an intermediate value is rounded to single precision on purpose the
// code says so, since it changes the last digits of published scores.
//
// Where a formula would divide by zero, take the logarithm of zero or of a
// negative number, the square root of a negative number, or produce a single
// too large to hold, the routine raises EZeroDivide, EInvalidOp or EOverflow
// (platform/MathError.h) instead of returning a value. KWStatsCalculated and
// Log_Gamma catch their own failures as documented.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "platform/Export.h"
#include "platform/Point.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

// The smallest positive (subnormal) values. They stand in for zero where a
// logarithm or a division must stay defined.
inline constexpr double MinDouble = std::numeric_limits<double>::denorm_min();
inline constexpr float MinSingle = std::numeric_limits<float>::denorm_min();

using TVector2Doubles = std::array<double, 2>;
// A 2x2 table stored row by row: k[0][0], k[0][1], k[1][0], k[1][1].
using TMatrix2Vector2Doubles = std::array<TVector2Doubles, 2>;

// The four cells of a 2x2 table.
struct T2by2XTabs_rec {
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;
};

// ---- keyness: f1, f2 = frequency in the study and the reference corpus;
// ---- t1, t2 = the two corpus sizes in tokens

// 0 for exactly 0, else x * ln x.
VX_EXPORT double XLnX(double x);

// Log-likelihood over the two frequencies alone (the two cells of the word),
// with MinDouble standing in for zero counts, sizes and expected values, so a
// zero frequency contributes practically nothing.
VX_EXPORT float Log_Likelihood_Lancaster(int32_t f1, int32_t f2, int32_t t1, int32_t t2);

// %DIFF: (r1 - r2) / r2 * 100 over the relative frequencies r = f / t. A zero
// reference frequency raises.
VX_EXPORT float PercentDiff(const Ttwo_KWlongints& freqs, const Ttwo_KWlongints& totals);

// The key-word record of one word: LogRatio from the signed frequencies, LL
// (Log_Likelihood_Lancaster of their absolute values, negated with
// negative_score set when the word is rarer in the study corpus than
// expected), BIC_Score = the positive LL - ln(t1 + t2). A failing step sets
// LL and LogRatio to 1. lemma_words is a new empty list; w, prefix_or_tag and
// suffix point to nowt, the shared empty text.
VX_EXPORT TKeyword_entry_rec KWStatsCalculated(const Ttwo_KWlongints& freqs,
                                               const Ttwo_KWlongints& totals);

// ---- association in one corpus: f1 = node frequency, f2 = collocate
// ---- frequency, j = joint frequency, n = corpus size, s = window span

VX_EXPORT float Log_likelihood_from_Java(int32_t f1, int32_t f2, int32_t j, int32_t n);
// As Log_likelihood_from_Java without its guard: a tiny negative value from
// rounding comes back unchanged.
VX_EXPORT float Log_Likelihood_SameCorpus_Dunning(int32_t f1, int32_t f2, int32_t j, int32_t n);
// G statistic of a 2x2 table: 2 N (H(cells) - H(rows) - H(cols)), H being
// the sum of p ln p over the positive shares. A table summing to 0 raises.
VX_EXPORT double LogLikelihoodRatio(const TMatrix2Vector2Doubles& k);
// Log-likelihood over the table (j, f2 - j; f1 * s - j, n - f1 - f2 + j).
VX_EXPORT float Log_Likelihood_SameCorpus_Everts(int32_t f1, int32_t f2, int32_t j, int32_t n,
                                                 int32_t s);
VX_EXPORT float SpecificMutualInformation(int32_t f1, int32_t f2, int32_t j, int32_t n);
VX_EXPORT float MI_Durrant(int32_t f1, int32_t f2, int32_t j, int32_t n);
// The next three use the cells O11 = j, O12 = f1 - j, O21 = f2 - j and
// O22 = n - O21 - O12 (so the four add up to n + j), each MinDouble when not
// above zero.
VX_EXPORT float MI_Oakes171(int32_t f1, int32_t f2, int32_t j, int32_t n);
// With j = 0, O11 = MinDouble cubed is 0 in double and MI3 raises.
VX_EXPORT float MI3(int32_t f1, int32_t f2, int32_t j, int32_t n);
VX_EXPORT float T_Score(int32_t f1, int32_t f2, int32_t j, int32_t n);
VX_EXPORT float Z_Score(int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s);
VX_EXPORT float Dice_Coefficient(int32_t j, int32_t f1, int32_t f2);
// Dice over two sequences (word numbers of two phrases): each element of
// either side is matched at most once, in order.
VX_EXPORT float Dice_Coefficient(std::span<const uint32_t> x, std::span<const uint32_t> y);
VX_EXPORT float Overlap_Coefficient(int32_t j, int32_t f1, int32_t f2);
// Overlap over two sequences: the longest common run against the shorter
// length.
VX_EXPORT float Overlap_Coefficient(std::span<const uint32_t> x, std::span<const uint32_t> y);
// The measure `kind` of one collocate; s = left + right extent of the window.
// A kind past the last measure gives 0.
VX_EXPORT float RelationshipComputation(TMutualInfoStats kind, int32_t j, int32_t f1, int32_t f2,
                                        int32_t n, const Tdouble_smallint_type& horizons);

// ---- chi-square tail probability (one degree of freedom)

// ln Gamma(x) by summing ln(x - 1) + ln(x - 2) + ... while the term is above
// 0, plus ln sqrt(pi) (to 8 places) when the count-down ends below 0: exact
// recipe for whole numbers and halves. A non-finite argument gives 0.
// Yields once per step.
VX_EXPORT double Log_Gamma(double x);

// P(chi-square with 1 degree of freedom > |x|): the power series of
// Q(1/2, x/2) for |x| in [1, 35], 0.99 below 1, and 0.8e-9 / (|x| - 34)^3
// above 35. Yields once per step of the series.
VX_EXPORT double ChiTailP(float x);
// ChiTailP of every x into p (of the same length; std::invalid_argument
// otherwise), with the same results bit for bit, running several series side
// by side. Yields once per step of each group of series.
VX_EXPORT void ChiTailPs(std::span<const float> x, std::span<double> p);

// ---- dispersion and evenness

// Juilland-style dispersion 1 - (sd / mean) / sqrt(count), sample standard
// deviation; 0 for 2 values or fewer or a zero mean.
VX_EXPORT double DispersionValue(std::span<const double> values);
VX_EXPORT float DispersionValue(std::span<const int32_t> values);
// |sum p log2 p| / log2(count): 1 for an even distribution, towards 0 for a
// concentrated one; 0 for no values or a zero total.
VX_EXPORT float RelativeEntropy(std::span<const int32_t> values);
VX_EXPORT double FloatCorrectedIfBelowZero(bool negate, double x);

// ---- numeric utilities

// Sorts in place, ascending or descending; equal values keep no particular
// order. NaNs sort as the largest values.
VX_EXPORT void SortAnArrayOfSingles(std::span<float> values, bool descending);
VX_EXPORT void SortAnArrayOfExtendeds(std::span<long double> values, bool descending);
VX_EXPORT void SortAnArrayOfIntegers(std::span<int32_t> values, bool descending);

// A permutation of 0 .. an_upper_limit - 1 for sampling, drawn from a
// generator seeded from the clock. Every place i is swapped with a random
// place j in 0 .. limit - 2 other than i (when the limit is 3 or more), so
// the permutation is not uniform: with 2 it is always 1, 0.
class VX_EXPORT TShuffledNumbers {
 public:
  // A negative limit gives an empty permutation.
  explicit TShuffledNumbers(int32_t an_upper_limit);

  int32_t Count() const { return upper_limit; }
  // Makes a new permutation; yields once per place.
  void ComputeShuffledNonRepeatedNumbers();
  // The number at place index; -1 outside 0 .. Count - 1.
  int32_t GetANumber(int32_t index) const;

 private:
  int32_t upper_limit;
  std::vector<int32_t> temp_int;
  std::mt19937 generator_;
};

// Entry i is 2^i.
VX_EXPORT extern const uint32_t bit_array32[32];
VX_EXPORT extern const uint16_t bit_array16[16];

// Bit numbers outside 0..31 (0..15) test false and set nothing.
VX_EXPORT bool IsBitSet32(int bit, uint32_t value);
VX_EXPORT bool IsBitSet16(int bit, uint16_t value);
VX_EXPORT void SetBit32(int bit, uint32_t& value);
VX_EXPORT void SetBit16(int bit, uint16_t& value);

// A pair array holds one value per unordered pair of n items, in the order
// (1,0), (2,0) ... (n-1,0), (2,1) ... (n-1,n-2): n(n-1)/2 places.

// n(n+1)/2 (room enough for the n(n-1)/2 pairs); -1 when n is negative or
// the result does not fit in 32 bits.
VX_EXPORT int32_t SingleArrayLengthForXInterRelationships(int32_t n);
// Place (from 0) of the pair x, y of items numbered 0 .. n-1, in either
// order; -1 for x = y, an item outside 0 .. n-1, or a place past 32 bits.
VX_EXPORT int32_t SingleArrayPosForXYValue(int32_t x, int32_t y, int32_t n);
// The same for items numbered 1 .. n; places run from 1.
VX_EXPORT int32_t SingleArrayPosForXYValue1Based(int32_t x, int32_t y, int32_t n);
// The pair (X > Y, items from 0) at a 0-based place; (-1, -1) when pos is
// not a place of the array of n items.
VX_EXPORT TPoint XYFromSingleArrayPosPos(int32_t pos, int32_t n);

// The statistics of two samples as one: n = a.n + b.n; when a.n is above 0
// the mean (a.n a.mean + b.n b.mean) / (a.n + b.n) with the counts as given
// (raising when they add up to 0), else b's mean when b.n is above 0; the
// pooled sample standard deviation of the sides whose n is above 0.
VX_EXPORT text_stats_rec MergedTextStats(const text_stats_rec& a, const text_stats_rec& b);

VX_EXPORT void SwapAround(std::array<int32_t, 2>& pair);

}  // namespace vx
