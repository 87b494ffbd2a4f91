/*
 * Shows and stores the switch for the tolerance check and the three tolerances of the
 * configuration. The constructor builds the box and the value lines, UpdateCtrls fills them and
 * StoreCtrls writes them back. FollowUseTolerance shows or hides the value lines; it runs when the
 * page is filled and, while the page is active, when the box is toggled. The observer for this is
 * attached on activation and detached on deactivation.
 */
#include "SOA_ConfigToleranceDialogC.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_UseTolerance = 4;
constexpr unsigned long TXT_HzTolerance = 5;
constexpr unsigned long TXT_VTolerance = 6;
constexpr unsigned long TXT_DistTolerance = 11;
constexpr long CONTEXT_Tolerance = 410;
constexpr unsigned short BOX_WIDTH = 320;
constexpr unsigned short LINE_SPACE = 16;
constexpr unsigned short INDENT = 28;
} // namespace

ConfigToleranceDialogC::ConfigToleranceDialogC(SetsModelC* poSetsModel)
    : m_poSetsModel(poSetsModel), m_oUseToleranceObserver(this, &ConfigToleranceDialogC::OnUseToleranceToggled)
{
    UTL_VERIFY(0 != poSetsModel);
    SetHelpId(CONTEXT_Tolerance);
    m_pUseToleranceCtrl = new GUI::CheckBoxCtrlC(CTRL_UseTolerance, BOX_WIDTH, StringC(APPL_TYPE, TXT_UseTolerance));
    AddCtrl(m_pUseToleranceCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_pHzToleranceCtrl = AddValueLine(CTRL_HzTolerance, GUI::ComboLineCtrlC::IC_Angle, TXT_HzTolerance,
                                      ConfigModelC::MAX_ANGLE_TOLERANCE);
    m_pVToleranceCtrl = AddValueLine(CTRL_VTolerance, GUI::ComboLineCtrlC::IC_Angle, TXT_VTolerance,
                                     ConfigModelC::MAX_ANGLE_TOLERANCE);
    m_pDistToleranceCtrl = AddValueLine(CTRL_DistTolerance, GUI::ComboLineCtrlC::IC_Distance, TXT_DistTolerance,
                                        ConfigModelC::MAX_DIST_TOLERANCE);
}

// Covers a page destroyed while still active, when OnDialogDeactivated has not detached the
// observer.
ConfigToleranceDialogC::~ConfigToleranceDialogC() { m_oUseToleranceObserver.DetachAll(); }

GUI::ComboLineCtrlC* ConfigToleranceDialogC::AddValueLine(long lId, short nType, unsigned long ulLabel, double dMax)
{
    auto* poLine = new GUI::ComboLineCtrlC(nType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    poLine->SetIndentation(INDENT);
    // nType has to be one whose input control is a ComboLineNumberInputC. The limits are the ones
    // the configuration's ReadVersion1 accepts, so a tolerance within them, up to 0.05 pi or 9
    // degrees for the angles, is not replaced when the archive is read again.
    UTL_VERIFY(dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl())->SetRangeStd(0.0, dMax));
    AddCtrl(poLine);
    return poLine;
}

void ConfigToleranceDialogC::OnDialogActivated()
{
    if (m_poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Tolerances measured sets were checked with stay theirs.
    const bool bOpen = m_poSetsModel->GetSetCount(SK_All) == 0 && m_poSetsModel->GetDisplayMask();
    // The box is locked together with its lines, so a measured set fixes the check itself as well
    // as its limits.
    for (GUI::BaseCtrlC* poCtrl : {static_cast<GUI::BaseCtrlC*>(m_pUseToleranceCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_pHzToleranceCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_pVToleranceCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_pDistToleranceCtrl)})
    {
        UTL_VERIFY(poCtrl->SetCtrlState(bOpen ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled));
    }
    GUI::StandardDialogC::OnDialogActivated();
    // OnDialogDeactivated undoes this, so each activation has to attach the observer anew.
    m_pUseToleranceCtrl->GetSubject().Attach(&m_oUseToleranceObserver);
}

void ConfigToleranceDialogC::OnDialogDeactivated()
{
    m_oUseToleranceObserver.DetachAll();
    GUI::StandardDialogC::OnDialogDeactivated();
}

void ConfigToleranceDialogC::OnUseToleranceToggled(long lEvent, long /*lId*/)
{
    if (lEvent == GUI::BaseCtrlC::EVT_Toggled)
    {
        FollowUseTolerance();
    }
}

void ConfigToleranceDialogC::FollowUseTolerance()
{
    const bool bShown = m_pUseToleranceCtrl->IsChecked();
    for (GUI::ComboLineCtrlC* poLine : {m_pHzToleranceCtrl, m_pVToleranceCtrl, m_pDistToleranceCtrl})
    {
        // Only the visibility changes here: a tolerance entered before the box was cleared is back
        // when it is checked again.
        poLine->SetVisible(bShown);
    }
}

void ConfigToleranceDialogC::UpdateCtrls()
{
    const ConfigModelC* poConfig = m_poSetsModel == nullptr ? nullptr : m_poSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pUseToleranceCtrl->SetChecked(poConfig->m_bUseTolerance);
    // Called directly, because the observer is attached only during activation and the page may be
    // filled without it.
    FollowUseTolerance();
    m_pHzToleranceCtrl->GetAngleInputCtrl()->SetValue(poConfig->m_dHzTolerance);
    m_pVToleranceCtrl->GetAngleInputCtrl()->SetValue(poConfig->m_dVTolerance);
    m_pDistToleranceCtrl->GetDistanceInputCtrl()->SetValue(poConfig->m_dDistTolerance);
    GUI::StandardDialogC::UpdateCtrls();
}

void ConfigToleranceDialogC::StoreCtrls()
{
    ConfigModelC* poConfig = m_poSetsModel == nullptr ? nullptr : m_poSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Hidden lines keep their values, which are stored with the rest.
    poConfig->m_bUseTolerance = m_pUseToleranceCtrl->IsChecked();
    poConfig->m_dHzTolerance = m_pHzToleranceCtrl->GetAngleInputCtrl()->GetValue();
    poConfig->m_dVTolerance = m_pVToleranceCtrl->GetAngleInputCtrl()->GetValue();
    poConfig->m_dDistTolerance = m_pDistToleranceCtrl->GetDistanceInputCtrl()->GetValue();
    // Set on every store that gets this far, without the comparison the parameters page makes:
    // storing the same values again also marks the configuration as modified.
    poConfig->SetModified(true);
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace SOA
