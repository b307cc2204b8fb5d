#!/usr/bin/python3
"""Reference tables for the keyness and association statistics.

Writes CSV files under testdata/stats/ for runtime2/Maths_routines_test.cpp,
so the tests need no Python. Run with Debian's own interpreter, which has
python3-scipy and python3-numpy:

    /usr/bin/python3 tools/make_stats_reference.py

Each value is worked out from the published formula of the measure, in
decimal arithmetic to 60 digits, with the steps the formula stores in single
precision rounded to the nearest single there and nowhere else; results
declared single are rounded to the nearest single at the end. Where a count
that is not above zero stands in as the smallest positive double (or
single), that value is used exactly. Where the formula says a value is a
double (the expected frequency of the keyness log-likelihood) or relies on
double range (MI3's cube of the smallest double, which is 0 in double), that
one step is taken as a double.

The same formula is then run a second time in plain double arithmetic, in
the order it is written. Where the two land on the same single, the tables
hold that single and the test compares it exactly (a lost single-precision
store shows there). Where they do not, the result is too sensitive to
rounding to be fixed to the last bit by the formula alone: the table writes
"~" before the decimal value and the test allows a small tolerance. Results
that are doubles are compared with a tolerance. "fail" marks inputs on which
the routine must raise instead of returning a value.

Where a measure coincides with a textbook form, the script also checks the
decimal value against it: scipy.stats.chi2_contingency's G statistic,
chi2.sf, math.lgamma, numpy's mean and standard deviation, scipy's entropy.
"""

import csv
import math
import os
import sys
from decimal import Decimal, getcontext

import numpy as np
from scipy import stats

getcontext().prec = 60

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata", "stats")

MIN_DOUBLE = 5e-324                                    # 0x0000000000000001
MIN_SINGLE = float(np.frombuffer(b"\x01\0\0\0", np.float32)[0])  # 0x00000001
LN_SQRT_PI = Decimal("0.57236494")                     # the recipe's 8 places
OVERFLOWS_SINGLE = Decimal(2) ** 128 - Decimal(2) ** 103


class Fail(Exception):
    """The routine must raise on this input."""


def nearest_single(x):
    """The single nearest to the decimal x (ties to even); Fail when it
    rounds to infinity."""
    if abs(x) >= OVERFLOWS_SINGLE:
        raise Fail()
    guess = np.float32(float(x))
    best = None
    for c in (np.nextafter(guess, np.float32(-np.inf)), guess, np.nextafter(guess, np.float32(np.inf))):
        if not np.isfinite(c):
            continue
        gap = abs(Decimal(float(c)) - x)
        even = int(np.frombuffer(c.tobytes(), np.uint32)[0]) % 2 == 0
        if best is None or gap < best[0] or (gap == best[0] and even):
            best = (gap, c)
    return float(best[1])


class Exact:
    """Decimal arithmetic; `single` rounds to the nearest single."""
    name = "exact"
    LN2 = Decimal(2).ln()

    @staticmethod
    def num(x):
        return Decimal(x)

    @staticmethod
    def single(x):
        return Decimal(nearest_single(x))

    @staticmethod
    def double(x):
        return Decimal(float(x))

    @staticmethod
    def div(a, b):
        if b == 0:
            raise Fail()
        return a / b

    @staticmethod
    def ln(x):
        if x <= 0:
            raise Fail()
        return x.ln()

    @classmethod
    def log2(cls, x):
        return cls.ln(x) / cls.LN2

    @staticmethod
    def sqrt(x):
        if x < 0:
            raise Fail()
        return x.sqrt()

    @staticmethod
    def exp(x):
        return x.exp()


class Double:
    """Plain double arithmetic, in the order the formula is written."""
    name = "double"

    @staticmethod
    def num(x):
        return float(x)

    @staticmethod
    def single(x):
        if not math.isfinite(x) or abs(Decimal(x)) >= OVERFLOWS_SINGLE:
            raise Fail()
        return float(np.float32(x))

    @staticmethod
    def double(x):
        return float(x)

    @staticmethod
    def div(a, b):
        if b == 0:
            raise Fail()
        return a / b

    @staticmethod
    def ln(x):
        if x <= 0:
            raise Fail()
        return math.log(x)

    @staticmethod
    def log2(x):
        if x <= 0:
            raise Fail()
        return math.log2(x)

    @staticmethod
    def sqrt(x):
        if x < 0:
            raise Fail()
        return math.sqrt(x)

    @staticmethod
    def exp(x):
        return math.exp(x)


