#include "CV_DTMSetoutMethod.h"

#include "CV_DtmModel.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_RoadInfoPageConfig.h"

namespace CV
{
CheckDTMSetoutMethodC::CheckDTMSetoutMethodC()
{
    SetModel(new DtmModelC());
    SetInfoPageConfig(new CheckDTMInfoPageConfigC());
    SetExtrasMenuConfig(new CheckDTMExtraMenuConfigC());
}
} // namespace CV
