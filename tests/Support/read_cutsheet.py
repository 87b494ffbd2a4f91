#!/usr/bin/env python3
"""Reads a cut sheet as other programs read it and prints what they see, every text as the
hex of its UTF-8 bytes, fields separated by '|':
  csv FILE  -> one line "R|field|field|..." per row (csv module, skipinitialspace)
  xml FILE  -> one line "E|depth|tag|text|name|value|..." per element in document order
               (xml.etree; attributes in the order of the file)
"""
import argparse
import csv
import xml.etree.ElementTree as ET


def hexed(text):
    return (text or "").encode("utf-8").hex()


def read_csv(path):
    with open(path, encoding="latin-1", newline="") as handle:
        for row in csv.reader(handle, skipinitialspace=True):
            print("|".join(["R"] + [hexed(field) for field in row]))


def walk(element, depth):
    fields = ["E", str(depth), hexed(element.tag), hexed((element.text or "").strip())]
    for name, value in element.attrib.items():
        fields += [hexed(name), hexed(value)]
    print("|".join(fields))
    for child in element:
        walk(child, depth + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=("csv", "xml"))
    parser.add_argument("path")
    arguments = parser.parse_args()
    kind, path = arguments.kind, arguments.path
    if kind == "csv":
        read_csv(path)
    else:
        walk(ET.parse(path).getroot(), 0)


if __name__ == "__main__":
    main()
