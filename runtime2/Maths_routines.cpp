#include "runtime2/Maths_routines.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "platform/MathError.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/lists/Myfilestreamu.h"

namespace vx {

namespace {

// ---- checked arithmetic: each operation that can fail raises instead of
// ---- returning an infinity or a NaN. The checks stay inline; raising is
// ---- out of line.

[[noreturn, gnu::cold, gnu::noinline]] void RaiseInvalidOp() { throw EInvalidOp(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseZeroDivide() { throw EZeroDivide(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseOverflow() { throw EOverflow(); }

template <class T>
inline T Quotient(T a, T b) {
  if (b == 0 || std::isnan(a) || std::isnan(b)) [[unlikely]] {
    if (b == 0 && a != 0 && !std::isnan(a)) RaiseZeroDivide();
    RaiseInvalidOp();
  }
  return a / b;
}

template <class T>
inline void CheckLogArgument(T x) {
  if (!(x > 0)) [[unlikely]] {
    if (x == 0) RaiseZeroDivide();
    RaiseInvalidOp();
  }
}

template <class T>
inline T Ln(T x) {
  CheckLogArgument(x);
  return std::log(x);
}

template <class T>
inline T Log2(T x) {
  CheckLogArgument(x);
  return std::log2(x);
}

template <class T>
inline T Root(T x) {
  if (!(x >= 0)) [[unlikely]] RaiseInvalidOp();
  return std::sqrt(x);
}

// Rounds to single precision. Magnitudes from 2^128 - 2^103 up round to
// infinity, which a stored single cannot carry as a score.
template <class T>
inline float Single(T x) {
  constexpr T kOverflowsSingle = static_cast<T>(0x1.ffffffp127);
  if (!(std::fabs(x) < kOverflowsSingle)) [[unlikely]] {
    if (std::isnan(x)) RaiseInvalidOp();
    if (std::isfinite(x)) RaiseOverflow();
  }
  return static_cast<float>(x);
}

// x ln(x / e) for positive x and e. Where x / e is close to 1 the two terms
// of a log-likelihood nearly cancel, leaving a score of the order of
// x (x / e - 1)^2; log1p of the exact difference keeps its digits there.
double XLnRatio(double x, double e) {
  const double difference = x - e;
  if (std::fabs(difference) < e * 0x1p-6) return x * std::log1p(difference / e);
  return x * std::log(x / e);
}

// A count as a double, or MinDouble when it is not above zero.
double CellOrMin(double x) { return x > 0 ? x : MinDouble; }

// Entropy sums over counts; a negative count makes XLnX raise.
double E2(int64_t u, int64_t v) {
  return XLnX(static_cast<double>(u + v)) - XLnX(static_cast<double>(u)) -
         XLnX(static_cast<double>(v));
}

double E4(int64_t a, int64_t b, int64_t c, int64_t d) {
  return XLnX(static_cast<double>(a + b + c + d)) - XLnX(static_cast<double>(a)) -
         XLnX(static_cast<double>(b)) - XLnX(static_cast<double>(c)) -
         XLnX(static_cast<double>(d));
}

// 2 (R + C - M) of the 2x2 table (j, f1 - j; f2 - j, n - f1 - f2 + j), the
// unguarded log-likelihood of both Java and Dunning forms.
double SameCorpusEntropyLL(int32_t f1, int32_t f2, int32_t j, int32_t n, bool* below_zero) {
  const int64_t k11 = j;
  const int64_t k12 = int64_t{f1} - j;
  const int64_t k21 = int64_t{f2} - j;
  const int64_t k22 = int64_t{n} - f1 - f2 + j;
  const double r = E2(k11 + k12, k21 + k22);
  const double c = E2(k11 + k21, k12 + k22);
  const double m = E4(k11, k12, k21, k22);
  if (below_zero) *below_zero = r + c < m;
  return 2.0 * (r + c - m);
}

// A relative frequency f / t in single precision, MinSingle when t is not
// above 0 (and, when zero_to_min, when it comes out 0).
float RelativeFrequency(int32_t f, int32_t t, bool zero_to_min) {
  if (t <= 0) return MinSingle;
  const float r = Single(static_cast<double>(f) / t);
  return (zero_to_min && r == 0) ? MinSingle : r;
}

float LogRatioOf(int32_t f1, int32_t f2, int32_t t1, int32_t t2) {
  const float r1 = RelativeFrequency(f1, t1, true);
  const float r2 = RelativeFrequency(f2, t2, true);
  return Single(Log2(static_cast<double>(r1) / r2));
}

// The three cells of the association table that the MI forms and T_Score
// share; O22 is formed from the substituted O21 and O12, so the four add up
// to n + j.
struct AssociationCells {
  double o11, o12, o21, o22;
};

AssociationCells CellsOf(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  AssociationCells c{};
  c.o11 = CellOrMin(j);
  c.o12 = CellOrMin(static_cast<double>(int64_t{f1} - j));
  c.o21 = CellOrMin(static_cast<double>(int64_t{f2} - j));
  c.o22 = CellOrMin(n - c.o21 - c.o12);
  return c;
}

float DiceOf(int64_t j, int64_t f1, int64_t f2) {
  const int64_t total = f1 + f2;
  if (total == 0) return 0;
  return Single(static_cast<double>(2 * j) / static_cast<double>(total));
}

float OverlapOf(int64_t j, int64_t f1, int64_t f2) {
  const int64_t smaller = std::min(f1, f2);
  if (smaller == 0) return 0;
  return Single(static_cast<double>(j) / static_cast<double>(smaller));
}

template <class T>
double Dispersion(std::span<const T> values) {
  const size_t count = values.size();
  if (count <= 2) return 0;
  double sum = 0;
  for (T v : values) sum += static_cast<double>(v);
  const double mean = sum / static_cast<double>(count);
  if (mean == 0) return 0;
  double squares = 0;
  for (T v : values) {
    const double d = static_cast<double>(v) - mean;
    squares += d * d;
  }
  const double sd = Root(squares / static_cast<double>(count - 1));
  return 1 - (sd / mean) / std::sqrt(static_cast<double>(count));
}

// Ascending order with NaNs last, a strict weak order even when NaNs occur.
template <class T>
bool FloatBefore(T a, T b) {
  if (std::isnan(a)) return false;
  return std::isnan(b) || a < b;
}

template <class T>
void SortFloats(std::span<T> values, bool descending) {
  if (values.size() < 2) return;
  if (descending) {
    std::sort(values.begin(), values.end(), [](T a, T b) { return FloatBefore(b, a); });
  } else {
    std::sort(values.begin(), values.end(), FloatBefore<T>);
  }
}

int64_t Triangular(int64_t k) { return k * (k + 1) / 2; }

int32_t PlaceOrMinusOne(int64_t place) {
  return place > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(place);
}

constexpr double kLnSqrtPi = 0.57236494;

}  // namespace

// ---------------------------------------------------------------- keyness

double XLnX(double x) {
  if (x == 0) return 0;
  return x * Ln(x);
}

float Log_Likelihood_Lancaster(int32_t f1, int32_t f2, int32_t t1, int32_t t2) {
  if (f1 > 0 && f2 > 0 && t1 > 0 && t2 > 0) {
    // Nothing here comes near the subnormal range.
    const double a = f1, b = f2, c = t1, d = t2;
    const double e1 = (a + b) * c / (c + d);
    const double e2 = (a + b) * d / (c + d);
    return Single(2 * (XLnRatio(a, e1) + XLnRatio(b, e2)));
  }
  const double a = CellOrMin(f1);
  const double b = CellOrMin(f2);
  const double c = CellOrMin(t1);
  const double d = CellOrMin(t2);
  // A zero count or size stands in as MinDouble. The expected values are kept
  // as doubles; the logarithms run in extended precision, where a zero
  // count's MinDouble / expected does not underflow to 0 (which would make the
  // score infinite instead of adding nothing).
  using L = long double;
  double e1 = static_cast<double>(static_cast<L>(a + b) * c / (static_cast<L>(c) + d));
  double e2 = static_cast<double>(static_cast<L>(a + b) * d / (static_cast<L>(c) + d));
  if (e1 == 0) e1 = MinDouble;
  if (e2 == 0) e2 = MinDouble;
  auto term = [](double x, double e) { return x * Ln(static_cast<L>(x) / e); };
  // The expected values lie in [MinDouble, 2^32], so a zero count's term
  // MinDouble ln(MinDouble / e) is below 4e-321. Next to a term of at least
  // 2^-990 that is under half the extended precision's spacing and cannot
  // change the sum, so its logarithm is not taken.
  auto absorbs = [](L other) { return std::fabs(other) >= 0x1p-990L; };
  if ((f1 > 0) != (f2 > 0)) {
    const L other = f1 > 0 ? term(a, e1) : term(b, e2);
    if (absorbs(other)) return Single(2 * other);
  }
  return Single(2 * (term(a, e1) + term(b, e2)));
}

float PercentDiff(const Ttwo_KWlongints& freqs, const Ttwo_KWlongints& totals) {
  const float r1 = RelativeFrequency(freqs[0], totals[0], false);
  const float r2 = RelativeFrequency(freqs[1], totals[1], false);
  const float difference = Single(static_cast<double>(r1) - r2);
  return Single(Quotient<double>(difference, r2) * 100);
}

namespace {

// ln of the joined corpus size: a key-word list asks for it with the same
// sizes for every word, so the last one is kept.
double LnOfCorpus(int64_t corpus) {
  thread_local int64_t last_corpus = 0;
  thread_local double last_ln = 0;
  if (corpus <= 0) return Ln(static_cast<double>(corpus));  // raises
  if (corpus != last_corpus) {
    last_ln = Ln(static_cast<double>(corpus));
    last_corpus = corpus;
  }
  return last_ln;
}

}  // namespace

namespace {

// The scores of a key-word entry. Any arithmetic failure gives LL and
// LogRatio 1 and leaves the others at zero.
struct KeynessScores {
  float LL = 0;
  float BIC_Score = 0;
  float LogRatio = 0;
  bool negative_score = false;
};

KeynessScores KeynessOf(const Ttwo_KWlongints& freqs, const Ttwo_KWlongints& f,
                        const Ttwo_KWlongints& totals) {
  try {
    KeynessScores s;
    s.LogRatio = LogRatioOf(freqs[0], freqs[1], totals[0], totals[1]);
    const int64_t corpus = int64_t{totals[0]} + totals[1];
    const double expected = Quotient(static_cast<double>(totals[0]) *
                                         static_cast<double>(int64_t{freqs[0]} + freqs[1]),
                                     static_cast<double>(corpus));
    s.LL = Log_Likelihood_Lancaster(f[0], f[1], totals[0], totals[1]);
    s.BIC_Score = Single(s.LL - LnOfCorpus(corpus));
    if (f[0] < expected) {
      s.LL = -s.LL;
      s.negative_score = true;
    }
    return s;
  } catch (const EMathError&) {
    return {.LL = 1, .LogRatio = 1};
  }
}

}  // namespace

TKeyword_entry_rec KWStatsCalculated(const Ttwo_KWlongints& freqs, const Ttwo_KWlongints& totals) {
  // |INT32_MIN| does not fit a count: it is held as the largest one.
  auto magnitude = [](int32_t f) {
    return static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{f}), std::numeric_limits<int32_t>::max()));
  };
  const Ttwo_KWlongints f{magnitude(freqs[0]), magnitude(freqs[1])};
  const KeynessScores scores = KeynessOf(freqs, f, totals);
  return {.f = f,
          .LL = scores.LL,
          .BIC_Score = scores.BIC_Score,
          .LogRatio = scores.LogRatio,
          .negative_score = scores.negative_score,
          .lemma_words = TOwnedLemmaWords::NewEmpty(),
          .w = nowt,
          .prefix_or_tag = nowt,
          .suffix = nowt};
}

// ---------------------------------------------------- association in one corpus

float Log_likelihood_from_Java(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  bool below_zero = false;
  const double ll = SameCorpusEntropyLL(f1, f2, j, n, &below_zero);
  return below_zero ? 0.0f : Single(ll);
}

float Log_Likelihood_SameCorpus_Dunning(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  return Single(SameCorpusEntropyLL(f1, f2, j, n, nullptr));
}

double LogLikelihoodRatio(const TMatrix2Vector2Doubles& k) {
  auto entropy = [](std::initializer_list<double> values) {
    double sum = 0;
    for (double v : values) sum += v;
    double h = 0;
    for (double v : values) {
      const double p = Quotient(v, sum);
      if (p > 0) h += p * std::log(p);
    }
    return h;
  };
  const double total = k[0][0] + k[0][1] + k[1][0] + k[1][1];
  const double cells = entropy({k[0][0], k[0][1], k[1][0], k[1][1]});
  const double rows = entropy({k[0][0] + k[0][1], k[1][0] + k[1][1]});
  const double cols = entropy({k[0][0] + k[1][0], k[0][1] + k[1][1]});
  return 2 * total * (cells - rows - cols);
}

float Log_Likelihood_SameCorpus_Everts(int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s) {
  // The fourth cell leaves the window positions out (n - f1 - f2 + j), as
  // the published scores were computed.
  const TMatrix2Vector2Doubles k{{
      {static_cast<double>(j), static_cast<double>(int64_t{f2} - j)},
      {static_cast<double>(int64_t{f1} * s - j), static_cast<double>(int64_t{n} - f1 - f2 + j)},
  }};
  return Single(LogLikelihoodRatio(k));
}

float SpecificMutualInformation(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  const double nd = n;
  const double joint = Quotient<double>(j, nd);
  const double expected = Quotient<double>(f1, nd) * Quotient<double>(f2, nd);
  return Single(Log2(Quotient(joint, expected)));
}

float MI_Durrant(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  const float joint = static_cast<float>(j);
  const double expected = Quotient(static_cast<double>(f1) * f2, static_cast<double>(n));
  const float ratio = Single(Quotient<double>(joint, expected));  // stored as a single
  return Single(Log2<double>(ratio));
}

float MI_Oakes171(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  const AssociationCells c = CellsOf(f1, f2, j, n);
  const float o11 = static_cast<float>(c.o11);  // held as a single
  const double total = o11 + c.o12 + c.o21 + c.o22;
  const float numerator = Single(o11 * total);
  const double denominator = (o11 + c.o12) * (o11 + c.o21);
  const float ratio = Single(Quotient<double>(numerator, denominator));
  return Single(Log2<double>(ratio));
}

float MI3(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  const AssociationCells c = CellsOf(f1, f2, j, n);
  // In double, as the other measures: with j = 0, MinDouble cubed is 0 and
  // the logarithm fails like theirs instead of giving a made-up score.
  const double total = c.o11 + c.o12 + c.o21 + c.o22;
  const double denominator = (c.o11 + c.o12) * (c.o11 + c.o21);
  return Single(Log2(Quotient(c.o11 * c.o11 * c.o11 * total, denominator)));
}

float T_Score(int32_t f1, int32_t f2, int32_t j, int32_t n) {
  const AssociationCells c = CellsOf(f1, f2, j, n);
  const double expected = Quotient(static_cast<double>(f1) * f2, static_cast<double>(n));
  const float difference = Single(c.o11 - expected);  // stored as a single
  return Single(Quotient<double>(difference, Root(c.o11)));
}

float Z_Score(int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s) {
  double p = Quotient<double>(f2, static_cast<double>(int64_t{n} - f1));
  if (p == 0) p = MinDouble;
  const double expected = f1 * p * s;
  const float difference = Single(j - expected);  // stored as a single
  return Single(Quotient<double>(difference, Root(expected * (1 - p))));
}

float Dice_Coefficient(int32_t j, int32_t f1, int32_t f2) { return DiceOf(j, f1, f2); }

float Dice_Coefficient(std::span<const uint32_t> x, std::span<const uint32_t> y) {
  if (x.empty() || y.empty()) return 0;
  std::vector<bool> matched(y.size(), false);
  int64_t matches = 0;
  for (uint32_t value : x) {
    for (size_t k = 0; k < y.size(); ++k) {
      if (!matched[k] && y[k] == value) {
        matched[k] = true;
        ++matches;
        break;
      }
    }
  }
  return DiceOf(matches, static_cast<int64_t>(x.size()), static_cast<int64_t>(y.size()));
}

float Overlap_Coefficient(int32_t j, int32_t f1, int32_t f2) { return OverlapOf(j, f1, f2); }

float Overlap_Coefficient(std::span<const uint32_t> x, std::span<const uint32_t> y) {
  if (x.empty() || y.empty()) return 0;
  std::vector<bool> used_x(x.size(), false);
  std::vector<bool> used_y(y.size(), false);
  size_t longest = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    if (used_x[i]) continue;
    size_t k = 0;
    while (k < y.size() && (used_y[k] || y[k] != x[i])) ++k;
    if (k == y.size()) continue;
    size_t run = 1;
    while (i + run < x.size() && k + run < y.size() && x[i + run] == y[k + run]) {
      used_x[i + run] = true;
      used_y[k + run] = true;
      ++run;
    }
    used_x[i] = true;
    used_y[k] = true;
    longest = std::max(longest, run);
  }
  return OverlapOf(static_cast<int64_t>(longest), static_cast<int64_t>(x.size()),
                   static_cast<int64_t>(y.size()));
}

float RelationshipComputation(TMutualInfoStats kind, int32_t j, int32_t f1, int32_t f2,
                              int32_t n, const Tdouble_smallint_type& horizons) {
  const int32_t s = int32_t{horizons[0]} + horizons[1];
  switch (kind) {
    case MI_Dice: return Dice_Coefficient(j, f1, f2);
    case MI_MI: return SpecificMutualInformation(f1, f2, j, n);
    case MI_MI3: return MI3(f1, f2, j, n);
    case MI_Z: return Z_Score(f1, f2, j, n, s);
    case MI_log_likelihood: return Log_Likelihood_SameCorpus_Everts(f1, f2, j, n, s);
    case MI_T_Score: return T_Score(f1, f2, j, n);
    case MI_Log_Ratio: return LogRatioOf(f1, f2, n, n);
  }
  return 0;
}

// ------------------------------------------------------- chi-square tail

double Log_Gamma(double x) {
  if (!std::isfinite(x)) return 0;
  // Past a million steps the count-down would keep the caller waiting (and
  // past 2^53 it would never end); the same sum is then taken in closed
  // form: ln Gamma(x) - ln Gamma(frac(x)) covers ln(x-1) + ... + ln(frac(x)).
  constexpr double kLongestCountDown = 1 << 20;
  if (x > kLongestCountDown) {
    const double fraction = x - std::floor(x);
    if (fraction == 0) return std::lgamma(x);
    return std::lgamma(x) - std::lgamma(fraction) + kLnSqrtPi;
  }
  double sum = 0;
  x -= 1;
  while (x > 0) {
    MyYieldProcess();
    sum += std::log(x);
    x -= 1;
  }
  if (x < 0) sum += kLnSqrtPi;
  return sum;
}

namespace {

// The part of ChiTailP before its series: either the probability itself
// (outside [1, 35], or when the series' factor e underflows), or z = |x| / 2
// and e for the series.
struct ChiTailStart {
  bool done;
  double p, z, e;
};

constexpr double kChiSeriesS = 0.5;

ChiTailStart StartChiTail(float x) {
  const float magnitude = std::fabs(x);
  if (std::isnan(magnitude)) throw EInvalidOp();
  if (magnitude > 35) {
    const double a = static_cast<double>(magnitude) - 34;
    return {true, ((0.8 / (a * 1e9)) / a) / a, 0, 0};
  }
  if (magnitude < 1) return {true, 0.99, 0, 0};
  const double z = magnitude / 2.0;
  static const double log_gamma_s1 = Log_Gamma(kChiSeriesS + 1);  // the same for every call
  const double e = std::exp(kChiSeriesS * std::log(z) - log_gamma_s1 - z);
  if (e == 0) return {true, 0, 0, 0};
  return {false, 0, z, e};
}

// Q(1/2, z) = 1 - e * sum z^k / ((s+1)...(s+k)) for kLanes values at once.
// Each term depends on the one before, so one series alone waits on its
// division at every step; independent series run side by side fill those
// waits. Every lane does exactly the arithmetic of a series run alone. Once
// k is past z no term is larger than the one before, so the first term that
// leaves a lane's sum unchanged ends that series, and every later term leaves
// it unchanged too: the lanes can all go on until the last one ends, with the
// sums a series run alone stops at.
// The lanes are held in pairs, a vector type of two doubles, so each step
// of two series is one instruction per operation.
using LanePair = double __attribute__((vector_size(2 * sizeof(double))));
using LanePairMask = int64_t __attribute__((vector_size(2 * sizeof(int64_t))));
constexpr int kLanePairs = 8;
constexpr int kLanes = 2 * kLanePairs;

void ChiTailSeries(const LanePair (&z)[kLanePairs], LanePair (&sum)[kLanePairs]) {
  LanePair term[kLanePairs];
  for (int i = 0; i < kLanePairs; ++i) term[i] = sum[i] = LanePair{1, 1};
  double k = kChiSeriesS;
  for (;;) {
    MyYieldProcess();
    k += 1;
    LanePairMask ended = {-1, -1};
    for (int i = 0; i < kLanePairs; ++i) {
      term[i] = term[i] * z[i] / k;
      const LanePair next = sum[i] + term[i];
      ended &= (next == sum[i]) & (z[i] < k);
      sum[i] = next;
    }
    if (ended[0] != 0 && ended[1] != 0) return;
  }
}

// Up to kLanes series waiting to run together; unused lanes hold z = 0,
// which ends at the first step.
struct ChiTailGroup {
  LanePair z[kLanePairs] = {};
  double e[kLanes] = {};
  size_t at[kLanes] = {};
  int lanes = 0;
};

// z = |x| / 2 of a series lies in [0.5, 17.5]: 4 z gives 71 classes.
constexpr size_t kChiLengthClasses = 71;

}  // namespace

double ChiTailP(float x) {
  const ChiTailStart start = StartChiTail(x);
  if (start.done) return start.p;
  // The series alone; ChiTailSeries runs the same steps per lane.
  double term = 1;
  double sum = 1;
  double k = kChiSeriesS;
  for (;;) {
    MyYieldProcess();
    k += 1;
    term = term * start.z / k;
    const double next = sum + term;
    if (next == sum && k > start.z) break;
    sum = next;
  }
  return 1 - sum * start.e;
}

void ChiTailPs(std::span<const float> x, std::span<double> p) {
  if (p.size() != x.size()) throw std::invalid_argument("ChiTailPs: the spans differ in length");
  // The series grows longer with z, and a group runs until its longest lane
  // ends. Each value waits in the group of its length class (z to a quarter)
  // and a group runs when full, so its lanes end at about the same step.
  std::vector<ChiTailGroup> groups(kChiLengthClasses);
  auto run = [&](ChiTailGroup& group) {
    LanePair sum[kLanePairs];
    ChiTailSeries(group.z, sum);
    for (int i = 0; i < group.lanes; ++i) p[group.at[i]] = 1 - sum[i / 2][i % 2] * group.e[i];
    group = ChiTailGroup{};
  };
  for (size_t i = 0; i < x.size(); ++i) {
    const ChiTailStart start = StartChiTail(x[i]);
    if (start.done) {
      p[i] = start.p;
      continue;
    }
    ChiTailGroup& group = groups[static_cast<size_t>(start.z * 4)];
    group.z[group.lanes / 2][group.lanes % 2] = start.z;
    group.e[group.lanes] = start.e;
    group.at[group.lanes] = i;
    if (++group.lanes == kLanes) run(group);
  }
  for (ChiTailGroup& group : groups) {
    if (group.lanes > 0) run(group);
  }
}

// ---------------------------------------------------- dispersion, evenness

double DispersionValue(std::span<const double> values) { return Dispersion(values); }

float DispersionValue(std::span<const int32_t> values) { return Single(Dispersion(values)); }

float RelativeEntropy(std::span<const int32_t> values) {
  if (values.empty()) return 0;
  int64_t total = 0;
  for (int32_t v : values) total += v;
  if (total == 0) return 0;
  double h = 0;
  for (int32_t v : values) {
    if (v == 0) continue;
    const double p = static_cast<double>(v) / static_cast<double>(total);
    h += p * Log2(p);
  }
  h = std::fabs(h);
  const float longest = static_cast<float>(std::log2(static_cast<double>(values.size())));
  if (h == 0 || longest == 0) return 0;
  return Single(h / longest);
}

double FloatCorrectedIfBelowZero(bool negate, double x) { return negate ? -x : x; }

// ------------------------------------------------------- numeric utilities

void SortAnArrayOfSingles(std::span<float> values, bool descending) {
  SortFloats(values, descending);
}

void SortAnArrayOfExtendeds(std::span<long double> values, bool descending) {
  SortFloats(values, descending);
}

void SortAnArrayOfIntegers(std::span<int32_t> values, bool descending) {
  if (values.size() < 2) return;
  if (descending) {
    std::sort(values.begin(), values.end(), std::greater<int32_t>());
  } else {
    std::sort(values.begin(), values.end());
  }
}

TShuffledNumbers::TShuffledNumbers(int32_t an_upper_limit)
    : upper_limit(std::max(an_upper_limit, int32_t{0})),
      generator_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
  ComputeShuffledNonRepeatedNumbers();
}

