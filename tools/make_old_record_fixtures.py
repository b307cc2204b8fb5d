#!/usr/bin/python3
"""Golden records of the older stored generations, and the current records
they convert to.

Reads testdata/definitions/old_record_layouts.txt (the older layouts) with
testdata/definitions/record_layouts.txt (the current ones and the nested
records both use), assembles one record per case below with Python's struct
module, and writes into testdata/definitions/old/:
  CASE.bin            the bytes a stream holds (the whole older record, or the
      prefix a file stores); every field not set by the case holds a distinct
      value as in make_record_fixtures.py (Booleans stored as 2, padding,
      reserved bytes and in-memory slots as 0xA5);
  CASE.old.txt        the older record's fields as its decoder must give them
      (only when CASE.bin holds the whole record);
  CASE.EXPECT.txt     every stored field of the current record that conversion
      EXPECT must give, "path=value" in layout order, in the notation of
      make_record_fixtures.py, except that UTF-16 text shows printable ASCII
      as it stands and any other unit as \\uXXXX.
The expected current records follow the conversion rules field by field:
8-bit texts decoded with Python's codecs in the record's code page
(windows-1252 when it names none we use; bytes a code page leaves undefined
become the control character of the same number, as on Windows), dates turned into day numbers with
Python's datetime (the proleptic Gregorian date 4500 years on, as a Julian
date at midnight).

Run from the repository root:
  /usr/bin/python3 tools/make_old_record_fixtures.py
"""
import codecs
import datetime
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_record_fixtures as base  # noqa: E402

DIR = "testdata/definitions"
OUT = os.path.join(DIR, "old")
BOG_STANDARD_COLOURS = [0x000000, 0xFFFFFF, 0xFFFFFF, 0x660000]
NO_MINIMUM = -999999.0
CODE_PAGES = {1251: "cp1251", 1252: "cp1252"}  # the ones the cases use


def note(text):
    """A text in the notation of the record dumps, up to its first zero."""
    text = text.split("\0", 1)[0]
    return "".join(c if 0x20 <= ord(c) < 0x7F else "\\u%04x" % ord(c) for c in text)


def day_number(date_time):
    """The day number of the date part of a date-and-time value."""
    day = datetime.date(1899, 12, 30) + datetime.timedelta(days=math.trunc(date_time))
    shifted = datetime.date(day.year + 4500, day.month, day.day)
    return shifted.toordinal() + 1721424.5  # Julian date at midnight


assert day_number(42186.5) == 4100795.5


class Builder(base.Filler):
    """The filler of make_record_fixtures.py, with some fields set by the case."""

    def __init__(self, records, overrides):
        super().__init__(records)
        self.overrides = overrides
        self.used = set()

    def field(self, typ, size, path, inb, outb, at, values):
        if path not in self.overrides:
            return super().field(typ, size, path, inb, outb, at, values)
        self.used.add(path)
        v = self.overrides[path]
        if typ == "bytes":
            raw = bytes(v).ljust(size, b"\0")
            text = raw.hex()
        elif typ == "wstr":
            raw = v.encode("utf-16-le").ljust(size, b"\0")
            text = note(v)
        elif typ == "bool":
            raw = bytes([v])
            text = "1" if v else "0"
        else:
            fmt = "<" + base.SCALARS[typ]
            raw = struct.pack(fmt, v)
            text = f"{v:.6f}" if typ in ("f32", "f64") else str(v)
        assert len(raw) == size, path
        inb[at:at + size] = raw
        outb[at:at + size] = raw
        values.append(f"{path}={text}")


def build(records, name, overrides):
    _, size, fields = records[name]
    inb, outb, values = bytearray(size), bytearray(size), []
    builder = Builder(records, overrides)
    for off, n, field, typ in fields:
        builder.field(typ, n, field, inb, outb, off, values)
    assert builder.used == set(overrides), set(overrides) - builder.used
    return bytes(inb), values


