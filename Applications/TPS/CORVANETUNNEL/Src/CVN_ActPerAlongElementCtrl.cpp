#include "CVN_ActPerAlongElementCtrl.h"

#include "CVN_TunnelData.h"
#include "CVN_TunnelLineRefresh.h"
#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_AlongElement = 812;
constexpr unsigned short PERCENT_DECIMALS = 2;
} // namespace

ActPerAlongElementCtrl::ActPerAlongElementCtrl() : CV::RoadComboLineC(IC_Fraction, MVI_ActPercentAlongElement, SCALE_None)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_AlongElement);
    GUI::ComboLineNumberInputC* poInput = GetFractionInputCtrl();
    poInput->SetRangeStd(0.0, 1.0);
    if (!SetCtrlState(CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
    }
    poInput->SetDecimalPlaces(PERCENT_DECIMALS);
    poInput->SetEmpty();
}

void ActPerAlongElementCtrl::UpdateFromModel(long lItemId)
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    const KRT::ValueC oFraction = poModel->GetDouble(static_cast<int>(lItemId));
    if (!oFraction.IsValid() || !GetFractionInputCtrl()->SetValue(oFraction.GetDbl()))
    {
        GetFractionInputCtrl()->SetEmpty();
    }
}

void ActPerAlongElementCtrl::OnModelItemChanged(long lItemId, long)
{
    if (TakesNotification(TLR_Output, lItemId, GetItemId()))
    {
        UpdateFromModel(GetItemId());
    }
}
} // namespace CVN
