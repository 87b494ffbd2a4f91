/*
 * Draws the job's CAD entities from CadDrawingC in map mode 1, and picks the nearest by drawing
 * them afresh into a scratch list and measuring each one, so picking sees the same entities as
 * drawing. The entity id travels in the primitive's tag and is read back from it when the
 * selection item is made.
 */
#include "ABLMap/CadLayerC.h"

#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadMapItemC.h"
#include "ABLMap/MapGeometry.h"

namespace ABL
{
void CadLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (m_poDatabase == nullptr || nMapMode != 1)
        return;
    for (const CadEntityS& oEntity : CadDrawingC::Instance().GetEntities(*m_poDatabase))
    {
        GUI::MapPrimitiveS oDrawn;
        oDrawn.eKind = oEntity.lKind == CadEntityS::CE_Point ? GUI::MapPrimitiveS::PK_Point : GUI::MapPrimitiveS::PK_Curve;
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = static_cast<long>(oEntity.ulId);
        for (const GMP::Point3DC& oVertex : oEntity.vecVertices)
        {
            oDrawn.vecCoords.emplace_back(oVertex.GetX(), oVertex.GetY());
            oDrawn.vecHeights.push_back(oVertex.GetZ());
        }
        if (oDrawn.eKind == GUI::MapPrimitiveS::PK_Point)
            oDrawn.unBitmap = POINT_BITMAP;
        oDrawn.ulColour = CAD_COLOUR;
        oDrawn.strLabel = oEntity.strName.ToUtf8();
        oDrawn.bSelected = IsDrawnSelected(oEntity.ulId);
        vecOut.push_back(std::move(oDrawn));
    }
}

// dDistance is the reach on entry and the distance found on return; a miss leaves it untouched.
// With a reach of 5 and entities at 4 and 3, the second wins and dDistance becomes 3.
GUI::MapItemCollectionC::ItemPtrT CadLayerC::PickItem(double dX, double dY, double& dDistance)
{
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    Draw(1, vecDrawn);
    const GUI::MapPrimitiveS* poBest = nullptr;
    double dBest = dDistance;
    for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
    {
        const double dAt = DistanceToPolyline(oDrawn.vecCoords, dX, dY);
        if (dAt <= dBest)
        {
            dBest = dAt;
            poBest = &oDrawn;
        }
    }
    if (poBest == nullptr)
        return GUI::MapItemCollectionC::ItemPtrT();
    dDistance = dBest;
    return GUI::MapItemCollectionC::ItemPtrT(new CadMapItemC(m_poDatabase, static_cast<unsigned long>(poBest->lTag)));
}
} // namespace ABL
