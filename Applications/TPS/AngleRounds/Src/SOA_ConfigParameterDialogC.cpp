/*
 * Builds the parameters page and moves its choices between the controls and the configuration of
 * the sets model. The constructor adds the controls, OnDialogActivated decides which may be
 * edited, UpdateCtrls fills them and StoreCtrls writes them back when something differs.
 * ApplyStopForRule ties the time-out line to the stop-for line, both when the page is filled and
 * when the choice changes. A page built without a configuration has no controls; these three page
 * methods recognise it by the null m_poStopForCtrl and return.
 */
#include "SOA_ConfigParameterDialogC.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "ABLPorts/SensorC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long CONTEXT_Parameters = 409;
constexpr unsigned short BOX_WIDTH = 320;
constexpr unsigned long TXT_StopFor = 87;
constexpr unsigned long TXT_TimeOut = 88;
constexpr unsigned long TXT_TimerMonitor = 89;
constexpr unsigned long TXT_SortByAngle = 129;
constexpr unsigned long TXT_Remeasure = 141;

// The ids are the enumeration's own values, as AddChoice was given them, so the result can be
// compared with the configuration's fields directly.
short Selected(const GUI::ComboLineCtrlC* poLine) { return poLine->GetComboBoxInputCtrl()->GetSelectedId(); }

bool HasTimerFeature()
{
    const CPI::SensorC* poSensor = CPI::SensorC::GetInstance();
    return CPI::SensorC::HasFeature(poSensor->GetSensorFeatures(), CPI::SensorC::SFEAT_TimerMonitor);
}
} // namespace

ConfigParameterDialogC::ConfigParameterDialogC(SetsModelC* poSetsModel)
    : m_poSetsModel(poSetsModel), m_oStopForObserver(this, &ConfigParameterDialogC::OnStopForChanged)
{
    ConfigModelC* poConfig = poSetsModel == nullptr ? nullptr : poSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetHelpId(CONTEXT_Parameters);
    m_poDispMaskCtrl = new ABL::DisplayMaskCtrlC(poConfig);
    AddCtrl(m_poDispMaskCtrl);
    m_poStopForCtrl = AddChoice(CTRL_StopFor, TXT_StopFor, {{96, SF_AllMessages}, {97, SF_TolExceedOnly}, {98, SF_Never}});
    // The 5, 10 and 60 seconds have texts of their own: 101 to 103 name the views of the
    // groups' catalogue.
    m_poTimeOutCtrl = AddChoice(CTRL_TimeOut, TXT_TimeOut,
                                {{99, TO_NoTimeOut}, {100, TO_1sec}, {156, TO_5sec}, {157, TO_10sec}, {158, TO_60sec}});
    m_poRemeasureCtrl =
        AddChoice(CTRL_Remeasure, TXT_Remeasure, {{142, RM_Never}, {143, RM_Automatic}, {144, RM_Manual}});
    // Attached only now because the handler changes the time-out line, which has to exist by then.
    m_poStopForCtrl->GetSubject().Attach(&m_oStopForObserver);
    m_poPointSortByAngleCtrl = new GUI::CheckBoxCtrlC(CTRL_SortByAngle, BOX_WIDTH, StringC(APPL_TYPE, TXT_SortByAngle));
    AddCtrl(m_poPointSortByAngleCtrl);
    // Where monitoring is not offered the pointer stays null, and the methods below test it before
    // use.
    if (poSetsModel->IsMonitoringAvailable())
    {
        m_poTimerMonitorCtrl = new GUI::CheckBoxCtrlC(CTRL_TimerMonitor, BOX_WIDTH, StringC(APPL_TYPE, TXT_TimerMonitor));
        AddCtrl(m_poTimerMonitorCtrl);
        // An instrument that cannot be monitored measures no timed series.
        if (!HasTimerFeature())
        {
            SetState(m_poTimerMonitorCtrl, false);
            // Disabling the box does not change the setting behind it, so the sets model is told
            // as well.
            poSetsModel->SetTimerMonitor(false);
        }
    }
}

ConfigParameterDialogC::~ConfigParameterDialogC() { m_oStopForObserver.DetachAll(); }

GUI::ComboLineCtrlC* ConfigParameterDialogC::AddChoice(long lId, unsigned long ulLabel,
                                                      std::initializer_list<std::pair<unsigned long, short>> lItems)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    for (const auto& [ulText, nValue] : lItems)
    {
        // The text is only shown, the value becomes the item's id: picking text 157 makes Selected
        // answer TO_10sec.
        UTL_VERIFY(-1 != poLine->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, ulText), nValue));
    }
    AddCtrl(poLine);
    return poLine;
}

void ConfigParameterDialogC::SetState(GUI::BaseCtrlC* poCtrl, bool bReadWrite)
{
    UTL_VERIFY(poCtrl->SetCtrlState(bReadWrite ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled));
}

