/*
 * Shows two lines, the road file and the design kind, and carries them between the controls and
 * the editor model. The constructor sets the model and builds both lines. Activation preselects a
 * file on the first show, UpdateCtrls puts the configured kind into its box, and StoreCtrls takes
 * the file selection and then the kind back.
 */
#include "CVE_RoadFileSelectionDialog.h"

#include "CVE_ConfigModel.h"
#include "CVE_DesignKindLine.h"
#include "CVE_EditorModel.h"
#include "CVE_RoadFileComboBox.h"
#include "CVE_RoadFileComboLine.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_RoadFile = 81;
constexpr unsigned long TOK_Title = 331;
constexpr long CONTEXT_NUMBER = 384;
constexpr unsigned short LINE_SPACE = 16;
} // namespace

RoadFileSelectionDialogC::RoadFileSelectionDialogC(CVEditorModelC* poModel)
{
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    SetHelpId(CONTEXT_NUMBER);
    // The parameter's type already guarantees the kind of model that SetModel checks for, so the
    // base version is called directly.
    GUI::ModelHandlerC::SetModel(poModel);
    InsertEmptyLine(LINE_SPACE);
    m_poRoadFileCtrl = new RoadFileComboLineC(CTRL_RoadFile, poModel);
    m_poRoadFileCtrl->SetLabel(EDITOR_TEXTS, TOK_RoadFile);
    AddCtrl(m_poRoadFileCtrl);
    InsertEmptyLine(LINE_SPACE);
    InsertEmptyLine(LINE_SPACE);
    m_poKindCtrl = NewDesignKindLine(CTRL_DesignKind);
    AddCtrl(m_poKindCtrl);
}

bool RoadFileSelectionDialogC::SetModel(GUI::ModelC* poModel)
{
    // A null pointer fails this cast too, so it is refused like a foreign model and the model set
    // before stays.
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* RoadFileSelectionDialogC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void RoadFileSelectionDialogC::OnDialogActivated()
{
    RoadFileComboBoxC* poBox = m_poRoadFileCtrl->GetFileBox();
    if (poBox != nullptr)
    {
        poBox->GetListIterator();
        // The last design is preselected once per dialog object; a later activation leaves the
        // user's choice alone.
        if (m_bFirstShow)
        {
            m_bFirstShow = false;
            poBox->SelectLastDesign();
        }
    }
    GUI::StandardDialogC::OnDialogActivated();
}

void RoadFileSelectionDialogC::UpdateCtrls()
{
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        m_poKindCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetConfigModel()->m_nDesignKind);
    }
}

void RoadFileSelectionDialogC::StoreCtrls()
{
    if (RoadFileComboBoxC* poBox = m_poRoadFileCtrl->GetFileBox())
    {
        poBox->TakeSelection();
        poBox->GetListIterator();
    }
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        ConfigModelC* poConfig = poModel->GetConfigModel();
        const short nKind = m_poKindCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        // Without a valid selection the configured kind stays, and choosing the same kind again
        // does not mark the configuration as modified.
        if (nKind > 0 && nKind != poConfig->m_nDesignKind)
        {
            poConfig->m_nDesignKind = nKind;
            poConfig->SetModified(true);
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE
