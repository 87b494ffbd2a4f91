#pragma once
// The exact geometry of a feature as text: element kinds and defining values in their
// shortest round-trip decimal form, so that what is read back is the stored geometry bit
// for bit, with the job-point ids of its vertices.
#include "GMP/GeometryBaseC.h"
#include "GMP/RefCountPtrC.h"
#include "ODM/DbFeatureC.h"

#include <string>
#include <vector>

namespace ODM::Detail
{
// The record below a feature that keeps its exact geometry and its attributes.
inline constexpr const char* FEATURE_ATTRIBUTES = "FeatureShape";

struct ShapeTextS
{
    int nType = 0;            // the platform geometry type: 2, 4, 5 or 6
    std::string strPlan;      // the plan's elements, or the points of a multipoint
    std::string strProfile;   // the profile's elements (type 5)
    std::string strReference; // the spatial reference's name
};

// Throws DbErrorC for a geometry or an element that cannot be stored whole.
ShapeTextS EncodeShape(const GMP::GeometryBaseC& oShape);
// Throws DbErrorC for a text that is no stored geometry.
GMP::RefCountPtrC<GMP::GeometryBaseC> DecodeShape(const ShapeTextS& oText);
// The drawing form: chords within 1 mm of the plan's elements.
std::vector<DbVertexS> DrawShape(const GMP::GeometryBaseC& oShape);
// Straights between the vertices of a line or area, with the grades between the vertex
// heights when every vertex has one; null for fewer than two vertices.
GMP::RefCountPtrC<GMP::GeometryBaseC> ShapeFromVertices(short nKind, const std::vector<DbVertexS>& vecVertices);
} // namespace ODM::Detail
