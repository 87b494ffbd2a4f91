#include "REF_GPS_StakeoutDialog.h"

#include "REF_GPS_Models.h"
#include "REF_GPS_StakePageDialog.h"
#include "REF_GPS_StakeoutController.h"

#include "REF_StakeDialogPages.h"
#include "REF_RefLineModel.h"

#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
} // namespace

RefGpsStakeoutDialogC::RefGpsStakeoutDialogC(RefGpsStakeoutControllerC* poController, RefGpsStakeoutModelC* poModel)
    : STO::GPS::GpsStakeoutDialogC(poController, poModel, false), m_poRefController(poController), m_poRefModel(poModel)
{
}

void RefGpsStakeoutDialogC::OnDialogNotification(long lId, long lValue)
{
    const bool bGrid = m_poRefModel != nullptr && m_poRefModel->IsGridStake();
    if (lId == 4000 || lId == STO::ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
    else if (lId == STO::ConfigModelC::CHG_StakeMode && !bGrid)
        STO::GPS::GpsStakeoutDialogC::OnDialogNotification(lId, lValue);
}

STO::StakePageDialogC* RefGpsStakeoutDialogC::CreateStakePage()
{
    return new RefGpsStakePageDialogC(REFLINE_TEXTS, m_poRefController, m_poRefModel);
}

void RefGpsStakeoutDialogC::OnDialogCreated()
{
    STO::GPS::GpsStakeoutDialogC::OnDialogCreated();
    if (m_poRefController == nullptr || m_poRefModel == nullptr)
    {
        UTL_ASSERT_TEXT(m_poRefController == nullptr ? "0 != poStakeController" : "0 != poStakeModel");
        return;
    }
    m_poRefController->UpdateStakePointText();
    REF::AddInfoPage(*this, m_poRefModel->GetRefLineModel(), m_poRefModel);
}

void RefGpsStakeoutDialogC::OnDialogActivated()
{
    REF::TitleStakePage(*this);
    if (m_poRefController != nullptr)
        m_poRefController->RebuildInfoPage();
    STO::GPS::GpsStakeoutDialogC::OnDialogActivated();
}
} // namespace REF::GPS
