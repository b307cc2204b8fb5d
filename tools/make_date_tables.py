#!/usr/bin/python3
"""Reference tables for the day-number and time-line period tests.

Writes, from Python's own calendar code:
  testdata/dates/day_numbers.csv  real year, month, day, day number
      day number = date(year + 4500, month, day).toordinal() + 1721424.5
      (the Julian date at midnight of the date shifted 4500 years), for dates
      that exist both in the real year and in the shifted year.
  testdata/dates/month_ends.csv   real year, month, days in the month
      from calendar.monthrange(real year, month).

Run from the repository root: /usr/bin/python3 tools/make_date_tables.py
"""
import calendar
import datetime
import os

SHIFT = 4500
FIRST_YEAR, LAST_YEAR = -4499, 5499


def exists(year, month, day):
    return day <= calendar.monthrange(year, month)[1] and day <= calendar.monthrange(year + SHIFT, month)[1]


def day_number(year, month, day):
    return datetime.date(year + SHIFT, month, day).toordinal() + 1721424.5


def day_number_rows():
    dates = set()
    years = set(range(FIRST_YEAR, LAST_YEAR + 1, 37)) | {FIRST_YEAR, LAST_YEAR}
    for year in years:
        for month, day in ((1, 1), (2, 28), (2, 29), (3, 1), (6, 15), (12, 31)):
            dates.add((year, month, day))
    for year in (FIRST_YEAR, -1, 0, 1, 2015, 2016, LAST_YEAR):
        for month in range(1, 13):
            for day in range(1, 32):
                dates.add((year, month, day))
    return sorted(d for d in dates if exists(*d))


def month_end_rows():
    years = set(range(-4400, 5500, 100)) | set(range(-8, 9)) | set(range(1896, 1905)) | set(range(1996, 2005))
    years |= {FIRST_YEAR, LAST_YEAR}
    return [(y, m, calendar.monthrange(y, m)[1]) for y in sorted(years) for m in range(1, 13)]


def write(path, header, rows):
    with open(path, "w", newline="\n") as f:
        f.write(header + "\n")
        for row in rows:
            f.write(",".join(str(v) for v in row) + "\n")


def main():
    out = os.path.join("testdata", "dates")
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, "day_numbers.csv"), "year,month,day,day_number",
          [(y, m, d, repr(day_number(y, m, d))) for (y, m, d) in day_number_rows()])
    write(os.path.join(out, "month_ends.csv"), "year,month,days", month_end_rows())


if __name__ == "__main__":
    main()
