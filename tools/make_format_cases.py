#!/usr/bin/env python3
"""Writes testdata/format/cases.tsv: number and date formatting cases whose
expected text is computed here with Python's decimal and datetime modules.

Floats follow the run-time library's conversion: the exact binary value is
first rounded to 18 significant digits, then to the decimals asked for, both
times half away from zero. Dates count days from 1899-12-30; the time is
rounded to the millisecond (half to even), the date part truncates toward
zero and the time part is the absolute fraction.

Columns: kind, format, value (repr of a double), expected.
  kind "fmt": Format(format, {value}) with en-US settings
  kind "pic": FormatFloat(format, value)
  kind "dt":  FormatDateTime(format, value)
"""
import datetime
import decimal
import random
import sys
from decimal import Decimal, ROUND_HALF_UP

decimal.getcontext().prec = 1000
rng = random.Random(20261216)


def to_18(x):
    d = Decimal(x)
    if d == 0:
        return d
    exp = d.adjusted()
    return d.quantize(Decimal(1).scaleb(exp - 17), rounding=ROUND_HALF_UP)


def fixed(x, decimals, grouped):
    d = to_18(x).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    if d == 0:
        d = abs(d)
    text = f"{abs(d):,.{decimals}f}" if grouped else f"{abs(d):.{decimals}f}"
    return ("-" if d < 0 else "") + text


def float_cases():
    values = [0.125, 2.5, -2.5, 0.5, 1.005, 1234.5, -1234.5, 999.995, 0.0049, 1e-9, 123456789.125]
    for _ in range(300):
        mag = rng.randint(-6, 11)
        values.append(round(rng.uniform(-1, 1) * 10 ** mag, rng.randint(0, 8)))
        values.append(rng.randint(-10**6, 10**6) / 8)  # exact halves, quarters, eighths
    for v in values:
        n = rng.randint(0, 4)
        yield ("fmt", f"%.{n}f", v, fixed(v, n, False))
        yield ("fmt", f"%.{n}n", v, fixed(v, n, True))
        yield ("pic", "#,##0." + "0" * n if n else "#,##0", v, fixed(v, n, True))


def date_text(v):
    ms = round(v * 86400000)
    days = abs(ms) // 86400000 * (1 if ms >= 0 else -1)
    t = abs(ms) % 86400000
    d = datetime.date(1899, 12, 30) + datetime.timedelta(days=days)
    h, rest = divmod(t, 3600000)
    n, rest = divmod(rest, 60000)
    s, z = divmod(rest, 1000)
    day_name = d.strftime("%A")  # C locale: English names
    return f"{d.year:04d}-{d.month:02d}-{d.day:02d} {h:02d}:{n:02d}:{s:02d}.{z:03d} {day_name}"


def date_cases():
    values = [0.0, -1.25, -0.5, 1.75, 36526.0, 2958465.999, -693593.0, 60.0, 59.0, 61.0]
    for _ in range(300):
        values.append(round(rng.uniform(-693593, 2958465), rng.randint(0, 9)))
    for v in values:
        yield ("dt", "yyyy-mm-dd hh:nn:ss.zzz dddd", v, date_text(v))


def main():
    out = sys.stdout
    for kind, fmt, v, expected in list(float_cases()) + list(date_cases()):
        out.write(f"{kind}\t{fmt}\t{v!r}\t{expected}\n")


if __name__ == "__main__":
    main()
