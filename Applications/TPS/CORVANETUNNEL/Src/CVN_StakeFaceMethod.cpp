#include "CVN_StakeFaceMethod.h"

#include "CVN_StakeModel.h"
#include "CVN_TunnelExtraMenuConfig.h"
#include "CVN_TunnelInfoLineConfig.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace CVN
{
StakeFaceMethodC::StakeFaceMethodC()
{
    SetInfoPageConfig(new StakeFaceInfoLineConfigC());
    SetExtrasMenuConfig(new StakeFaceExtraMenuConfigC());
    SetModel(new StakeModelC());
}

void StakeFaceMethodC::UpdateFaceChainage()
{
    constexpr int ITEM_FaceChainage = 338;
    CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a set-up there is no station to project, which the projection would report.
    KRT::ChainageC oChainage;
    if (TPI::InstrumentSetupC().Get() != nullptr && GetStationChainage(oChainage) && oChainage.IsValid())
    {
        poModel->SetChainage(ITEM_FaceChainage, oChainage);
    }
    else
    {
        poModel->ResetItem(ITEM_FaceChainage);
    }
}
} // namespace CVN
