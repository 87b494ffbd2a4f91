#!/usr/bin/env python3
"""Writes demo-design.xml: the road design "Bypass" as a design program outside the suite
writes it, for the alignment editor.

The plan runs east from (1000, 5000): a straight, a clothoid into a right-hand arc of
radius 250, the arc, a clothoid out of it and a straight. The profile climbs to a crest
(a parabola) and falls into a sag (a circular arc). One station equation jumps from
chainage 250 to 260. Cross sections of two shapes, narrow and wide, stand at four
stations with their heights absolute, as such programs give them. Run it again after a
change; the file is what the demo and the tests read. Given a path, it writes there.
"""
import argparse
import math
import os

START_E, START_N = 1000.0, 5000.0
STRAIGHT, SPIRAL, ARC, RADIUS = 120.0, 60.0, 100.0, 250.0
PROFILE = [(0.0, 100.0), (150.0, 103.0, "para", 80.0), (320.0, 100.5, "circ", 3000.0), (460.0, 102.0)]
SECTIONS = [(20.0, "Narrow", 3.5), (100.0, "Narrow", 3.5), (250.0, "Wide", 5.0), (440.0, "Wide", 5.0)]


def walk(east, north, heading, length, curvature_at, steps=2000):
    """The end point and heading of a curve of the given curvature, by Simpson's rule."""
    h = length / steps
    for i in range(steps):
        s0, s1, s2 = i * h, (i + 0.5) * h, (i + 1) * h
        k0, k1, k2 = curvature_at(s0), curvature_at(s1), curvature_at(s2)
        a0 = heading
        a1 = heading + h / 2 * (k0 + k1) / 2
        a2 = heading + h * (k0 + 4 * k1 + k2) / 6
        east += h * (math.cos(a0) + 4 * math.cos(a1) + math.cos(a2)) / 6
        north += h * (math.sin(a0) + 4 * math.sin(a1) + math.sin(a2)) / 6
        heading = a2
    return east, north, heading


def point(east, north):
    return "%.6f %.6f" % (north, east)


def intersection(p, a, q, b):
    """Where the tangents from p in direction a and from q in direction b cross."""
    det = math.cos(a) * math.sin(b) - math.sin(a) * math.cos(b)
    t = ((q[0] - p[0]) * math.sin(b) - (q[1] - p[1]) * math.cos(b)) / det
    return p[0] + t * math.cos(a), p[1] + t * math.sin(a)


def plan():
    elements = []
    e, n, a = START_E, START_N, 0.0
    e1, n1 = e + STRAIGHT * math.cos(a), n + STRAIGHT * math.sin(a)
    elements.append('<Line staStart="0"><Start>%s</Start><End>%s</End></Line>' % (point(e, n), point(e1, n1)))
    station = STRAIGHT
    e2, n2, a2 = walk(e1, n1, a, SPIRAL, lambda s: -s / (RADIUS * SPIRAL))
    pi = intersection((e1, n1), a, (e2, n2), a2)
    elements.append('<Spiral staStart="%.6f" length="%.6f" radiusStart="INF" radiusEnd="%.6f" rot="cw" '
                    'spiType="clothoid"><Start>%s</Start><PI>%s</PI><End>%s</End></Spiral>'
                    % (station, SPIRAL, RADIUS, point(e1, n1), point(*pi), point(e2, n2)))
    station += SPIRAL
    ce, cn = e2 + RADIUS * math.cos(a2 - math.pi / 2), n2 + RADIUS * math.sin(a2 - math.pi / 2)
    e3, n3, a3 = walk(e2, n2, a2, ARC, lambda s: -1.0 / RADIUS)
    elements.append('<Curve staStart="%.6f" rot="cw" radius="%.6f" crvType="arc"><Start>%s</Start>'
                    '<Center>%s</Center><End>%s</End></Curve>'
                    % (station, RADIUS, point(e2, n2), point(ce, cn), point(e3, n3)))
    station += ARC
    e4, n4, a4 = walk(e3, n3, a3, SPIRAL, lambda s: -(1.0 - s / SPIRAL) / RADIUS)
    pi = intersection((e3, n3), a3, (e4, n4), a4)
    elements.append('<Spiral staStart="%.6f" length="%.6f" radiusStart="%.6f" radiusEnd="INF" rot="cw" '
                    'spiType="clothoid"><Start>%s</Start><PI>%s</PI><End>%s</End></Spiral>'
                    % (station, SPIRAL, RADIUS, point(e3, n3), point(*pi), point(e4, n4)))
    station += SPIRAL
    e5, n5 = e4 + STRAIGHT * math.cos(a4), n4 + STRAIGHT * math.sin(a4)
    elements.append('<Line staStart="%.6f"><Start>%s</Start><End>%s</End></Line>'
                    % (station, point(e4, n4), point(e5, n5)))
    return elements, station + STRAIGHT