def single_result(formula, *args):
    """The table entry of a routine whose result is single: the exact single,
    "~" and the decimal value when the double run lands elsewhere, or "fail"."""
    try:
        exact = formula(Exact, *args)
        value = nearest_single(exact)  # a single too large to hold fails too
    except Fail:
        return "fail"
    try:
        in_double = nearest_single(Decimal(formula(Double, *args)))
    except (Fail, OverflowError, ValueError, ZeroDivisionError):
        in_double = None
    return repr(value) if in_double == value else "~" + repr(float(exact))


def double_result(formula, *args):
    try:
        return repr(float(formula(Exact, *args)))
    except Fail:
        return "fail"


def or_min(K, v, smallest=MIN_DOUBLE):
    return K.num(v) if v > 0 else K.num(smallest)


# ---------------------------------------------------------------- keyness

def lancaster(K, f1, f2, t1, t2):
    a, b, c, d = (or_min(K, v) for v in (f1, f2, t1, t2))
    # The expected values are doubles; 0 there becomes the smallest double.
    e1 = K.double(K.div((a + b) * c, c + d)) or K.num(MIN_DOUBLE)
    e2 = K.double(K.div((a + b) * d, c + d)) or K.num(MIN_DOUBLE)

    def term(x, e):
        q = x / e
        # A double quotient of the smallest double may be 0: the difference
        # of the logarithms is the same quantity.
        return x * (K.ln(q) if q > 0 else K.ln(x) - K.ln(e))
    return 2 * (term(a, e1) + term(b, e2))


def check_lancaster(f1, f2, t1, t2):
    """Textbook: G over the word's two cells, 0 ln 0 = 0."""
    if t1 > 0 and t2 > 0 and f1 + f2 > 0:
        total = Decimal(f1 + f2)
        g = Decimal(0)
        for f, t in ((f1, t1), (f2, t2)):
            if f:
                g += 2 * f * (Decimal(f) / (total * t / (t1 + t2))).ln()
        # The expected values are doubles, which moves the score by about
        # the counts times 2^-53.
        tolerance = Decimal("1e-12") * abs(g) + Decimal(f1 + f2) * Decimal("1e-15")
        assert abs(lancaster(Exact, f1, f2, t1, t2) - g) <= tolerance, (f1, f2, t1, t2)


def relative(K, f, t, zero_to_min):
    if t <= 0:
        return K.num(MIN_SINGLE)
    r = K.single(K.div(K.num(f), K.num(t)))
    return K.num(MIN_SINGLE) if zero_to_min and r == 0 else r


def log_ratio(K, f1, f2, t1, t2):
    return K.log2(K.div(relative(K, f1, t1, True), relative(K, f2, t2, True)))


def percent_diff(K, f1, f2, t1, t2):
    r1, r2 = relative(K, f1, t1, False), relative(K, f2, t2, False)
    return K.div(K.single(r1 - r2), r2) * 100


def kw_stats(K, f1, f2, t1, t2):
    """The scores of the key-word record: LL, LogRatio, BIC_Score (singles)
    and whether the score is negative."""
    rec = {"LL": K.num(0), "LogRatio": K.num(0), "BIC_Score": K.num(0), "negative_score": 0}
    try:
        rec["LogRatio"] = K.single(log_ratio(K, f1, f2, t1, t2))
        expected = K.div(K.num(t1) * (f1 + f2), K.num(t1 + t2))
        ll = K.single(lancaster(K, abs(f1), abs(f2), t1, t2))
        rec["LL"] = ll
        rec["BIC_Score"] = K.single(ll - K.ln(K.num(t1 + t2)))
        if abs(f1) < expected:
            rec["LL"] = -ll
            rec["negative_score"] = 1
    except Fail:
        rec["LL"] = K.num(1)
        rec["LogRatio"] = K.num(1)
    return rec


KEYNESS = [
    (10, 0, 1000, 1000), (0, 10, 1000, 1000), (5, 50, 1000, 1000), (50, 5, 1000, 1000),
    (0, 0, 1000, 1000), (1, 1, 2, 2), (1, 2, 3, 7), (100, 100, 10000, 10000),
    (123, 45, 100000, 2000000), (7, 3000, 50000, 100000000),
    (2000000000, 1000000000, 2100000000, 2100000000), (1, 0, 1, 2147483647),
    (5, 5, 0, 1000), (5, 5, 1000, 0), (5, 5, 0, 0), (-5, 10, 100, 100), (-5, -10, 100, 100),
    (400, 1, 1000000, 1000000), (3, 0, 10, 10), (999999, 1000000, 1000000000, 1000000000),
    (17, 3, 4567, 89012), (250, 9, 12345, 678901), (3, 41, 2000, 150000), (1234, 56, 98765, 4321098),
]


