#!/usr/bin/python3
"""nsd_points.py PATH  prints an NSD file's point count, then its first and last point, read
with numpy by the layout documented for the mesh kit (tag, version, count, doubles)."""
import sys

import numpy

data = open(sys.argv[1], "rb").read()
assert data[:4] == b"MNSD", data[:4]
version = numpy.frombuffer(data, dtype="<u4", count=1, offset=4)[0]
assert version == 1, version
count = int(numpy.frombuffer(data, dtype="<u8", count=1, offset=8)[0])
points = numpy.frombuffer(data, dtype="<f8", offset=16).reshape(count, 3)
print(count)
print(" ".join(str(v) for v in points[0]))
print(" ".join(str(v) for v in points[-1]))
