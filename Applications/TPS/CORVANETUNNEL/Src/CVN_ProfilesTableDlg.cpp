/*
 * Links the table of measured profiles with the profiles store: row events make the store announce
 * its selection, and F4 removes the selected profile. The table control is made while the dialog
 * is created, and only with an active scan model; otherwise its pointer stays null, which the
 * methods here allow for.
 */
#include "CVN_ProfilesTableDlg.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilesDynCtrl.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_DeleteProfile = 873;
} // namespace

ProfilesTableDlgC::ProfilesTableDlgC()
    : GUI::TableDialogC(CONTEXT_Number), m_oCallback([this](long lEvent) { OnTableCtrlNotify(lEvent); })
{
}

bool ProfilesTableDlgC::ReadCfgSetData()
{
    return ReadColumnSet(CFG_SET_Columns, m_unConfig);
}

bool ProfilesTableDlgC::StoreCfgSetData()
{
    if (m_poTableCtrl != nullptr)
    {
        // Without a table the value read by ReadCfgSetData is written back unchanged.
        m_unConfig = ShownConfigIndex(*m_poTableCtrl);
    }
    return StoreColumnSet(CFG_SET_Columns, m_unConfig);
}

void ProfilesTableDlgC::OnDialogCreated()
{
    // The stored column set is kept, not applied: the table starts with its first set.
    ReadCfgSetData();
    if (ActiveScanModel() != nullptr)
    {
        m_poTableCtrl = new ProfilesDynCtrlC();
        m_poTableCtrl->SetEventCallback(&m_oCallback);
        SetTable(m_poTableCtrl);
    }
    GUI::TableDialogC::OnDialogCreated();
}

void ProfilesTableDlgC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    OfferDeleteKey(*this, m_poTableCtrl);
}

void ProfilesTableDlgC::UpdateCtrls()
{
    if (m_poTableCtrl == nullptr)
    {
        return;
    }
    m_poTableCtrl->Refresh(true);
}

void ProfilesTableDlgC::OnTableCtrlNotify(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_SelChanged && lEvent != GUI::EventCallbackC::EVT_Confirmed)
    {
        return;
    }
    // Walking the rows has already moved the store's selection, so what remains is to have the
    // store announce it.
    const auto spProfiles = ActiveProfiles();
    if (spProfiles && !spProfiles->SelectedProfileChanged(true))
    {
        UTL_ASSERT_TEXT("spProfileContainer->SelectedProfileChanged()");
    }
}

void ProfilesTableDlgC::OnF4Pressed()
{
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles || !spProfiles->GetSelectedProfile() || m_poTableCtrl == nullptr)
    {
        return;
    }
    if (!AskToDelete(TOK_DeleteProfile))
    {
        return;
    }
    // A refused deletion is reported by the store and keeps the row.
    m_poTableCtrl->DeleteCurrentEntry();
    // The row may have been the last one, so the delete key is offered anew for what is left.
    OfferDeleteKey(*this, m_poTableCtrl);
}
} // namespace CVN
