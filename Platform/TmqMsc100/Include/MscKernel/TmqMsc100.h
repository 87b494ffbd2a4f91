#pragma once
// The mesh kit (namespace MscKernel) as the calculation library sees it. This is a
// stand-in for an outside component and ships in nothing; it computes over CGAL, which
// stays inside its .cpp files: what includes these headers never sees CGAL, so another kit
// (or the suite's own triangulation engine) can take its place behind the same interface.
//
// Storage. A cloud costs three doubles a point, a mesh three doubles a vertex and three
// 32-bit indices a triangle. Every kit object and every array it holds comes from
// MeshcrafterNew, so MemoryLimitGetActual and MemoryLimitGetPeak count each byte a kit
// object holds, spare capacity included; an allocation past MemoryLimitSetMaxi raises
// E_NotEnoughMemory. CGAL's working structures inside one call are not counted.
//
// Exceptions. Only the kit's own leave it: std::bad_alloc becomes E_NotEnoughMemory, a
// CGAL failure E_CriticalException with CGAL's text.
//
// Bad input. A coordinate that is not finite or lies beyond ±GCloud::COORDINATE_BOUND is
// never stored: the adding call refuses it and a reader answers "rejected".
//
// Progress. Long operations move the thermometer's position from where it stands to its
// range end, calling back and testing the escape flag at bounded intervals; a set flag
// raises E_Escape and the operation leaves its objects as they were.
//
// PTS (read and written). Text lines ending in LF, CR or CRLF, after an optional UTF-8 byte
// order mark. Blocks of a count line (one unsigned integer) followed by that many point
// lines; or point lines without any count line, read as one cloud. A point line holds x y z
// separated by spaces or tabs, with '.' as the decimal point whatever the locale; further
// columns (intensity, colour) are read past. Blank lines and lines starting with '#' or
// "//" are skipped. Everything else rejects the file: a count above or below its lines, a
// count larger than the rest of the file could hold, a line of fewer than three numbers,
// a coordinate the kit cannot store. Each block is one cloud. Written: the count line, then
// each point in the shortest form that reads back as the same double, LF line ends.
//
// NSD (written). Binary, little-endian:
//   offset 0   4 bytes  tag "MNSD"
//   offset 4   uint32   version, 1
//   offset 8   uint64   point count n
//   offset 16  n × 3 IEEE-754 doubles: x, y, z of each point in turn
//
// Meshes. A mesh's pieces are its edge-connected parts. The first element count is the
// triangle count, the second the vertex count. A mesh is built from vertices and triangles
// and copied whole by assignment (all or nothing, exactly sized).
//
// Surfaces. Direct3DMesh and Tolerance3DMesh make and refine 2.5D surfaces along the vertical
// over a plan Delaunay triangulation (CGAL, exact predicates); Explode clusters a cloud by
// single linkage (CGAL's cluster_point_set), BoxClean keeps what lies inside a polygon, Chain
// makes that polygon of a boundary cloud, ManifoldCheck counts a mesh's defects. Their
// headers give the meaning of every value and result. Limits: a length or distance at or
// above FLT_MAX, +inf included, is no limit (FLT_MAX times a spacing above 1 is +inf in
// float, and means the same); a value that is not a number is refused.
//
// Saving writes a temporary file in the target's folder and renames it over the target only
// when complete: a failed save leaves the old file as it was.
#include "MscKernel/GCloud.h"
#include "MscKernel/GMultiLine.h"
#include "MscKernel/GPointDouble.h"
#include "MscKernel/GPolyhedron.h"
#include "MscKernel/GVector3.h"
#include "MscKernel/KitExceptions.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/KitSettings.h"
#include "MscKernel/MscString.h"
#include "MscKernel/TableSimpleOf.h"
#include "MscKernel/Thermometer.h"
