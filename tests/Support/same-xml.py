#!/usr/bin/env python3
"""Exits with 0 when two XML files hold the same document as another program's XML reader
sees it: the same elements in the same order, with the same attributes and texts (blanks
around a text aside); comments, layout and encoding do not count. Usage: same-xml.py A B"""
import argparse
import sys
import xml.etree.ElementTree as ElementTree


def shape(element):
    return (element.tag, sorted(element.attrib.items()), (element.text or "").strip(),
            [shape(child) for child in element])


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("first")
    parser.add_argument("second")
    arguments = parser.parse_args()
    first, second = (shape(ElementTree.parse(path).getroot()) for path in (arguments.first, arguments.second))
    sys.exit(0 if first == second else 1)
