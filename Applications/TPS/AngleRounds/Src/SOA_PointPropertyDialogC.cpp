/*
 * Edits the settings of the model's current point on the page that ConfigDefaultDialogC provides
 * for the configuration's defaults. ReadSettings and WriteSettings carry the values between the
 * point and the page's SettingsS, and UpdateCtrls adds the point's id to the title and the top
 * line. The current point is fetched from the model on each call, so the dialog follows when
 * another point becomes current.
 */
#include "SOA_PointPropertyDialogC.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long DIALOG_NUMBER = 414;
} // namespace

// The base class works on the sets model, which is fetched from the points model here; a null
// model is passed on as a null sets model and asserted in the body.
PointPropertyDialogC::PointPropertyDialogC(PointsListsModelC* pModel)
    : ConfigDefaultDialogC(pModel == nullptr ? nullptr : pModel->GetSetsModel()), m_pModel(pModel),
      m_poPointIdCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_PointId))
{
    if (pModel == nullptr || pModel->GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
    }
    SetDialogNumber(DIALOG_NUMBER);
    SetHelpId(DIALOG_NUMBER);
    m_poPointIdCtrl->SetLabel(0, PointGroupTexts::TOK_PointId);
    // The id is for display only: the line cannot take the focus, so it cannot be edited here.
    if (!m_poPointIdCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poPointIdCtrl->GetStringInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    // The point's id in place of the page's introduction.
    GUI::BaseCtrlC* poIntro = GetCtrlAt(0);
    if (poIntro != nullptr)
    {
        // The introduction handed back is ours.
        if (ReplaceCtrl(poIntro, m_poPointIdCtrl))
        {
            delete poIntro;
        }
        // The line takes the place and the id of the introduction: it keeps its own.
        m_poPointIdCtrl->SetId(CTRL_PointId);
    }
}

// Returns false and leaves oSettings unchanged when the group has no current point.
bool PointPropertyDialogC::ReadSettings(SettingsS& oSettings) const
{
    const PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    if (poPoint == nullptr)
    {
        return false;
    }
    oSettings.dTargetHeight = poPoint->dTargetHeight;
    oSettings.strTarget = poPoint->strTargetType;
    oSettings.dAddConst = poPoint->dPrismConstant;
    oSettings.unMeasureMode = poPoint->eMeasureMode;
    oSettings.unEDMKind = poPoint->eEDMKind;
    oSettings.unAvgMaxNrDist = poPoint->unAvgMaxNrDist;
    oSettings.unTargetAiming = poPoint->eTargetAiming;
    oSettings.unLowVisMode = poPoint->eLowVisMode;
    oSettings.bPrecAim = poPoint->bPrecAim;
    oSettings.bTargetView = poPoint->bTargetViewMode;
    oSettings.bAutoSurvey = poPoint->bAutoSurvey;
    return true;
}

// Takes over the whole page, not just the edited fields: after a store, each of the ten settings
// marked below counts as the point's own, even if its value equals the configuration's. A later
// change of the configuration therefore no longer reaches them through WritePointRecord.
void PointPropertyDialogC::WriteSettings(const SettingsS& oSettings)
{
    PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Each value stored is the point's own: the group's store and the hand-over to the
    // sets would otherwise put the configuration's default in place of the edit.
    poPoint->bHasTargetHeight = true;
    poPoint->bHasTargetType = true;
    poPoint->bHasPrismConstant = true;
    poPoint->bHasMeasureMode = true;
    poPoint->bHasEDMKind = true;
    poPoint->bHasAvgMaxNrDist = true;
    poPoint->bHasTargetAiming = true;
    poPoint->bHasLowVisMode = true;
    poPoint->bHasPrecAim = true;
    poPoint->bHasTargetViewMode = true;
    poPoint->dTargetHeight = oSettings.dTargetHeight;
    poPoint->strTargetType = oSettings.strTarget;
    poPoint->dPrismConstant = oSettings.dAddConst;
    poPoint->eMeasureMode = oSettings.unMeasureMode;
    poPoint->eEDMKind = oSettings.unEDMKind;
    poPoint->unAvgMaxNrDist = oSettings.unAvgMaxNrDist;
    poPoint->eTargetAiming = oSettings.unTargetAiming;
    poPoint->eLowVisMode = oSettings.unLowVisMode;
    poPoint->bPrecAim = oSettings.bPrecAim;
    poPoint->bTargetViewMode = oSettings.bTargetView;
    // Has no bHas flag beside it: the group's store writes this value as it stands, without asking
    // the configuration.
    poPoint->bAutoSurvey = oSettings.bAutoSurvey;
}

// Title and id line are set before the base class updates the rest of the page. For a point 101
// the title is the property text, a space and 101; without a current point it is the text alone
// and the id line is empty.
void PointPropertyDialogC::UpdateCtrls()
{
    const PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    const StringC strId = poPoint == nullptr ? StringC() : poPoint->strPointId;
    StringC strTitle(APPL_TYPE, PointGroupTexts::TXT_PropertyTitle);
    if (!strId.IsEmpty())
    {
        strTitle = StringC(strTitle.Std() + L" " + strId.Std());
    }
    SetTitle(strTitle);
    m_poPointIdCtrl->GetStringInputCtrl()->SetString(strId);
    ConfigDefaultDialogC::UpdateCtrls();
}

// Changes the point directly and then redraws from it. Input that has not been stored would be
// lost in the redraw, so the controls have to be stored before this call, as F1 does.
void PointPropertyDialogC::SetAiming(unsigned short unAiming)
{
    PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    if (poPoint != nullptr)
    {
        poPoint->eTargetAiming = unAiming;
        UpdateCtrls();
    }
}
} // namespace SOA
