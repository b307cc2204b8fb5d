#!/usr/bin/python3
"""Reference tables for the keyness and association statistics.

Writes CSV files under testdata/stats/ for runtime2/Maths_routines_test.cpp,
so the tests need no Python. Run with Debian's own interpreter, which has
python3-scipy and python3-numpy:

    /usr/bin/python3 tools/make_stats_reference.py

Every value is computed twice where a textbook form exists: once from the
formula as our routines define it (including their deliberate variants: the
two-cell keyness log-likelihood, MinDouble and MinSingle standing in for zero,
the single-precision intermediate stores, O22 = n - f1 - f2 + 2j, the chi-square
tail's own series and approximations), in double precision; and once from the
textbook (scipy.stats.chi2_contingency's G statistic, chi2.sf, lgamma,
numpy/scipy moments and entropy). The script asserts that the two agree wherever
the variant coincides with the textbook, and writes the first. "fail" marks
inputs on which the routine must raise instead of returning a value.
"""

import csv
import math
import os
import sys

import numpy as np
from scipy import special, stats

MIN_DOUBLE = 5e-324
MIN_SINGLE = float(np.float32(1.401298464324817e-45))
OVERFLOWS_SINGLE = float.fromhex("0x1.ffffffp127")
LN_SQRT_PI = 0.57236494  # the constant of the routine, to 8 places

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata", "stats")


class Fail(Exception):
    """The routine must raise on this input."""


def f32(x):
    if math.isnan(x) or abs(x) >= OVERFLOWS_SINGLE:
        raise Fail()
    return float(np.float32(x))


def div(a, b):
    if b == 0:
        raise Fail()
    return a / b


def ln(x):
    if x <= 0:
        raise Fail()
    return math.log(x)


def log2(x):
    if x <= 0:
        raise Fail()
    return math.log2(x)


def sqrt(x):
    if x < 0:
        raise Fail()
    return math.sqrt(x)


def close(a, b, rel=1e-9, floor=0.0):
    return abs(a - b) <= rel * abs(b) + floor


def outcome(fn, *args):
    try:
        return fn(*args)
    except Fail:
        return "fail"


def fmt(v):
    return v if isinstance(v, str) else repr(float(v))


# ---------------------------------------------------------------- keyness

def or_min(v):
    return float(v) if v > 0 else MIN_DOUBLE


def x_ln_ratio(x, e):
    """x * ln(x / e) without the quotient overflowing or underflowing, and
    without losing the digits of a ratio close to 1."""
    q = x / e
    if 0.5 < q < 2:
        return x * math.log1p((x - e) / e)
    if q != 0 and math.isfinite(q):
        return x * math.log(q)
    return x * (math.log(x) - math.log(e))


def lancaster(f1, f2, t1, t2):
    a, b, c, d = or_min(f1), or_min(f2), or_min(t1), or_min(t2)
    e1 = (a + b) * c / (c + d) or MIN_DOUBLE
    e2 = (a + b) * d / (c + d) or MIN_DOUBLE
    ll = 2 * (x_ln_ratio(a, e1) + x_ln_ratio(b, e2))
    if t1 > 0 and t2 > 0:
        # Textbook: G over the word's two cells, 0 ln 0 = 0.
        total = f1 + f2
        g = 2 * (special.xlogy(f1, f1 / (t1 * total / (t1 + t2))) if f1 else 0.0)
        g += 2 * (special.xlogy(f2, f2 / (t2 * total / (t1 + t2))) if f2 else 0.0)
        if total:
            assert close(ll, g, 1e-9, 1e-9), (f1, f2, t1, t2, ll, g)
    return f32(ll)


def relative(f, t, zero_to_min):
    if t <= 0:
        return MIN_SINGLE
    r = f32(f / t)
    return MIN_SINGLE if zero_to_min and r == 0 else r


def log_ratio(f1, f2, t1, t2):
    return f32(log2(relative(f1, t1, True) / relative(f2, t2, True)))


def percent_diff(f1, f2, t1, t2):
    r1, r2 = relative(f1, t1, False), relative(f2, t2, False)
    return f32(div(f32(r1 - r2), r2) * 100)


