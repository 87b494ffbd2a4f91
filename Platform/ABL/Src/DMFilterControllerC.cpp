/*
 * Shows the point filter dialog and, on F1, saves its entries and closes.
 */
#include "ABL/DMFilterControllerC.h"

#include "ABL/DMFilterDialogC.h"

namespace ABL
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

DMFilterControllerC::DMFilterControllerC(const ODM::DbDatabaseC* poDatabase, DMPointFilterSettingC& oSetting)
    : m_poDialog(new DMFilterDialogC(oSetting, poDatabase))
{
    AddDialog(DLG_Filter, m_poDialog, true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

void DMFilterControllerC::OnF1Pressed()
{
    // Stored before closing, so the setting is up to date when the close is handled.
    m_poDialog->StoreCtrls();
    Close(GUI::EC_KEY_CONT);
}
} // namespace ABL
