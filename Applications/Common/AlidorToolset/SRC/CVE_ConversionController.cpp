/*
 * Runs the conversion screen: F1 stores the dialog's entries in the config model, has the editor
 * model convert, and closes or stays according to the outcome. Whoever opened the screen learns
 * the result from the exit code together with the model's m_vCheckError.bGotoError.
 */
#include "CVE_ConversionController.h"

#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_ConversionDialog.h"
#include "CVE_EditorModel.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long MSG_Converted = 6155;
constexpr unsigned long TOK_Converted = 140;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_No = 8;
} // namespace

ConversionControllerC::ConversionControllerC(CVEditorModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

// Refuses a model of any other type, so that GetCVEModel can rely on what is set.
bool ConversionControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

CVEditorModelC* ConversionControllerC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void ConversionControllerC::OnControllerActivated()
{
    // The dialog is built at the first activation and reused at later ones.
    if (m_pConversionDialog == nullptr)
    {
        m_pConversionDialog = new ConversionDialogC(GetCVEModel());
        if (!AddDialog(DLG_Conversion, m_pConversionDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog(DLG_Conversion, m_pConversionDialog, false)");
        }
    }
    if (!SetActiveDialog(DLG_Conversion, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Conversion, IsActive())");
    }
    GUI::ControllerC::OnControllerActivated();
}

void ConversionControllerC::OnF1Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || m_pConversionDialog == nullptr)
    {
        return;
    }
    // Must come before the conversion: it puts the job name, device and mode into the config
    // model, and the message below takes the name from there.
    m_pConversionDialog->StoreCtrls();
    if (poModel->ConvertToRoadJob())
    {
        ABL::MessageBoxC oDone(2, MSG_Converted, EDITOR_TEXTS, TOK_Converted, BUTTONS_YesNo);
        oDone.AddArgument(poModel->GetConfigModel()->m_oRoadJob);
        if (oDone.Run() == ANSWER_No)
        {
            Close(GUI::EC_KEY_QUIT);
            return;
        }
        // EC_KEY_CONT also closes the screen after a failed check, so the flag has to be down here
        // to tell the two apart.
        poModel->m_vCheckError.bGotoError = false;
        Close(GUI::EC_KEY_CONT);
        return;
    }
    // Without the flag a failed conversion leaves the screen open for another try.
    if (poModel->m_vCheckError.bGotoError)
    {
        if (!poModel->m_vCheckError.bCheckFailed)
        {
            UTL_ASSERT_TEXT("GetCVEModel()->m_vCheckError.bCheckFailed");
        }
        Close(GUI::EC_KEY_CONT);
    }
}
} // namespace CVE