def write_keyness():
    with open(os.path.join(OUT, "keyness.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["f1", "f2", "t1", "t2", "Log_Likelihood_Lancaster", "PercentDiff",
                    "LL", "LogRatio", "BIC_Score", "negative_score"])
        for f1, f2, t1, t2 in KEYNESS:
            if f1 >= 0 and f2 >= 0:
                check_lancaster(f1, f2, t1, t2)
            lan = single_result(lancaster, f1, f2, t1, t2) if f1 >= 0 and f2 >= 0 else "fail"
            row = [f1, f2, t1, t2, lan, single_result(percent_diff, f1, f2, t1, t2)]
            for key in ("LL", "LogRatio", "BIC_Score"):
                row.append(single_result(lambda K, *a: kw_stats(K, *a)[key], f1, f2, t1, t2))
            row.append(kw_stats(Exact, f1, f2, t1, t2)["negative_score"])
            w.writerow(row)


# ------------------------------------------------------------ association

def xlnx(K, x):
    return K.num(0) if x == 0 else x * K.ln(x)


def e2(K, u, v):
    return xlnx(K, K.num(u + v)) - xlnx(K, K.num(u)) - xlnx(K, K.num(v))


def e4(K, a, b, c, d):
    return (xlnx(K, K.num(a + b + c + d)) - xlnx(K, K.num(a)) - xlnx(K, K.num(b)) - xlnx(K, K.num(c))
            - xlnx(K, K.num(d)))


def entropy_sums(K, f1, f2, j, n):
    k11, k12, k21, k22 = j, f1 - j, f2 - j, n - f1 - f2 + j
    return e2(K, k11 + k12, k21 + k22), e2(K, k11 + k21, k12 + k22), e4(K, k11, k12, k21, k22)


def g_textbook(table):
    """scipy's G statistic, when the table is a proper contingency table."""
    t = np.array(table, dtype=float)
    if (t < 0).any() or (t.sum(axis=0) == 0).any() or (t.sum(axis=1) == 0).any():
        return None
    return stats.chi2_contingency(t, correction=False, lambda_="log-likelihood")[0]


def check_g(value, table):
    g = g_textbook(table)
    if g is not None:
        n = sum(sum(r) for r in table)
        assert abs(float(value) - g) <= 1e-6 * abs(g) + 1e-10 * n, (table, value, g)


def java(K, f1, f2, j, n):
    r, c, m = entropy_sums(K, f1, f2, j, n)
    return K.num(0) if r + c < m else 2 * (r + c - m)


def dunning(K, f1, f2, j, n):
    r, c, m = entropy_sums(K, f1, f2, j, n)
    return 2 * (r + c - m)


def llr(K, k):
    def h(values):
        total = sum(values, K.num(0))
        acc = K.num(0)
        for v in values:
            p = K.div(v, total)
            if p > 0:
                acc += p * K.ln(p)
        return acc
    flat = [k[0][0], k[0][1], k[1][0], k[1][1]]
    rows = [k[0][0] + k[0][1], k[1][0] + k[1][1]]
    cols = [k[0][0] + k[1][0], k[0][1] + k[1][1]]
    return 2 * sum(flat, K.num(0)) * (h(flat) - h(rows) - h(cols))


def everts(K, f1, f2, j, n, s):
    k = [[K.num(j), K.num(f2 - j)], [K.num(f1 * s - j), K.num(n - f1 - f2 + j)]]
    return llr(K, k)


def smi(K, f1, f2, j, n):
    nd = K.num(n)
    return K.log2(K.div(K.div(K.num(j), nd), K.div(K.num(f1), nd) * K.div(K.num(f2), nd)))


def durrant(K, f1, f2, j, n):
    joint = K.single(K.num(j))
    ratio = K.single(K.div(joint, K.div(K.num(f1 * f2), K.num(n))))
    return K.log2(ratio)


def cells(K, f1, f2, j, n):
    o11, o12, o21 = or_min(K, j), or_min(K, f1 - j), or_min(K, f2 - j)
    o22 = K.num(n) - o21 - o12
    return o11, o12, o21, (o22 if o22 > 0 else K.num(MIN_DOUBLE))