void TShuffledNumbers::ComputeShuffledNonRepeatedNumbers() {
  temp_int.resize(static_cast<size_t>(upper_limit));
  std::iota(temp_int.begin(), temp_int.end(), 0);
  // Draws come from 0 .. limit - 2: the last place is never drawn.
  std::uniform_int_distribution<int32_t> draw(0, std::max(upper_limit - 2, 0));
  for (int32_t i = 0; i < upper_limit; ++i) {
    MyYieldProcess();
    int32_t j = draw(generator_);
    while (upper_limit >= 3 && j == i) j = draw(generator_);
    std::swap(temp_int[static_cast<size_t>(i)], temp_int[static_cast<size_t>(j)]);
  }
}

int32_t TShuffledNumbers::GetANumber(int32_t index) const {
  if (index < 0 || index >= upper_limit) return -1;
  return temp_int[static_cast<size_t>(index)];
}

const uint32_t bit_array32[32] = {
    1u << 0,  1u << 1,  1u << 2,  1u << 3,  1u << 4,  1u << 5,  1u << 6,  1u << 7,
    1u << 8,  1u << 9,  1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15,
    1u << 16, 1u << 17, 1u << 18, 1u << 19, 1u << 20, 1u << 21, 1u << 22, 1u << 23,
    1u << 24, 1u << 25, 1u << 26, 1u << 27, 1u << 28, 1u << 29, 1u << 30, 1u << 31};

