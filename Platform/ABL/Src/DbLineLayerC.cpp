/*
 * Turns the line features of a job into curve primitives for the map and finds the one nearest to
 * a picked position. Draw loads the features at each call and keeps none of them. PickItem runs
 * the same Draw for its candidates, so only what passes the filter and can be drawn can be picked.
 * The feature's id travels in lTag, from which PickItem builds the reference for the map item.
 */
#include "ABL/DbLineLayerC.h"

#include "ABL/DbFeatureExtentC.h"
#include "ABL/DbFeatureMapItemC.h"
#include "ABL/MapGeometry.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
namespace
{
// The drawn form of a job's line: its vertices in plan.
std::vector<std::pair<double, double>> LineCoords(const ODM::DbFeatureC& oFeature)
{
    std::vector<std::pair<double, double>> vecCoords;
    // An arc is given by its stored vertices too, with no curve computed between them.
    for (const ODM::DbVertexS& oVertex : oFeature.GetGeometry())
        vecCoords.emplace_back(oVertex.m_dEast, oVertex.m_dNorth);
    return vecCoords;
}

bool IsLine(const ODM::DbFeatureC& oFeature)
{
    const short nKind = oFeature.GetGeometryKind();
    return nKind == ODM::DbFeatureC::GK_Line || nKind == ODM::DbFeatureC::GK_Arc ||
           nKind == ODM::DbFeatureC::GK_Polyline;
}
} // namespace

DbLineLayerC::DbLineLayerC(long lId, ODM::DbDatabaseC* poDatabase) : GUI::LayerC(lId), m_poDatabase(poDatabase) {}

void DbLineLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (m_poDatabase == nullptr || nMapMode != 1)
        return;
    const bool bMarkSelected = m_bDrawSelection && IsSelectionDrawingPossible();
    for (const ODM::DbObjectC& oRef : m_poDatabase->FindFeatures())
    {
        ODM::DbFeatureC oFeature;
        // The filter needs only the id and so goes first, sparing the load; IsLine reads the
        // loaded feature and has to come last.
        if (!m_oFilter.Passes(oRef.GetId()) || !m_poDatabase->LoadFeature(oRef, oFeature) || !IsLine(oFeature))
            continue;
        GUI::MapPrimitiveS oDrawn;
        oDrawn.vecCoords = LineCoords(oFeature);
        // A single vertex makes no line.
        if (oDrawn.vecCoords.size() < 2)
            continue;
        oDrawn.eKind = GUI::MapPrimitiveS::PK_Curve;
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = static_cast<long>(oRef.GetId());
        oDrawn.ulColour = LINE_COLOUR;
        oDrawn.strLabel = oFeature.GetName().ToUtf8();
        oDrawn.bSelected = bMarkSelected && GetSelection().Contains(oRef.GetId());
        vecOut.push_back(std::move(oDrawn));
    }
}

GUI::MapItemCollectionC::ItemPtrT DbLineLayerC::PickItem(double dX, double dY, double dMaxDistance)
{
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    Draw(1, vecDrawn);
    const GUI::MapPrimitiveS* poBest = nullptr;
    // Starting from the limit lets one comparison serve both limit and best. On equal distances
    // the later line wins: with a limit of 5 and distances 4, 6 and 4, the third is picked.
    double dBest = dMaxDistance;
    for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
    {
        const double dDistance = DistanceToPolyline(oDrawn.vecCoords, dX, dY);
        if (dDistance <= dBest)
        {
            dBest = dDistance;
            poBest = &oDrawn;
        }
    }
    // Without a database nothing was drawn, so this return also keeps the null pointer from being
    // used below.
    if (poBest == nullptr)
        return GUI::MapItemCollectionC::ItemPtrT();
    return GUI::MapItemCollectionC::ItemPtrT(new DbFeatureMapItemC(
        DbFeatureExtentC(m_poDatabase).CreateRefForUniqueId(static_cast<unsigned long>(poBest->lTag))));
}
} // namespace ABL
