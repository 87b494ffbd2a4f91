#include "STO_DtmHeight.h"

namespace STO
{
namespace
{
bool HeightAt(const GMP::TerrainModelC& oDtm, const GMP::Point3DC& oAt, DtmFacetCacheT* poFacetCache, double& dHeight)
{
    if (poFacetCache == nullptr)
    {
        return oDtm.GetHeight(oAt, dHeight) >= 0;
    }
    if (!poFacetCache->has_value() || !(*poFacetCache)->Contains(oAt))
    {
        if (oDtm.GetFacet(oAt, *poFacetCache) < 0)
        {
            return false;
        }
    }
    return (*poFacetCache)->GetHeight(oAt, dHeight) >= 0;
}
} // namespace

bool ComputeDtmHeight(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm, SensorData::PositionC& oPosition,
                      DtmFacetCacheT* poFacetCache)
{
    double dHeight = 0.0;
    const bool bFound = spDtm.Get() != nullptr &&
                        HeightAt(*spDtm.Get(), GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(), 0.0), poFacetCache, dHeight);
    oPosition.SetHeight(bFound ? dHeight : 0.0);
    oPosition.SetHeightKind(bFound ? SensorData::PositionC::HK_Orthometric : SensorData::PositionC::HK_None);
    return bFound;
}
} // namespace STO
