/*
 * Fills a panel of two or three text rows from the active set-out model. The constructor lays out
 * the rows for the active method and attaches an observer, whose notifications reach
 * OnModelItemChanged through OnNotified; that method rewrites the rows one by one. The method id
 * is read again at each update while the rows are laid out once, so a panel built for the DTM
 * check has no chainage row to write to if the method changes during its life.
 */
#include "CV_PlotDeltaValueCtrl.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CV
{
namespace
{
constexpr long METHOD_DtmCheck = 507;
constexpr unsigned long TOK_ActualChainage = 22;
constexpr unsigned long TOK_ActualOffset = 23;
constexpr unsigned long TOK_DeltaChainage = 24;
constexpr unsigned long TOK_HeightDtm = 555;
constexpr unsigned long TOK_Fill = 858;
constexpr unsigned long TOK_Cut = 859;
constexpr unsigned long TOK_GoLeft = 860;
constexpr unsigned long TOK_GoRight = 861;

// For these methods ShowOffsetLine first looks at the model's apply flags before it shows a
// difference to the stake point.
bool IsLayerMethod(long lMethodId)
{
    return lMethodId == 6 || lMethodId == 506;
}

StringC RoadText(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
}
} // namespace

PlotDeltaValueCtrlC::PlotDeltaValueCtrlC() : m_oModelObserver(this, &PlotDeltaValueCtrlC::OnNotified)
{
    if (!SetCtrlState(CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("PlotDeltaValueCtrlC::SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
    }
    SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    // The observer is attached only once the handler has accepted the model, since
    // OnModelItemChanged reads its values through GetModel.
    if (poModel != nullptr && GUI::ModelHandlerC::SetModel(poModel))
    {
        poModel->GetNotifier().Attach(&m_oModelObserver);
    }
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lMethodId == METHOD_DtmCheck)
    {
        // The DTM check gets two rows and no LINE_Chainage; OnModelItemChanged leaves
        // ShowChainageLine out for the same method, and the two conditions have to stay in step.
        AddItem(LINE_Offset, VT_Distance, 0);
        AddItem(LINE_Height, VT_Distance, 50);
        ShowCurrent();
        return;
    }
    const bool bLayer = IsLayerMethod(lMethodId);
    AddItem(LINE_Chainage, VT_Distance, 0);
    AddItem(LINE_Offset, VT_Distance, bLayer ? 35 : 40, AL_LEFT, -1, AL_LEFT, bLayer);
    AddItem(LINE_Height, VT_Distance, 70, AL_LEFT, -1, AL_LEFT, false);
    ShowCurrent();
}

// The map opened after a measurement shows its differences at once, as the other pages do;
// before one it waits for the first.
void PlotDeltaValueCtrlC::ShowCurrent()
{
    // Having no model is an accepted state here and passes silently, whereas OnModelItemChanged
    // reports it, because a notification implies a model.
    const auto* poModel = dynamic_cast<const SetoutModelC*>(GetModel());
    if (poModel == nullptr)
    {
        return;
    }
    // The DTM check has no chainage: its measurement is the height it compares.
    const bool bMeasured = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == METHOD_DtmCheck
                               ? poModel->GetDouble(MVI_ActHgt).IsValid()
                               : poModel->GetChainage(MVI_ActSta).IsValid();
    if (bMeasured)
    {
        OnModelItemChanged(GUI::ModelC::ITEM_All);
    }
}

PlotDeltaValueCtrlC::~PlotDeltaValueCtrlC() = default;

void PlotDeltaValueCtrlC::Execute(long, long)
{
}

void PlotDeltaValueCtrlC::OnNotified(long lItemId, long)
{
    OnModelItemChanged(lItemId);
}

void PlotDeltaValueCtrlC::OnModelItemChanged(long lItemId)
{
    // The increment is let through on its own because its sign decides between left and right in
    // ShowOffsetLine. Other single items are ignored until the model announces all of them.
    if (lItemId != GUI::ModelC::ITEM_All && lItemId != MVI_DefStaInc)
    {
        return;
    }
    const auto* poModel = dynamic_cast<const SetoutModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lMethodId != METHOD_DtmCheck)
    {
        ShowChainageLine(*poModel);
    }
    ShowOffsetLine(*poModel, lMethodId);
    ShowHeightLine(*poModel);
}

void PlotDeltaValueCtrlC::ShowValue(short nLine, const KRT::ValueC& oValue)
{
    if (oValue.IsValid())
    {
        SetValueStd(nLine, oValue.GetDbl());
    }
    else
    {
        SetValueEmpty(nLine);
    }
}

void PlotDeltaValueCtrlC::ShowChainageLine(const SetoutModelC& oModel)
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const KRT::ValueC oDelta = oModel.GetDouble(MVI_DelSta);
    // Staking, the panel says how far to go along the line; checking, where the point is.
    if (!poContainer->IsCheckSetoutActive() && oDelta.IsValid())
    {
        SetText(LINE_Chainage, RoadText(TOK_DeltaChainage));
        ShowValue(LINE_Chainage, UnscaleDistance(oDelta));
        return;
    }
    // Staking without a valid chainage difference also ends here, so the row then shows the actual
    // chainage under its own label.
    SetText(LINE_Chainage, RoadText(TOK_ActualChainage));
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    // With no object wizard model the chainage is unscaled from a start of 0.0.
    const double dChainStart = poObjWizModel == nullptr ? 0.0 : GetSelectedLayerStart(*poObjWizModel);
    ShowValue(LINE_Chainage, UnscaleChainage(oModel.GetChainage(MVI_ActSta).GetValue(), KRT::ValueC(dChainStart)));
}

