#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets, fuzz/corpus/<target>/.

Each seed is a fixture of the tests (testdata/) or a small hand-made file,
with the few leading bytes its target reads first (which list class, which
reader, which code page ...); fuzz/<target>.cpp describes each target's
input. Run from anywhere: python3 tools/make_fuzz_seeds.py
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TESTDATA = os.path.join(ROOT, "testdata")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def fixture(*parts):
    with open(os.path.join(TESTDATA, *parts), "rb") as f:
        return f.read()


def i32(v):
    return struct.pack("<i", v)


def astring(s):
    """A counted UTF-16LE string: int32 length in units, then the units."""
    units = s.encode("utf-16-le")
    return i32(len(units) // 2) + units


def utf16_file(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


def golden_lists():
    """The saved-list fixtures of the list tests, by name."""
    lists = {}
    for line in fixture("lists", "golden.txt").decode("ascii").splitlines():
        name, hexbytes = line.split()
        lists[name] = bytes.fromhex(hexbytes)
    return lists


def header(signature, label):
    """The 57-byte header of a stored result file."""
    raw = label.encode("cp1252")
    return i32(signature) + i32(0) * 3 + bytes([len(raw)]) + raw.ljust(40, b"\0")


def lemma_lists():
    seeds = {}
    files = {
        "cp1252": fixture("lemmatiser", "lemmas.cp1252.txt"),
        "utf16le": fixture("lemmatiser", "lemmas.utf16le.txt"),
        "utf16be": fixture("lemmatiser", "lemmas.utf16be.txt"),
        "utf8": fixture("lemmatiser", "lemmas.utf8.txt"),
    }
    # Option byte: kind in bits 0-1, case-sensitive bit 2, commas bit 3,
    # locale bits 4-5 (Turkish is 1), cancel point bits 6-7.
    for name, data in files.items():
        seeds["lemmas_" + name] = bytes([0x04]) + data
    seeds["lemmas_turkish_upper"] = bytes([0x10]) + files["utf16le"]
    match = "; a match list\r\nthe, a,an\nto be, or not\r;c\rM_8z\n"
    seeds["match_commas"] = bytes([0x09]) + match.encode("cp1252")
    seeds["match_utf16"] = bytes([0x05]) + utf16_file(match)
    seeds["stop"] = bytes([0x02]) + b"the\nof\nand\n\xe9t\xe9\n"
    seeds["relation_cancelled"] = bytes([0x43]) + utf16_file("a\nb\nc\n" * 100)
    return seeds


def list_streams():
    g = golden_lists()
    # Class byte as fuzz/list_streams.cpp numbers them.
    seeds = {
        "longint": bytes([0]) + g["longint_5_m1"] + i32(3) + i32(-7),
        "active_longint": bytes([1]) + g["longint_5_m1"],
        "cardinal": bytes([2]) + g["cardinal_sorted"],
        "int64": bytes([3]) + g["int64_list"],
        "integer_and_single": bytes([4]) + g["integer_and_single"],
        "integer_and_3_cardinals": bytes([5]) + g["integer_and_3_cardinals"],
        "cardinal_and_freq": bytes([6]) + g["cardinal_and_freq"],
        "two_longint": bytes([7]) + g["two_longint_10"],
        "three_longint": bytes([8]) + g["two_longint_10"] + bytes([2, 0, 1, 2]),
        "four_longint": bytes([9]) + g["two_longint_10"] + bytes([2, 3, 3, 1]),
        "word_freq": bytes([10]) + g["word_freq_source_2"],
        "string_column": bytes([11]) + g["string_column_colour"],
        "two_strings": bytes([12]) + g["two_strings_two_integers"],
        "double_pointer": bytes([13]) + g["double_pointer_3"],
        "smallint": bytes([14]) + i32(2) + g["smallint_values"],
    }
    return seeds


def counted_strings():
    g = golden_lists()
    # Count byte (reads - 1), one reader byte each (a limit after the two
    # limited ones), then the stream.
    return {
        "astring": bytes([0, 0]) + g["astring_abc"],
        "astring_surrogates": bytes([0, 0]) + g["astring_surrogates"],
        "astring_limited": bytes([0, 1]) + i32(2) + g["astring_abc"],
        "shortstring": bytes([0, 2]) + g["shortstring_hello"],
        "widepchar": bytes([0, 3]) + g["widepchar_hi"],
        "ansipchar": bytes([0, 4]) + g["ansipchar_abc"],
        "unknown_wide": bytes([0, 5]) + g["knownlength_wide"],
        "unknown_ansi": bytes([0, 6]) + g["knownlength_ansi"],
        "unknown_max": bytes([0, 7]) + i32(1) + g["knownlength_wide"],
        "mixed": bytes([3, 0, 2, 4, 6]) + g["astring_empty"] + g["shortstring_hello"] + g["ansipchar_abc"]
        + g["knownlength_zero"],
        "savestringlist_objects": bytes([0xFF, 1]) + g["savestringlist_objects"],
        "savestringlist_plain": bytes([0xFF, 0]) + g["savestringlist_plain"],
    }


def search_items():
    words = "cat\r\ndog*\r\n==Rome==\r\n*ing/walk*\r\nthe\t57\r\n"
    return {
        "one_item": bytes([0]) + fixture("search_items", "one_item.bin"),
        "two_items": bytes([0]) + fixture("search_items", "two_items.bin"),
        "words_utf16": bytes([1]) + utf16_file(words),
        "words_ansi": bytes([1]) + words.encode("cp1252"),
    }


def search_words():
    text16 = fixture("concord", "text.utf16le.txt")[2:]
    text8 = fixture("concord", "text.utf8.txt")
    lines = fixture("concord", "lines.crlf.txt")
    # Option byte: bit 0 UTF-16 text, 1 case-sensitive, 2 skip punctuation,
    # 3 the engine classifies, bits 4-5 locale, 6-7 hits wanted; tag byte.
    seeds = {
        "love_utf16": bytes([0x01, 0x00]) + "love/lov*/LOVE".encode() + b"\0" + text16,
        "love_engine_types": bytes([0x09, 0x00]) + "l?ve/*ly".encode() + b"\0" + text16,
        "case_8bit": bytes([0x02, 0x00]) + "==Love==/caf\u00e9".encode() + b"\0" + text8,
        "tags_8bit": bytes([0x04, 0x01]) + b"<b>*/bold" + b"\0" + b"some <b>bold</b> text, <i>and</i> more.",
        "line_ends": bytes([0x00, 0x00]) + "dog/\\//\\dog".encode() + b"\0" + lines,
        "codes": bytes([0x41, 0x00]) + "#x41;/{CHR(66)}/~the/a context:=b".encode() + b"\0"
        + "A B the a b".encode("utf-16-le"),
        "japanese_8bit": bytes([0x30, 0x00]) + "\u65e5\u672c".encode() + b"\0" + "\u65e5\u672c\u8a9e".encode("cp932"),
        "digits_star": bytes([0x01, 0x02]) + "##/a*b/[x]*".encode() + b"\0" + "12 345 ab axb [x]y".encode("utf-16-le"),
    }
    for row in fixture("kjv_scanner", "wildcards.tsv").decode("utf-8").splitlines()[:12]:
        pattern = row.split("\t")[0]
        seeds["kjv_" + "".join(c if c.isalnum() else "_" for c in pattern)] = (
            bytes([0x01, 0x00]) + pattern.encode() + b"\0" + text16)
    return seeds


def old_records():
    old = lambda name: fixture("definitions", "old", name + ".bin")
    cur = lambda name: fixture("definitions", name + ".in.bin")
    # Reader byte, version byte (0 is version 5, 3 is 18, 4 is 0, 0xFF is -1),
    # then the record.
    return {
        "conc16": bytes([0, 4]) + old("conc16"),
        "conc_current": bytes([0, 3]) + cur("TConcSettingsRec32"),
        "conc_sniffed": bytes([0, 0xFF]) + cur("TConcSettingsRec32"),
        "text16": bytes([1, 4]) + old("text16"),
        "text32old": bytes([1, 0]) + old("text32old"),
        "text_current": bytes([1, 3]) + cur("textsett_rec32"),
        "lang16": bytes([2, 0xFF]) + old("lang16"),
        "lang16_cp1251": bytes([2, 4]) + old("lang16_cp1251"),
        "lang32old": bytes([2, 0]) + old("lang32old"),
        "lang_current": bytes([2, 3]) + cur("fixed_lang_details_rec32"),
        "mi_settings16": bytes([3, 0]) + old("mi_settings16"),
        "mi_settings_current": bytes([3, 0]) + cur("TMutual_info_settings32"),
        "chosen16": bytes([4, 0]) + old("chosen16"),
        "chosen_current": bytes([4, 0]) + old("chosen_current"),
        "chosen_dated": bytes([4, 0]) + old("chosen_current_dated"),
        "extra16": bytes([5, 0]) + old("extra16"),
        "extra_current": bytes([5, 0]) + old("extra_current"),
        "grid16": bytes([6, 1]) + old("grid16"),
        "grid16_no_data": bytes([6, 0]) + old("grid16_no_data"),
        "lang16_in_memory": bytes([7, 0]) + old("lang16"),
        "kw4": bytes([8, 0]) + old("kw4"),
        "kw5": bytes([9, 0]) + old("kw5"),
        "mi_rec16": bytes([10, 0]) + old("mi_rec16"),
        "font_and_stats": bytes([11, 0]) + fixture("definitions", "old_fixed_character_format_rec.in.bin")
        + old("stats16"),
    }


def display_ranges():
    rng = fixture("definitions", "TExtraFontRec.in.bin")
    short = rng[:28]
    sections = i32(2) + i32(0) + astring("Genesis") + i32(4096) + astring("Exodus")
    # Structure byte, four bytes of version or position, then the bytes.
    return {
        "ranges": bytes([0]) + i32(20) + i32(2) + i32(3) + rng + rng,
        "ranges_negative_count": bytes([0]) + i32(20) + i32(-1) + i32(3) + rng,
        "ranges_oldest": bytes([0]) + i32(19) + i32(2) + short + short,
        "sections": bytes([1]) + i32(5000) + sections,
        "section_file": bytes([2]) + i32(100) + header(36, "Section List32") + sections,
        "strings": bytes([3]) + i32(-2) + astring("go") + astring("went"),
        "strings_16bit": bytes([3]) + i32(2) + b"\x02go\x04w\xe9nt",
    }


def stored_files():
    # Tool byte, record byte, then the file: header and one record.
    return {
        "concordance": bytes([1, 0]) + header(36, "Concordance32") + fixture("definitions", "TConcSettingsRec32.in.bin"),
        "word_list": bytes([0, 1]) + header(37, "Word List32") + fixture("definitions", "textsett_rec32.in.bin"),
        "earlier": bytes([0, 2]) + header(35, "Word List32") + fixture("definitions", "fixed_lang_details_rec32.in.bin"),
        "keywords_db": bytes([2, 10]) + header(37, "Promin Database (v. 2)32")
        + fixture("definitions", "VX_keywords_settings_type32.in.bin"),
        "timeline": bytes([1, 9]) + header(36, "Timeline List32") + fixture("definitions", "TTimeLineDataRec.in.bin"),
        "printer": bytes([11, 14]) + header(38, "Viewer List32") + fixture("printing", "TVXPrinter_rec.in.bin"),
        "old_label": bytes([0, 0]) + b"\x0cConcordancer".ljust(60, b"\0"),
        "old_label_offset2": bytes([0, 0]) + b"\x0b\0Word Lister".ljust(60, b"\0"),
    }


def ini_files():
    ini = ("; settings\r\nfirst=before any section\r\n[Main]\r\nFlag=YES\r\nOther=NO\r\nCount=$1F\r\n"
           "Path = C:\\texts\\a.txt \r\n[main]\r\nflag=dup\r\n[Empty]\r\n[Values]\r\nkey=a=b\r\n=no name\r\n")
    return {
        "ansi": ini.encode("cp1252"),
        "utf16": utf16_file(ini),
        "utf8": b"\xef\xbb\xbf" + ini.replace("a.txt", "\u00e9t\u00e9.txt").encode("utf-8"),
        "lf_only": ini.replace("\r\n", "\n").encode("cp1252"),
    }


def zip_archives():
    seeds = {}
    for folder in (("zip",), ("definitions", "batch")):
        for name in sorted(os.listdir(os.path.join(TESTDATA, *folder))):
            if name.endswith(".zip"):
                seeds[name[:-4]] = fixture(*folder, name)
    return seeds


def code_pages():
    pages = [1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874, 437, 850, 866, 932, 936, 949, 950, 54936, 65001]
    seeds = {}
    for i, cp in enumerate(pages):
        name = os.path.join("codepages", "text", "%d.bin" % cp)
        if os.path.exists(os.path.join(TESTDATA, name)):
            seeds["cp%d" % cp] = bytes([i]) + fixture(name)[:512]
    seeds["utf8"] = bytes([pages.index(65001)]) + fixture("concord", "text.utf8.txt")
    for name in ("text.utf16le.txt", "text.utf16be.txt", "text.utf8.txt"):
        seeds["file_" + name.replace(".", "_")] = bytes([0xFF]) + fixture("concord", name)
    return seeds


def utf_text():
    return {
        "text": fixture("concord", "text.utf8.txt"),
        "signature": b"\xef\xbb\xbfabc",
        "ill_formed": b"a\xc0\xafb\xed\xa0\x80c\xf4\x90\x80\x80d\xe2\x82",
        "four_bytes": "\U0001d49c \u00e9 \u20ac".encode(),
    }


def typed_dates():
    ymd = lambda y, m, d: i32(y) + i32(m) + i32(d)
    # Period kind byte, year, month and day, typed text, zero, mask.
    return {
        "leap_2000": bytes([7]) + ymd(2000, 2, 29) + b"2000/02/29\0yyyy/mm/dd",
        "year_only": bytes([4]) + ymd(1987, 5, 17) + b"1987\0yyyy",
        "bce": bytes([1]) + ymd(-1234, 6, 1) + b"-1234/06/01\0",
        "date_time": bytes([8]) + ymd(1900, 2, 28) + b"12/31/1999 23:59\0mm/dd/yyyy hh:nn",
        "weeks": bytes([6]) + ymd(1999, 12, 31) + b"  42 \0",
    }


def text_lists():
    lemmas = fixture("lemmatiser", "lemmas.utf16le.txt")
    return {
        "file_utf16": bytes([0]) + lemmas,
        "file_utf8": bytes([0]) + fixture("lemmatiser", "lemmas.utf8.txt"),
        "file_ansi": bytes([0]) + fixture("lemmatiser", "lemmas.cp1252.txt"),
        "comma_text": bytes([1]) + b'a,b, "c d",,"e ""f""" , g',
        "semicolon_strict": bytes([1 | 8 | 16]) + b"a; b;;c",
        "frequencies": bytes([2]) + b"the\t57\r\na\tx\r\n\tlead\nword\t-3\n",
        "search_words": bytes([3]) + b"; note\r\n//x\r\ncat, dog\r\n\r\n*ing, ==Rome==, ~the\r\ngo -> went, gone,\r\n",
        "search_words_counts": bytes([4]) + utf16_file("the=20, go -> went=3\r\nx\r\n"),
    }


def number_lists():
    # Four bytes of a number, eight of another, then the typed text.
    head = i32(40) + struct.pack("<q", 123456789)
    return {
        "list": head + b"1-3,5,7-9",
        "selection": head + b"2, 4-7, -3",
        "spaces_letters": head + b" 10 - 12 , x5",
        "code_list": head + b"65,66,",
        "hex_code_list": head + b"41,42,",
        "brackets": i32(3) + struct.pack("<q", -1) + b"word[12]",
    }


def found_files():
    # A byte choosing the form (bit 0: a folder's chosen files).
    records = (struct.pack("<diih2x", 45000.5, 120, 0x20, 0) + astring("b.txt")
               + struct.pack("<diih2x", 44000.0, 7, 0x21, 2) + astring("/x/a.zip/in/c.TXT"))
    return {
        "list": bytes([0]) + fixture("folders", "list.bin"),
        "folder": bytes([1]) + fixture("folders", "folder.bin"),
        "folder_empty": bytes([1]) + fixture("folders", "folder_empty.bin"),
        "two_records": bytes([0]) + i32(2) + records,
    }


def text_files():
    lemmas = fixture("lemmatiser", "lemmas.utf16le.txt")
    return {
        "utf16le": lemmas,
        "utf16be_marked": b"\xfe\xff" + "caf\u00e9\r\nna\u00efve\r\n".encode("utf-16-be"),
        "utf16_unmarked": "plain words\r\n".encode("utf-16-le"),
        "utf8": fixture("lemmatiser", "lemmas.utf8.txt"),
        "utf8_signed": b"\xef\xbb\xbfcaf\xc3\xa9\rline\n",
        "cp1252": fixture("lemmatiser", "lemmas.cp1252.txt"),
        "zip_magic": b"PK\x03\x04rest",
        "storage_magic": bytes.fromhex("d0cf11e0a1b11ae1") + b"x",
    }


def docx_files():
    # The documents of the DOCX tests, whole and damaged; huge.docx is left
    # out (its part exceeds the target's cap, which a small seed shows too).
    names = ("plain", "alternate", "document2", "glossary", "glossary_norels", "pythondocx",
             "unclosed", "emptypart", "nodocument", "damaged", "notzip")
    return {name: fixture("docx", name + ".docx") for name in names}


TARGETS = {
    "lemma_lists": lemma_lists,
    "list_streams": list_streams,
    "counted_strings": counted_strings,
    "search_items": search_items,
    "search_words": search_words,
    "old_records": old_records,
    "display_ranges": display_ranges,
    "stored_files": stored_files,
    "ini_files": ini_files,
    "zip_archives": zip_archives,
    "code_pages": code_pages,
    "utf_text": utf_text,
    "typed_dates": typed_dates,
    "text_lists": text_lists,
    "number_lists": number_lists,
    "found_files": found_files,
    "text_files": text_files,
    "docx_files": docx_files,
}


def main():
    for target, make in TARGETS.items():
        folder = os.path.join(CORPUS, target)
        # Inputs kept from fuzzing runs (named crash-... or regression-...)
        # stay; the generated seeds are written afresh.
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name.startswith("seed_"):
                os.remove(os.path.join(folder, name))
        for name, data in make().items():
            with open(os.path.join(folder, "seed_" + name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
