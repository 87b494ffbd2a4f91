#!/usr/bin/env python3
"""Writes demo-road.xml: the demo road of this project, as LandXML 1.2, and the PWK
alignment and profile files of its centreline (ALN_CL.PWK, PRF_CL.PWK).

Plan: a straight, a clothoid, a left arc, a clothoid and a straight. Profile: a rising and
a falling grade joined by a parabola. A centreline CL with stringlines at 3.5 m left (L1)
and right (R1) and road edges at 4.5 m (LE, RE), kept in one stringline layer, and a
terrain model around the road. The stringlines beside the centreline are designed as
lines of their own: straights exactly parallel, arcs concentric, and clothoids chosen so
that the arcs shift as much as the centreline's, so that they meet the straights again.
Run it again after changing the design; the file is what the demo imports.
"""
import argparse
import math
import os

START_E, START_N = 2000.0, 5000.0
START_DIR = math.radians(35.0)          # counter-clockwise from east
STRAIGHT_IN, SPIRAL, RADIUS, ARC, STRAIGHT_OUT = 120.0, 60.0, 300.0, 150.0, 150.0
OFFSETS = {"LE": 4.5, "L1": 3.5, "CL": 0.0, "R1": -3.5, "RE": -4.5}
DROPS = {"LE": 0.1275, "L1": 0.0875, "CL": 0.0, "R1": 0.0875, "RE": 0.1275}
PROFILE = [(0.0, 100.0), (280.0, 105.6), (540.0, 102.22)]   # PVIs of the centreline
PARABOLA = 160.0


def clothoid_local(length, radius, s):
    """Point and direction at s of a clothoid from a straight, in its own frame."""
    n = max(200, int(s * 20))
    h = s / n
    x = y = 0.0
    for i in range(n):
        for t, w in ((0.0, 1.0), (0.5, 4.0), (1.0, 1.0)):
            u = (i + t) * h
            a = u * u / (2.0 * radius * length)
            x += w * math.cos(a) * h / 6.0
            y += w * math.sin(a) * h / 6.0
    return x, y, s * s / (2.0 * radius * length)


def shift_and_centre(length, radius):
    """The arc's shift from the tangent and the centre's distance along it."""
    x, y, tau = clothoid_local(length, radius, length)
    return y - radius * (1.0 - math.cos(tau)), x - radius * math.sin(tau)


def spiral_for_shift(radius, shift):
    lo, hi = 1.0, 400.0
    for _ in range(80):
        mid = 0.5 * (lo + hi)
        if shift_and_centre(mid, radius)[0] < shift:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def rotate(x, y, a):
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


class Line:
    def __init__(self, name, offset):
        self.name = name
        self.elements = []   # (kind, start, end, extra)
        shift_cl, xm_cl = shift_and_centre(SPIRAL, RADIUS)
        radius = RADIUS - offset
        spiral = SPIRAL if offset == 0.0 else spiral_for_shift(radius, shift_cl)
        _, xm = shift_and_centre(spiral, radius)
        straight_in = STRAIGHT_IN + xm_cl - xm
        e = START_E - offset * math.sin(START_DIR)
        n = START_N + offset * math.cos(START_DIR)
        d = START_DIR
        e, n = self.line(e, n, d, straight_in)
        e, n, d = self.spiral(e, n, d, spiral, radius, entry=True)
        e, n, d = self.arc(e, n, d, radius, ARC * radius / RADIUS)
        e, n, d = self.spiral(e, n, d, spiral, radius, entry=False)
        self.line(e, n, d, STRAIGHT_OUT + xm_cl - xm)
        self.length = sum(el[3]["length"] for el in self.elements)

    def line(self, e, n, d, length):
        end = (e + length * math.cos(d), n + length * math.sin(d))
        self.elements.append(("Line", (e, n), end, {"length": length}))
        return end

    def arc(self, e, n, d, radius, length):
        ce, cn = e - radius * math.sin(d), n + radius * math.cos(d)
        d1 = d + length / radius
        end = (ce + radius * math.sin(d1), cn - radius * math.cos(d1))
        self.elements.append(("Curve", (e, n), end, {"length": length, "radius": radius, "center": (ce, cn)}))
        return end[0], end[1], d1

    def spiral(self, e, n, d, length, radius, entry):
        x, y, tau = clothoid_local(length, radius, length)
        if entry:
            dx, dy = rotate(x, y, d)
            end, d1 = (e + dx, n + dy), d + tau
            tangent = x - y / math.tan(tau)          # start to PI
            pi = (e + tangent * math.cos(d), n + tangent * math.sin(d))
            radii = ("INF", radius)
        else:
            # The exit is the entry seen backwards: mirror it and run it from its end.
            d1 = d + tau
            back = d1 + math.pi
            lx, ly = rotate(x, -y, back)
            origin = (e - lx, n - ly)
            end = origin
            tangent = x - y / math.tan(tau)          # PI to the end
            pi = (end[0] - tangent * math.cos(d1), end[1] - tangent * math.sin(d1))
            radii = (radius, "INF")
        self.elements.append(("Spiral", (e, n), end, {"length": length, "radii": radii, "pi": pi}))
        return end[0], end[1], d1