def kw_stats(f1, f2, t1, t2):
    rec = {"LL": 0.0, "LogRatio": 0.0, "BIC_Score": 0.0, "negative_score": 0}
    try:
        rec["LogRatio"] = log_ratio(f1, f2, t1, t2)
        expected = div(float(t1) * (f1 + f2), float(t1 + t2))
        ll = lancaster(abs(f1), abs(f2), t1, t2)
        rec["LL"] = ll
        rec["BIC_Score"] = f32(ll - ln(t1 + t2))
        if abs(f1) < expected:
            rec["LL"] = -ll
            rec["negative_score"] = 1
    except Fail:
        rec["LL"] = 1.0
        rec["LogRatio"] = 1.0
    return rec


KEYNESS = [
    (10, 0, 1000, 1000), (0, 10, 1000, 1000), (5, 50, 1000, 1000), (50, 5, 1000, 1000),
    (0, 0, 1000, 1000), (1, 1, 2, 2), (1, 2, 3, 7), (100, 100, 10000, 10000),
    (123, 45, 100000, 2000000), (7, 3000, 50000, 100000000),
    (2000000000, 1000000000, 2100000000, 2100000000), (1, 0, 1, 2147483647),
    (5, 5, 0, 1000), (5, 5, 1000, 0), (5, 5, 0, 0), (-5, 10, 100, 100), (-5, -10, 100, 100),
    (400, 1, 1000000, 1000000), (3, 0, 10, 10), (999999, 1000000, 1000000000, 1000000000),
]


def write_keyness():
    with open(os.path.join(OUT, "keyness.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["f1", "f2", "t1", "t2", "Log_Likelihood_Lancaster", "PercentDiff",
                    "LL", "LogRatio", "BIC_Score", "negative_score"])
        for f1, f2, t1, t2 in KEYNESS:
            rec = kw_stats(f1, f2, t1, t2)
            lan = outcome(lancaster, f1, f2, t1, t2) if f1 >= 0 and f2 >= 0 else "fail"
            w.writerow([f1, f2, t1, t2, fmt(lan), fmt(outcome(percent_diff, f1, f2, t1, t2)),
                        fmt(rec["LL"]), fmt(rec["LogRatio"]), fmt(rec["BIC_Score"]),
                        rec["negative_score"]])


# ------------------------------------------------------------ association

def xlnx(x):
    return 0.0 if x == 0 else x * ln(x)


def e2(u, v):
    return xlnx(float(u + v)) - xlnx(float(u)) - xlnx(float(v))


def e4(a, b, c, d):
    return xlnx(float(a + b + c + d)) - xlnx(float(a)) - xlnx(float(b)) - xlnx(float(c)) - xlnx(float(d))


def g_textbook(table):
    """scipy's G statistic, when the table is a proper contingency table."""
    t = np.array(table, dtype=float)
    if (t < 0).any() or (t.sum(axis=0) == 0).any() or (t.sum(axis=1) == 0).any():
        return None
    return stats.chi2_contingency(t, correction=False, lambda_="log-likelihood")[0]


def entropy_ll(f1, f2, j, n):
    k11, k12, k21, k22 = j, f1 - j, f2 - j, n - f1 - f2 + j
    r = e2(k11 + k12, k21 + k22)
    c = e2(k11 + k21, k12 + k22)
    m = e4(k11, k12, k21, k22)
    g = g_textbook([[k11, k12], [k21, k22]])
    if g is not None:
        assert close(2 * (r + c - m), g, 1e-6, 1e-12 * xlnx(float(n))), (f1, f2, j, n)
    return r, c, m


def java(f1, f2, j, n):
    r, c, m = entropy_ll(f1, f2, j, n)
    return 0.0 if r + c < m else f32(2 * (r + c - m))


def dunning(f1, f2, j, n):
    r, c, m = entropy_ll(f1, f2, j, n)
    return f32(2 * (r + c - m))


def llr(k):
    def h(values):
        total = sum(values)
        acc = 0.0
        for v in values:
            p = div(v, total)
            if p > 0:
                acc += p * math.log(p)
        return acc
    flat = [k[0][0], k[0][1], k[1][0], k[1][1]]
    rows = [k[0][0] + k[0][1], k[1][0] + k[1][1]]
    cols = [k[0][0] + k[1][0], k[0][1] + k[1][1]]
    return 2 * sum(flat) * (h(flat) - h(rows) - h(cols))


