/*
 * Builds and runs a dialog whose lines come from a list of ids supplied by the derived class.
 * OnDialogCreated walks that list once to create the controls, and UpdateCtrls walks it again to
 * fill them from the models. Control events and configuration events arrive through two observers
 * that forward to virtual handlers. For the layer line, the object wizard model holds the selected
 * layer: InitCtrl copies it into the combo box and OnCtrlChanged writes the user's choice back.
 * Both identify a layer by its index in that model, which the box carries as the item id.
 */
#include "CV_DefineDialog.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long L_LAYER_TOK = 239;
constexpr unsigned long MSG_LAYERS_LEFT_OUT_TOK = 328;
constexpr long MSG_LAYERS_LEFT_OUT = 6714;
constexpr long MSG_KIND_WARNING = 3;
constexpr long BUTTONS_OK = 2;
constexpr unsigned short EMPTY_LINE_SPACE = 16;

// Does nothing when there is no active road configuration model or it has no subject. The
// IsAttachedTo test keeps a repeated call from registering the observer twice.
void AttachToConfig(OBS::ObserverC& oObserver)
{
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    OBS::SubjectC* poSubject = poRoadCfgModel == nullptr ? nullptr : poRoadCfgModel->GetSubject();
    if (poSubject != nullptr && !oObserver.IsAttachedTo(poSubject))
    {
        poSubject->Attach(&oObserver);
    }
}

// Null when the dialog has no layer line or when a derived class put another kind of control under
// that id, so callers test the result before using it.
GUI::ComboLineCtrlC* LayerLine(const GUI::StandardDialogC& oDialog)
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(DefineDialogC::LINE_Layer));
}
} // namespace

DefineDialogC::DefineDialogC()
    : m_oCtrlObserver(this, &DefineDialogC::OnCtrlEvent), m_oConfigObserver(this, &DefineDialogC::OnConfigEvent)
{
    SetDialogNumber(DLG_Define);
}

DefineDialogC::~DefineDialogC() = default;

// One observer serves the controls of all lines, so handlers tell them apart by the line id that
// comes with the event.
void DefineDialogC::AttachCtrlSubject(OBS::SubjectC* poSubject)
{
    if (poSubject != nullptr && !m_oCtrlObserver.IsAttachedTo(poSubject))
    {
        poSubject->Attach(&m_oCtrlObserver);
    }
}

void DefineDialogC::DetachCtrlSubject(OBS::SubjectC* poSubject)
{
    if (poSubject != nullptr)
    {
        poSubject->Detach(&m_oCtrlObserver);
    }
}

bool DefineDialogC::AddCtrl(GUI::BaseCtrlC* poCtrl, long lLineId, unsigned short unIndentation)
{
    if (poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The id is set before the control is handed over, because the dialog refuses a control by its
    // id.
    poCtrl->SetId(lLineId);
    // The dialog deletes a control it refuses.
    if (!GUI::StandardDialogC::AddCtrl(poCtrl))
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(6, "Control not added; control with given id already exists\n");
        return false;
    }
    if (unIndentation != 0)
    {
        poCtrl->SetIndentation(unIndentation);
    }
    // Attached only after the dialog has accepted the control; a refused one is already deleted at
    // this point and must not be touched.
    AttachCtrlSubject(&poCtrl->GetSubject());
    return true;
}

void DefineDialogC::OnDialogCreated()
{
    // Positions count from 1 and LINE_End is the only way out of the loop, so every GetCtrlLineId
    // must return it after its last line.
    for (unsigned short unIndex = 1;; ++unIndex)
    {
        const long lCtrlId = GetCtrlLineId(unIndex);
        if (lCtrlId == LINE_End)
        {
            break;
        }
        if (lCtrlId == LINE_Empty)
        {
            InsertEmptyLine(EMPTY_LINE_SPACE);
            continue;
        }
        if (lCtrlId == LINE_Spacer)
        {
            AddSpacer();
            continue;
        }
        unsigned short nIndentation = 0;
        // A null control means that nobody makes this line; it is skipped without a report and the
        // following lines are still created.
        if (GUI::BaseCtrlC* poCtrl = CreateCtrl(lCtrlId, nIndentation))
        {
            UTL_VERIFY(AddCtrl(poCtrl, lCtrlId, nIndentation));
        }
    }
    // Derived classes finish their controls here before configuration events can reach
    // OnConfigChanged.
    OnCtrlsCreated();
    AttachToConfig(m_oConfigObserver);
    GUI::StandardDialogC::OnDialogCreated();
}

