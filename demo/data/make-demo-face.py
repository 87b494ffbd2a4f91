#!/usr/bin/env python3
"""Writes demo-face.txt and demo-control.txt for the demo tunnel (see make-demo-tunnel.py).

demo-face.txt: the drilling pattern of a face, 40 holes as a surveyor's point file (id, horizontal
offset right of the axis, vertical offset above it), imported with --face-pattern. The holes
stand in rows 1 m apart, every metre across, at least 0.4 m inside the horseshoe lining (10 m
wide, walls of 1 m under a half circle of 5 m), and one cut hole under the crown.

demo-control.txt: two control points on the lining behind the demo walks' station at chainage
60, the prisms' centres 0.05 m inside the lining, at chainage 40 left and 45 right, in the grid.
"""
import argparse
import math
import os

START_E, START_N = 3000.0, 6000.0
START_DIR = math.radians(20.0)          # counter-clockwise from east, the first straight's
START_HEIGHT, GRADE = 400.0, 0.01
HALF_WIDTH, WALL = 5.0, 1.0
INSET = 0.4
ROWS = [0.5, 1.5, 2.5, 3.5, 4.5]
CUT_HOLE = (0.0, 5.3)
PRISM_INSET = 0.05
CONTROL = [("C1", 40.0, -1), ("C2", 45.0, 1)]   # chainage, side (-1 left, 1 right)


def inside(x, y):
    """Whether a hole at (x, y) keeps the inset from the lining."""
    if y <= WALL:
        return abs(x) <= HALF_WIDTH - INSET
    return math.hypot(x, y - WALL) <= HALF_WIDTH - INSET


def holes():
    found = []
    for y in ROWS:
        for x in range(-4, 5):
            if inside(float(x), y):
                found.append((float(x), y))
    found.append(CUT_HOLE)
    return found


def on_straight(chainage, offset, up):
    """Grid position of a point at that chainage of the straight, offset right, up from the axis."""
    east = START_E + chainage * math.cos(START_DIR) + offset * math.sin(START_DIR)
    north = START_N + chainage * math.sin(START_DIR) - offset * math.cos(START_DIR)
    return east, north, START_HEIGHT + GRADE * chainage + up


def control_points():
    points = []
    radius = HALF_WIDTH - PRISM_INSET
    angle = math.radians(37.0)           # above the springing, towards the side
    for name, chainage, side in CONTROL:
        offset = side * radius * math.cos(angle)
        up = WALL + radius * math.sin(angle)
        points.append((name,) + on_straight(chainage, offset, up))
    return points


def write(name, lines):
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    pattern = holes()
    assert len(pattern) == 40, len(pattern)
    lines = ["# drilling pattern of the demo face: hole id, offset right of the axis, offset above it"]
    lines += ["H%02d,%.3f,%.3f" % (n + 1, x, y) for n, (x, y) in enumerate(pattern)]
    write("demo-face.txt", lines)
    lines = ["# control points on the demo tunnel's lining: point id, easting, northing, height"]
    lines += ["%s,%.4f,%.4f,%.4f" % point for point in control_points()]
    write("demo-control.txt", lines)


if __name__ == "__main__":
    argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    main()
