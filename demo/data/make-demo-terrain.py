#!/usr/bin/env python3
"""Writes demo-terrain.dxf, the DTM import's demo drawing, as ezdxf writes an R2000 file:
a stockpile of 3D faces on the layer TOPO (a 5 m grid, 40 m square, rising to 6 m in the
middle), then its base on the layer BASE as one four-cornered face.

  make-demo-terrain.py FOLDER
"""
import argparse
import math

import ezdxf

SIZE = 40.0
STEP = 5.0


def height(x, y):
    r = math.hypot(x - SIZE / 2, y - SIZE / 2)
    return round(100.0 + max(0.0, 6.0 * (1.0 - r / (SIZE / 2))), 3)


def main(folder):
    doc = ezdxf.new("R2000")
    doc.layers.add("TOPO", color=3)
    doc.layers.add("BASE", color=1)
    msp = doc.modelspace()
    n = int(SIZE / STEP)
    for i in range(n):
        for j in range(n):
            x0, y0, x1, y1 = i * STEP, j * STEP, (i + 1) * STEP, (j + 1) * STEP
            a, b, c, d = (x0, y0, height(x0, y0)), (x1, y0, height(x1, y0)), (x1, y1, height(x1, y1)), (x0, y1, height(x0, y1))
            msp.add_3dface([a, b, c, c], dxfattribs={"layer": "TOPO"})
            msp.add_3dface([a, c, d, d], dxfattribs={"layer": "TOPO"})
    msp.add_3dface([(0, 0, 100), (SIZE, 0, 100), (SIZE, SIZE, 100), (0, SIZE, 100)], dxfattribs={"layer": "BASE"})
    doc.saveas(folder.rstrip("/") + "/demo-terrain.dxf")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="the folder to write into")
    main(parser.parse_args().folder)
