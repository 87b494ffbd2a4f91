/*
 * Shows the stored inverses in a table and lets the surveyor delete the current one. F4 belongs to
 * this dialog and F3 to the controller, yet both are switched here, since both depend on the model
 * having rows. UpdateFunctionKeys runs on activation and after each F4.
 */
#include "CVE_COG_LastInverseTableDialog.h"

#include "ABL/MessageBoxC.h"
#include "CVE_COG_LastInverseDynListCtrl.h"
#include "CVE_COG_LastInverseModel.h"
#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Title = 173;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long TOK_View = 5021;
constexpr unsigned long TOK_TheResult = 165;
constexpr long MSG_DeleteAsk = 67;
// The sum of the two answers below, 4 + 8.
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr long ANSWER_No = 8;
} // namespace

LastInverseTableDialogC::LastInverseTableDialogC(LastInverseModelC* poModel, GUI::ControllerC* poController)
    : m_poModel(poModel), m_poController(poController), m_poList(new LastInverseDynListCtrl(poModel))
{
    SetTable(m_poList);
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
}

void LastInverseTableDialogC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    UpdateFunctionKeys();
}

void LastInverseTableDialogC::UpdateFunctionKeys()
{
    const bool bRows = m_poModel != nullptr && m_poModel->HasRows();
    SetFunctionKey(GUI::FKEY_F4, {StringC(COMMON_TEXTS, TOK_Delete), 0xFFFF, bRows, this});
    if (m_poController != nullptr)
    {
        // Replaces the F3 the controller's constructor set as enabled before it was known whether
        // there are rows.
        m_poController->SetFunctionKey(GUI::FKEY_F3, {StringC(COMMON_TEXTS, TOK_View), 0xFFFF, bRows, m_poController});
    }
}

void LastInverseTableDialogC::OnF4Pressed()
{
    if (m_poModel != nullptr && m_poModel->HasRows())
    {
        ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, COMMON_TEXTS, MSG_DeleteAsk, BUTTONS_YesNo);
        oAsk.AddArgument(StringC(EDITOR_TEXTS, TOK_TheResult));
        const long lAnswer = oAsk.Run();
        if (lAnswer == ANSWER_Yes)
        {
            // A record the job keeps keeps its row.
            if (m_poModel->DeleteCurrentResult())
            {
                // Only after the record is gone from the job; the other way round, a refused
                // deletion would hide an inverse that is still stored.
                m_poList->DeleteCurrentEntry();
            }
        }
        else if (lAnswer != ANSWER_No)
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    // Deleting the last row must switch F3 and F4 off at once, without a new activation.
    UpdateFunctionKeys();
}
} // namespace CVE_COG