def defaults(records, name):
    """Every stored field of a record, all zero, in layout order."""
    out = {}

    def leaf(typ, size, path):
        if typ in ("pad", "res", "mem"):
            return
        if typ.startswith("rec:"):
            for off, n, f, t in records[typ[4:]][2]:
                leaf(t, n, f"{path}.{f}")
        elif typ.startswith("arr:"):
            _, count, elem = typ.split(":", 2)
            for i in range(int(count)):
                leaf(elem, size // int(count), f"{path}[{i}]")
        elif typ in ("f32", "f64"):
            out[path] = "0.000000"
        elif typ == "wstr":
            out[path] = ""
        elif typ == "bytes":
            out[path] = "00" * size
        else:
            out[path] = "0"

    for off, n, f, t in records[name][2]:
        leaf(t, n, f)
    return out


# ---- the conversion rules ----

class Conversion:
    """Old values o (path -> text) into new values n, with prefixes."""

    def __init__(self, o, n, op="", np=""):
        self.o, self.n, self.op, self.np = o, n, op, np

    def copy(self, *names):
        for name in names:
            self.rename(name, name)

    def rename(self, old, new):
        at = self.op + old
        hits = [p for p in self.o if p == at or p.startswith(at + ".") or p.startswith(at + "[")]
        assert hits, old
        for p in hits:
            target = self.np + new + p[len(self.op + old):]
            assert target in self.n, target
            self.n[target] = self.o[p]

    def set(self, name, text):
        assert self.np + name in self.n, name
        self.n[self.np + name] = text

    def raw(self, name):
        return bytes.fromhex(self.o[self.op + name])


def code_page(o, path):
    cp = int(o[path])
    return cp if cp in CODE_PAGES else 1252


def undefined_as_control(error):
    """Windows decodes the few bytes these code pages leave undefined (0x81,
    0x8D, 0x8F, 0x90, 0x9D in 1252; 0x98 in 1251) as the control character of
    the same number."""
    bad = error.object[error.start:error.end]
    return "".join(chr(b) for b in bad), error.end


codecs.register_error("undefined_as_control", undefined_as_control)


def decoded(data, cp):
    return data.decode(CODE_PAGES[cp], errors="undefined_as_control")


def short_string(raw, room):
    return raw[1:1 + min(raw[0], room)]


def font_from_old(c, old, new, cp):
    c.rename(old + ".charset_old", new + ".charset")
    c.rename(old + ".fontsize_old", new + ".fontsize")
    c.set(new + ".fontname", note(decoded(short_string(c.raw(old + ".fontname_old"), 32), cp)[:100]))


def lang_from_16bit(o, n, op, np):
    c = Conversion(o, n, op, np)
    cp = code_page(o, op + "win_codepage")
    c.copy("allow_middles_at_right", "allow_middles_at_left", "lcid", "old_win_font", "preference",
           "custom_language", "hyphen_breaks_word", "win_codepage", "dos_codepage")
    font_from_old(c, "old_win_font", "new_win_font", cp)
    middles = bytes(b for b in c.raw("old_allowable_middle_letters") if b > 32)
    c.set("allowable_middle_letters", note(decoded(middles, cp)[:11]))
    c.set("nome", note(decoded(short_string(c.raw("nome"), 31), cp)[:50]))


def lang_from_32old(o, n, op, np):
    c = Conversion(o, n, op, np)
    cp = code_page(o, op + "win_codepage")
    c.copy("allow_middles_at_right", "allow_middles_at_left", "is_32_version", "lcid", "preference",
           "custom_language", "hyphen_breaks_word", "win_codepage", "dos_codepage", "allowable_middle_letters",
           "nome")
    font_from_old(c, "old_win_font", "new_win_font", cp)


def repair_colours(n, np):
    if n[np + "cores[0]"] == n[np + "cores[2]"]:
        for i, colour in enumerate(BOG_STANDARD_COLOURS):
            n[f"{np}cores[{i}]"] = str(colour)


def auto_process(n):
    n["standard_markers[1].auto_process"] = "1" if n["standard_markers[1].marker"] == "auto" else "0"


def text_from_16bit(o, n):
    lang_from_16bit(o, n, "language_info.", "language_info.")
    repair_colours(n, "language_info.")
    c = Conversion(o, n)
    c.rename("tag_treatment", "tag_treatment_computing")
    c.copy("must_use_Unicode", "using_SGML", "clear_default_markup", "numbers_included", "ignore_tags",
           "standard_markers")
    auto_process(n)


def text_from_32old(o, n):
    for path, text in o.items():
        if not path.startswith("language_info."):
            n[path] = text
    lang_from_32old(o, n, "language_info.", "language_info.")
    repair_colours(n, "language_info.")
    auto_process(n)


def conc_from_old(o, n):
    c = Conversion(o, n)
    c.copy("concordance_word", "exclusion_word", "concordance_context_word", "entries_wanted_per_sw", "entries",
           "original_entries", "run_words_processed", "colloc_horizons", "context_horizons", "cluster_settings",
           "spare_text_format", "show_tag_descriptions", "collocates_use_stoplist", "file_based", "blanking",
           "with_collocates", "with_exclusion", "with_context", "collocates_stop_at", "min_coll_len",
           "characters_to_save_on_disk", "min_coll_freq", "conc_display_setting", "sort_features",
           "context_stop_at", "saved_concrec_version_number", "tags_to_show_in_context", "min_colloc_texts",
           "hideOptions", "ignore_conc_text_stats", "show_full_filename_path", "skip_punctuation",
           "merge_sws_for_collocs")
    for old, new in [("tag_context_word", "spare_tag_context_word"), ("plot_computed", "spare_plot_computed"),
                     ("Clusters_computed", "spare_Clusters_computed"),
                     ("Patterns_computed", "spare_Patterns_computed"),
                     ("collocates_computed", "spare_collocates_computed"),
                     ("Association_computed", "spare_Association_computed"), ("sort", "Treblesort"),
                     ("cluster_n_from", "cluster_n_min"), ("cluster_n_to", "cluster_n_max"),
                     ("mutual_info_proc", "spare_RelationshipsProc")]:
        c.rename(old, new)
    c.set("show_percents_not_raw_numbers", "0" if o["show_raw_numbers"] == "1" else "1")
    c.set("spare_characters_for_textonly_display", "80")


def keywords_from_v5(o, n):
    lang_from_16bit(o, n, "language.", "settings_language.")
    c = Conversion(o, n)
    c.copy("min_LL_P_value", "min_freq", "max_wanted", "source_text_running_words", "exclude_negatives",
           "handle_amount", "plot_computed", "links_computed", "multiple_source_texts", "full_lemma_processing",
           "version_number", "percent_little_wds_found_in_rc", "source_text_filename",
           "ref_corpus_wordlist_filename")
    for name, value in [("min_cluster_freq", "3"), ("min_linked_KW_types", "1"), ("min_strength", "3"),
                        ("min_span", "1"), ("max_span", "5")]:
        c.set("links_max_min." + name, value)
    c.rename("max_kw_links", "links_max_min.max_links")


def keywords_from_v4(o, n):
    lang_from_16bit(o, n, "language.", "settings_language.")
    c = Conversion(o, n)
    c.rename("min_x2", "min_LL_P_value")
    c.copy("min_freq", "max_wanted", "source_text_running_words", "exclude_negatives", "plot_computed",
           "links_computed", "multiple_source_texts", "full_lemma_processing", "version_number")
    c.rename("max_kw_links", "links_max_min.max_links")
    cp = code_page(o, "language.win_codepage")
    for name in ("source_text_filename", "ref_corpus_wordlist_filename"):
        c.set(name, note(decoded(short_string(c.raw(name), 255), cp)[:260]))


def mi_settings_from_old(o, n):
    c = Conversion(o, n)
    c.copy("stop_at", "omit_left_right_matches", "omit_numbers", "show_pairs_twice", "recompute_total_tokens",
           "two_way")
    c.rename("span", "MI_span")
    c.rename("max_percent", "MI_max_percent")
    c.set("MI_min_texts", "1")
    for i in range(7):
        c.set(f"minima[{i}]", f"{NO_MINIMUM:.6f}")
    c.rename("min_mutual_info", "minima[1]")  # MI_MI


def mi_rec_from_old(o, n):
    c = Conversion(o, n)
    c.copy("n_files", "f1", "f2", "joint", "commonest_gap_size", "w1", "w2")
    for i in range(6):
        c.rename(f"scores[{i}]", f"scores[{i}]")


def grid_from_old(with_column_data):
    def convert(o, n):
        c = Conversion(o, n)
        c.copy("alignment", "typefaces", "editable", "minimum", "decimals", "allow_case_change", "extra_computed",
               "numerical", "original_column", "pixel_width96", "output_case", "previous_decimals", "wordwrap",
               "has_custom_heading", "percent_data", "version", "HelpContext", "localization_number")
        c.rename("visible", "heading_visible")
        if with_column_data:
            for i in range(5):
                c.rename(f"column_data.descriptives[{i}]", f"column_data.descriptives[{i}]")
        c.set("span", "101")  # span_R51
    return convert


def stats_from_old(o, n):
    Conversion(o, n).copy("base")


def chosen_from_old(o, n):
    c = Conversion(o, n)
    c.copy("FolderData", "Zip_Num", "Date", "Size", "Words", "encrypted", "Wanted", "KindOfFile")
    c.set("TextualDateAndTime", f"{day_number(float(o['Date'])):.6f}")


def chosen_from_current(o, n):
    for path, text in o.items():
        n[path] = text
    n["FolderData"] = str(-int(o["FolderData"]) - 1)
    if float(o["TextualDateAndTime"]) == 0.0:
        n["TextualDateAndTime"] = f"{day_number(float(o['Date'])):.6f}"


def extra_from_old(o, n):
    Conversion(o, n).copy("total_bytes", "zips_added", "version")


def as_stored(o, n):
    n.update(o)


def with_repaired_colours(convert, prefix=""):
    def both(o, n):
        convert(o, n)
        repair_colours(n, prefix)
    return both


# ---- the cases ----

def lowers_32old(prefix=""):
    """A lower-case table whose bytes 1, 2, 12 and 13 are zero, as those of the
    first 32-bit generation are (they are the probe bytes of its detection):
    its length byte and its characters."""
    raw = bytearray(range(1, 130))
    for i in (1, 2, 12, 13):
        raw[i] = 0
    return {prefix + "ANSI_lowers.length": raw[0], prefix + "ANSI_lowers.chars": bytes(raw[1:])}


# A name of 32 characters behind a length byte of 40: only 32 are the name's.
LONG_FONT = bytes([40]) + b"Times New Roman \xc7a va \x80 12345678"
# An apostrophe, a blank, a hyphen, a right single quote (0x92), a control
# character: the blank and the control character are dropped.
MIDDLES = b"' -\x92\x01"
# 31 characters behind a length byte of 200: only 31 are the name's.
LONG_NOME = bytes([200]) + b"Portugu\xeas do Brasil \x93antigo\x94 ab"
assert len(LONG_FONT) == 33 and len(LONG_NOME) == 32

LANG16 = {"is_32_version": 0, "win_codepage": 1252, "old_win_font.fontname_old": LONG_FONT,
          "old_allowable_middle_letters": MIDDLES, "nome": LONG_NOME}

CASES = [
    # name, older record, bytes stored (None: all), the case's fields, {expectation: (current record, rule)}
    ("lang16", "fixed_lang_details_rec_old", None, LANG16,
     {"converted": ("fixed_lang_details_rec32", lambda o, n: lang_from_16bit(o, n, "", "")),
      "read": ("fixed_lang_details_rec32", with_repaired_colours(lambda o, n: lang_from_16bit(o, n, "", "")))}),
    ("lang16_cp1251", "fixed_lang_details_rec_old", None,
     {"is_32_version": 0, "win_codepage": 1251, "old_win_font.fontname_old": b"\x05Arial",
      "old_allowable_middle_letters": b"'\xb4-.,;:!?\xab\xbb", "nome": b"\x07\xd0\xf3\xf1\xf1\xea\xe8\xe9"},
     {"converted": ("fixed_lang_details_rec32", lambda o, n: lang_from_16bit(o, n, "", ""))}),
    ("lang32old", "fixed_lang_details_rec32old", None,
     {"is_32_version": 2, "win_codepage": 1252, "old_win_font.fontname_old": b"\x0bCourier New",
      "allowable_middle_letters": "'-", "nome": "English (old)", **lowers_32old()},
     {"read": ("fixed_lang_details_rec32", with_repaired_colours(lambda o, n: lang_from_32old(o, n, "", "")))}),
    ("text16", "textsett_rec_old", None,
     {"language_info.is_32_version": 2, "language_info.win_codepage": 1252,
      "language_info.nome": b"\x07English", "standard_markers[0].marker": "auto",
      "standard_markers[0].auto_process": 0, "standard_markers[1].marker": "auto",
      "standard_markers[1].auto_process": 0},
     {"read": ("textsett_rec32", text_from_16bit)}),
    ("text32old", "textsett_rec32_lang32old", None,
     {"language_info.is_32_version": 2, "language_info.win_codepage": 1252,
      **lowers_32old("language_info."), "standard_markers[1].marker": "Auto",
      "standard_markers[1].auto_process": 2},
     {"read": ("textsett_rec32", text_from_32old)}),
    ("conc16", "conc_settings_rec_old", None,
     {"saved_concrec_version_number": 2, "show_raw_numbers": 2, "concordance_word": "lov*"},
     {"read": ("TConcSettingsRec32", conc_from_old)}),
    ("kw5", "VX_keywords_settings_type_old", None,
     {"language.win_codepage": 1252, "language.nome": b"\x06Fran\xe7a", "max_kw_links": 12},
     {"converted": ("VX_keywords_settings_type32", keywords_from_v5)}),
    ("kw4", "VX4_keywords_settings_type", None,
     {"language.win_codepage": 1252, "source_text_filename": b"\x10C:\\texts\\caf\xe9.txt",
      "ref_corpus_wordlist_filename": bytes([255]) + b"\xe9" * 255},
     {"converted": ("VX_keywords_settings_type32", keywords_from_v4)}),
    ("mi_settings16", "TMutual_info_settings_old", None, {"spare_stop": 4},
     {"read": ("TMutual_info_settings32", mi_settings_from_old)}),
    ("mi_rec16", "TMutualInfo_recOld", None, {},
     {"converted": ("TMutualInfo_recFeb2016", mi_rec_from_old)}),
    ("grid16", "grid_head_type_old", 60, {},
     {"read": ("grid_head_type32", grid_from_old(True))}),
    ("grid16_no_data", "grid_head_type_old", 40, {},
     {"read": ("grid_head_type32", grid_from_old(False))}),
    ("stats16", "one_text_stats_rec_old", None, {},
     {"converted": ("TOne_text_stats_rec", stats_from_old)}),
    ("chosen16", "TChosenFileOldStoredRec", None,
     {"FolderData": 7, "Zip_Num": -3, "Date": 42186.5, "Size": -5},
     {"read": ("TChosenFile_BaseRec", chosen_from_old)}),
    ("chosen_current", "TChosenFile_BaseRec", 64,
     {"FolderData": -6, "Date": 36526.25, "TextualDateAndTime": 0.0},
     {"read": ("TChosenFile_BaseRec", chosen_from_current)}),
    ("chosen_current_dated", "TChosenFile_BaseRec", 64,
     {"FolderData": -2147483648, "TextualDateAndTime": 4100795.5},
     {"read": ("TChosenFile_BaseRec", chosen_from_current)}),
    ("extra16", "TFileInfoExtraStatsOldStoredRec", None, {"total_bytes": -1234, "layout_mark": 1},
     {"read": ("TFileInfoExtraStatsRec", extra_from_old)}),
    ("extra_current", "TFileInfoExtraStatsRec", None, {"version": 2},
     {"read": ("TFileInfoExtraStatsRec", as_stored)}),
]


def write_lines(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    records = base.read_layouts(os.path.join(DIR, "record_layouts.txt"))
    records.update(base.read_layouts(os.path.join(DIR, "old_record_layouts.txt")))
    base.check_coverage(records)
    os.makedirs(OUT, exist_ok=True)
    for name, old, stored, overrides, expectations in CASES:
        data, values = build(records, old, overrides)
        old_values = dict(line.split("=", 1) for line in values)
        with open(os.path.join(OUT, name + ".bin"), "wb") as f:
            f.write(data[:stored])
        if stored is None:
            write_lines(os.path.join(OUT, name + ".old.txt"), values)
        for expect, (current, rule) in expectations.items():
            new_values = defaults(records, current)
            rule(old_values, new_values)
            write_lines(os.path.join(OUT, f"{name}.{expect}.txt"), [f"{p}={t}" for p, t in new_values.items()])


if __name__ == "__main__":
    main()