void DefineDialogC::UpdateCtrls()
{
    for (unsigned short unIndex = 1;; ++unIndex)
    {
        const long lCtrlId = GetCtrlLineId(unIndex);
        if (lCtrlId == LINE_End)
        {
            break;
        }
        // Called for empty lines and spacers too, so an override of InitCtrl has to ignore ids it
        // does not know.
        InitCtrl(lCtrlId);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

GUI::BaseCtrlC* DefineDialogC::CreateCtrl(long lLineId, unsigned short&)
{
    return lLineId == LINE_Layer ? CreateLayerCtrl() : nullptr;
}

// Lists the usable layers under their model index, not their position in the box. With layers A, B
// and C of which A has no centreline, the box holds B with id 1 and C with id 2, the message names
// A, and layer 1 becomes the selected one.
GUI::BaseCtrlC* DefineDialogC::CreateLayerCtrl()
{
    auto* poCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox);
    poCtrl->SetLabel(ODM::DbApplicationC::AT_Corvane, L_LAYER_TOK);
    GUI::ComboBoxDynCtrlC* poBox = poCtrl->GetComboBoxInputCtrl();
    poBox->SetStyleOption(GUI::ComboBoxDynCtrlC::STYLE_List);
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel != nullptr)
    {
        // The individual-line methods make the chosen line the centreline: any layer does.
        const bool bAnyLayer = IsIndividualLineSetoutMethod();
        StringC strLeftOut;
        int iIndexFirstLayerAdded = -1;
        StringC strName;
        for (size_t unIndex = 0; poObjWizModel->GetLayerName(strName, unIndex); ++unIndex)
        {
            if (bAnyLayer || poObjWizModel->LayerHasCentreline(unIndex))
            {
                if (poBox->AddItem(strName, static_cast<short>(unIndex)) != static_cast<short>(poBox->GetItemCount() - 1))
                {
                    UTL_ASSERT_TEXT("false");
                }
                iIndexFirstLayerAdded = iIndexFirstLayerAdded < 0 ? static_cast<int>(unIndex) : iIndexFirstLayerAdded;
                continue;
            }
            strLeftOut = strLeftOut.IsEmpty() ? strName : strLeftOut + StringC(L", ") + strName;
        }
        if (!strLeftOut.IsEmpty())
        {
            ShowMessageWithArgs(MSG_LAYERS_LEFT_OUT, MSG_LAYERS_LEFT_OUT_TOK, strLeftOut, StringC(), BUTTONS_OK,
                                MSG_KIND_WARNING);
            // Stays -1 when no layer was usable; the model's selection is then left alone.
            if (iIndexFirstLayerAdded >= 0)
            {
                UTL_VERIFY(poObjWizModel->SetSelectedLayer(iIndexFirstLayerAdded));
            }
        }
    }
    // With one layer or none there is nothing to choose, so the line cannot take the focus.
    if (poBox->GetItemCount() < 2)
    {
        UTL_VERIFY(poCtrl->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable));
    }
    return poCtrl;
}

void DefineDialogC::InitCtrl(long lLineId)
{
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GUI::ComboLineCtrlC* poCtrl = LayerLine(*this);
    if (lLineId != LINE_Layer || poObjWizModel == nullptr || poCtrl == nullptr || poCtrl->GetComboBoxInputCtrl() == nullptr)
    {
        return;
    }
    UTL_VERIFY(poCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poObjWizModel->GetSelectedLayerIndex())));
}

// An override has to pass layer events on to this version or handle them itself, otherwise the
// model keeps its former layer.
void DefineDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GUI::ComboLineCtrlC* poCtrl = LayerLine(*this);
    if (lLineId != LINE_Layer || lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || poObjWizModel == nullptr ||
        poCtrl == nullptr || poCtrl->GetComboBoxInputCtrl() == nullptr)
    {
        return;
    }
    UTL_VERIFY(poObjWizModel->SetSelectedLayer(static_cast<unsigned short>(poCtrl->GetComboBoxInputCtrl()->GetSelectedId())));
}
} // namespace CV
