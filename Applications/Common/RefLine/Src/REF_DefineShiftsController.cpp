/*
 * Wraps the shifts dialog in a page of its own. The constructor creates the dialog and registers
 * it under DLG_SHIFTS; F1 first has it store its values in the model and then closes the page with
 * EC_KEY_CONT.
 */
#include "REF_DefineShiftsController.h"

#include "REF_DefineShiftsDialog.h"
#include "REF_RefLineModel.h"

#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_TITLE = 296;
} // namespace

DefineShiftsControllerC::DefineShiftsControllerC(RefLineModelC* poModel, bool bWithRotation)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    m_poDialog = new DefineShiftsDialogC(poModel, bWithRotation);
    if (!AddDialog(DLG_SHIFTS, m_poDialog, true))
    {
        // A dialog that could not be added is forgotten here, so GetShiftsDialog returns null and
        // F1 closes the page without storing.
        m_poDialog = nullptr;
        UTL_ASSERT_TEXT("AddDialog(1, poDialog)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
}

DefineShiftsControllerC::~DefineShiftsControllerC() = default;

void DefineShiftsControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
}

void DefineShiftsControllerC::OnF1Pressed()
{
    // The opener reads the shifts as soon as this page is closed.
    if (m_poDialog != nullptr)
    {
        m_poDialog->StoreCtrls();
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace REF