def pt(p):
    return "%.6f %.6f" % (p[1], p[0])   # northing first


def station_map(line, cl):
    """Chainage on the line beside each chainage of the centreline, element by element."""
    def mapping(s):
        acc_cl = acc = 0.0
        for el_cl, el in zip(cl.elements, line.elements):
            l_cl, l = el_cl[3]["length"], el[3]["length"]
            if s <= acc_cl + l_cl + 1e-9:
                return acc + (s - acc_cl) * l / l_cl
            acc_cl += l_cl
            acc += l
        return acc
    return mapping


def profile_xml(line, cl):
    m = station_map(line, cl)
    drop = DROPS[line.name]
    (s0, h0), (s1, h1), (s2, h2) = PROFILE
    a, b, c = m(s0), m(s1), m(s2)
    length = m(s1 + PARABOLA / 2) - m(s1 - PARABOLA / 2)
    return ("      <Profile name=\"%s\">\n        <ProfAlign name=\"%s\">\n"
            "          <PVI>%.6f %.6f</PVI>\n"
            "          <ParaCurve length=\"%.6f\">%.6f %.6f</ParaCurve>\n"
            "          <PVI>%.6f %.6f</PVI>\n"
            "        </ProfAlign>\n      </Profile>\n") % (
        line.name, line.name, a, h0 - drop, length, b, h1 - drop, c, h2 - drop)


def alignment_xml(line, cl):
    out = ["    <Alignment name=\"%s\" length=\"%.6f\" staStart=\"0\">\n      <CoordGeom>\n" % (line.name, line.length)]
    for kind, start, end, extra in line.elements:
        if kind == "Line":
            out.append("        <Line length=\"%.6f\"><Start>%s</Start><End>%s</End></Line>\n"
                       % (extra["length"], pt(start), pt(end)))
        elif kind == "Curve":
            out.append("        <Curve rot=\"ccw\" radius=\"%.6f\" length=\"%.6f\"><Start>%s</Start>"
                       "<Center>%s</Center><End>%s</End></Curve>\n"
                       % (extra["radius"], extra["length"], pt(start), pt(extra["center"]), pt(end)))
        else:
            r0, r1 = extra["radii"]
            fmt = lambda r: r if isinstance(r, str) else "%.6f" % r
            out.append("        <Spiral spiType=\"clothoid\" rot=\"ccw\" length=\"%.6f\" radiusStart=\"%s\" "
                       "radiusEnd=\"%s\"><Start>%s</Start><PI>%s</PI><End>%s</End></Spiral>\n"
                       % (extra["length"], fmt(r0), fmt(r1), pt(start), pt(extra["pi"]), pt(end)))
    out.append("      </CoordGeom>\n")
    out.append(profile_xml(line, cl))
    out.append("    </Alignment>\n")
    return "".join(out)


def terrain_xml(lines):
    es = [p[0] for l in lines for el in l.elements for p in (el[1], el[2])]
    ns = [p[1] for l in lines for el in l.elements for p in (el[1], el[2])]
    e0, e1 = math.floor(min(es) / 10) * 10 - 40, math.ceil(max(es) / 10) * 10 + 40
    n0, n1 = math.floor(min(ns) / 10) * 10 - 40, math.ceil(max(ns) / 10) * 10 + 40
    cols, rows = int((e1 - e0) / 10) + 1, int((n1 - n0) / 10) + 1
    pts, faces = [], []
    for r in range(rows):
        for c in range(cols):
            e, n = e0 + 10 * c, n0 + 10 * r
            h = 99.0 + 0.008 * (e - e0) + 0.004 * (n - n0) + 0.6 * math.sin((e - e0) / 70.0) * math.cos((n - n0) / 90.0)
            pts.append("        <P id=\"%d\">%.3f %.3f %.3f</P>\n" % (r * cols + c + 1, n, e, h))
    for r in range(rows - 1):
        for c in range(cols - 1):
            a = r * cols + c + 1
            faces.append("        <F>%d %d %d</F>\n" % (a, a + 1, a + cols + 1))
            faces.append("        <F>%d %d %d</F>\n" % (a, a + cols + 1, a + cols))
    return ("  <Surfaces>\n    <Surface name=\"DemoGround\" desc=\"Ground around the demo road\">\n"
            "      <Definition surfType=\"TIN\">\n      <Pnts>\n" + "".join(pts) + "      </Pnts>\n"
            "      <Faces>\n" + "".join(faces) + "      </Faces>\n      </Definition>\n"
            "    </Surface>\n  </Surfaces>\n")


