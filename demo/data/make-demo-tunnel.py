#!/usr/bin/env python3
"""Writes demo-tunnel.xml: the demo tunnel of this project, as LandXML 1.2.

Plan: 100 m of straight and a 100 m arc of radius 300 m turning left; profile: a grade of
1 % rising from 400 m. The centreline CL is the tunnel's alignment. A cross section every
25 m gives the surface "Lining": a horseshoe 10 m wide and 6 m high standing on the
centreline (walls of 1 m and a half circle of 5 m), 24 chords from left to right. Run it again after
changing the design; the file is what the demo imports as the tunnel job DemoTunnel.
"""
import argparse
import math
import os

START_E, START_N = 3000.0, 6000.0
START_DIR = math.radians(20.0)          # counter-clockwise from east
STRAIGHT, ARC, RADIUS = 100.0, 100.0, 300.0
START_HEIGHT, GRADE = 400.0, 0.01
SECTION_SPACING = 25.0
HALF_WIDTH, WALL, ARC_CHORDS = 5.0, 1.0, 22


def horseshoe():
    """Offset and height above the centreline of the lining's points, left to right."""
    points = [(-HALF_WIDTH, 0.0)]
    for k in range(ARC_CHORDS + 1):
        a = math.pi - k * math.pi / ARC_CHORDS
        points.append((HALF_WIDTH * math.cos(a), WALL + HALF_WIDTH * math.sin(a)))
    points.append((HALF_WIDTH, 0.0))
    return points


def cross_sections(length):
    lines = []
    station = 0.0
    while station <= length + 1e-9:
        h = START_HEIGHT + GRADE * station
        pnts = " ".join("%.6f %.6f" % (x, h + y) for x, y in horseshoe())
        lines.append(f'        <CrossSect sta="{station:.6f}"><CrossSectSurf name="Lining"><PntList2D>{pnts}</PntList2D></CrossSectSurf></CrossSect>')
        station += SECTION_SPACING
    return "\n".join(lines)


def pt(e, n):
    return "%.6f %.6f" % (n, e)   # northing first


def main():
    e0, n0, d = START_E, START_N, START_DIR
    e1, n1 = e0 + STRAIGHT * math.cos(d), n0 + STRAIGHT * math.sin(d)
    ce, cn = e1 - RADIUS * math.sin(d), n1 + RADIUS * math.cos(d)
    d2 = d + ARC / RADIUS
    e2, n2 = ce + RADIUS * math.sin(d2), cn - RADIUS * math.cos(d2)
    length = STRAIGHT + ARC
    text = f"""<?xml version="1.0" encoding="UTF-8"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2" date="2026-01-01" time="00:00:00">
  <Units>
    <Metric linearUnit="meter" areaUnit="squareMeter" volumeUnit="cubicMeter" temperatureUnit="celsius" pressureUnit="HPA" angularUnit="radians" directionUnit="radians"/>
  </Units>
  <Project name="DemoTunnel" desc="Demo tunnel of the field suite"/>
  <Alignments name="DemoTunnel">
    <Alignment name="CL" length="{length:.6f}" staStart="0">
      <CoordGeom>
        <Line length="{STRAIGHT:.6f}"><Start>{pt(e0, n0)}</Start><End>{pt(e1, n1)}</End></Line>
        <Curve rot="ccw" radius="{RADIUS:.6f}" length="{ARC:.6f}"><Start>{pt(e1, n1)}</Start><Center>{pt(ce, cn)}</Center><End>{pt(e2, n2)}</End></Curve>
      </CoordGeom>
      <Profile name="CL">
        <ProfAlign name="CL">
          <PVI>0.000000 {START_HEIGHT:.6f}</PVI>
          <PVI>{length:.6f} {START_HEIGHT + GRADE * length:.6f}</PVI>
        </ProfAlign>
      </Profile>
      <CrossSects>
{cross_sections(length)}
      </CrossSects>
    </Alignment>
  </Alignments>
</LandXML>
"""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-tunnel.xml"), "w", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    main()