const uint16_t bit_array16[16] = {
    1u << 0, 1u << 1, 1u << 2,  1u << 3,  1u << 4,  1u << 5,  1u << 6,  1u << 7,
    1u << 8, 1u << 9, 1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15};

bool IsBitSet32(int bit, uint32_t value) {
  if (bit < 0 || bit > 31) return false;
  return (value & bit_array32[bit]) == bit_array32[bit];
}

bool IsBitSet16(int bit, uint16_t value) {
  if (bit < 0 || bit > 15) return false;
  return (value & bit_array16[bit]) == bit_array16[bit];
}

void SetBit32(int bit, uint32_t& value) {
  if (bit >= 0 && bit <= 31) value |= bit_array32[bit];
}

void SetBit16(int bit, uint16_t& value) {
  if (bit >= 0 && bit <= 15) value = static_cast<uint16_t>(value | bit_array16[bit]);
}

int32_t SingleArrayLengthForXInterRelationships(int32_t n) {
  if (n < 0) return -1;
  return PlaceOrMinusOne(Triangular(n));
}

int32_t SingleArrayPosForXYValue(int32_t x, int32_t y, int32_t n) {
  if (x == y || x < 0 || y < 0 || x >= n || y >= n) return -1;
  int64_t big = int64_t{x} + 1;
  int64_t small = int64_t{y} + 1;
  if (big < small) std::swap(big, small);
  return PlaceOrMinusOne(small * n + big - n - Triangular(small) - 1);
}

