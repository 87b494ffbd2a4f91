/*
 * Carries the value of one set-out item from the model to the input part of a dialog line. A
 * derived line's handler calls RefreshOnItem, which leads to UpdateFromModel; that reads the item
 * in the form its input type needs and hands it to the matching Show method. The number kinds all
 * end in ShowNumber, where a missing or refused value becomes an empty input. The set-up methods
 * join label, control state, permission to be empty and observer links, and the model is looked up
 * again on each use, so a line without one reports it and shows nothing new.
 */
#include "CV_RoadComboLine.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/ModelC.h"
#include "MAT/Angle.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <cstdint>

namespace CV
{
namespace
{
// The DTMs' flow ratios are held as the rise per run, as their result records keep them;
// the screen writes every grade and slope from its angle from the vertical.
KRT::ValueC GradeAngleOf(long lItemId, const KRT::ValueC& oValue)
{
    const bool bRiseRatio = lItemId == MVI_ActRatFlwDtm || lItemId == MVI_ActRatFlw2ndDtm || lItemId == MVI_ActRatFlwManDtm;
    // The two-argument arctangent needs no division, so a level flow is no special case: ratio 0
    // gives pi/2, a right angle from the vertical, ratio 1 gives pi/4 and ratio -1 gives 3*pi/4.
    // An invalid ratio passes through unchanged and later empties the input.
    return bRiseRatio && oValue.IsValid() ? KRT::ValueC(std::atan2(1.0, oValue.GetDbl())) : oValue;
}
} // namespace

RoadComboLineC::RoadComboLineC(short nInputType, long lItemId, const ScaleModeE& eScaleMode)
    : GUI::ComboLineCtrlC(nInputType), m_oModelObserver(this, &RoadComboLineC::OnModelItemChanged), m_lItemId(lItemId),
      m_eScaleMode(eScaleMode)
{
    // Named with its class because an override in a derived line cannot run while this base is
    // being constructed. A refusal is only reported and construction goes on, so the methods that
    // need the model test for it themselves.
    if (!RoadComboLineC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel()))
    {
        UTL_ASSERT_TEXT("RoadComboLineC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel())");
    }
    // Only distances and chainages have a scale to take out.
    if (m_eScaleMode == SCALE_Factor && nInputType != IC_SubDistance && nInputType != IC_Distance &&
        nInputType != IC_Chainage)
    {
        // The mode is kept after the report. It has no effect on the other kinds, because only
        // ShowLimited and ShowChainage read it.
        UTL_ASSERT_TEXT("false");
    }
}

RoadComboLineC::~RoadComboLineC()
{
    // The line owns both links. One that was never attached is still null, and deleting null does
    // nothing.
    delete m_poCtrlObserver;
    delete m_poConfigObserver;
}

void RoadComboLineC::Execute(long, long)
{
}

// The observers hold pointers to the virtual handlers, so a notification reaches the override of
// the derived line. A line that overrides none of the three ignores model, control and
// configuration events alike.
void RoadComboLineC::OnModelItemChanged(long, long)
{
}

void RoadComboLineC::OnCtrlEvent(long, long)
{
}

void RoadComboLineC::OnConfigChanged(long, long)
{
}

bool RoadComboLineC::SetModel(GUI::ModelC* poModel)
{
    return BindToSetoutModel(*this, poModel, m_oModelObserver);
}

bool RoadComboLineC::SetModelReported(GUI::ModelC* poModel)
{
    const bool bRet = RoadComboLineC::SetModel(poModel);
    if (!bRet)
    {
        UTL_ASSERT_TEXT("bRet");
    }
    return bRet;
}

SetoutModelC* RoadComboLineC::GetSetoutModel() const
{
    // Null both when no model is set and when the model is of another type; callers need not tell
    // the two apart.
    return dynamic_cast<SetoutModelC*>(GetModel());
}

