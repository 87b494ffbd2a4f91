#include "STO_TPS_StakeoutDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "STO_ConfigModel.h"
#include "STO_StakeoutModel.h"
#include "STO_TPS_StakePageDialog.h"
#include "UTL/Report.h"

namespace STO::TPS
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr unsigned long TOK_TitlePolar = 2;
constexpr unsigned long TOK_TitleOrthogonal = 3;
constexpr unsigned long TOK_TitleDtm = 96;
} // namespace

TpsStakeoutDialogC::TpsStakeoutDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel)
    : StakeoutDialogC(poController, poModel)
{
}

void TpsStakeoutDialogC::OnDialogNotification(long lId, long)
{
    if (lId == ConfigModelC::CHG_StakeMode || lId == ConfigModelC::CHG_DtmUse)
        SetupPages();
    else if (lId == ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
}

StakePageDialogC* TpsStakeoutDialogC::CreateStakePage()
{
    return new TpsStakePageDialogC(GetStakeoutController(), GetStakeoutModel(),
                                   ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
}

void TpsStakeoutDialogC::SetupPages()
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
} // namespace STO::TPS