int32_t SingleArrayPosForXYValue1Based(int32_t x, int32_t y, int32_t n) {
  if (x == y || x <= 0 || y <= 0 || x > n || y > n) return -1;
  int64_t big = x;
  int64_t small = y;
  if (big < small) std::swap(big, small);
  return PlaceOrMinusOne(small * n + big - n - Triangular(small));
}

TPoint XYFromSingleArrayPosPos(int32_t pos, int32_t n) {
  const int64_t items = n;
  if (items < 2 || pos < 0 || pos >= items * (items - 1) / 2) return TPoint{-1, -1};
  // Pairs with Y = y start at place y(n-1) - y(y-1)/2; find the last start
  // not past pos.
  auto start = [items](int64_t y) { return y * (items - 1) - y * (y - 1) / 2; };
  int64_t low = 0;
  int64_t high = items - 2;
  while (low < high) {
    const int64_t mid = (low + high + 1) / 2;
    if (start(mid) <= pos) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  const int64_t x = low + 1 + (pos - start(low));
  return TPoint{static_cast<int32_t>(x), static_cast<int32_t>(low)};
}

text_stats_rec MergedTextStats(const text_stats_rec& a, const text_stats_rec& b) {
  text_stats_rec merged{};
  merged.n = static_cast<int32_t>(std::clamp<int64_t>(int64_t{a.n} + b.n,
                                                      std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
  const int64_t na = std::max(a.n, 0);
  const int64_t nb = std::max(b.n, 0);
  if (a.n > 0) {
    // The counts as given (b's too, whatever its sign); the products and
    // their sum are held in single precision.
    const float weighted_a = Single(static_cast<double>(a.n) * a.mean);
    const float weighted_b = Single(static_cast<double>(b.n) * b.mean);
    const float weighted = Single(static_cast<double>(weighted_a) + weighted_b);
    merged.mean = Single(Quotient<double>(weighted, static_cast<double>(int64_t{a.n} + b.n)));
  } else if (nb > 0) {
    merged.mean = b.mean;
  }
  if (na > 0 && nb > 0) {
    // Pooled sample variance: the within-sample sums of squares plus the
    // spread of the two means about the merged mean, over n - 1.
    const double mean = (na * static_cast<double>(a.mean) + nb * static_cast<double>(b.mean)) /
                        static_cast<double>(na + nb);
    const double da = a.mean - mean;
    const double db = b.mean - mean;
    const double squares = (na - 1) * static_cast<double>(a.std_dev) * a.std_dev +
                           (nb - 1) * static_cast<double>(b.std_dev) * b.std_dev +
                           na * da * da + nb * db * db;
    merged.std_dev = Single(std::sqrt(std::max(squares, 0.0) / static_cast<double>(na + nb - 1)));
  } else if (na > 0) {
    merged.std_dev = a.std_dev;
  } else if (nb > 0) {
    merged.std_dev = b.std_dev;
  }
  return merged;
}

void SwapAround(std::array<int32_t, 2>& pair) { std::swap(pair[0], pair[1]); }

}  // namespace vx
