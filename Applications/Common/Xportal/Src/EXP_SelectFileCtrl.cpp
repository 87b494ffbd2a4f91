/*
 * Shows a table over a file iterator it does not own and turns keys into a choice or a deletion. A
 * confirmed row comes in through the event callback and takes the same way as F1. The chosen name
 * is not passed on: it is the iterator's current element when the table closes.
 */
#include "EXP_SelectFileCtrl.h"

#include "ABL/MessageBoxC.h"
#include "EXP_FileIterator.h"
#include "EXP_LxmlModel.h"
#include "EXP_StyleSheetListDynCtrl.h"
#include "GUI/AppC.h"
#include "GUI/EventCallbackC.h"
#include "GUI/KeyC.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_DEL_TOK = 5648;
constexpr unsigned long TOK_Title = 28;
constexpr unsigned long TOK_DeleteAsk = 27;
constexpr unsigned long TOK_DeleteFailed = 34;
constexpr long KIND_Error = 0;
constexpr long KIND_Ask = 2;
constexpr long MSG_DeleteAsk = 67;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
} // namespace

SelectFileCtrlC::SelectFileCtrlC(FileIteratorC* poIterator) : m_poIterator(poIterator)
{
    m_poDialog = new GUI::TableDialogC();
    m_poDialog->SetTitle(StringC(LxmlModelC::APPL_TYPE, TOK_Title));
    m_poList = new StyleSheetListDynCtrlC(poIterator);
    m_poDialog->SetTable(m_poList);
    // The lambda captures this object and the list gets a bare pointer to the callback, so both
    // hold only while this controller lives.
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) {
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed)
        {
            OnF1Pressed();
        }
    });
    m_poList->SetEventCallback(m_poCallback.get());
    AddDialog(DLG_Table, m_poDialog, true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_DEL_TOK));
    ShowDeleteKey();
}

SelectFileCtrlC::~SelectFileCtrlC()
{
    // Detached here because m_poCallback is destroyed right after this body, and the list would be
    // left pointing at it.
    if (m_poList != nullptr)
    {
        m_poList->SetEventCallback(nullptr);
    }
}

void SelectFileCtrlC::ShowDeleteKey()
{
    // Runs at construction and after each successful deletion, so the key is disabled once the
    // last file is gone.
    EnableFunctionKey(GUI::FKEY_F4, m_poIterator != nullptr && !m_poIterator->IsEmpty());
    GUI::AppC::UpdateFunctionKeys();
}

void SelectFileCtrlC::OnF1Pressed()
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void SelectFileCtrlC::OnF4Pressed()
{
    // Tested again here, so the key does nothing without a current file.
    if (m_poIterator == nullptr || m_poIterator->IsEmpty())
    {
        return;
    }
    ABL::MessageBoxC oAsk(KIND_Ask, MSG_DeleteAsk, LxmlModelC::APPL_TYPE, TOK_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(m_poIterator->GetElementStr());
    if (oAsk.Run() != ANSWER_Yes)
    {
        return;
    }
    // Taken before the deletion, so the failure message does not depend on where the iterator
    // stands afterwards.
    const StringC strName = m_poIterator->GetElementStr();
    // A file that cannot be deleted keeps its row.
    if (!m_poIterator->DeleteSelected())
    {
        ABL::MessageBoxC oFailed(KIND_Error, MSG_DeleteAsk, LxmlModelC::APPL_TYPE, TOK_DeleteFailed);
        oFailed.AddArgument(strName);
        oFailed.Run();
        return;
    }
    m_poList->Redraw(0);
    ShowDeleteKey();
}
} // namespace EXP
