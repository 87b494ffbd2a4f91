#include "REF_TPS_StakeoutModel.h"

#include "REF_TPS_ConfigModel.h"

#include "REF_RefLineModel.h"
#include "UTL/Report.h"

namespace REF::TPS
{
namespace
{
ConfigModelC* TpsSettingsOf(const RefLineModelC* poRefLineModel)
{
    auto* poConfigModel =
        poRefLineModel == nullptr ? nullptr : dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel());
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    return poConfigModel;
}
} // namespace

RefTpsStakeoutModelC::RefTpsStakeoutModelC(RefLineModelC* poRefLineModel)
    : REF::StakeoutModelC(poRefLineModel), STO::TPS::TpsStakeoutModelC(TpsSettingsOf(poRefLineModel))
{
}

RefTpsStakeoutModelC::~RefTpsStakeoutModelC() = default;

ConfigModelC* RefTpsStakeoutModelC::GetRefTpsConfigModel() const
{
    return TpsSettingsOf(GetRefLineModel());
}
} // namespace REF::TPS
