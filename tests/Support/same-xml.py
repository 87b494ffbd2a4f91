#!/usr/bin/env python3
"""Exits with 0 when two XML files hold the same document as another program's XML reader
sees it: the same elements in the same order, with the same attributes and texts (blanks
around a text aside); comments, layout and encoding do not count. Usage: same-xml.py A B"""
import sys
import xml.etree.ElementTree as ElementTree


def shape(element):
    return (element.tag, sorted(element.attrib.items()), (element.text or "").strip(),
            [shape(child) for child in element])


if __name__ == "__main__":
    first, second = (shape(ElementTree.parse(path).getroot()) for path in sys.argv[1:3])
    sys.exit(0 if first == second else 1)
