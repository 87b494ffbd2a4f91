"""An independent reading of a profile DXF drawing with ezdxf, for the tests.

  dxf_profiles.py PATH   prints, one a line:
    audit <errors>                           the errors ezdxf's audit finds
    header <name> <value>                    $ACADVER, $DWGCODEPAGE, $EXTMIN, $EXTMAX, $LTSCALE, $TEXTSIZE, $PDSIZE
    linetype <name>                          each line type of the table
    count <layer> <kind> <n>                 entities per layer and kind
    polyline <layer> <vertices> <closed> <first x> <first y> <last x> <last y>
    area <layer> <x> <y> <area>              each area polyline and each measured profile: its
                                             first vertex and its surface (shoelace with the
                                             bulges' segments)
    arc <layer> <x> <y> <radius>             each polyline segment with a bulge: the middle of
                                             its arc as ezdxf turns the bulge into one
    line <layer> <colour> <linetype> <length> <x1> <y1> <x2> <y2>
    text <layer> <x> <y> <halign> <valign> <height> <text>   the text decoded (caret and \\U+ escapes)
"""
import math
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode
from ezdxf.math import bulge_to_arc
from ezdxf.tools.text import caret_decode


def segment_area(p0, p1, bulge):
    area = (p0[0] * p1[1] - p1[0] * p0[1]) / 2.0
    if abs(bulge) > 1e-12:
        sweep = 4.0 * math.atan(bulge)
        chord = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        radius = chord / (2.0 * math.sin(sweep / 2.0))
        area += radius * radius * (sweep - math.sin(sweep)) / 2.0
    return area


def main():
    document = ezdxf.readfile(sys.argv[1])
    auditor = document.audit()
    print("audit %d" % len(auditor.errors))
    for name in ("$ACADVER", "$DWGCODEPAGE", "$EXTMIN", "$EXTMAX", "$LTSCALE", "$TEXTSIZE", "$PDSIZE"):
        value = document.header.get(name)
        if isinstance(value, tuple) or hasattr(value, "x"):
            value = "%.6f %.6f" % (value[0], value[1])
        print("header %s %s" % (name, value))
    for linetype in document.linetypes:
        print("linetype %s" % linetype.dxf.name)
    counts = {}
    for entity in document.modelspace():
        key = (entity.dxf.layer, entity.dxftype())
        counts[key] = counts.get(key, 0) + 1
        if entity.dxftype() == "POLYLINE":
            vertices = [(v.dxf.location[0], v.dxf.location[1], v.dxf.get("bulge", 0.0)) for v in entity.vertices]
            first, last = vertices[0], vertices[-1]
            print("polyline %s %d %d %.6f %.6f %.6f %.6f" % (entity.dxf.layer, len(vertices), entity.is_closed,
                                                           first[0], first[1], last[0], last[1]))
            for i in range(len(vertices) - 1):
                if abs(vertices[i][2]) > 1e-12:
                    centre, start, end, radius = bulge_to_arc(vertices[i][:2], vertices[i + 1][:2], vertices[i][2])
                    middle = start + math.fmod(end - start + 4.0 * math.pi, 2.0 * math.pi) / 2.0
                    print("arc %s %.6f %.6f %.6f" % (entity.dxf.layer, centre[0] + radius * math.cos(middle),
                                                     centre[1] + radius * math.sin(middle), radius))
            if entity.dxf.layer.endswith("_AREAS") or entity.dxf.layer == "PROFILE":
                area = sum(segment_area(vertices[i], vertices[(i + 1) % len(vertices)], vertices[i][2])
                           for i in range(len(vertices)))
                print("area %s %.6f %.6f %.6f" % (entity.dxf.layer, first[0], first[1], abs(area)))
        elif entity.dxftype() == "LINE":
            start, end = entity.dxf.start, entity.dxf.end
            print("line %s %d %s %.9f %.6f %.6f %.6f %.6f" % (entity.dxf.layer, entity.dxf.color, entity.dxf.linetype,
                                                           math.hypot(end[0] - start[0], end[1] - start[1]),
                                                           start[0], start[1], end[0], end[1]))
        elif entity.dxftype() == "TEXT":
            at = entity.dxf.insert
            text = decode_dxf_unicode(caret_decode(entity.dxf.text))
            print("text %s %.6f %.6f %d %d %.6f %s" % (entity.dxf.layer, at[0], at[1], entity.dxf.halign,
                                                     entity.dxf.valign, entity.dxf.height, text))
    for (layer, kind), count in sorted(counts.items()):
        print("count %s %s %d" % (layer, kind, count))


if __name__ == "__main__":
    main()