def oakes(K, f1, f2, j, n):
    o11, o12, o21, o22 = cells(K, f1, f2, j, n)
    o11 = K.single(o11)
    total = o11 + o12 + o21 + o22
    numerator = K.single(o11 * total)
    ratio = K.single(K.div(numerator, (o11 + o12) * (o11 + o21)))
    return K.log2(ratio)


def mi3(K, f1, f2, j, n):
    o11, o12, o21, o22 = cells(K, f1, f2, j, n)
    total = o11 + o12 + o21 + o22
    # In double the cube of the smallest double is 0, and its logarithm fails.
    cube = K.double(o11 * o11 * o11)
    return K.log2(K.div(cube * total, (o11 + o12) * (o11 + o21)))


def t_score(K, f1, f2, j, n):
    o11 = cells(K, f1, f2, j, n)[0]
    expected = K.div(K.num(f1 * f2), K.num(n))
    return K.div(K.single(o11 - expected), K.sqrt(o11))


def z_score(K, f1, f2, j, n, s):
    p = K.div(K.num(f2), K.num(n - f1))
    if p == 0:
        p = K.num(MIN_DOUBLE)
    expected = K.num(f1) * p * s
    return K.div(K.single(K.num(j) - expected), K.sqrt(expected * (1 - p)))


def dice(K, j, f1, f2):
    return K.num(0) if f1 + f2 == 0 else K.div(K.num(2 * j), K.num(f1 + f2))


def overlap(K, j, f1, f2):
    m = min(f1, f2)
    return K.num(0) if m == 0 else K.div(K.num(j), K.num(m))


