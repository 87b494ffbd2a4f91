#!/usr/bin/env python3
"""Writes demo-rail.xml: the demo track of this project, as LandXML 1.2.

Plan: a straight, a clothoid, a left arc of radius 500, a clothoid and a straight, the whole
track on one grade. The track centreline TC carries the rails RL and RR half the nominal
gauge (0.7175 m) to either side and a chainage centreline CH 3.0 m left of it with
chainages of its own. The lines beside TC are designed as lines of their own, as the demo
road's are: straights exactly parallel, arcs concentric, clothoids chosen so that the arcs
shift as much as TC's and arcs that turn the rest of TC's deflection. The inner rail (RL on the left arc) runs at TC's height; the outer
rail RR is raised by the cant, 0.100 m on the arc and ramped along the clothoids.

Layers: "Track" (centreline TC; the rails included, TC and CH excluded) and "Track CL"
(centreline TC; the rails included, TC excluded).

With --points it prints, instead of writing the file, points of every line as this script
computes them ("name station easting northing height", one a line), which the tests hold
the imported job against. Run it again after changing the design; the file is what the
demo imports.
"""
import argparse
import importlib.util
import math
import os
import sys

FOLDER = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("demo_road", os.path.join(FOLDER, "make-demo-road.py"))
road = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(road)

START_E, START_N = 3000.0, 6000.0
START_DIR = math.radians(20.0)          # counter-clockwise from east
STRAIGHT_IN, SPIRAL, RADIUS, ARC, STRAIGHT_OUT = 100.0, 40.0, 500.0, 120.0, 100.0
HALF_GAUGE = 0.7175
OFFSETS = {"TC": 0.0, "RL": HALF_GAUGE, "RR": -HALF_GAUGE, "CH": 3.0}   # positive left
START_STATIONS = {"TC": 0.0, "RL": 0.0, "RR": 0.0, "CH": 1000.0}
START_HEIGHT, GRADE = 50.0, 0.004
CANT = 0.100
CANTED = "RR"                          # the outer rail of the left arc


class Line:
    """A line beside TC: its plan elements (kind, start, end, extra) and its start station."""

    def __init__(self, name, offset):
        self.name = name
        self.station = START_STATIONS[name]
        self.elements = []
        shift_cl, xm_cl = road.shift_and_centre(SPIRAL, RADIUS)
        radius = RADIUS - offset
        spiral = SPIRAL if offset == 0.0 else road.spiral_for_shift(radius, shift_cl)
        _, xm = road.shift_and_centre(spiral, radius)
        e = START_E - offset * math.sin(START_DIR)
        n = START_N + offset * math.cos(START_DIR)
        d = START_DIR
        e, n = self.line(e, n, d, STRAIGHT_IN + xm_cl - xm)
        e, n, d = self.spiral(e, n, d, spiral, radius, entry=True)
        # The arc turns what the clothoids leave of TC's deflection, so that the line leaves
        # parallel to TC.
        tau_cl, tau = SPIRAL / (2.0 * RADIUS), spiral / (2.0 * radius)
        e, n, d = self.arc(e, n, d, radius, (ARC / RADIUS + 2.0 * (tau_cl - tau)) * radius)
        e, n, d = self.spiral(e, n, d, spiral, radius, entry=False)
        self.line(e, n, d, STRAIGHT_OUT + xm_cl - xm)
        self.length = sum(el[3]["length"] for el in self.elements)

    def line(self, e, n, d, length):
        end = (e + length * math.cos(d), n + length * math.sin(d))
        self.elements.append(("Line", (e, n), end, {"length": length, "dir": d}))
        return end

    def arc(self, e, n, d, radius, length):
        ce, cn = e - radius * math.sin(d), n + radius * math.cos(d)
        d1 = d + length / radius
        end = (ce + radius * math.sin(d1), cn - radius * math.cos(d1))
        self.elements.append(("Curve", (e, n), end, {"length": length, "radius": radius, "center": (ce, cn),
                                                     "dir": d}))
        return end[0], end[1], d1

    def spiral(self, e, n, d, length, radius, entry):
        x, y, tau = road.clothoid_local(length, radius, length)
        if entry:
            dx, dy = road.rotate(x, y, d)
            end, d1 = (e + dx, n + dy), d + tau
            tangent = x - y / math.tan(tau)
            pi = (e + tangent * math.cos(d), n + tangent * math.sin(d))
            radii = ("INF", radius)
        else:
            d1 = d + tau
            lx, ly = road.rotate(x, -y, d1 + math.pi)
            end = (e - lx, n - ly)
            tangent = x - y / math.tan(tau)
            pi = (end[0] - tangent * math.cos(d1), end[1] - tangent * math.sin(d1))
            radii = (radius, "INF")
        self.elements.append(("Spiral", (e, n), end, {"length": length, "radii": radii, "pi": pi, "dir": d,
                                                      "radius": radius, "end_dir": d1}))
        return end[0], end[1], d1

    def joints(self):
        """Distances along the line of the element ends, its start first."""
        out = [0.0]
        for el in self.elements:
            out.append(out[-1] + el[3]["length"])
        return out

    def point(self, s):
        """Plan point at a distance along the line, from the element geometry."""
        acc = 0.0
        for kind, start, end, extra in self.elements:
            length = extra["length"]
            if s <= acc + length + 1e-9 or extra is self.elements[-1][3]:
                u = s - acc
                d = extra["dir"]
                if kind == "Line":
                    return start[0] + u * math.cos(d), start[1] + u * math.sin(d)
                if kind == "Curve":
                    ce, cn = extra["center"]
                    a = d + u / extra["radius"]
                    r = extra["radius"]
                    return ce + r * math.sin(a), cn - r * math.cos(a)
                if extra["radii"][0] == "INF":
                    x, y, _ = road.clothoid_local(length, extra["radius"], u)
                    dx, dy = road.rotate(x, y, d)
                    return start[0] + dx, start[1] + dy
                x, y, _ = road.clothoid_local(length, extra["radius"], length - u)
                dx, dy = road.rotate(x, -y, extra["end_dir"] + math.pi)
                return end[0] + dx, end[1] + dy
            acc += length
        raise ValueError(s)


