#include "GUI/LayerC.h"

namespace GUI
{
MapExtentC LayerC::GetExtent(int nMapMode)
{
    std::vector<MapPrimitiveS> vecDrawn;
    Draw(nMapMode, vecDrawn);
    MapExtentC oExtent;
    for (const MapPrimitiveS& oPrimitive : vecDrawn)
        for (const auto& oCoord : oPrimitive.vecCoords)
            oExtent.Add(oCoord.first, oCoord.second);
    return oExtent;
}

MapItemCollectionC::ItemPtrT LayerC::PickItem(double, double, double)
{
    return MapItemCollectionC::ItemPtrT();
}
} // namespace GUI
