/*
 * Shows the reference-shift model in five controls and writes the user's input back to it. The
 * switch and the left line send events that change the model at once, while mode and distance wait
 * for StoreCtrls. The right line is for display only and follows the segment chosen by its left
 * line. Line names are looked up by unique id in the object wizard's selected layer. Without a
 * model of the right type no controls are created, so methods that may run in that state test for
 * null first.
 */
#include "CV_ReferenceShiftDlg.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_ReferenceShiftController.h"
#include "CV_ReferenceShiftModel.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "KRT/Types.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr long CONTEXT_REF_SHIFT = 511;
constexpr unsigned short CHECKBOX_WIDTH = 320;
constexpr unsigned short LINE_SPACE = 16;

GUI::ComboLineCtrlC* NewLine(long lId, short nInputType, unsigned long ulPromptTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_Road, ulPromptTok);
    poLine->SetLabel(StringC(APPL_Road, ulPromptTok));
    return poLine;
}

// Finds a line of the selected layer by its unique id. The result is empty when there is no active
// object wizard model, no selected layer, a layer that is not a RoadLayerC, or id 0, so callers
// have to test it. The cast of a null layer gives null, so one test covers both a missing and a
// foreign layer.
GMP::RefCountPtrC<KRT::StringlineC> LayerStringline(std::uint32_t ulId)
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poObjWizModel != nullptr)
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    return poLayer == nullptr || ulId == 0 ? GMP::RefCountPtrC<KRT::StringlineC>()
                                           : poLayer->GetStringline(ElementIdentityC(ulId, ElementIdentityC::SD_RoadJob));
}
} // namespace

ReferenceShiftDlgC::ReferenceShiftDlgC(ReferenceShiftControllerC* poOwner) : m_poOwner(poOwner)
{
    SetDialogNumber(DLG_EX_RefShift);
    SetTitle(GetPanelTitle(DLG_EX_RefShift));
    SetHelpId(CONTEXT_REF_SHIFT, 0);
}

ReferenceShiftDlgC::~ReferenceShiftDlgC() = default;

ReferenceShiftModelC* ReferenceShiftDlgC::GetShiftModel() const
{
    return dynamic_cast<ReferenceShiftModelC*>(GetModel());
}

void ReferenceShiftDlgC::OnDialogCreated()
{
    ReferenceShiftModelC* poModel = GetShiftModel();
    // The base class still runs without a model, but the control pointers stay null. UpdateCtrls,
    // StoreCtrls and OnDialogDeactivated recognise this state by such a pointer.
    if (poModel == nullptr)
    {
        StandardDialogC::OnDialogCreated();
        return;
    }
    m_poShiftOn = new GUI::CheckBoxCtrlC(CTRL_ShiftOn, CHECKBOX_WIDTH, StringC(APPL_Road, 652));
    // Attaching the dialog brings the control's events to Execute. Mode and distance are not
    // attached, because their values are only read when they are stored.
    m_poShiftOn->GetSubject().Attach(this);
    AddCtrl(m_poShiftOn);
    m_poLeftLine = NewLine(CTRL_LeftLine, GUI::ComboLineCtrlC::IC_ComboBoxDyn, 392);
    m_poLeftLine->GetSubject().Attach(this);
    AddCtrl(m_poLeftLine);
    m_poRightLine = NewLine(CTRL_RightLine, GUI::ComboLineCtrlC::IC_String, 393);
    // The right line cannot take the focus, since it is fixed by the segment that the left line
    // selects.
    m_poRightLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poRightLine);
    InsertEmptyLine(LINE_SPACE);
    m_poShiftMode = NewLine(CTRL_ShiftMode, GUI::ComboLineCtrlC::IC_ComboBoxDyn, 394);
    // The item ids are the KRT::BAS_ values themselves, so the selected id goes to SetShiftMode
    // and back without translation.
    m_poShiftMode->GetComboBoxInputCtrl()->AddItem(StringC(APPL_Road, 396), KRT::BAS_Perp);
    m_poShiftMode->GetComboBoxInputCtrl()->AddItem(StringC(APPL_Road, 397), KRT::BAS_Plumb);
    AddCtrl(m_poShiftMode);
    m_poDistance = NewLine(CTRL_Distance, GUI::ComboLineCtrlC::IC_Distance, 851);
    AddCtrl(m_poDistance);
    // The list has to be filled before UpdateCtrls can select the left line in it by name.
    FillSegmentList(*poModel);
    StandardDialogC::OnDialogCreated();
}

void ReferenceShiftDlgC::FillSegmentList(ReferenceShiftModelC& oModel)
{
    // The count is read anew after each entry.
    for (int iIndex = 0; iIndex < oModel.GetEdgeCount(); ++iIndex)
    {
        StringC strName;
        if (oModel.GetEdgeName(iIndex, strName))
        {
            // The item id is the edge index, not the position in the list. If edge 1 of three has
            // no name, the list holds the ids 0 and 2, and choosing its second entry still selects
            // edge 2.
            m_poLeftLine->GetComboBoxInputCtrl()->AddItem(strName, static_cast<short>(iIndex));
        }
    }
    // Reading the names moved the selection: the chosen segment is the one the map and a
    // later list index start from.
    oModel.SelectChosenSegment();
}

void ReferenceShiftDlgC::OnDialogActivated()
{
    StandardDialogC::OnDialogActivated();
    // A toggle is played through by hand, so that the four lines are greyed to match the switch
    // before the user has touched it.
    OnCtrlEvent(GUI::BaseCtrlC::EVT_Toggled, CTRL_ShiftOn);
}

