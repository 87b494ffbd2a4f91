#!/usr/bin/env python3
"""Writes demo-pile.txt: a stockpile surveyed as a surveyor would, one point a line
(point id, easting, northing, height, code), for the surfaces and volumes demo.

The pile stands on a gently sloping ground: a base ring of 12 points (code BASE) at 15 m
from its centre, two rings on its flanks (code PILE) at 10 m and 5 m, and its top. The
volume above the base therefore comes from a cone-like shape of about 6 m. Run it again
after changing the shape; the file is what the demo imports. Given a path, it writes there
instead.
"""
import argparse
import math
import os

CENTRE_E, CENTRE_N = 3000.0, 6000.0
GROUND = 120.0                 # height of the ground below the centre
GROUND_SLOPE = 0.02            # rising towards the north
RINGS = [(15.0, 12, 0.0, "BASE"), (10.0, 10, 2.4, "PILE"), (5.0, 8, 4.8, "PILE")]
TOP = 6.0


def ground(north):
    return GROUND + GROUND_SLOPE * (north - CENTRE_N)


def points():
    number = 1
    for radius, count, rise, code in RINGS:
        # Each ring turned a little against the one below, as a walk round the pile does.
        turn = math.radians(7.0 * number)
        for k in range(count):
            angle = turn + 2.0 * math.pi * k / count
            east = CENTRE_E + radius * math.cos(angle)
            north = CENTRE_N + radius * math.sin(angle)
            yield number, east, north, ground(north) + rise, code
            number += 1
    yield number, CENTRE_E, CENTRE_N, ground(CENTRE_N) + TOP, "TOP"


def main(path):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# demo stockpile: point id, easting, northing, height, code\n")
        for number, east, north, height, code in points():
            out.write(f"{number},{east:.3f},{north:.3f},{height:.3f},{code}\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("path", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-pile.txt"),
                        help="the file to write (default: %(default)s)")
    main(parser.parse_args().path)
