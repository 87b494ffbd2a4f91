#include "GUI/LayerC.h"

#include "GMP/EnvelopeC.h"
#include "GUI/MapDialogC.h"

namespace GUI
{
MapExtentC LayerC::GetExtent(int nMapMode)
{
    std::vector<MapPrimitiveS> vecDrawn;
    if (m_poMapDialog != nullptr && nMapMode == MapDialogC::MODE_PlaneView)
        m_poMapDialog->DrawLayer(*this, vecDrawn);
    else
        Draw(nMapMode, vecDrawn);
    MapExtentC oExtent;
    for (const MapPrimitiveS& oPrimitive : vecDrawn)
        for (const auto& oCoord : oPrimitive.vecCoords)
            oExtent.Add(oCoord.first, oCoord.second);
    return oExtent;
}

void LayerC::GetExtent(GMP::EnvelopeC& oExtent, long lCoordSystem, bool& bIsEmpty)
{
    const MapExtentC oDrawn = GetExtent(m_poMapDialog != nullptr ? m_poMapDialog->GetMapMode() : 1);
    GMP::Point3DC oLow(oDrawn.GetMinX(), oDrawn.GetMinY());
    GMP::Point3DC oHigh(oDrawn.GetMaxX(), oDrawn.GetMaxY());
    const bool bToView = lCoordSystem == MapDialogC::CS_View;
    bIsEmpty = oDrawn.IsEmpty() ||
               (bToView && (m_poMapDialog == nullptr ||
                            !m_poMapDialog->TransformCoordinates(oLow, MapDialogC::CS_Plot, MapDialogC::CS_View) ||
                            !m_poMapDialog->TransformCoordinates(oHigh, MapDialogC::CS_Plot, MapDialogC::CS_View)));
    if (!bIsEmpty)
        oExtent.PutCoords(oLow.GetX(), oLow.GetY(), oHigh.GetX(), oHigh.GetY());
}

MapItemCollectionC::ItemPtrT LayerC::PickItem(double, double, double&)
{
    return MapItemCollectionC::ItemPtrT();
}
} // namespace GUI
