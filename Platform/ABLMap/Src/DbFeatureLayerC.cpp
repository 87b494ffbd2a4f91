/*
 * Shares picking and drawing versions among the job's feature layers: the derived class draws and
 * makes the item, while this code finds the nearest primitive and numbers each new state of the
 * drawing.
 */
#include "ABLMap/DbFeatureLayerC.h"

#include "ABLMap/MapGeometry.h"

#include <atomic>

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
        // Closes the ring so that the edge from the last corner to the first counts: with corners
        // (0,0), (10,0), (10,10), a tap at (5,5) is 0 away instead of 5.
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
unsigned long long DbFeatureLayerC::DrawingVersionOf(std::shared_ptr<const void> spRead)
{
    // One counter serves all these layers, so two of them do not share a number, and 0 stays free
    // to mean that none was given yet.
    static std::atomic<unsigned long long> s_ullLast{0};
    DrawnFromS oNow{m_poDatabase, std::move(spRead), m_oFilter, GetDrawnSelection()};
    if (m_ullVersion == 0 || !(oNow == m_oDrawnFrom))
    {
        m_oDrawnFrom = std::move(oNow);
        m_ullVersion = ++s_ullLast;
    }
    return m_ullVersion;
}

std::vector<unsigned long> DbFeatureLayerC::GetDrawnSelection() const
{
    std::vector<unsigned long> vecSelected;
    if (GetDrawSelection() && IsSelectionDrawingPossible())
        for (unsigned long n = 0; n < GetSelection().GetItemCount(); ++n)
            vecSelected.push_back(GetSelection().GetItem(n)->GetObjectId());
    return vecSelected;
}
} // namespace ABL
