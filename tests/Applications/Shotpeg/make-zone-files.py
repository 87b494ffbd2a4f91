#!/usr/bin/env python3
"""Writes zone files ("lzo") into a folder: well-formed ones of every shape and the damaged
forms a reader must refuse. Usage: make-zone-files.py FOLDER

A zone file is little-endian: a 74-byte header ("LXZO", a 38-byte description, the box as
smallest latitude, smallest longitude, largest latitude, largest longitude in degrees), then
records of a 48-byte block (shape tag, datum tag, 40-byte type text), a 10-byte part header
(size in metres, signed 16-bit point count) and the points (latitude, longitude).
"""
import math
import os
import struct
import sys

# Near the test grid's origin (a transverse Mercator at 47.2 N, 8.4 E).
LAT0 = 47.2
LON0 = 8.4


def header(description, box=(LAT0 - 0.01, LON0 - 0.01, LAT0 + 0.01, LON0 + 0.01), tag=b"LXZO"):
    return tag + struct.pack("<38s4d", description.encode("latin-1"), *box)


def record(shape, type_text, size, points, datum=b"WG84", count=None):
    block = shape + datum + struct.pack("<40s", type_text.encode("latin-1"))
    part = struct.pack("<dh", size, len(points) if count is None else count)
    return block + part + b"".join(struct.pack("<2d", lat, lon) for lat, lon in points)


def offset(north_m, east_m):
    """The WGS84 point about north_m, east_m metres from the origin."""
    return (LAT0 + north_m / 111_200.0, LON0 + east_m / (111_200.0 * math.cos(math.radians(LAT0))))


def ring(centre_north, centre_east, radius, sides):
    points = [offset(centre_north + radius * math.sin(2 * math.pi * k / sides),
                     centre_east + radius * math.cos(2 * math.pi * k / sides)) for k in range(sides)]
    return points + [points[0]]


def main(folder):
    os.makedirs(folder, exist_ok=True)
    files = {
        "shapes.lzo": header("Quarry and wells near the camp ÄÖ")
        + record(b"CIRC", "Well", 25.0, [offset(0, 0), offset(200, 0)])
        + record(b"RECT", "Pipeline", 10.0, [offset(-100, -100), offset(-100, 100), offset(100, 100)])
        + record(b"POLY", "Quarry", 5.0, ring(500, 500, 50, 8)),
        "empty.lzo": header("No zones yet"),
        "long-type.lzo": header("Long type")
        + record(b"CIRC", "A type text of well over thirty-one characters", 5.0, [offset(0, 0)]),
        "big-polygon.lzo": header("A polygon of 1500 sides") + record(b"POLY", "Lake", 0.0, ring(0, 0, 400, 1500)),
        "bad-tag.lzo": header("Wrong tag", tag=b"LXZ0") + record(b"CIRC", "Well", 5.0, [offset(0, 0)]),
        "short-header.lzo": header("Cut")[:60],
        "other-datum.lzo": header("Second record ED50")
        + record(b"CIRC", "Well", 5.0, [offset(0, 0)])
        + record(b"CIRC", "Well", 5.0, [offset(50, 0)], datum=b"ED50"),
        "unknown-shape.lzo": header("A shape of another program")
        + record(b"CIRC", "Well", 25.0, [offset(0, 0), offset(200, 0)])
        + record(b"ELLI", "Pond", 30.0, [offset(300, 0), offset(300, 50)])
        + record(b"POLY", "Quarry", 5.0, ring(500, 500, 50, 8)),
        "repeated-point.lzo": header("A corner twice")
        + record(b"POLY", "Pond", 0.0, [offset(0, 0), offset(0, 50), offset(0, 50), offset(50, 50), offset(0, 0)]),
        "flat-buffered.lzo": header("A buffered ring along a line")
        + record(b"POLY", "Trench", 5.0, [offset(0, 0), offset(0, 50), offset(0, 100), offset(0, 0)]),
        "beyond.lzo": header("Points beyond the file")
        + record(b"CIRC", "Well", 5.0, [offset(0, 0)])
        + record(b"POLY", "Quarry", 0.0, ring(0, 0, 30, 4), count=9),
    }
    # Files of 50000 and 50001 points: five rings of 10000 points, and one well more.
    large = header("Large") + b"".join(record(b"POLY", "Field", 0.0, ring(0, 1000 * k, 300, 9999)) for k in range(5))
    files["large-50000.lzo"] = large
    files["large-50001.lzo"] = large + record(b"CIRC", "Well", 5.0, [offset(0, -500)])
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