def pwk_word(number, value, unit="0", wide=False):
    """A PWK word: number, information digits with the unit digit, sign and the value
    right-aligned in 8 (PWK-8) or 16 (PWK-16) characters, then a blank."""
    if isinstance(value, str):
        sign, digits = "+", value
    else:
        sign, digits = ("-" if value < 0 else "+"), str(abs(value))
    return "%02d000%s%s%s " % (number, unit, sign, digits.rjust(16 if wide else 8, "0"))


def pwk_line(words, wide=False):
    return ("*" if wide else "") + "".join(words).rstrip() + "\r\n"


def pwk_alignment(cl):
    """The centreline's plan: element records as PWK-16 lines in 0.01 mm (unit 8), the end as
    a PWK-8 line in 0.1 mm (unit 6); a left turn has a negative radius and parameter."""
    out = [pwk_line([pwk_word(41, cl.name), pwk_word(42, "HZALIGNM"), pwk_word(43, "STACOORD")])]
    station = 0.0
    for kind, start, _, extra in cl.elements:
        if kind == "Line":
            word, value = "STRAIGHT", 0.0
        elif kind == "Curve":
            word, value = "CURVE", -extra["radius"]
        else:
            radius = extra["radii"][1] if extra["radii"][0] == "INF" else extra["radii"][0]
            word = "SPIRIN" if extra["radii"][0] == "INF" else "SPIROUT"
            value = -math.sqrt(radius * extra["length"])
        units = lambda v: int(round(v * 100000.0))
        out.append(pwk_line([pwk_word(11, units(station), "8", True), pwk_word(73, "0", "8", True),
                             pwk_word(81, units(start[0]), "8", True), pwk_word(82, units(start[1]), "8", True),
                             pwk_word(71, word, "0", True), pwk_word(72, units(value), "8", True)], True))
        station += extra["length"]
    end = cl.elements[-1][2]
    tenths = lambda v: int(round(v * 10000.0))
    out.append(pwk_line([pwk_word(11, tenths(station), "6"), pwk_word(73, "0", "6"), pwk_word(81, tenths(end[0]), "6"),
                         pwk_word(82, tenths(end[1]), "6"), pwk_word(71, "EOP"), pwk_word(72, 0, "6")]))
    return "".join(out)


def pwk_profile(cl):
    """The centreline's profile in PWK-8 lines of 0.1 mm: grade, parabola, grade, end."""
    (s0, h0), (s1, h1), (s2, h2) = PROFILE
    g0, g1 = (h1 - h0) / (s1 - s0), (h2 - h1) / (s2 - s1)
    a, b = s1 - PARABOLA / 2, s1 + PARABOLA / 2
    records = [(s0, h0, "STRAIGHT", 0.0), (a, h1 - g0 * PARABOLA / 2, "PARABOLA", PARABOLA / (g1 - g0)),
               (b, h1 + g1 * PARABOLA / 2, "STRAIGHT", 0.0), (s2, h2, "EOP", 0.0)]
    tenths = lambda v: int(round(v * 10000.0))
    out = [pwk_line([pwk_word(41, cl.name), pwk_word(42, "VALIGNM"), pwk_word(43, "STACOORD")])]
    for station, height, word, value in records:
        words = [pwk_word(11, tenths(station), "6"), pwk_word(83, tenths(height), "6"), pwk_word(71, word)]
        if word == "PARABOLA":
            words.append(pwk_word(72, tenths(value), "6"))
        out.append(pwk_line(words))
    return "".join(out)


def main():
    lines = [Line(name, off) for name, off in OFFSETS.items()]
    cl = next(l for l in lines if l.name == "CL")
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, text in (("ALN_CL.PWK", pwk_alignment(cl)), ("PRF_CL.PWK", pwk_profile(cl))):
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(text)
    out = ["<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" "
           "date=\"2026-01-01\" time=\"00:00:00\">\n",
           "  <Units>\n    <Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
           "temperatureUnit=\"celsius\" pressureUnit=\"HPA\" angularUnit=\"radians\" directionUnit=\"radians\"/>\n"
           "  </Units>\n",
           "  <Project name=\"DemoRoad\" desc=\"Demo road of the field suite\"/>\n",
           "  <Alignments name=\"DemoRoad\">\n"]
    out += [alignment_xml(l, cl) for l in lines]
    out.append("  </Alignments>\n")
    out.append(terrain_xml(lines))
    # The root admits elements of other namespaces only: the extension block has its own.
    out.append("  <PentrixLandXML xmlns=\"http://pentrix.example/schema/PentrixLandXML-1.0\">\n    <Alignments>\n      <CVStringLineLayers>\n"
               "        <CVStringLineLayer name=\"Finished\" centreLine=\"CL\" sorted=\"true\" "
               "inclStringlines=\"LE,L1,CL,R1,RE\"/>\n"
               "      </CVStringLineLayers>\n    </Alignments>\n  </PentrixLandXML>\n")
    out.append("</LandXML>\n")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-road.xml")
    with open(path, "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    main()