void ReferenceShiftDlgC::OnDialogDeactivated()
{
    if (m_poShiftMode != nullptr)
    {
        ConfigSetArchiveC oCfgSetArchive(APPL_Road, ReferenceShiftModelC::CFG_SET_SHIFT_MODE,
                                         ConfigSetArchiveC::MODE_Write);
        oCfgSetArchive.SetVersionNumber(ReferenceShiftModelC::CFG_VERSION);
        // The mode is kept as one bool, true for perpendicular and false for anything else.
        // Whoever reads this setting has to use the same meaning and the same version number. It
        // is written on each deactivation, whatever the user does with the shift itself.
        oCfgSetArchive.WriteBool(m_poShiftMode->GetComboBoxInputCtrl()->GetSelectedId() == KRT::BAS_Perp);
        // A store the medium refuses shows its cause in the settings' error box.
        oCfgSetArchive.Store();
    }
    StandardDialogC::OnDialogDeactivated();
}

void ReferenceShiftDlgC::UpdateCtrls()
{
    const ReferenceShiftModelC* poModel = GetShiftModel();
    if (poModel == nullptr || m_poShiftOn == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poShiftOn->SetChecked(poModel->IsShiftOn());
    // The entry is selected by the line's name, since the list ids are edge indices and the model
    // gives a line id here. If the layer has no such line, the list keeps its selection.
    if (const GMP::RefCountPtrC<KRT::StringlineC> spLeft = LayerStringline(poModel->GetLeftUniqueId()))
    {
        if (!m_poLeftLine->GetComboBoxInputCtrl()->SelectText(spLeft->GetName()))
        {
            UTL_ASSERT_TEXT("m_poLeftLine->GetComboBoxInputCtrl()->SetSelectedStr(spStringline->GetStringlineName())");
        }
    }
    ShowRightLine(*poModel);
    if (!m_poShiftMode->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetShiftMode())))
    {
        UTL_ASSERT_TEXT("m_poShiftMode->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetShiftMode())");
    }
    const KRT::ValueC& oDistance = poModel->GetShiftDistance();
    // An invalid distance is shown as 0.0, and a later StoreCtrls then hands the model that
    // number.
    m_poDistance->GetDistanceInputCtrl()->SetValue(oDistance.IsValid() ? oDistance.GetDbl() : 0.0);
    StandardDialogC::UpdateCtrls();
}

void ReferenceShiftDlgC::ShowRightLine(const ReferenceShiftModelC& oModel)
{
    const GMP::RefCountPtrC<KRT::StringlineC> spRight = LayerStringline(oModel.GetRightUniqueId());
    // A missing right line is shown as empty text, so the name from an earlier segment does not
    // stay on display.
    if (!m_poRightLine->GetStringInputCtrl()->SetString(spRight ? spRight->GetName() : StringC()))
    {
        UTL_ASSERT_TEXT("m_poRightLine->GetStringInputCtrl()->SetString(spStringline->GetStringlineName())");
    }
}

void ReferenceShiftDlgC::StoreCtrls()
{
    if (ReferenceShiftModelC* poModel = GetShiftModel(); poModel != nullptr && m_poShiftMode != nullptr)
    {
        poModel->SetShiftMode(m_poShiftMode->GetComboBoxInputCtrl()->GetSelectedId());
        const GUI::ComboLineNumberInputC* poDistance = m_poDistance->GetDistanceInputCtrl();
        poModel->SetShiftDistance(KRT::ValueC(poDistance->GetValue()));
    }
    StandardDialogC::StoreCtrls();
}

// The observer entry for the attached controls: the argument is the id of the control that sent
// the event.
void ReferenceShiftDlgC::Execute(long lEventId, long lArgument)
{
    OnCtrlEvent(lEventId, lArgument);
}

void ReferenceShiftDlgC::OnCtrlEvent(long lEventId, long lCtrlId)
{
    ReferenceShiftModelC* poModel = GetShiftModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lCtrlId == CTRL_ShiftOn && lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        OnShiftToggled(*poModel);
    }
    else if (lCtrlId == CTRL_LeftLine && lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        OnLeftLineChosen(*poModel);
    }
    else if (lCtrlId == CTRL_LeftLine && lEventId == GUI::BaseCtrlC::EVT_ListKey)
    {
        m_poOwner->OpenMap();
    }
}

void ReferenceShiftDlgC::OnShiftToggled(ReferenceShiftModelC& oModel)
{
    if (m_poShiftOn == nullptr)
    {
        return;
    }
    oModel.SetShiftOn(m_poShiftOn->IsChecked());
    // Switching off only greys the lines. Their contents stay, so switching on again offers the
    // same input.
    for (GUI::ComboLineCtrlC* poLine : {m_poLeftLine, m_poRightLine, m_poShiftMode, m_poDistance})
    {
        poLine->GreyOut(!m_poShiftOn->IsChecked());
    }
}

void ReferenceShiftDlgC::OnLeftLineChosen(ReferenceShiftModelC& oModel)
{
    if (ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        return;
    }
    // The selected id is the edge index given in FillSegmentList. The right line is shown
    // afterwards because the model's right id belongs to the newly selected segment.
    if (!oModel.SetSelectedIndex(m_poLeftLine->GetComboBoxInputCtrl()->GetSelectedId()))
    {
        UTL_ASSERT_TEXT("poModel->SetSelectedIndex(m_poLeftLine->GetComboBoxInputCtrl()->GetSelectedId())");
    }
    ShowRightLine(oModel);
}
} // namespace CV
