#include "CVL_RailLoader.h"

#include "CVL_RailLayer.h"
#include "UTL/Report.h"

#include <new>

namespace CVL
{
GMP::RefCountPtrC<KRT::LayerC> RailLoaderC::CreateLayer()
{
    return GMP::RefCountPtrC<KRT::LayerC>(new (std::nothrow) RailLayerC());
}

void RailLoaderC::CreateDataJobLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    auto* poLayer = new (std::nothrow) RailLayerC();
    spLayer = poLayer;
    if (poLayer != nullptr)
    {
        poLayer->SetName(StringC(L"RailLayer"));
        poLayer->SetDataJobLayer(true);
    }
}

CV::ElementIdentityC RailLoaderC::GetCentrelineIdentity(const KRT::LayerC& oLayer)
{
    // The road loader hands over the layer it is filling; the classification is part of
    // that filling.
    const GMP::RefCountPtrC<RailLayerC> spLayer(dynamic_cast<RailLayerC*>(const_cast<KRT::LayerC*>(&oLayer)));
    if (!spLayer)
    {
        return CV::ElementIdentityC();
    }
    // A layer the check refuses stays loaded: its state tells the define page and the
    // methods what it lacks, and the check has reported its own faults.
    spLayer->CheckTrackDefinition(spLayer);
    const bool bTrack = spLayer->HasFlags(RailLayerC::ST_TrackCentreline) ||
                        spLayer->HasFlags(RailLayerC::ST_TrackCentreline3D) ||
                        spLayer->HasFlags(RailLayerC::ST_ChainageCentreline);
    return bTrack ? CV::ElementIdentityC(spLayer->GetChainageCentrelineId(), CV::ElementIdentityC::SD_RoadJob)
                  : CV::ElementIdentityC();
}
} // namespace CVL
