#include "CV_DTMSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
CheckDTMSetoutMethodC::CheckDTMSetoutMethodC()
{
    SetInfoPageConfig(new CheckDTMInfoPageConfigC());
}
} // namespace CV
