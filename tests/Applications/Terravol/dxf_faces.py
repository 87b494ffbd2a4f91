"""An independent reading of a triangulation's DXF file with ezdxf, for the end-to-end test.

  dxf_faces.py PATH   prints one line per 3DFACE: its layer and its four corners (x y z each,
                      six decimals), and "count N" at the end
"""
import sys

import ezdxf


def main():
    document = ezdxf.readfile(sys.argv[1])
    faces = [entity for entity in document.modelspace() if entity.dxftype() == "3DFACE"]
    for face in faces:
        corners = [face.dxf.get(name) for name in ("vtx0", "vtx1", "vtx2", "vtx3")]
        numbers = " ".join("%.6f %.6f %.6f" % (c[0], c[1], c[2]) for c in corners)
        print("%s %s" % (face.dxf.layer, numbers))
    print("count %d" % len(faces))


if __name__ == "__main__":
    main()
