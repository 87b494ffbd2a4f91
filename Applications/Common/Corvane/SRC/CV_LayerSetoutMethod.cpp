#include "CV_LayerSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeLayerSetoutMethodC::StakeLayerSetoutMethodC()
{
    SetInfoPageConfig(new StakeLayerInfoPageConfigC());
}

CheckLayerSetoutMethodC::CheckLayerSetoutMethodC()
{
    SetInfoPageConfig(new CheckLayerInfoPageConfigC());
}
} // namespace CV
