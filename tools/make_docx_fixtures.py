#!/usr/bin/python3
"""Builds the word-processor documents under testdata/docx that the document
text tests read, and for each readable one the text expected from it
(NAME.txt, UTF-8, each paragraph followed by CR LF).

The expected texts come from python-docx (Debian package python3-docx), an
independent reader: the text of every paragraph in document order, tabs as
TAB and breaks as a line end, paragraphs written as "<w:p/>" left out (they
hold nothing). python-docx does not read alternate content; the text expected
from that fixture is written out below.

Run from the repository root: tools/make_docx_fixtures.py
"""
import pathlib
import zipfile

import docx
from docx.oxml.ns import qn
from docx.text.paragraph import Paragraph

OUT = pathlib.Path("testdata/docx")

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/{part}" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>"""
RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="{part}"/>
</Relationships>"""


def document(body):
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:document xmlns:w="{W}" xmlns:mc="{MC}"><w:body>{body}</w:body></w:document>')


def package(name, members):
    """Writes the members (name, text) in the order given."""
    with zipfile.ZipFile(OUT / name, "w", zipfile.ZIP_DEFLATED) as z:
        for member, text in members:
            z.writestr(member, text)


def standard(name, body, part="word/document.xml", before=()):
    package(name, list(before) + [("[Content_Types].xml", CONTENT_TYPES.format(part=part)),
                                  ("_rels/.rels", RELS.format(part=part)), (part, document(body))])


def python_docx_text(path):
    d = docx.Document(str(path))
    lines = []
    for p in d.element.body.iter(qn("w:p")):
        if len(p) == 0:
            continue  # <w:p/>
        lines.append(Paragraph(p, d).text.replace("\n", "\r\n") + "\r\n")
    return "".join(lines)


def expect(name, text):
    (OUT / (name + ".txt")).write_bytes(text.encode("utf-8"))


PLAIN = (
    "<w:p><w:r><w:t>First paragraph.</w:t></w:r></w:p>"
    "<w:p/>"
    # tab stops in the paragraph's properties are no tabs of its text
    '<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/></w:tabs></w:pPr>'
    '<w:r><w:t xml:space="preserve">Name</w:t></w:r><w:r><w:tab/><w:t>Value</w:t></w:r>'
    "<w:r><w:br/><w:t>next line</w:t><w:cr/><w:t>and another</w:t></w:r></w:p>"
    "<w:p><w:r><w:t>Fish &amp; chips &lt;w:t&gt; it&#x2019;s &#8220;quoted&#8221; &#x1F600;</w:t></w:r>"
    "<w:r><w:t/></w:r><w:r><w:t>!</w:t></w:r></w:p>"
    "<w:p><w:pPr/><w:r><w:t>Split </w:t></w:r><w:r><w:t>across</w:t></w:r><w:r><w:t> runs</w:t></w:r></w:p>"
    "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell one</w:t></w:r></w:p></w:tc>"
    "<w:tc><w:p><w:r><w:t>cell two</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
)

MAIN = "<w:p><w:r><w:t>The main text.</w:t></w:r></w:p>"
GLOSSARY_PART = ("word/glossary/document.xml",
                 document("<w:p><w:r><w:t>A building block, not the text.</w:t></w:r></w:p>"))

ALTERNATE = (
    "<w:p><w:r><w:t>Before </w:t></w:r><w:r><mc:AlternateContent>"
    '<mc:Choice Requires="wps"><w:drawing><w:txbxContent><w:p><w:r><w:t>Choice</w:t></w:r></w:p>'
    "</w:txbxContent></w:drawing></mc:Choice>"
    "<mc:Fallback><w:pict><w:txbxContent><w:p><w:r><w:t>Fallback</w:t></w:r></w:p>"
    "</w:txbxContent></w:pict></mc:Fallback></mc:AlternateContent></w:r>"
    "<w:r><w:t> after.</w:t></w:r></w:p>"
    # a block without a fallback stays as it is: its text is read
    "<w:p><w:r><mc:AlternateContent><mc:Choice><w:t>Only choice</w:t></mc:Choice></mc:AlternateContent></w:r></w:p>"
    # nested blocks: the outer fallback holds one of its own
    "<w:p><w:r><mc:AlternateContent><mc:Choice><w:t>outer choice</w:t></mc:Choice><mc:Fallback>"
    "<mc:AlternateContent><mc:Choice><w:t>inner choice</w:t></mc:Choice>"
    "<mc:Fallback><w:t>inner fallback</w:t></mc:Fallback></mc:AlternateContent>"
    "</mc:Fallback></mc:AlternateContent></w:r></w:p>"
)
# A text box's paragraph ends inside the paragraph around it, whose text goes on after it.
ALTERNATE_TEXT = "Before Fallback\r\n after.\r\nOnly choice\r\ninner fallback\r\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.iterdir():
        old.unlink()

    standard("plain.docx", PLAIN)
    expect("plain", python_docx_text(OUT / "plain.docx"))

    d = docx.Document()
    d.add_heading("A heading", 1)
    p = d.add_paragraph("Made by python-docx: na\u00efve caf\u00e9, \u4e2d\u6587, \u05e9\u05dc\u05d5\u05dd.")
    p.add_run().add_tab()
    p.add_run("After a tab.").add_break()
    p.add_run("After a break & <angles>.")
    table = d.add_table(rows=1, cols=2)
    table.cell(0, 0).text = "left"
    table.cell(0, 1).text = "right"
    d.add_paragraph("The end.")
    d.save(str(OUT / "pythondocx.docx"))
    expect("pythondocx", python_docx_text(OUT / "pythondocx.docx"))

    # The glossary part comes first in the archive.
    standard("glossary.docx", MAIN, before=[GLOSSARY_PART])
    expect("glossary", python_docx_text(OUT / "glossary.docx"))
    # Without relationships the main part is found by its name.
    package("glossary_norels.docx", [GLOSSARY_PART, ("word/document.xml", document(MAIN))])
    expect("glossary_norels", python_docx_text(OUT / "glossary.docx"))
    # The relationships name a main part of another name.
    standard("document2.docx", MAIN, part="word/document2.xml")
    expect("document2", python_docx_text(OUT / "document2.docx"))

    standard("alternate.docx", ALTERNATE)
    expect("alternate", ALTERNATE_TEXT)

    # Unclosed alternate content and a text element cut short: reading ends
    # there, without a hang.
    standard("unclosed.docx", "<w:p><w:r><w:t>kept</w:t></w:r></w:p><w:p><w:r><mc:AlternateContent><mc:Choice>"
             "<w:t>choice</w:t></mc:Choice></w:r></w:p><w:p><w:r><w:t")
    expect("unclosed", "kept\r\nchoice\r\n")

    # Failures: each gives no text.
    whole = (OUT / "plain.docx").read_bytes()
    (OUT / "damaged.docx").write_bytes(whole[: len(whole) // 2])
    (OUT / "notzip.docx").write_bytes(b"This is a plain text file, not a document.\r\n")
    package("nodocument.docx", [("[Content_Types].xml", "<Types/>"), ("word/styles.xml", "<w:styles/>")])
    package("emptypart.docx", [("word/document.xml", "")])
    # A main part of 65 MiB, over the reader's 64 MiB limit; one long run of
    # a single letter packs to some 64 kilobytes.
    package("huge.docx", [("word/document.xml", document("<w:p><w:r><w:t>" + "x" * (65 << 20) + "</w:t></w:r></w:p>"))])


if __name__ == "__main__":
    main()