SetoutModelC* RoadComboLineC::GetEntryModel(long lEvent) const
{
    // Other control events are normal traffic and return null without a report. A handler can
    // therefore call this first and simply stop on null.
    if (lEvent != EVT_ValueEntered)
    {
        return nullptr;
    }
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void RoadComboLineC::NotifyItemChanged(SetoutModelC& oModel) const
{
    // The notifier takes a 16-bit id, so item ids must lie within 0 to 65535 to arrive unchanged:
    // 5001 does, while 70000 would arrive as 4464.
    oModel.GetNotifier().Notify(static_cast<std::uint16_t>(m_lItemId), 0);
}

void RoadComboLineC::UpdateFromModel()
{
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nItem = static_cast<int>(m_lItemId);
    const short nType = GetInputType();
    // Grades are handled before the switch because IsGradeType covers several input types. Only
    // this path turns flow ratios into angles; ShowGrade itself expects an angle.
    if (IsGradeType(nType))
    {
        ShowGrade(GradeAngleOf(m_lItemId, poModel->GetDouble(nItem)));
        return;
    }
    switch (nType)
    {
    case IC_String: ShowString(poModel->GetStr(nItem)); break;
    case IC_Float: ShowFloat(poModel->GetDouble(nItem)); break;
    case IC_Value: ShowValue(poModel->GetDouble(nItem)); break;
    case IC_SubDistance: ShowSubDistance(poModel->GetDouble(nItem)); break;
    case IC_Distance: ShowDistance(poModel->GetDouble(nItem)); break;
    case IC_Chainage: ShowChainage(poModel->GetChainage(nItem)); break;
    case IC_Angle: ShowAngle(poModel->GetDouble(nItem)); break;
    case IC_AngleHz:
    {
        const KRT::ValueC oAngle = poModel->GetDouble(nItem);
        // Direction items are turned into bearings for display only; the model keeps its own form.
        // An invalid angle skips the conversion and goes on to ShowNumber, which empties the
        // input.
        ShowAngleHz(IsDirectionItem(m_lItemId) && oAngle.IsValid()
                        ? KRT::ValueC(MAT::ConvertAzimuthDirection(oAngle.GetDbl()))
                        : oAngle);
        break;
    }
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

bool RoadComboLineC::IsDirectionItem(long lItemId)
{
    return lItemId == MVI_ActDirFlwDtm || lItemId == MVI_ActDirFlw2ndDtm || lItemId == MVI_ActTngCtl;
}

bool RoadComboLineC::SetEmpty()
{
    // A line set up by InitInputLine refuses here and keeps its content. With permission given,
    // kinds not listed below, such as IC_String, IC_Float and IC_BGrade, are reported and also
    // return false.
    if (!GetInputCtrl()->IsEmptyAllowed())
    {
        return false;
    }
    switch (GetInputType())
    {
    case IC_SubDistance:
    case IC_Distance:
    case IC_Chainage:
    case IC_Angle:
    case IC_AngleHz:
    case IC_GradeA:
    case IC_GradeB: ClearInput(); return true;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

void RoadComboLineC::ClearInput()
{
    // Number parts have a real empty state, while a text part is emptied by giving it an empty
    // string. With neither part present nothing happens, and nothing is reported.
    if (auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(GetInputCtrl()))
    {
        poInput->SetEmpty();
    }
    else if (GUI::ComboLineStringInputC* poText = GetStringInputCtrl())
    {
        poText->SetString(StringC());
    }
}

void RoadComboLineC::InitOutputLine(const char* pszStateText)
{
    KeepFocusUnable(pszStateText);
    // Must come before SetEmpty, which returns false and clears nothing while an empty value is
    // not allowed.
    GetInputCtrl()->SetEmptyAllowed(true);
    // The grade kinds clear through their own parts; the slope has none there.
    if (IsGradeType(GetInputType()) && GetInputType() != IC_BGrade)
    {
        SetEmpty();
        return;
    }
    ClearInput();
}

void RoadComboLineC::SetUpOutputLine(unsigned long ulLabelTok, const char* pszStateText)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    InitOutputLine(pszStateText);
    AttachCtrlObserver(&GetSubject());
}

void RoadComboLineC::SetUpInputLine(unsigned long ulLabelTok, const char* pszStateText)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    InitInputLine(pszStateText);
    AttachCtrlObserver(&GetSubject());
}

void RoadComboLineC::RefreshOnItem(long lItemId)
{
    if (lItemId == m_lItemId || lItemId == GUI::ModelC::ITEM_All)
    {
        UpdateFromModel();
    }
}

void RoadComboLineC::InitInputLine(const char* pszStateText)
{
    if (!SetCtrlState(CS_ReadWrite))
    {
        UTL_ASSERT_TEXT(pszStateText);
    }
    // From here on SetEmpty refuses this line. ShowNumber can still empty it, because it acts on
    // the input part directly.
    GetInputCtrl()->SetEmptyAllowed(false);
}

void RoadComboLineC::KeepFocusUnable(const char* pszStateText)
{
    if (!SetCtrlState(CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszStateText);
    }
}

void RoadComboLineC::AttachToRoadConfig()
{
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AttachConfigObserver(poRoadCfgModel->GetSubject());
}

void RoadComboLineC::InitDifferenceLine(const char* pszStateText, double dLimit)
{
    InitOutputLine(pszStateText);
    // Counts from the next value shown. The limit is tested for floats, distances and chainages;
    // ShowValue, the angles and the grades ignore it.
    SetLimit(dLimit);
    AttachToRoadConfig();
}

void RoadComboLineC::Relabel(unsigned long ulToken)
{
    long lModule = 0;
    unsigned long ulCurrent = 0;
    if (!GetLabel(lModule, ulCurrent))
    {
        lModule = ODM::DbApplicationC::AT_Corvane;
    }
    if (ulToken != ulCurrent)
    {
        SetLabel(lModule, ulToken);
    }
}

bool RoadComboLineC::SetCtrlState(CtrlStateE eState)
{
    // Lets KeepFocusUnable be called after each refresh without passing an unchanged state on to
    // the base.
    if (GetCtrlState() == eState)
    {
        return true;
    }
    return GUI::ComboLineCtrlC::SetCtrlState(eState);
}

void RoadComboLineC::AttachCtrlObserver(OBS::SubjectC* poSubject)
{
    AttachLink(this, m_poCtrlObserver, &RoadComboLineC::OnCtrlEvent, poSubject);
}

void RoadComboLineC::AttachConfigObserver(OBS::SubjectC* poSubject)
{
    AttachLink(this, m_poConfigObserver, &RoadComboLineC::OnConfigChanged, poSubject);
}

bool RoadComboLineC::IsWithinLimit(const KRT::ValueC& oValue) const
{
    // The bound itself is excluded: with the default limit 9999999999.0 is shown, but 1.0e10 and
    // -1.0e10 are not. The magnitude is compared, so one limit serves both signs, and a NaN fails
    // the comparison as well.
    return oValue.IsValid() && std::fabs(oValue.GetDbl()) < m_dLimit;
}

void RoadComboLineC::ShowNumber(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oValue)
{
    if (poInput == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A value the input part refuses is treated like an invalid one, so the number of an earlier
    // refresh cannot stay on the screen as if it were current.
    if (!oValue.IsValid() || !poInput->SetValue(oValue.GetDbl()))
    {
        poInput->SetEmpty();
    }
}

void RoadComboLineC::ShowString(const StringC& strText)
{
    GUI::ComboLineStringInputC* poInput = GetStringInputCtrl();
    if (poInput == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poInput->SetString(strText))
    {
        UTL_ASSERT_TEXT("GetStringInputCtrl()->SetString(strText)");
    }
}

void RoadComboLineC::ApplyDistanceDecimals(GUI::ComboLineNumberInputC* poInput, const char* pszText)
{
    if (poInput != nullptr && !poInput->SetDecimalPlaces(GUI::ConfigC::Instance()->GetDecimalPlacesDistance()))
    {
        UTL_ASSERT_TEXT(pszText);
    }
}

void RoadComboLineC::ShowFloat(const KRT::ValueC& oValue)
{
    // Set again on each call, so a change of the configured decimals takes effect at the next
    // refresh.
    ApplyDistanceDecimals(GetFloatInputCtrl(),
                          "GetFloatInputCtrl()->SetDecimalPlaces(GUI::ConfigC::Instance()->GetDecimalPlacesDistance())");
    // The float part holds single precision.
    const KRT::ValueC oShown =
        IsWithinLimit(oValue) ? KRT::ValueC(static_cast<double>(static_cast<float>(oValue.GetDbl()))) : KRT::ValueC();
    // For example 123456.789 arrives here as 123456.7890625, the nearest single-precision number.
    // Out of the limit, the value is already invalid and the part is emptied.
    ShowNumber(GetFloatInputCtrl(), oShown);
}

void RoadComboLineC::ShowValue(const KRT::ValueC& oValue)
{
    ApplyDistanceDecimals(GetValueInputCtrl(),
                          "GetValueInputCtrl()->SetDecimalPlaces(GUI::ConfigC::Instance()->GetDecimalPlacesDistance())");
    ShowNumber(GetValueInputCtrl(), oValue);
}

void RoadComboLineC::ShowLimited(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oValue)
{
    // The limit applies to the value as it was passed in, before the scale factor is taken out.
    if (!IsWithinLimit(oValue))
    {
        ShowNumber(poInput, KRT::ValueC());
        return;
    }
    ShowNumber(poInput, m_eScaleMode == SCALE_Factor ? UnscaleDistance(oValue) : oValue);
}

void RoadComboLineC::ShowSubDistance(const KRT::ValueC& oValue)
{
    ShowLimited(GetSubDistanceInputCtrl(), oValue);
}

void RoadComboLineC::ShowDistance(const KRT::ValueC& oValue)
{
    ShowLimited(GetDistanceInputCtrl(), oValue);
}

void RoadComboLineC::ShowAngle(const KRT::ValueC& oValue)
{
    ShowNumber(GetAngleInputCtrl(), oValue);
}

void RoadComboLineC::ShowAngleHz(const KRT::ValueC& oValue)
{
    ShowNumber(GetAngleHzInputCtrl(), oValue);
}

void RoadComboLineC::ShowGrade(const KRT::ValueC& oValue)
{
    ShowNumber(GetGradeInputCtrl(), oValue);
}

void RoadComboLineC::ShowChainage(const KRT::ChainageC& oChainage)
{
    const KRT::ValueC oValue = oChainage.GetValue();
    GUI::ComboLineNumberInputC* poInput = GetChainageInputCtrl();
    if (!IsWithinLimit(oValue) || m_eScaleMode == SCALE_None)
    {
        ShowNumber(poInput, IsWithinLimit(oValue) ? oValue : KRT::ValueC());
        return;
    }
    // Taking the scale out of a chainage also needs the start of the selected layer, which comes
    // from the object wizard model. Without that model the input keeps what it showed before.
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const double dChainStart = GetSelectedLayerStart(*poObjWizModel);
    ShowNumber(poInput, UnscaleChainage(oValue, KRT::ValueC(dChainStart)));
}

void RoadComboLineC::ShowDouble(const KRT::ValueC& oValue)
{
    // Works on the caller's value and not on the model's item, so neither conversion of
    // UpdateFromModel is made here: a grade must come as an angle from the vertical and a
    // direction as a bearing. A text line ends in the reported default.
    if (IsGradeType(GetInputType()))
    {
        ShowGrade(oValue);
        return;
    }
    switch (GetInputType())
    {
    case IC_Float: ShowFloat(oValue); break;
    case IC_Value: ShowValue(oValue); break;
    case IC_SubDistance: ShowSubDistance(oValue); break;
    case IC_Distance: ShowDistance(oValue); break;
    // A chainage shown as a plain double is a distance along the line.
    case IC_Chainage: ShowNumber(GetChainageInputCtrl(), IsWithinLimit(oValue) ? oValue : KRT::ValueC()); break;
    case IC_Angle: ShowAngle(oValue); break;
    case IC_AngleHz: ShowAngleHz(oValue); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace CV