void ConfigParameterDialogC::OnStopForChanged(long lEvent, long /*lId*/)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        ApplyStopForRule();
    }
}

void ConfigParameterDialogC::ApplyStopForRule()
{
    const bool bStops = Selected(m_poStopForCtrl) != SF_Never;
    if (!bStops)
    {
        // The reset replaces the selection for good: with 10 seconds chosen, switching to SF_Never
        // and back leaves the line on TO_NoTimeOut.
        UTL_VERIFY(m_poTimeOutCtrl->GetComboBoxInputCtrl()->SetSelectedId(TO_NoTimeOut));
    }
    SetState(m_poTimeOutCtrl, bStops);
    m_poTimeOutCtrl->SetVisible(bStops);
}

void ConfigParameterDialogC::OnDialogActivated()
{
    if (m_poSetsModel == nullptr || m_poStopForCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The sets measured keep the mask, remeasure policy and order they were measured with.
    const bool bOpen = m_poSetsModel->GetSetCount(SK_All) == 0 && m_poSetsModel->GetDisplayMask();
    // One measured set is enough to disable these three. The stop-for line is left out and keeps
    // its state; the time-out line follows ApplyStopForRule.
    for (GUI::BaseCtrlC* poCtrl : {static_cast<GUI::BaseCtrlC*>(m_poDispMaskCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_poRemeasureCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_poPointSortByAngleCtrl)})
    {
        SetState(poCtrl, bOpen);
    }
    if (m_poTimerMonitorCtrl != nullptr)
    {
        // Judged again at each activation, because the constructor looked at the instrument only
        // once; the sets model and the instrument both have to agree before the box opens.
        SetState(m_poTimerMonitorCtrl, m_poSetsModel->IsTimerMonitorSelectable() && HasTimerFeature());
    }
    GUI::StandardDialogC::OnDialogActivated();
}

void ConfigParameterDialogC::UpdateCtrls()
{
    const ConfigModelC* poConfig = m_poSetsModel == nullptr ? nullptr : m_poSetsModel->GetConfigModel();
    if (poConfig == nullptr || m_poStopForCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poDispMaskCtrl->SelectMask(poConfig->GetConfigSetName());
    UTL_VERIFY(m_poStopForCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poConfig->m_eStopFor)));
    UTL_VERIFY(m_poTimeOutCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poConfig->m_eTimeOut)));
    UTL_VERIFY(m_poRemeasureCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poConfig->m_eReMeasure)));
    m_poPointSortByAngleCtrl->SetChecked(m_poSetsModel->GetSortByAngle());
    if (m_poTimerMonitorCtrl != nullptr)
    {
        m_poTimerMonitorCtrl->SetChecked(poConfig->m_bTimerMonitor);
    }
    // Has to follow the selections above, which it reads and may override: a configuration with
    // SF_Never and TO_10sec is shown with TO_NoTimeOut, and StoreCtrls then finds a difference and
    // stores it.
    ApplyStopForRule();
    GUI::StandardDialogC::UpdateCtrls();
}

void ConfigParameterDialogC::StoreCtrls()
{
    ConfigModelC* poConfig = m_poSetsModel == nullptr ? nullptr : m_poSetsModel->GetConfigModel();
    if (poConfig == nullptr || m_poStopForCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const StringC strMask = m_poDispMaskCtrl->GetSelectedMask();
    // Without the box the configuration's own value stands in, so the timer never counts as a
    // change and is written back as it was.
    const bool bTimer = m_poTimerMonitorCtrl != nullptr ? m_poTimerMonitorCtrl->IsChecked() : poConfig->m_bTimerMonitor;
    const bool bChanged = !(strMask == poConfig->GetConfigSetName()) || Selected(m_poStopForCtrl) != poConfig->m_eStopFor ||
                          Selected(m_poTimeOutCtrl) != poConfig->m_eTimeOut ||
                          Selected(m_poRemeasureCtrl) != poConfig->m_eReMeasure ||
                          m_poPointSortByAngleCtrl->IsChecked() != poConfig->m_bSortByAngle || bTimer != poConfig->m_bTimerMonitor;
    // An unchanged page leaves the configuration alone, its modified mark included.
    if (!bChanged)
    {
        return;
    }
    poConfig->SetModified(true);
    // A new mask is announced within this call, before the choices below are written.
    poConfig->SetConfigSetName(strMask);
    poConfig->m_eStopFor = Selected(m_poStopForCtrl);
    poConfig->m_eTimeOut = Selected(m_poTimeOutCtrl);
    poConfig->m_eReMeasure = Selected(m_poRemeasureCtrl);
    poConfig->m_bSortByAngle = m_poPointSortByAngleCtrl->IsChecked();
    poConfig->m_bTimerMonitor = bTimer;
}
} // namespace SOA
