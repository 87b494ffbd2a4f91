#include "CVN_ScanProfileMethod.h"

#include "CVN_ScanModel.h"
#include "CVN_TunnelExtraMenuConfig.h"
#include "CVN_TunnelInfoLineConfig.h"

namespace CVN
{
ScanProfileMethodC::ScanProfileMethodC()
{
    SetInfoPageConfig(new ScanProfileInfoLineConfigC());
    SetExtrasMenuConfig(new ScanExtraMenuConfigC());
    SetModel(new ScanModelC());
}
} // namespace CVN
