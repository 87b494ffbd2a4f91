/*
 * Shows the line width dialog and, on F1, has it write its values into the shared model before
 * closing with the continue code. This is the one place here where the input is taken over.
 */
#include "SES_DefaultLineWidthController.h"

#include "SES_ConfigModel.h"
#include "SES_DefaultLineWidthDialog.h"
#include "SES_ShotpegModel.h"

#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Title = 124;
constexpr unsigned long TOK_Cont = 5459;
} // namespace

DefaultLineWidthControllerC::DefaultLineWidthControllerC(ShotpegModelC* poModel)
    : m_poModel(poModel), m_poDefaultLineWidthDialog(new DefaultLineWidthDialogC(poModel))
{
    SetApplType(ConfigModelC::APPL_TYPE);
    SetModel(poModel);
    SetTitle(StringC(ConfigModelC::APPL_TYPE, TOK_Title));
    if (!AddDialog(DLG_DefaultLineWidth, m_poDefaultLineWidthDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(SES::DefaultLineWidthControllerC::DLG_DefaultLineWidth, m_poDefaultLineWidthDialog, true )");
        // The pointer is cleared when the dialog was not accepted, so that F1 then closes without
        // storing.
        m_poDefaultLineWidthDialog = nullptr;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
}

void DefaultLineWidthControllerC::OnF1Pressed()
{
    if (m_poDefaultLineWidthDialog != nullptr)
        m_poDefaultLineWidthDialog->StoreCtrls();
    Close(GUI::EC_KEY_CONT);
}
} // namespace SES
