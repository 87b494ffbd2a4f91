#!/usr/bin/env python3
"""Reads an ASCII export of point id, easting, northing, height and code with Python's csv
module and compares it with the job's points read from the job file with sqlite3: the
points not removed, in the order of their ids, coordinates to the millimetre.

usage: check_ascii_export.py EXPORT JOBFILE DELIMITER   (DELIMITER: comma, blank, tab, semicolon)
"""
import csv
import sqlite3
import sys

DELIMITERS = {"comma": ",", "blank": " ", "tab": "\t", "semicolon": ";"}


def millimetres(value):
    return "" if value is None else "%.3f" % value


def main():
    export, job, delimiter = sys.argv[1], sys.argv[2], DELIMITERS[sys.argv[3]]
    with open(export, newline="", encoding="utf-8") as stream:
        rows = list(csv.reader(stream, delimiter=delimiter, quotechar='"', strict=True))
    with sqlite3.connect("file:%s?mode=ro" % job, uri=True) as connection:
        points = connection.execute(
            "SELECT name, east, north, CASE WHEN dimension = 3 THEN height END, code "
            "FROM points WHERE flags & 1 = 0 ORDER BY id").fetchall()
    expected = [[name, millimetres(east), millimetres(north), millimetres(height), code]
                for name, east, north, height, code in points]
    if rows != expected:
        for number, (row, point) in enumerate(zip(rows, expected), 1):
            if row != point:
                print("line %d: %r, the job has %r" % (number, row, point))
        print("%d lines, %d points" % (len(rows), len(expected)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
