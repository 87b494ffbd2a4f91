#include "CV_LayerSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"
#include "CV_LayerModel.h"

namespace CV
{
LayerSetoutMethodC::LayerSetoutMethodC()
{
    SetModel(new LayerModelC());
}

StakeLayerSetoutMethodC::StakeLayerSetoutMethodC()
{
    SetInfoPageConfig(new StakeLayerInfoPageConfigC());
}

CheckLayerSetoutMethodC::CheckLayerSetoutMethodC()
{
    SetInfoPageConfig(new CheckLayerInfoPageConfigC());
}
} // namespace CV
