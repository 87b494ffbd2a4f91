"""An independent reading of DXF polylines for the reader's cross-check, with ezdxf.

  dxf_reference.py write PATH   writes drawings as ezdxf makes them (R12 and R2000)
  dxf_reference.py read PATH    prints every polyline of the model space:
      P <layer> <closed>            one line per polyline, then
      V <x> <y> <z>                 its vertices in world coordinates ("-" for no height)
      A <index> <cx> <cy> <radius>  the arc of each segment with a bulge, centre in world x, y
"""
import math
import sys

import ezdxf
from ezdxf.math import OCS, Vec3, bulge_to_arc


def write(path):
    stem = path[:-4]
    r2000 = ezdxf.new("R2000")
    r2000.layers.add("ROAD", color=1)
    r2000.layers.add("KERB", color=3)
    msp = r2000.modelspace()
    msp.add_lwpolyline([(1000, 2000, 0, 0, 0), (1100, 2000, 0, 0, 0.41421356237309503), (1200, 2100)],
                       format="xyseb", dxfattribs={"layer": "ROAD", "elevation": 101.5})
    msp.add_lwpolyline([(0, 0, 0, 0, -0.5), (10, 0, 0, 0, 0.25), (10, 10, 0, 0, 1), (0, 10)], format="xyseb",
                       close=True, dxfattribs={"layer": "KERB"})
    msp.add_lwpolyline([(5, 5, 0, 0, 0.3), (8, 9), (12, 9, 0, 0, -1), (15, 12)], format="xyseb",
                       dxfattribs={"layer": "KERB", "elevation": 7.25, "extrusion": (0, 0, -1)})
    msp.add_polyline3d([(0, 0, 1), (30, 40, 2.5), (60, 0, 4)], dxfattribs={"layer": "ROAD"})
    msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "ROAD"})
    r2000.saveas(stem + "-r2000.dxf")
    r12 = ezdxf.new("R12")
    r12.layers.add("ROAD")
    msp = r12.modelspace()
    msp.add_polyline2d([(0, 0, 0, 0, 0.5), (20, 0, 0, 0, 0), (20, 20)], format="xyseb", close=True,
                       dxfattribs={"layer": "ROAD"})
    msp.add_polyline2d([(100, 0, 0, 0, -0.25), (120, 5), (140, 0)], format="xyseb",
                       dxfattribs={"layer": "ROAD", "elevation": (0, 0, 12.5)})
    msp.add_polyline3d([(1, 2, 3), (4, 6, 5), (9, 6, 4)], close=True, dxfattribs={"layer": "ROAD"})
    r12.saveas(stem + "-r12.dxf")


def number(value):
    return repr(float(value))


def read(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        kind = entity.dxftype()
        if kind == "LWPOLYLINE":
            ocs = OCS(entity.dxf.extrusion)
            elevation = entity.dxf.elevation
            points = [(Vec3(x, y, elevation), b) for x, y, b in entity.get_points("xyb")]
            print_polyline(entity, ocs, points, entity.closed)
        elif kind == "POLYLINE" and (entity.is_2d_polyline or entity.is_3d_polyline):
            ocs = OCS(entity.dxf.extrusion) if entity.is_2d_polyline else OCS()
            # The vertices of a 2D polyline lie at the polyline's elevation.
            elevation = entity.dxf.elevation.z if entity.is_2d_polyline else None
            points = [(Vec3(v.dxf.location.x, v.dxf.location.y, elevation) if elevation is not None
                       else Vec3(v.dxf.location), v.dxf.bulge) for v in entity.vertices]
            print_polyline(entity, ocs, points, entity.is_closed)


def print_polyline(entity, ocs, points, closed):
    print("P", entity.dxf.layer, int(bool(closed)))
    for point, _ in points:
        wcs = ocs.to_wcs(point)
        print("V", number(wcs.x), number(wcs.y), number(wcs.z))
    count = len(points) if closed else len(points) - 1
    for index in range(count):
        (start, bulge), (end, _) = points[index], points[(index + 1) % len(points)]
        if bulge != 0:
            centre, _, _, radius = bulge_to_arc(start, end, bulge)
            wcs = ocs.to_wcs(Vec3(centre.x, centre.y, start.z))
            print("A", index, number(wcs.x), number(wcs.y), number(radius))


if __name__ == "__main__":
    {"write": write, "read": read}[sys.argv[1]](sys.argv[2])
