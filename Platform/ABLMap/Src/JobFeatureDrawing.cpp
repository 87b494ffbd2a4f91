/*
 * Turns the stored line and area features of a job into map primitives and makes map items for
 * single features. DrawJobFeatures walks the geometries the database loads, drops those that the
 * filter or the requested kind rejects, and appends the rest to the caller's list. ReadJobFeatures
 * loads the same geometries without drawing them.
 */
#include "ABLMap/JobFeatureDrawing.h"

#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
namespace
{
// Arcs and polylines count as lines; any kind other than JFK_Areas ends up in that second test.
bool IsOfKind(short nGeometryKind, JobFeatureKindE eKind)
{
    if (eKind == JFK_Areas)
        return nGeometryKind == ODM::DbFeatureC::GK_Area;
    return nGeometryKind == ODM::DbFeatureC::GK_Line || nGeometryKind == ODM::DbFeatureC::GK_Arc ||
           nGeometryKind == ODM::DbFeatureC::GK_Polyline;
}
} // namespace

void DrawJobFeatures(ODM::DbDatabaseC* poDatabase, const DbFeatureFilterC& oFilter, const GUI::LayerC& oLayer,
                     JobFeatureKindE eKind, unsigned long ulColour, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (poDatabase == nullptr)
        return;
    // An area needs three corners to enclose anything, a line two ends.
    const size_t nMinVertices = eKind == JFK_Areas ? 3 : 2;
    // Every map screen draws them: read once until the job changes.
    const auto spFeatures = poDatabase->LoadAllFeatureGeometries();
    for (const ODM::DbDatabaseC::FeatureGeometryS& oFeature : *spFeatures)
    {
        if (!oFilter.Passes(oFeature.ulUniqueId) || !IsOfKind(oFeature.nGeometryKind, eKind))
            continue;
        GUI::MapPrimitiveS oDrawn;
        oDrawn.vecCoords.reserve(oFeature.vecVertices.size());
        for (const ODM::DbVertexS& oVertex : oFeature.vecVertices)
            oDrawn.vecCoords.emplace_back(oVertex.m_dEast, oVertex.m_dNorth);
        // Two vertices are enough for a line, but the same count under JFK_Areas is skipped.
        if (oDrawn.vecCoords.size() < nMinVertices)
            continue;
        oDrawn.eKind = eKind == JFK_Areas ? GUI::MapPrimitiveS::PK_Area : GUI::MapPrimitiveS::PK_Curve;
        oDrawn.lLayerId = oLayer.GetId();
        // The tag carries the feature's unique id, the same id the filter and the selection test
        // use.
        oDrawn.lTag = static_cast<long>(oFeature.ulUniqueId);
        oDrawn.ulColour = ulColour;
        oDrawn.strLabel = oFeature.strName.ToUtf8();
        oDrawn.bSelected = oLayer.IsDrawnSelected(oFeature.ulUniqueId);
        vecOut.push_back(std::move(oDrawn));
    }
}

std::shared_ptr<const void> ReadJobFeatures(ODM::DbDatabaseC* poDatabase)
{
    // The type is erased to const void: a caller can hold the result but not read features through
    // it. No database gives null.
    return poDatabase != nullptr ? poDatabase->LoadAllFeatureGeometries() : nullptr;
}

GUI::MapItemCollectionC::ItemPtrT MakeFeatureItem(ODM::DbDatabaseC* poDatabase, unsigned long ulUniqueId)
{
    return GUI::MapItemCollectionC::ItemPtrT(
        new DbFeatureMapItemC(DbFeatureExtentC(poDatabase).CreateRefForUniqueId(ulUniqueId)));
}
} // namespace ABL