def profile_points(line, tc):
    """PVIs (station, height): TC on its grade; a line beside it at TC's height at each
    element joint, the canted rail raised on the arc and ramped along the clothoids."""
    if line is tc:
        return [(line.station, START_HEIGHT), (line.station + line.length, START_HEIGHT + GRADE * tc.length)]
    cants = [0.0, 0.0, CANT, CANT, 0.0, 0.0] if line.name == CANTED else [0.0] * 6
    return [(line.station + s, START_HEIGHT + GRADE * s_tc + cant)
            for s, s_tc, cant in zip(line.joints(), tc.joints(), cants)]


def height(pvis, station):
    for (s0, h0), (s1, h1) in zip(pvis, pvis[1:]):
        if station <= s1 + 1e-6:
            return h0 + (station - s0) * (h1 - h0) / (s1 - s0)
    raise ValueError(station)


def alignment_xml(line, tc):
    out = ["    <Alignment name=\"%s\" length=\"%.6f\" staStart=\"%.3f\">\n      <CoordGeom>\n"
           % (line.name, line.length, line.station)]
    for kind, start, end, extra in line.elements:
        if kind == "Line":
            out.append("        <Line length=\"%.6f\"><Start>%s</Start><End>%s</End></Line>\n"
                       % (extra["length"], road.pt(start), road.pt(end)))
        elif kind == "Curve":
            out.append("        <Curve rot=\"ccw\" radius=\"%.6f\" length=\"%.6f\"><Start>%s</Start>"
                       "<Center>%s</Center><End>%s</End></Curve>\n"
                       % (extra["radius"], extra["length"], road.pt(start), road.pt(extra["center"]),
                          road.pt(end)))
        else:
            r0, r1 = extra["radii"]
            fmt = lambda r: r if isinstance(r, str) else "%.6f" % r
            out.append("        <Spiral spiType=\"clothoid\" rot=\"ccw\" length=\"%.6f\" radiusStart=\"%s\" "
                       "radiusEnd=\"%s\"><Start>%s</Start><PI>%s</PI><End>%s</End></Spiral>\n"
                       % (extra["length"], fmt(r0), fmt(r1), road.pt(start), road.pt(extra["pi"]), road.pt(end)))
    out.append("      </CoordGeom>\n")
    out.append("      <Profile name=\"%s\">\n        <ProfAlign name=\"%s\">\n" % (line.name, line.name))
    out += ["          <PVI>%.6f %.6f</PVI>\n" % p for p in profile_points(line, tc)]
    out.append("        </ProfAlign>\n      </Profile>\n    </Alignment>\n")
    return "".join(out)


def design_xml(lines, tc):
    out = ["<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" "
           "date=\"2026-01-01\" time=\"00:00:00\">\n",
           "  <Units>\n    <Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
           "temperatureUnit=\"celsius\" pressureUnit=\"HPA\" angularUnit=\"radians\" directionUnit=\"radians\"/>\n"
           "  </Units>\n",
           "  <Project name=\"DemoRail\" desc=\"Demo track of the field suite\"/>\n",
           "  <Alignments name=\"DemoRail\">\n"]
    out += [alignment_xml(l, tc) for l in lines]
    out.append("  </Alignments>\n")
    out.append("  <PentrixLandXML xmlns=\"http://pentrix.example/schema/PentrixLandXML-1.0\">\n    <Alignments>\n"
               "      <CVStringLineLayers>\n"
               "        <CVStringLineLayer name=\"Track\" centreLine=\"TC\" sorted=\"true\" "
               "inclStringlines=\"RL,RR\" excluded=\"TC,CH\"/>\n"
               "        <CVStringLineLayer name=\"Track CL\" centreLine=\"TC\" sorted=\"true\" "
               "inclStringlines=\"RL,RR\" excluded=\"TC\"/>\n"
               "      </CVStringLineLayers>\n    </Alignments>\n  </PentrixLandXML>\n")
    out.append("</LandXML>\n")
    return "".join(out)


def sample_points(lines, tc):
    """Every 10 m along each line and at its element joints and their midpoints; the end a
    millimetre inside, as the file's rounded lengths may add up to a little less."""
    out = []
    for line in lines:
        pvis = profile_points(line, tc)
        joints = line.joints()
        distances = sorted(set([round(s, 6) for s in joints[:-1]] + [round(joints[-1] - 0.001, 6)] +
                               [round((a + b) / 2, 6) for a, b in zip(joints, joints[1:])] +
                               [float(s) for s in range(0, int(line.length), 10)]))
        for s in distances:
            e, n = line.point(s)
            out.append("%s %.6f %.6f %.6f %.6f\n" % (line.name, line.station + s, e, n,
                                                    height(pvis, line.station + s)))
    return "".join(out)


def main(points):
    lines = [Line(name, offset) for name, offset in OFFSETS.items()]
    tc = lines[0]
    if points:
        sys.stdout.write(sample_points(lines, tc))
        return
    with open(os.path.join(FOLDER, "demo-rail.xml"), "w", encoding="utf-8", newline="\n") as f:
        f.write(design_xml(lines, tc))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--points", action="store_true", help="print sample points of the lines instead")
    main(parser.parse_args().points)