def everts(f1, f2, j, n, s):
    k = [[float(j), float(f2 - j)], [float(f1 * s - j), float(n - f1 - f2 + j)]]
    v = llr(k)
    g = g_textbook(k)
    if g is not None:
        assert close(v, g, 1e-6, 1e-12 * xlnx(float(n))), (f1, f2, j, n, s)
    return f32(v)


def smi(f1, f2, j, n):
    v = log2(div(div(j, n), div(f1, n) * div(f2, n)))
    assert close(v, math.log2(j * n / (f1 * f2)), 1e-12, 1e-12)
    return f32(v)


def durrant(f1, f2, j, n):
    joint = float(np.float32(j))
    ratio = f32(div(joint, div(float(f1 * f2), n)))
    return f32(log2(ratio))


def cells(f1, f2, j, n):
    o11, o12, o21 = or_min(j), or_min(f1 - j), or_min(f2 - j)
    o22 = n - o21 - o12
    return o11, o12, o21, (o22 if o22 > 0 else MIN_DOUBLE)


def oakes(f1, f2, j, n):
    o11, o12, o21, o22 = cells(f1, f2, j, n)
    o11 = float(np.float32(o11))
    total = o11 + o12 + o21 + o22
    numerator = f32(o11 * total)
    ratio = f32(div(numerator, (o11 + o12) * (o11 + o21)))
    return f32(log2(ratio))


def mi3(f1, f2, j, n):
    o11, o12, o21, o22 = cells(f1, f2, j, n)
    total = o11 + o12 + o21 + o22
    denominator = (o11 + o12) * (o11 + o21)
    if o11 > 1e-100:
        return f32(log2(div(o11 ** 3 * total, denominator)))
    # MinDouble cubed is below the double range; the routine works in
    # extended precision, so take the logarithm term by term.
    return f32(3 * math.log2(o11) + math.log2(total) - math.log2(denominator))


def t_score(f1, f2, j, n):
    o11 = cells(f1, f2, j, n)[0]
    expected = div(float(f1 * f2), n)
    return f32(div(f32(o11 - expected), sqrt(o11)))


def z_score(f1, f2, j, n, s):
    p = div(float(f2), float(n - f1)) or MIN_DOUBLE
    expected = f1 * p * s
    return f32(div(f32(j - expected), sqrt(expected * (1 - p))))


def dice(j, f1, f2):
    return 0.0 if f1 + f2 == 0 else f32(2 * j / (f1 + f2))


def overlap(j, f1, f2):
    m = min(f1, f2)
    return 0.0 if m == 0 else f32(j / m)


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
]

MEASURES = [
    ("Log_likelihood_from_Java", lambda f1, f2, j, n, s: java(f1, f2, j, n)),
    ("Log_Likelihood_SameCorpus_Dunning", lambda f1, f2, j, n, s: dunning(f1, f2, j, n)),
    ("Log_Likelihood_SameCorpus_Everts", everts),
    ("SpecificMutualInformation", lambda f1, f2, j, n, s: smi(f1, f2, j, n)),
    ("MI_Durrant", lambda f1, f2, j, n, s: durrant(f1, f2, j, n)),
    ("MI_Oakes171", lambda f1, f2, j, n, s: oakes(f1, f2, j, n)),
    ("MI3", lambda f1, f2, j, n, s: mi3(f1, f2, j, n)),
    ("T_Score", lambda f1, f2, j, n, s: t_score(f1, f2, j, n)),
    ("Z_Score", z_score),
    ("Dice_Coefficient", lambda f1, f2, j, n, s: dice(j, f1, f2)),
    ("Overlap_Coefficient", lambda f1, f2, j, n, s: overlap(j, f1, f2)),
    ("MI_Log_Ratio", lambda f1, f2, j, n, s: log_ratio(f1, f2, n, n)),
]


