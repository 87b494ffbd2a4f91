"""Independent readers and writers of mesh files for the mesh-file tests (Debian's python3).

  mesh_readers.py dxf PATH                   ezdxf reads it and audits it: "fixes N", "errors N",
                                             "faces N" (3DFACEs and polyface faces), "layers A,B"
  mesh_readers.py write-dxf PATH R12|R2000 3dface|polyface
                                             two quads side by side on layer ground (their
                                             shared edge hidden), a triangle on layer stock
  mesh_readers.py stl PATH                   numpy-stl and admesh read it: "facets N", "volume V",
                                             "min X Y Z", "max X Y Z", "header TEXT", "normals_off N"
                                             (a stored normal not that of its corners in their
                                             order), "admesh_facets N", "admesh_volume V",
                                             and, admesh checking the facets as written
                                             (no hole filling), "admesh_degenerate N",
                                             "admesh_reversed N", "admesh_backwards N",
                                             "admesh_normals_fixed N"
  mesh_readers.py msh PATH                   meshio reads it: "points N", "triangles N", "pieces N"
  mesh_readers.py write-msh PATH gmsh22|gmsh41|gmsh22-binary
                                             the same quads and triangle in two physical groups,
                                             with a line element beside them (4.1: the
                                             triangle alone)
"""
import re
import subprocess
import sys

GROUND = [(0, 0, 1), (2, 0, 1), (4, 0, 1), (0, 2, 1), (2, 2, 1), (4, 2, 1)]
QUADS = [(0, 1, 4, 3), (1, 2, 5, 4)]
STOCK = [(10, 10, 0), (11, 10, 0), (10, 11, 2)]


def read_dxf(path):
    import ezdxf

    document = ezdxf.readfile(path)
    auditor = document.audit()
    faces = 0
    layers = set()
    for entity in document.modelspace():
        if entity.dxftype() == "3DFACE":
            faces += 1
        elif entity.dxftype() == "POLYLINE" and entity.is_poly_face_mesh:
            faces += sum(1 for _ in entity.faces())
        else:
            continue
        layers.add(entity.dxf.layer)
    print("fixes %d" % len(auditor.fixes))
    print("errors %d" % len(auditor.errors))
    print("faces %d" % faces)
    print("layers %s" % ",".join(sorted(layers)))


def write_dxf(path, version, kind):
    import ezdxf

    document = ezdxf.new(version)
    space = document.modelspace()
    for name in ("ground", "stock"):
        document.layers.add(name)
    if kind == "3dface":
        for quad in QUADS:
            space.add_3dface([GROUND[i] for i in quad], dxfattribs={"layer": "ground"})
        space.add_3dface(STOCK, dxfattribs={"layer": "stock"})
    else:
        ground = space.add_polyface(dxfattribs={"layer": "ground"})
        for quad in QUADS:
            ground.append_face([GROUND[i] for i in quad])
        ground.optimize()
        stock = space.add_polyface(dxfattribs={"layer": "stock"})
        stock.append_face(STOCK)
    space.add_line((0, 0, 0), (5, 5, 0), dxfattribs={"layer": "ground"})
    document.saveas(path)


def read_stl(path):
    import numpy
    from stl import mesh

    solid = mesh.Mesh.from_file(path, calculate_normals=False)
    volume = solid.get_mass_properties()[0]
    corners = solid.vectors.reshape(-1, 3)
    print("facets %d" % len(solid.vectors))
    print("volume %.9f" % volume)
    print("min %.6f %.6f %.6f" % tuple(numpy.min(corners, axis=0)))
    print("max %.6f %.6f %.6f" % tuple(numpy.max(corners, axis=0)))
    with open(path, "rb") as stream:
        print("header %s" % stream.read(80).rstrip(b"\0").decode("ascii"))
    vectors = solid.vectors.astype(numpy.float64)
    normals = numpy.cross(vectors[:, 1] - vectors[:, 0], vectors[:, 2] - vectors[:, 0])
    lengths = numpy.linalg.norm(normals, axis=1)
    stored = solid.normals.astype(numpy.float64)
    with numpy.errstate(invalid="ignore", divide="ignore"):
        off = (lengths == 0) | (numpy.linalg.norm(normals / lengths[:, None] - stored, axis=1) > 1e-3)
    print("normals_off %d" % numpy.count_nonzero(off))
    report = subprocess.run(["admesh", path], capture_output=True, text=True, check=True).stdout
    print("admesh_facets %s" % re.search(r"Number of facets\s*:\s*(\d+)", report).group(1))
    print("admesh_volume %s" % re.search(r"Volume\s*:\s*([-0-9.eE+]+)", report).group(1))
    # The winding of the facets as written: admesh's exact check and normal fixes only, as its
    # hole filling would add and turn facets of its own over an open surface's border.
    report = subprocess.run(["admesh", "--exact", "--normal-directions", "--normal-values", path],
                            capture_output=True, text=True, check=True).stdout
    for key, label in (("degenerate", "Degenerate facets"), ("reversed", "Facets reversed"),
                       ("backwards", "Backwards edges"), ("normals_fixed", "Normals fixed")):
        print("admesh_%s %s" % (key, re.search(label + r"\s*:\s*(\d+)", report).group(1)))


def read_msh(path):
    import meshio

    grid = meshio.read(path)
    triangles = sum(len(block.data) for block in grid.cells if block.type == "triangle")
    pieces = set()
    for block, tags in zip(grid.cells, grid.cell_data.get("gmsh:physical", [])):
        if block.type == "triangle":
            pieces.update(int(t) for t in tags)
    print("points %d" % len(grid.points))
    print("triangles %d" % triangles)
    print("pieces %d" % len(pieces))


def write_msh(path, form):
    import meshio
    import numpy

    points = numpy.array(GROUND + STOCK, dtype=float)
    cells = [("quad", numpy.array(QUADS)), ("triangle", numpy.array([(6, 7, 8)])), ("line", numpy.array([(0, 2)]))]
    physical = [numpy.array([1, 1]), numpy.array([2]), numpy.array([3])]
    grid = meshio.Mesh(points, cells, cell_data={"gmsh:physical": physical, "gmsh:geometrical": physical})
    file_format = "gmsh22"
    if form == "gmsh41":
        # meshio's 4.1 writer takes one cell type without entity tags: the triangles alone.
        file_format = "gmsh"
        cells, physical = cells[1:2], physical[1:2]
        grid = meshio.Mesh(points, cells, cell_data={"gmsh:physical": physical, "gmsh:geometrical": physical})
    meshio.write(path, grid, file_format=file_format, binary=form.endswith("binary"))


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "dxf":
        read_dxf(path)
    elif command == "write-dxf":
        write_dxf(path, sys.argv[3], sys.argv[4])
    elif command == "stl":
        read_stl(path)
    elif command == "msh":
        read_msh(path)
    elif command == "write-msh":
        write_msh(path, sys.argv[3])
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
