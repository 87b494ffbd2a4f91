#include "STO_GPS_StakeoutDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "STO_ConfigModel.h"
#include "STO_GPS_StakePageDialog.h"
#include "STO_GPS_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO::GPS
{
namespace
{
constexpr long TEXT_MODULE = 10005;
} // namespace

GpsStakeoutDialogC::GpsStakeoutDialogC(GpsStakeoutControllerC* poController, StakeoutModelC* poModel)
    : StakeoutDialogC(poController, poModel), m_poGpsController(poController)
{
}

void GpsStakeoutDialogC::OnDialogNotification(long lId, long)
{
    if (lId == ConfigModelC::CHG_StakeMode || lId == ConfigModelC::CHG_DtmUse)
        SetupPages();
    else if (lId == ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
}

StakePageDialogC* GpsStakeoutDialogC::CreateStakePage()
{
    return new GpsStakePageDialogC(m_poGpsController, GetStakeoutModel(),
                                   ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
}

void GpsStakeoutDialogC::SetupPages()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
        return;
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    if (poConfig->GetDtmUse() == 1)
    {
        SetTitle(StringC(TEXT_MODULE, TOK_TitleDtm));
        return;
    }
    switch (poConfig->GetStakeMode())
    {
    case 0: SetTitle(StringC(TEXT_MODULE, TOK_TitlePolar)); break;
    case 1: SetTitle(StringC(TEXT_MODULE, TOK_TitleOrthogonal)); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void GpsStakeoutDialogC::OnPageChanged(short nIndex)
{
    StakeoutDialogC::OnPageChanged(nIndex);
    // F3 switches the bull's-eye's scale only where the bull's-eye is shown.
    if (m_poGpsController != nullptr)
        m_poGpsController->SetMeasFunctionKeys(m_poGpsController->GetState());
}
} // namespace STO::GPS
