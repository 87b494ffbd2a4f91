#include "CV_LayerSetoutMethod.h"

#include "CV_ExtraMenuConfig.h"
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
    SetExtrasMenuConfig(new StakeLayerExtraMenuConfigC());
}

CheckLayerSetoutMethodC::CheckLayerSetoutMethodC()
{
    SetInfoPageConfig(new CheckLayerInfoPageConfigC());
    SetExtrasMenuConfig(new CheckLayerExtraMenuConfigC());
}
} // namespace CV
