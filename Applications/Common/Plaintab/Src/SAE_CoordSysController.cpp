/*
 * Offers the job's coordinate system or none in a one-line dialog and writes the choice to the
 * export model on F1. The constructor builds the dialog and preselects from the model; nothing
 * goes back to the model before F1, so closing in another way changes nothing.
 */
#include "SAE_CoordSysController.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "SAE_ConfigModel.h"
#include "SAE_Model.h"
#include "UTL/Report.h"

namespace SAE
{
namespace
{
constexpr long APPL_TYPE = ConfigModelC::APPL_TYPE;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_CoordSys = 6424;
constexpr unsigned long TOK_None = 5753;
constexpr long CTRL_Choice = 1;
} // namespace

CoordSysControllerC::CoordSysControllerC(ExportModelC* poModel, const StringC& strJobSystem)
    : m_strJobSystem(strJobSystem)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        // The choice line stays null here, and OnF1Pressed then returns without storing or
        // closing.
        return;
    }
    auto* poDialog = new GUI::StandardDialogC();
    poDialog->SetTitle(StringC(APPL_TYPE, TOK_CoordSys));
    m_poChoice = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Choice);
    m_poChoice->SetLabel(APPL_TYPE, TOK_CoordSys);
    // A job without a system of its own offers none only.
    if (!m_strJobSystem.IsEmpty())
    {
        m_poChoice->GetComboBoxInputCtrl()->AddItem(m_strJobSystem, CS_Job);
    }
    m_poChoice->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_None), CS_None);
    // The job's entry exists only when the system has a name, so the model's wish alone is not
    // enough to select it.
    m_poChoice->GetComboBoxInputCtrl()->SetSelectedId(
        poModel->IsJobCoordSysUsed() && !m_strJobSystem.IsEmpty() ? CS_Job : CS_None);
    poDialog->AddCtrl(m_poChoice);
    AddDialog(DLG_CoordSys, poDialog, true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

ExportModelC* CoordSysControllerC::GetExportModel() const
{
    auto* poModel = dynamic_cast<ExportModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void CoordSysControllerC::OnF1Pressed()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr || m_poChoice == nullptr)
    {
        return;
    }
    const bool bJob = m_poChoice->GetComboBoxInputCtrl()->GetSelectedId() == CS_Job;
    poModel->SetJobCoordSysUsed(bJob);
    // The flag and the name are set together so that they agree; for none, the name is the
    // displayed text, not an empty string.
    poModel->SetCoordSysName(bJob ? m_strJobSystem : StringC(0, TOK_None));
    Close(GUI::EC_KEY_CONT);
}
} // namespace SAE