def grade_height(station):
    """The height of the tangent polygon of the profile (the sections stand on its grades)."""
    for (s0, h0, *_), (s1, h1, *_) in zip(PROFILE, PROFILE[1:]):
        if s0 <= station <= s1:
            return h0 + (station - s0) * (h1 - h0) / (s1 - s0)
    raise ValueError(station)


def profile():
    lines = []
    for entry in PROFILE:
        if len(entry) == 2:
            lines.append("<PVI>%.6f %.6f</PVI>" % entry)
        elif entry[2] == "para":
            lines.append('<ParaCurve length="%.6f">%.6f %.6f</ParaCurve>' % (entry[3], entry[0], entry[1]))
        else:
            lines.append('<CircCurve length="76.0" radius="%.6f">%.6f %.6f</CircCurve>' % (entry[3], entry[0], entry[1]))
    return lines


def sections():
    lines = []
    for station, name, half in SECTIONS:
        centre = grade_height(station)
        points = " ".join("%.6f %.6f" % (o, centre + h) for o, h in ((-half, -0.02 * half), (0.0, 0.0), (half, -0.02 * half)))
        lines.append('<CrossSect name="%s" sta="%.6f"><CrossSectSurf name="Surface"><PntList2D>%s</PntList2D>'
                     '</CrossSectSurf></CrossSect>' % (name, station, points))
    return lines


def main(path):
    elements, length = plan()
    text = ['<?xml version="1.0" encoding="UTF-8"?>',
            '<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2" date="2025-03-14" '
            'time="09:30:00" language="English" readOnly="false">',
            '  <Units><Metric linearUnit="meter" areaUnit="squareMeter" volumeUnit="cubicMeter" '
            'temperatureUnit="celsius" pressureUnit="HPA"/></Units>',
            '  <Project name="Bypass" desc="Demo design from a design program"/>',
            '  <Application name="RoadDesigner" version="7.2" manufacturer="Somebody">'
            '<Author createdBy="Designer"/></Application>',
            '  <Alignments name="Bypass">',
            '    <Alignment name="Bypass" length="%.6f" staStart="0">' % length,
            '      <CoordGeom>'] + ['        ' + e for e in elements] + [
            '      </CoordGeom>',
            '      <Profile name="Bypass"><ProfAlign name="Bypass">'] + ['        ' + p for p in profile()] + [
            '      </ProfAlign></Profile>',
            '      <StaEquation staAhead="260.000000" staBack="250.000000" staInternal="250.000000"/>',
            '      <CrossSects name="Bypass sections">'] + ['        ' + s for s in sections()] + [
            '      </CrossSects>',
            '    </Alignment>',
            '  </Alignments>',
            '</LandXML>', '']
    with open(path, "w", newline="\r\n") as out:
        out.write("\n".join(text))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("path", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-design.xml"),
                        help="the file to write (default: %(default)s)")
    main(parser.parse_args().path)