void PlotDeltaValueCtrlC::ShowOffsetLine(const SetoutModelC& oModel, long lMethodId)
{
    if (lMethodId == METHOD_DtmCheck)
    {
        // In the DTM check the offset row carries the DTM height instead. The sign is switched on
        // again in each signed branch because the left/right branch below turns it off and the row
        // keeps that setting.
        SetText(LINE_Offset, RoadText(TOK_HeightDtm));
        SetSigned(LINE_Offset, true);
        ShowValue(LINE_Offset, oModel.GetDouble(MVI_ActHgtDtm));
        return;
    }
    // A layer is staked at the defined offset only when it is applied to the reference.
    if (IsLayerMethod(lMethodId) && !(oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefHosStkRef)))
    {
        SetText(LINE_Offset, RoadText(TOK_ActualOffset));
        SetSigned(LINE_Offset, true);
        ShowValue(LINE_Offset, UnscaleDistance(oModel.GetDouble(MVI_ActHosPntCtl)));
        return;
    }
    const KRT::ValueC oDelta = UnscaleDistance(oModel.GetDouble(MVI_DelHosPntStk));
    if (!oDelta.IsValid())
    {
        SetText(LINE_Offset, StringC());
        SetSigned(LINE_Offset, true);
        SetValueEmpty(LINE_Offset);
        return;
    }
    // Left and right as the surveyor faces along the steps of the chainage.
    const KRT::ValueC oIncrement = oModel.GetDouble(MVI_DefStaInc);
    // A negative increment turns the sides round: a difference of 0.25 reads right with an
    // increment of 10 and left with -10. A missing increment counts as forward, and a difference
    // of exactly 0 reads right.
    const bool bPositiveSide = !oIncrement.IsValid() || oIncrement.GetDbl() >= 0.0;
    const double dDelta = oDelta.GetDbl();
    const bool bLeft = (bPositiveSide && dDelta < 0.0) || (!bPositiveSide && dDelta > 0.0);
    SetText(LINE_Offset, RoadText(bLeft ? TOK_GoLeft : TOK_GoRight));
    // The label already tells the side, so the value is shown as a magnitude without a sign.
    SetSigned(LINE_Offset, false);
    SetValueStd(LINE_Offset, std::fabs(dDelta));
}

void PlotDeltaValueCtrlC::ShowHeightLine(const SetoutModelC& oModel)
{
    const KRT::ValueC oDelta = oModel.GetDouble(MVI_DelVosPntStk);
    if (!oDelta.IsValid())
    {
        SetText(LINE_Height, StringC());
        SetValueEmpty(LINE_Height);
        return;
    }
    // The sign goes into the label and the magnitude into the value: 0.12 shows as fill 0.12,
    // -0.12 as cut 0.12, and exactly 0 counts as fill.
    SetText(LINE_Height, RoadText(oDelta.GetDbl() >= 0.0 ? TOK_Fill : TOK_Cut));
    SetValueStd(LINE_Height, std::fabs(oDelta.GetDbl()));
}
} // namespace CV
