#!/usr/bin/env python3
"""Writes the demo's exclusion zones into a folder: a zone file of two wells, a pipeline and
a buffered quarry (WGS84, "lzo"), and a polygon shapefile of two ponds written by GDAL from a
GeoJSON of ours (grid coordinates of the demo site's transverse Mercator, around the demo
road). Usage: make-demo-zones.py FOLDER
"""
import argparse
import json
import math
import os
import struct
import subprocess
import tempfile

# The site's transverse Mercator: 47.2 N 8.4 E lies at easting 2000, northing 5000.
LAT0, LON0, EAST0, NORTH0 = 47.2, 8.4, 2000.0, 5000.0


def wgs84(east, north):
    """The WGS84 latitude and longitude about a grid position near the origin."""
    return (LAT0 + (north - NORTH0) / 111_180.0,
            LON0 + (east - EAST0) / (111_320.0 * math.cos(math.radians(LAT0))))


def record(shape, type_text, size, grid_points):
    points = [wgs84(e, n) for e, n in grid_points]
    return (shape + b"WG84" + struct.pack("<40s", type_text.encode("latin-1")) + struct.pack("<dh", size, len(points))
            + b"".join(struct.pack("<2d", lat, lon) for lat, lon in points))


def zone_file(path):
    south, west = wgs84(1900.0, 4900.0)
    north, east = wgs84(2200.0, 5200.0)
    quarry = [(1990.0 + 25 * math.cos(2 * math.pi * k / 6), 5110.0 + 25 * math.sin(2 * math.pi * k / 6))
              for k in range(6)]
    with open(path, "wb") as out:
        out.write(b"LXZO" + struct.pack("<38s4d", b"Demo site zones: wells, pipe, quarry", south, west, north, east))
        out.write(record(b"CIRC", "Well", 10.0, [(2050.0, 5040.0), (2120.0, 4990.0)]))
        out.write(record(b"RECT", "Pipeline", 4.0, [(1940.0, 4960.0), (2000.0, 4975.0), (2060.0, 4960.0)]))
        out.write(record(b"POLY", "Quarry", 5.0, quarry + [quarry[0]]))


def shapefile(folder):
    def square(east, north, side):
        return [[[east, north], [east, north + side], [east + side, north + side], [east + side, north], [east, north]]]

    ponds = {"type": "FeatureCollection", "features": [
        {"type": "Feature", "properties": {"Type": "Pond"}, "geometry": {"type": "Polygon", "coordinates": square(2080.0, 5070.0, 20.0)}},
        {"type": "Feature", "properties": {"Type": "Marsh"}, "geometry": {"type": "Polygon", "coordinates": square(1960.0, 5010.0, 15.0)}},
    ]}
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "ponds.geojson")
        with open(source, "w") as out:
            json.dump(ponds, out)
        target = os.path.join(folder, "DemoPonds.shp")
        for extension in ("shp", "shx", "dbf", "prj", "cpg"):
            if os.path.exists(target[:-3] + extension):
                os.remove(target[:-3] + extension)
        subprocess.run(["ogr2ogr", "-f", "ESRI Shapefile", target, source], check=True)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    zone_file(os.path.join(folder, "DemoZones.lzo"))
    shapefile(folder)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="the folder to write into")
    main(parser.parse_args().folder)