def write_association():
    with open(os.path.join(OUT, "association.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["f1", "f2", "j", "n", "s"] + [name for name, _ in MEASURES])
        for row in ASSOCIATION:
            w.writerow(list(row) + [fmt(outcome(fn, *row)) for _, fn in MEASURES])


# ------------------------------------------------------ chi-square tail

def log_gamma(x):
    if x > 1 << 20:
        frac = x - math.floor(x)
        return math.lgamma(x) - (math.lgamma(frac) - LN_SQRT_PI if frac else 0.0)
    total = 0.0
    x -= 1
    while x > 0:
        total += math.log(x)
        x -= 1
    return total + (LN_SQRT_PI if x < 0 else 0.0)


def chi_tail(x):
    x = abs(float(np.float32(x)))
    if x > 35:
        a = x - 34
        return ((0.8 / (a * 1e9)) / a) / a
    if x < 1:
        return 0.99
    z, s = x / 2, 0.5
    e = math.exp(s * math.log(z) - log_gamma(s + 1) - z)
    if e == 0:
        return 0.0
    term, total, k = 1.0, 1.0, s
    while True:  # until the terms vanish altogether
        k += 1
        term = term * z / k
        total += term
        if not term / total > 0:
            break
    return 1 - total * e


def write_chi_tail():
    xs = [0, 0.5, 0.999, 1, 1.5, 2.5, 2.706, 3.84, 3.841459, -3.84, 5, 6.63, -6.63, 10.83,
          15.13, 20, 28, 34.9, 35, 35.0001, 35.5, 36, 100, 1e6, 3e38]
    with open(os.path.join(OUT, "chitail.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["x", "ChiTailP", "chi2_sf"])
        for x in xs:
            single = float(np.float32(x))
            w.writerow([repr(single), fmt(chi_tail(single)), fmt(stats.chi2.sf(abs(single), 1))])
    with open(os.path.join(OUT, "loggamma.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["x", "Log_Gamma"])
        for x in [1, 2, 3, 5, 10, 20, 100, 171, 1000, 0.5, 1.5, 2.5, 10.5, 100.5, 2000000,
                  2000000.5]:
            # Textbook: ln Gamma(x) for whole numbers; for halves the count-down
            # stops at 1/2 and adds the 8-place ln sqrt(pi) for ln Gamma(1/2).
            frac = x - math.floor(x)
            book = math.lgamma(x) - (0.5 * math.log(math.pi) - LN_SQRT_PI if frac else 0.0)
            mine = log_gamma(float(x))
            assert close(mine, book, 1e-12, 1e-12), (x, mine, book)
            w.writerow([repr(float(x)), fmt(book)])


# ---------------------------------------------------- dispersion, entropy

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
            data = values.astype(float)
            disp = 1 - (np.std(data, ddof=1) / np.mean(data)) / math.sqrt(count)
            evenness = stats.entropy(data, base=2) / float(np.float32(math.log2(count)))
            w.writerow(["int", " ".join(str(int(v)) for v in values), fmt(f32(disp)),
                        fmt(f32(evenness))])
        for i in range(8):
            count = int(rng.integers(3, 60))
            data = rng.lognormal(0, 1.5, size=count) * (-1 if i == 7 else 1)
            disp = 1 - (np.std(data, ddof=1) / np.mean(data)) / math.sqrt(count)
            w.writerow(["double", " ".join(repr(float(v)) for v in data), fmt(disp), ""])


def write_merged():
    rng = np.random.default_rng(7)
    with open(os.path.join(OUT, "merged.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["a_n", "a_mean", "a_sd", "b_n", "b_mean", "b_sd", "n", "mean", "std_dev"])
        for na, nb in [(2, 2), (1, 5), (5, 1), (10, 30), (100, 3), (250, 250), (1000, 20),
                       (3, 4000), (2, 1)]:
            a = rng.normal(rng.uniform(1, 10), rng.uniform(0.1, 5), size=na)
            b = rng.normal(rng.uniform(1, 10), rng.uniform(0.1, 5), size=nb)
            both = np.concatenate([a, b])
            sa = np.std(a, ddof=1) if na > 1 else 0.0
            sb = np.std(b, ddof=1) if nb > 1 else 0.0
            row = [na, np.float32(a.mean()), np.float32(sa), nb, np.float32(b.mean()),
                   np.float32(sb), na + nb, np.mean(both), np.std(both, ddof=1)]
            w.writerow([fmt(v) if isinstance(v, (float, np.floating)) else v for v in row])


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
