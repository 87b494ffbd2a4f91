/*
 * Runs the selection dialog as a step of its own: the dialog is created and added at the first
 * activation and reused later, and F1 stores its choice before closing.
 */
#include "CVE_HzElementSelectionController.h"

#include "CVE_EditorModel.h"
#include "CVE_HzElementSelectionDialog.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

HzElementSelectionControllerC::HzElementSelectionControllerC(CVEditorModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

HzElementSelectionDialogC* HzElementSelectionControllerC::CreateDialog(CVEditorModelC* poModel) const
{
    return new HzElementSelectionDialogC(poModel);
}

void HzElementSelectionControllerC::OnControllerActivated()
{
    // CreateDialog is virtual, so it is called here and not in the constructor, where an override
    // would not be reached.
    if (m_pSelectionDialog == nullptr)
    {
        m_pSelectionDialog = CreateDialog(CVEditorModelC::Of(GetModel()));
        if (!AddDialog(DLG_Selection, m_pSelectionDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_Selection, m_pSelectionDialog, false )");
        }
    }
    if (!SetActiveDialog(DLG_Selection, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Selection, IsActive())");
    }
    GUI::ControllerC::OnControllerActivated();
}

void HzElementSelectionControllerC::OnF1Pressed()
{
    // The choice must be stored before Close, so that whoever handles EC_KEY_CONT finds it in the
    // model.
    m_pSelectionDialog->StoreCtrls();
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVE
