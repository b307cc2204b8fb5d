#!/usr/bin/python3
"""The numpy peer of Maths_routines_bench: the key-word record (log-likelihood,
log ratio, BIC, sign) and the chi-square tail of its log-likelihood, for every
(f1, f2) pair of a file of little-endian int32 pairs, vectorised.

usage: kwstats_numpy_peer.py PAIRS_FILE T1 T2 REPEATS
Prints the best processor time of one pass in seconds, then the sums of LL and of the
tail probabilities, for the benchmark to check that both sides agree.
"""

import sys
import time

import numpy as np

MIN_DOUBLE = 5e-324
MIN_SINGLE = np.float32(1.401298464324817e-45)
LOG_GAMMA_3_2 = np.log(0.5) + 0.57236494  # Log_Gamma(1.5) as the routine counts it down


def keyness(f1, f2, t1, t2):
    a = np.where(f1 > 0, f1, MIN_DOUBLE)
    b = np.where(f2 > 0, f2, MIN_DOUBLE)
    c, d = float(max(t1, MIN_DOUBLE)), float(max(t2, MIN_DOUBLE))
    e1 = (a + b) * c / (c + d)
    e2 = (a + b) * d / (c + d)
    e1[e1 == 0] = MIN_DOUBLE
    e2[e2 == 0] = MIN_DOUBLE
    # A zero count's MinDouble * ln(MinDouble / e) is about 1e-321: nothing.
    ll = 2 * (np.where(f1 > 0, a * np.log(a / e1), 0.0) + np.where(f2 > 0, b * np.log(b / e2), 0.0))
    ll = ll.astype(np.float32)
    r1 = (f1 / t1).astype(np.float32)
    r2 = (f2 / t2).astype(np.float32)
    r1[r1 == 0] = MIN_SINGLE
    r2[r2 == 0] = MIN_SINGLE
    log_ratio = np.log2(r1.astype(np.float64) / r2).astype(np.float32)
    expected = t1 * (f1 + f2) / (t1 + t2)
    bic = (ll - np.log(t1 + t2)).astype(np.float32)
    negative = f1 < expected
    ll = np.where(negative, -ll, ll)
    return ll, log_ratio, bic, negative


def chi_tail(x):
    x = np.abs(x).astype(np.float64)
    out = np.full(x.shape, 0.99)
    big = x > 35
    a = x[big] - 34
    out[big] = ((0.8 / (a * 1e9)) / a) / a
    mid = (x >= 1) & ~big
    z = x[mid] / 2
    e = np.exp(0.5 * np.log(z) - LOG_GAMMA_3_2 - z)
    term = np.ones_like(z)
    total = np.ones_like(z)
    k = 0.5
    z_max = z.max(initial=0)
    while True:  # until no term changes any sum
        k += 1
        term = term * z / k
        before = total
        total = total + term
        if k > z_max and np.array_equal(total, before):
            break
    out[mid] = 1 - total * e
    return out


def main():
    path, t1, t2, repeats = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    pairs = np.fromfile(path, dtype="<i4").astype(np.int64).reshape(-1, 2)
    f1, f2 = pairs[:, 0].copy(), pairs[:, 1].copy()
    best = float("inf")
    for _ in range(repeats):
        start = time.process_time()
        ll, _, _, _ = keyness(f1, f2, t1, t2)
        p = chi_tail(ll)
        best = min(best, time.process_time() - start)
    print(best)
    print(float(np.sum(ll.astype(np.float64))))
    print(float(np.sum(p)))


if __name__ == "__main__":
    np.seterr(all="ignore")
    main()
