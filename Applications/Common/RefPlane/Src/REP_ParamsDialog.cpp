/*
 * Shows the configuration's parameters and writes them back to its model. UpdateCtrls carries the
 * values from the model to the controls and StoreCtrls takes them the other way, so a new
 * parameter needs a line in both. The display mask list is visible while its check box is ticked,
 * which an observer on the box keeps up to date. The face-scan line exists when the total station
 * is the active sensor at construction, and its pointer is tested before use.
 */
#include "REP_ParamsDialog.h"
#include "ABL/DisplayMaskCtrlC.h"
#include "ABL/SystemStateC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "REP_ConfigModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_PlaneDefTolerance = 4;
constexpr unsigned long TOK_FaceScanDistance = 5;
constexpr unsigned long TOK_UseLocalCoordSys = 130;
constexpr unsigned long TOK_UseDisplayMask = 139;
constexpr unsigned short BOX_WIDTH = 320;
constexpr unsigned short LINE_SPACE = 16;
constexpr double MAX_DISTANCE = 100.0;
} // namespace

ParamsDialogC::ParamsDialogC(ConfigModelC* poModel) : m_oUseDisplayMaskObserver(this, &ParamsDialogC::OnUseDisplayMaskChanged)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    m_poUseDisplayMaskCtrl = new GUI::CheckBoxCtrlC(CTRL_UseDisplayMask, BOX_WIDTH, StringC(MODULE, TOK_UseDisplayMask));
    AddCtrl(m_poUseDisplayMaskCtrl);
    // The observer is a member of this page, so the destructor has to undo this link.
    m_poUseDisplayMaskCtrl->GetSubject().Attach(&m_oUseDisplayMaskObserver);
    m_poDisplayMaskCtrl = new ABL::DisplayMaskCtrlC(poModel);
    AddCtrl(m_poDisplayMaskCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poPlaneDefCtrl = AddDistanceLine(CTRL_PlaneDefTolerance, TOK_PlaneDefTolerance);
    // The face scan is the total station's.
    if (ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_TPS))
    {
        // Without an active total station the pointer stays null. StoreCtrls then leaves the
        // model's face-scan distance untouched.
        m_poFaceScanCtrl = AddDistanceLine(CTRL_FaceScanDistance, TOK_FaceScanDistance);
    }
    InsertEmptyLine(LINE_SPACE);
    m_poUseLocalCoordSysCtrl =
        new GUI::CheckBoxCtrlC(CTRL_UseLocalCoordSys, BOX_WIDTH, StringC(MODULE, TOK_UseLocalCoordSys));
    AddCtrl(m_poUseLocalCoordSysCtrl);
}

// Members are destroyed before the base class part that holds the controls. Detaching first keeps
// the check box from holding a pointer to an observer that no longer exists.
ParamsDialogC::~ParamsDialogC() { m_oUseDisplayMaskObserver.DetachAll(); }

// The line is appended at the current end of the page, so the order of the calls is the order of
// the lines. Entries from 0 to 100 are accepted; a tolerance or scan distance has no sign.
GUI::ComboLineCtrlC* ParamsDialogC::AddDistanceLine(long lId, unsigned long ulPrompt)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(MODULE, ulPrompt);
    if (!poLine->GetDistanceInputCtrl()->SetRangeStd(0.0, MAX_DISTANCE))
    {
        UTL_ASSERT_TEXT("m_poPlaneDefCtrl->GetDistanceInputCtrl()->SetRangeStd(0.0, 100.0)");
    }
    AddCtrl(poLine);
    return poLine;
}

ConfigModelC* ParamsDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void ParamsDialogC::OnUseDisplayMaskChanged(long /*lEvent*/, long /*lId*/) { FollowDisplayMaskBox(); }

void ParamsDialogC::FollowDisplayMaskBox()
{
    m_poDisplayMaskCtrl->SetVisible(m_poUseDisplayMaskCtrl->IsChecked());
}

void ParamsDialogC::UpdateCtrls()
{
    const ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The use of a mask is not stored as a flag of its own: an empty set name means no mask. An
    // empty name thus clears the box and hides the list.
    m_poUseDisplayMaskCtrl->SetChecked(!poModel->GetConfigSetName().IsEmpty());
    m_poDisplayMaskCtrl->SelectMask(poModel->GetConfigSetName());
    // Called directly, so the list's visibility is right whether or not SetChecked notifies the
    // observer.
    FollowDisplayMaskBox();
    m_poPlaneDefCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetPlaneDefTolerance());
    if (m_poFaceScanCtrl != nullptr)
    {
        m_poFaceScanCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetFaceScanDistance());
    }
    m_poUseLocalCoordSysCtrl->SetChecked(poModel->GetUseLocalCoordSys());
}

void ParamsDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The counterpart of UpdateCtrls: an unticked box stores an empty name even if the hidden list
    // still has a mask selected.
    poModel->SetConfigSetName(m_poUseDisplayMaskCtrl->IsChecked() ? m_poDisplayMaskCtrl->GetSelectedMask() : StringC());
    poModel->SetPlaneDefTolerance(m_poPlaneDefCtrl->GetDistanceInputCtrl()->GetValue());
    if (m_poFaceScanCtrl != nullptr)
    {
        poModel->SetFaceScanDistance(m_poFaceScanCtrl->GetDistanceInputCtrl()->GetValue());
    }
    poModel->SetUseLocalCoordSys(m_poUseLocalCoordSysCtrl->IsChecked());
    // The model is marked as modified on every store, without comparing old and new values.
    poModel->SetModified(true);
}
} // namespace REP