def random_association_rows():
    """Counts of every size, with the joint frequency within the marginals."""
    rng = np.random.default_rng(27)
    rows = []
    for _ in range(24):
        n = int(rng.choice([1000, 65536, 1000003, 50000000, 2000000000]))
        f1 = int(rng.integers(1, n // 10))
        f2 = int(rng.integers(1, n // 10))
        j = int(rng.integers(1, min(f1, f2) + 1))
        s = int(rng.integers(1, 11))
        rows.append((f1, f2, j, n, s))
    return rows


ASSOCIATION = [
    (10, 20, 5, 1000, 1), (1, 1, 1, 2, 1), (1, 1, 1, 3, 2), (2, 3, 1, 10, 4),
    (100, 100, 0, 10000, 8), (50, 50, 50, 100000, 10), (50, 50, 25, 100, 1),
    (1000, 1000, 100, 1000000, 10), (100000, 100000, 50, 1000000000, 8),
    (1500000000, 1400000000, 1000000000, 2000000000, 1), (5, 20, 10, 1000, 1),
    (20, 5, 10, 1000, 2), (10, 20, 5, 0, 1), (10, 20, 5, 10, 1), (10, 0, 0, 1000, 4),
    (0, 10, 0, 1000, 4), (7, 7, 7, 7, 1), (3, 4, 2, 9, 0), (30000, 2, 1, 30000, 5),
    (12345, 6789, 321, 5000000, 10), (1, 1, 0, 1000000, 10),
    (2000000000, 2000000000, 2000000000, 2100000000, 1),
    (20, 50, 1, 1000, 1), (50, 400, 2, 10000, 3),  # independent: Dunning rounds below 0
    (10, 20, 5, 1000, 2),                            # the example host's own test
] + random_association_rows()

MEASURES = [
    ("Log_likelihood_from_Java", lambda K, f1, f2, j, n, s: java(K, f1, f2, j, n)),
    ("Log_Likelihood_SameCorpus_Dunning", lambda K, f1, f2, j, n, s: dunning(K, f1, f2, j, n)),
    ("Log_Likelihood_SameCorpus_Everts", everts),
    ("SpecificMutualInformation", lambda K, f1, f2, j, n, s: smi(K, f1, f2, j, n)),
    ("MI_Durrant", lambda K, f1, f2, j, n, s: durrant(K, f1, f2, j, n)),
    ("MI_Oakes171", lambda K, f1, f2, j, n, s: oakes(K, f1, f2, j, n)),
    ("MI3", lambda K, f1, f2, j, n, s: mi3(K, f1, f2, j, n)),
    ("T_Score", lambda K, f1, f2, j, n, s: t_score(K, f1, f2, j, n)),
    ("Z_Score", z_score),
    ("Dice_Coefficient", lambda K, f1, f2, j, n, s: dice(K, j, f1, f2)),
    ("Overlap_Coefficient", lambda K, f1, f2, j, n, s: overlap(K, j, f1, f2)),
    ("MI_Log_Ratio", lambda K, f1, f2, j, n, s: log_ratio(K, f1, f2, n, n)),
]


def check_association(f1, f2, j, n, s):
    try:
        check_g(dunning(Exact, f1, f2, j, n), [[j, f1 - j], [f2 - j, n - f1 - f2 + j]])
    except Fail:
        pass
    try:
        check_g(everts(Exact, f1, f2, j, n, s), [[j, f2 - j], [f1 * s - j, n - f1 - f2 + j]])
    except Fail:
        pass
    if j > 0 and f1 > 0 and f2 > 0 and n > 0:
        assert abs(float(smi(Exact, f1, f2, j, n)) - math.log2(j * n / (f1 * f2))) < 1e-12


def write_association():
    with open(os.path.join(OUT, "association.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["f1", "f2", "j", "n", "s"] + [name for name, _ in MEASURES])
        for row in ASSOCIATION:
            check_association(*row)
            w.writerow(list(row) + [single_result(fn, *row) for _, fn in MEASURES])


# ------------------------------------------------------ chi-square tail

def log_gamma(K, x):
    """The recipe: ln(x-1) + ln(x-2) + ... while the term is above 0, plus
    ln sqrt(pi) to 8 places when the count-down ends below 0. Past a million
    steps the same sum is lnGamma(x) - lnGamma(frac(x)), in double."""
    x = Decimal(x)
    if x > 1 << 20:
        frac = x - int(x)
        value = math.lgamma(float(x)) - (math.lgamma(float(frac)) if frac else 0.0)
        return Decimal(value) + (LN_SQRT_PI if frac else 0)
    total = Decimal(0)
    x -= 1
    while x > 0:
        total += x.ln()
        x -= 1
    return total + (LN_SQRT_PI if x < 0 else 0)


def chi_tail(K, x):
    """P(chi-square, 1 degree of freedom > |x|) by the recipe; the series
    summed until its terms vanish at 60 digits."""
    x = abs(Decimal(nearest_single(Decimal(x))))
    if x > 35:
        a = x - 34
        return ((Decimal("0.8") / (a * Decimal(10) ** 9)) / a) / a
    if x < 1:
        return Decimal("0.99")
    z, s = x / 2, Decimal("0.5")
    e = (s * z.ln() - log_gamma(K, s + 1) - z).exp()
    term, total, k = Decimal(1), Decimal(1), s
    while term > total * Decimal("1e-58"):
        k += 1
        term = term * z / k
        total += term
    return 1 - total * e


def write_chi_tail():
    xs = [0, 0.5, 0.999, 1, 1.5, 2.5, 2.706, 3.84, 3.841459, -3.84, 5, 6.63, -6.63, 10.83,
          15.13, 20, 28, 34.9, 35, 35.0001, 35.5, 36, 100, 1e6, 3e38]
    with open(os.path.join(OUT, "chitail.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["x", "ChiTailP", "chi2_sf"])
        for x in xs:
            single = float(np.float32(x))
            w.writerow([repr(single), double_result(chi_tail, single), repr(stats.chi2.sf(abs(single), 1))])
    with open(os.path.join(OUT, "loggamma.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["x", "Log_Gamma"])
        for x in [1, 2, 3, 5, 10, 20, 100, 171, 1000, 0.5, 1.5, 2.5, 10.5, 100.5, 2000000,
                  2000000.5]:
            value = log_gamma(Exact, x)
            # Textbook: lnGamma(x) for whole numbers; for halves the count-down
            # stops at 1/2 and adds the 8-place ln sqrt(pi) for lnGamma(1/2).
            frac = x - math.floor(x)
            book = math.lgamma(x) - (0.5 * math.log(math.pi) - float(LN_SQRT_PI) if frac else 0.0)
            assert abs(float(value) - book) <= 1e-12 * abs(book) + 1e-12, (x, value, book)
            w.writerow([repr(float(x)), repr(float(value))])


# ---------------------------------------------------- dispersion, entropy

def dispersion(K, values):
    count = len(values)
    if count <= 2:
        return K.num(0)
    data = [K.num(v) for v in values]
    mean = K.div(sum(data, K.num(0)), K.num(count))
    if mean == 0:
        return K.num(0)
    squares = sum(((v - mean) * (v - mean) for v in data), K.num(0))
    sd = K.sqrt(K.div(squares, K.num(count - 1)))
    return 1 - K.div(K.div(sd, mean), K.sqrt(K.num(count)))


def relative_entropy(K, values):
    if not values:
        return K.num(0)
    total = sum(values)
    if total == 0:
        return K.num(0)
    h = K.num(0)
    for v in values:
        if v:
            p = K.div(K.num(v), K.num(total))
            h += p * K.log2(p)
    h = abs(h)
    longest = K.single(K.log2(K.num(len(values))))
    return K.num(0) if h == 0 or longest == 0 else K.div(h, longest)


def write_distributions():
    rng = np.random.default_rng(20261216)
    with open(os.path.join(OUT, "distributions.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["kind", "values", "DispersionValue", "RelativeEntropy"])
        for i in range(16):
            count = int(rng.integers(3, 40))
            if i % 2:
                values = rng.integers(0, 1000 if i % 4 == 1 else 5, size=count)
                values[0] = max(values[0], 1)
            else:
                values = rng.poisson(rng.uniform(0.5, 200), size=count)
                values[-1] += 1
            values = [int(v) for v in values]
            data = np.array(values, dtype=float)
            book = 1 - (np.std(data, ddof=1) / np.mean(data)) / math.sqrt(count)
            assert abs(float(dispersion(Exact, values)) - book) < 1e-12
            evenness = stats.entropy(data, base=2) / math.log2(count)
            assert abs(float(relative_entropy(Exact, values)) - evenness) < 1e-6
            w.writerow(["int", " ".join(str(v) for v in values), single_result(dispersion, values),
                        single_result(relative_entropy, values)])
        for i in range(8):
            count = int(rng.integers(3, 60))
            data = [float(v) for v in rng.lognormal(0, 1.5, size=count) * (-1 if i == 7 else 1)]
            book = 1 - (np.std(data, ddof=1) / np.mean(data)) / math.sqrt(count)
            value = dispersion(Exact, data)
            assert abs(float(value) - book) < 1e-12
            w.writerow(["double", " ".join(repr(v) for v in data), repr(float(value)), ""])


def merged_mean(K, an, amean, bn, bmean):
    """The merged mean when a.n is above 0: each product and their sum in
    single precision, the counts as given."""
    weighted = K.single(K.single(K.num(an) * K.num(amean)) + K.single(K.num(bn) * K.num(bmean)))
    return K.div(weighted, K.num(an + bn))


def write_merged():
    rng = np.random.default_rng(7)
    with open(os.path.join(OUT, "merged.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["a_n", "a_mean", "a_sd", "b_n", "b_mean", "b_sd", "n", "mean", "std_dev"])
        for na, nb in [(2, 2), (1, 5), (5, 1), (10, 30), (100, 3), (250, 250), (1000, 20),
                       (3, 4000), (2, 1)]:
            a = rng.normal(rng.uniform(1, 10), rng.uniform(0.1, 5), size=na)
            b = rng.normal(rng.uniform(1, 10), rng.uniform(0.1, 5), size=nb)
            am, bm = float(np.float32(a.mean())), float(np.float32(b.mean()))
            asd = float(np.float32(np.std(a, ddof=1) if na > 1 else 0.0))
            bsd = float(np.float32(np.std(b, ddof=1) if nb > 1 else 0.0))
            # The pooled sample standard deviation, here of the samples
            # themselves (the routine pools the rounded means and deviations).
            both = np.concatenate([a, b])
            w.writerow([na, repr(am), repr(asd), nb, repr(bm), repr(bsd), na + nb,
                        single_result(merged_mean, na, am, nb, bm), "~" + repr(float(np.std(both, ddof=1)))])
        # A side whose count is not above 0 adds nothing to the deviation, but
        # its count enters the mean as given; counts adding up to 0 fail.
        for na, am, asd, nb, bm, bsd in [(4, 2.0, 1.5, -1, 5.0, 0.5), (3, 2.5, 0.25, -3, 1.0, 1.0)]:
            w.writerow([na, repr(am), repr(asd), nb, repr(bm), repr(bsd), na + nb,
                        single_result(merged_mean, na, am, nb, bm), repr(asd)])


def main():
    os.makedirs(OUT, exist_ok=True)
    np.seterr(all="ignore")
    write_keyness()
    write_association()
    write_chi_tail()
    write_distributions()
    write_merged()
    return 0


if __name__ == "__main__":
    sys.exit(main())
