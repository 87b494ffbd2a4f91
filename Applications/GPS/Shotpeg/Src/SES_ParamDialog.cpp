/*
 * Shows the exclusion zone settings of the configuration model and writes them back. UpdateCtrls
 * copies from the model to the controls and StoreCtrls the other way, where only a real difference
 * marks the model modified and announces the zone settings. The check box for the inside test also
 * decides whether the one for the message can be used, both when the page is filled and on each
 * toggle that reaches Execute.
 */
#include "SES_ParamDialog.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "SES_ConfigModel.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr long HELP_ID = 694;

GUI::CheckBoxCtrlC* NewCheckBox(long lId, unsigned long ulToken)
{
    return new GUI::CheckBoxCtrlC(lId, 0, StringC(ConfigModelC::APPL_TYPE, ulToken));
}

GUI::ComboLineCtrlC* NewRadiusLine()
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, ParamDialogC::LINE_ZoneRadius);
    poLine->SetLabel(ConfigModelC::APPL_TYPE, 19);
    poLine->GetDistanceInputCtrl()->SetRangeStd(ParamDialogC::MIN_ZONE_RADIUS, ParamDialogC::MAX_ZONE_RADIUS);
    return poLine;
}

// Takes the page's value into the setting; true when it was another one.
template <typename T> bool Take(T& setting, const T& value)
{
    if (setting == value)
    {
        return false;
    }
    setting = value;
    return true;
}
} // namespace

ParamDialogC::ParamDialogC(ConfigModelC* poModel)
    : STO::ConfigPageDialogC(poModel), m_poZonesActiveCtrl(NewCheckBox(LINE_ZonesActive, 95)),
      m_poCheckInsideZoneCtrl(NewCheckBox(LINE_CheckInsideZone, 96)),
      m_poInsideZoneMessageCtrl(NewCheckBox(LINE_InsideZoneMessage, 98)), m_poZoneRadiusCtrl(NewRadiusLine()),
      m_poInnerPolygonZonesCtrl(NewCheckBox(LINE_InnerPolygonZones, 26))
{
    UTL_VERIFY(0 != poModel);
    SetHelpId(HELP_ID);
    // Only this box is watched, as its toggle is the one that changes another control.
    Watch(m_poCheckInsideZoneCtrl);
    AddCtrl(m_poZonesActiveCtrl);
    AddSpacer();
    AddCtrl(m_poCheckInsideZoneCtrl);
    AddCtrl(m_poInsideZoneMessageCtrl);
    AddSpacer();
    AddCtrl(m_poZoneRadiusCtrl);
    AddSpacer();
    AddCtrl(m_poInnerPolygonZonesCtrl);
}

ConfigModelC* ParamDialogC::GetSeismicConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetConfigModel());
}

void ParamDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_CheckInsideZone)
    {
        OnCheckInsideZoneChanged();
    }
}

void ParamDialogC::OnCheckInsideZoneChanged()
{
    SetEnabled(m_poInsideZoneMessageCtrl, m_poCheckInsideZoneCtrl->IsChecked());
}

void ParamDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetSeismicConfigModel())
    {
        m_poZonesActiveCtrl->SetChecked(poModel->m_bZonesActive);
        m_poCheckInsideZoneCtrl->SetChecked(poModel->m_bCheckInsideZone);
        m_poInsideZoneMessageCtrl->SetChecked(poModel->m_bInsideZoneMessage);
        m_poZoneRadiusCtrl->GetDistanceInputCtrl()->SetValue(poModel->m_dZoneRadius);
        m_poInnerPolygonZonesCtrl->SetChecked(poModel->m_bInnerPolygonZones);
    }
    // Has to follow the ticks set above, since it reads the check box and not the model; it runs
    // without a model too.
    OnCheckInsideZoneChanged();
    STO::ConfigPageDialogC::UpdateCtrls();
}

void ParamDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetSeismicConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return;
    }
    bool bChanged = Take(poModel->m_bZonesActive, m_poZonesActiveCtrl->IsChecked());
    // Take stands before the || so that it runs each time. With bChanged first, a change of the
    // zones box would end the expression early and the boxes after it would not be stored.
    bChanged = Take(poModel->m_bCheckInsideZone, m_poCheckInsideZoneCtrl->IsChecked()) || bChanged;
    bChanged = Take(poModel->m_bInsideZoneMessage, m_poInsideZoneMessageCtrl->IsChecked()) || bChanged;
    bChanged = Take(poModel->m_bInnerPolygonZones, m_poInnerPolygonZonesCtrl->IsChecked()) || bChanged;
    const double dRadius = m_poZoneRadiusCtrl->GetDistanceInputCtrl()->GetValue();
    // The radius is compared by Differs and not by the == in Take, and is written only when it
    // counts as different.
    if (Differs(dRadius, poModel->m_dZoneRadius))
    {
        poModel->m_dZoneRadius = dRadius;
        bChanged = true;
    }
    // The announcement comes last, so whoever reacts to it finds all five settings already in the
    // model; storing an unchanged page announces nothing.
    if (bChanged)
    {
        poModel->SetModified(true);
        poModel->AnnounceZoneSettings();
    }
}
} // namespace SES
