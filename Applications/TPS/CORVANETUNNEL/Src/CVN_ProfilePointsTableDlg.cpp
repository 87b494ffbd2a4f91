#include "CVN_ProfilePointsTableDlg.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilePointsDynCtrl.h"
#include "CVN_TunnelConfig.h"
#include "Common/ConfigSetArchiveC.h"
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
constexpr unsigned long TOK_Position = 5078;
constexpr unsigned long TOK_DeletePoint = 872;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_No = 8;
constexpr unsigned short KEY_F4 = 3;
constexpr unsigned short KEY_ShiftF4 = 9;
constexpr unsigned long CFG_VERSION = 0;
} // namespace

bool ProfilePointsTableDlgC::ReadCfgSetData()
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

bool ProfilePointsTableDlgC::StoreCfgSetData()
{
    if (m_poTableCtrl != nullptr)
    {
        m_unConfig = ShownConfigIndex(*m_poTableCtrl);
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Columns, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION);
    return oArchive.WriteUShort(m_unConfig) && oArchive.Store();
}

void ProfilePointsTableDlgC::OnDialogCreated()
{
    // The stored column set is kept, not applied: the table starts with its first set.
    ReadCfgSetData();
    if (ActiveScanModel() != nullptr)
    {
        m_poTableCtrl = new ProfilePointsDynCtrlC();
        SetTable(m_poTableCtrl);
    }
    SetFunctionKey(KEY_ShiftF4, GUI::TextKey(0, TOK_Position));
    GUI::TableDialogC::OnDialogCreated();
}

void ProfilePointsTableDlgC::UpdateDeleteKey()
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

void ProfilePointsTableDlgC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    UpdateDeleteKey();
}

void ProfilePointsTableDlgC::UpdateCtrls()
{
    if (m_poTableCtrl != nullptr)
    {
        m_poTableCtrl->Refresh(true);
    }
}

void ProfilePointsTableDlgC::OnF4Pressed()
{
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles || !spProfiles->GetSelectedProfile() || m_poTableCtrl == nullptr)
    {
        return;
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(2, 1);
    oBox.SetText(StringC(TEXTS, TOK_DeletePoint));
    oBox.SetButtons(BUTTONS_YesNo);
    if (oBox.Run() == ANSWER_No)
    {
        return;
    }
    // The map draws the profile of the points that remain.
    if (m_poTableCtrl->DeleteCurrentEntry())
    {
        spProfiles->UpdateCrossSectionMeasured();
    }
    UpdateDeleteKey();
}

void ProfilePointsTableDlgC::OnShiftF4Pressed()
{
    const auto spProfiles = ActiveProfiles();
    if (spProfiles)
    {
        spProfiles->GetSubject().Notify(ProfilesContainerC::NOTIFY_TurnToPoint, 0);
    }
}
} // namespace CVN
