/*
 * Fills a two-line value box with a chainage value and the profile offset from the active setout
 * model. The constructor binds the model, attaches an observer and adds both lines. After that a
 * notification reaches OnNotified, which hands the item to UpdateFromModel, and ShowValue writes
 * label and value. The numbers are read from the model at every refresh and are not kept here.
 */
#include "CVN_TunnelPlotDeltaValueCtrl.h"

#include "CVN_TunnelData.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long METHOD_StakeFace = 51;
constexpr unsigned long TOK_ActualChainage = 22;
constexpr unsigned long TOK_DeltaChainage = 24;
constexpr unsigned long TOK_ProfileOffset = 814;
constexpr short POSITION_First = 0;
constexpr short POSITION_Second = 50;
} // namespace

TunnelPlotDeltaValueCtrlC::TunnelPlotDeltaValueCtrlC() : m_oModelObserver(this, &TunnelPlotDeltaValueCtrlC::OnNotified)
{
    if (!SetCtrlState(CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
    }
    CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    // The observer is attached once SetModel has accepted the model; without a model the two lines
    // still exist but are not filled.
    if (poModel != nullptr && GUI::ModelHandlerC::SetModel(poModel))
    {
        poModel->GetNotifier().Attach(&m_oModelObserver);
    }
    AddItem(LINE_Chainage, VT_Distance, POSITION_First);
    AddItem(LINE_ProfileOffset, VT_Distance, POSITION_Second);
    // The map opened after a measurement shows its values at once, as the other pages do.
    if (GetModel() != nullptr)
    {
        UpdateFromModel(GUI::ModelC::ITEM_All);
    }
}

TunnelPlotDeltaValueCtrlC::~TunnelPlotDeltaValueCtrlC() = default;

void TunnelPlotDeltaValueCtrlC::Execute(long, long)
{
}

void TunnelPlotDeltaValueCtrlC::OnNotified(long lItemId, long)
{
    UpdateFromModel(lItemId);
}

void TunnelPlotDeltaValueCtrlC::UpdateFromModel(long lItemId)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    // The face stake-out is not served by this box; the lines keep what they show.
    if (poContainer->GetActiveSetoutMethodId() == METHOD_StakeFace)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lItemId != GUI::ModelC::ITEM_All)
    {
        return;
    }
    const auto* poModel = dynamic_cast<const CV::SetoutModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oDifference = poModel->GetDouble(CV::MVI_DelSta);
    // The difference needs a stake-out and a valid value; otherwise the measured chainage takes
    // its place and the label changes with it.
    if (!poContainer->IsCheckSetoutActive() && oDifference.IsValid())
    {
        ShowValue(LINE_Chainage, TOK_DeltaChainage, oDifference);
    }
    else
    {
        ShowValue(LINE_Chainage, TOK_ActualChainage, poModel->GetChainage(CV::MVI_ActSta).GetValue());
    }
    ShowValue(LINE_ProfileOffset, TOK_ProfileOffset, poModel->GetDouble(MVI_ActProfileOffset));
}

void TunnelPlotDeltaValueCtrlC::ShowValue(short nLine, unsigned long ulLabel, const KRT::ValueC& oValue)
{
    // The label is written again at each refresh because the chainage line switches between two
    // meanings.
    SetText(nLine, StringC(ODM::DbApplicationC::AT_Corvane, ulLabel));
    if (oValue.IsValid())
    {
        SetValueStd(nLine, oValue.GetDbl());
    }
    else
    {
        SetValueEmpty(nLine);
    }
}
} // namespace CVN
