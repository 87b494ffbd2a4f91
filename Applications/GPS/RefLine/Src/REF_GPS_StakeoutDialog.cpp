/*
 * Fits the receiver's stake-out dialog to the reference line: it supplies the stake page, adds the
 * info page once the base has created its own, and filters which notifications reach the base.
 */
#include "REF_GPS_StakeoutDialog.h"

#include "REF_GPS_Models.h"
#include "REF_GPS_StakePageDialog.h"
#include "REF_GPS_StakeoutController.h"

#include "REF_StakeDialogPages.h"

#include "STO_ConfigModel.h"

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
    // Without a model the task counts as no grid. A change of stake mode goes to the base only
    // outside a grid, and an id not named here is dropped without reaching the base.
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
    // Added after the base's own creation, to the dialog it has set up.
    REF::AddInfoPage(*this, m_poRefController, m_poRefModel);
}

void RefGpsStakeoutDialogC::OnDialogActivated()
{
    REF::TitleStakePage(*this, m_poRefController);
    STO::GPS::GpsStakeoutDialogC::OnDialogActivated();
    REF::KeepStakePageHelp(*this);
}
} // namespace REF::GPS
