#!/usr/bin/env python3
"""Writes the "ffix.ini" fixtures as editors save them: UTF-16LE with and without a
byte-order mark, CR LF, LF or mixed line ends, a section line, blanks around "=", any
letter case, more than 128 characters, an odd byte count and an empty file."""
import codecs
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ini")


def write(name, text, bom=False, tail=b""):
    data = (codecs.BOM_UTF16_LE if bom else b"") + text.encode("utf-16-le") + tail
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(HERE, exist_ok=True)
    write("crlf.ini", "AutoTracking=TRUE\r\nSubpixel=false\r\n")
    write("crlf-bom.ini", "AutoTracking=true\r\nSubpixel=false\r\n", bom=True)
    write("lf.ini", "Subpixel=False\nAutoTracking=True\n")
    # An LF line before a CR LF line: the "e" of true stays.
    write("mixed.ini", "AutoTracking=true\nSubpixel=false\r\n")
    write("section.ini", "[Fusionfix]\nAutoTracking=true\n")
    write("blanks.ini", "AutoTracking = true\r\n")
    write("case.ini", "autotracking=tRuE\r\nSUBPIXEL=FALSE")
    # The key stands beyond the 128th character.
    write("long.ini", "Comment=" + "x" * 130 + "\r\nAutoTracking=true\r\n")
    write("odd.ini", "AutoTracking=true", tail=b"\x0d")
    write("empty.ini", "")
    write("last-line-cr.ini", "Subpixel=true\r\nAutoTracking=true\r")


if __name__ == "__main__":
    main()
