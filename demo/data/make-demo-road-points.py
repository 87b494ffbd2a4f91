#!/usr/bin/env python3
"""Writes demo-road-points.txt: five points beside the first straight of the demo road (see
make-demo-road.py), as a surveyor's point file (id, easting, northing, height, code), for
the COGO alignment information. P3 has no height; P5 lies before the road's start, beyond
the design. Each point is given by its chainage and its offset (positive right)."""
import argparse
import math
import os

START_E, START_N = 2000.0, 5000.0
START_DIR = math.radians(35.0)          # counter-clockwise from east, as the road's
POINTS = [("P1", 20.0, 2.0, 100.9), ("P2", 40.0, -1.5, 101.1), ("P3", 60.0, 3.0, None),
          ("P4", 90.0, 0.5, 101.7), ("P5", -40.0, 1.0, 99.5)]


def position(chainage, offset):
    east = START_E + chainage * math.cos(START_DIR) + offset * math.sin(START_DIR)
    north = START_N + chainage * math.sin(START_DIR) - offset * math.cos(START_DIR)
    return east, north


def main():
    lines = ["# points beside the demo road: point id, easting, northing, height, code"]
    for name, chainage, offset, height in POINTS:
        east, north = position(chainage, offset)
        lines.append("%s,%.4f,%.4f,%s,COGO" % (name, east, north, "" if height is None else "%.3f" % height))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-road-points.txt")
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    main()
