#include "ABLMap/DbFeatureLayerC.h"

#include "ABLMap/MapGeometry.h"

namespace ABL
{
GUI::MapItemCollectionC::ItemPtrT DbFeatureLayerC::PickItem(double dX, double dY, double& dDistance)
{
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    Draw(1, vecDrawn);
    const GUI::MapPrimitiveS* poBest = nullptr;
    double dBest = dDistance;
    for (GUI::MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind == GUI::MapPrimitiveS::PK_Area && !oDrawn.vecCoords.empty())
            oDrawn.vecCoords.push_back(oDrawn.vecCoords.front());
        const double dDistance = DistanceToPolyline(oDrawn.vecCoords, dX, dY);
        if (dDistance <= dBest)
        {
            dBest = dDistance;
            poBest = &oDrawn;
        }
    }
    if (poBest == nullptr)
        return GUI::MapItemCollectionC::ItemPtrT();
    dDistance = dBest;
    return CreateItem(static_cast<unsigned long>(poBest->lTag));
}
} // namespace ABL
