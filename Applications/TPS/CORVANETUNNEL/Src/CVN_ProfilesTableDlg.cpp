#include "CVN_ProfilesTableDlg.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilesDynCtrl.h"
#include "Common/ConfigSetArchiveC.h"
#include "CVN_TunnelConfig.h"
#include "GUI/AppC.h"
#include "GUI/ListIteratorC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long TOK_DeleteProfile = 873;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_No = 8;
constexpr unsigned short KEY_F4 = 3;
constexpr unsigned long CFG_VERSION = 0;
} // namespace

ProfilesTableDlgC::ProfilesTableDlgC() : m_oCallback([this](long lEvent) { OnTableCtrlNotify(lEvent); })
{
    SetDialogNumber(DIALOG_Number);
}

bool ProfilesTableDlgC::ReadCfgSetData()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Columns);
    unsigned long ulVersion = 1;
    unsigned short unConfig = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION ||
        !oArchive.ReadUShort(unConfig))
    {
        return false;
    }
    m_unConfig = unConfig;
    return true;
}

bool ProfilesTableDlgC::StoreCfgSetData()
{
    if (m_poTableCtrl != nullptr)
    {
        m_unConfig = ShownConfigIndex(*m_poTableCtrl);
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Columns, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION);
    return oArchive.WriteUShort(m_unConfig) && oArchive.Store();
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

void ProfilesTableDlgC::UpdateDeleteKey()
{
    if (m_poTableCtrl != nullptr && m_poTableCtrl->GetListIterator() != nullptr &&
        !m_poTableCtrl->GetListIterator()->IsEmpty())
    {
        SetFunctionKey(KEY_F4, GUI::TextKey(0, TOK_Delete));
    }
    else
    {
        ClearFunctionKey(KEY_F4);
    }
    GUI::AppC::UpdateFunctionKeys();
}

void ProfilesTableDlgC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    UpdateDeleteKey();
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
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(2, 1);
    oBox.SetText(StringC(TEXTS, TOK_DeleteProfile));
    oBox.SetButtons(BUTTONS_YesNo);
    if (oBox.Run() == ANSWER_No)
    {
        return;
    }
    // A refused deletion is reported by the store and keeps the row.
    m_poTableCtrl->DeleteCurrentEntry();
    UpdateDeleteKey();
}
} // namespace CVN
