/*
 * Shows the points table and serves its keys. The table exists only if a scan model was active
 * when the dialog was created, so the methods here that use it directly test the pointer first.
 * Deleting works on the table's current entry, while turning to a point is only asked for by a
 * notification to the container's observers.
 */
#include "CVN_ProfilePointsTableDlg.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilePointsDynCtrl.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_Position = 5078;
constexpr unsigned long TOK_DeletePoint = 872;
} // namespace

bool ProfilePointsTableDlgC::ReadCfgSetData()
{
    return ReadColumnSet(CFG_SET_Columns, m_unConfig);
}

bool ProfilePointsTableDlgC::StoreCfgSetData()
{
    if (m_poTableCtrl != nullptr)
    {
        // Without a table the index read when the dialog was created is stored back as it was.
        m_unConfig = ShownConfigIndex(*m_poTableCtrl);
    }
    return StoreColumnSet(CFG_SET_Columns, m_unConfig);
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
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(0, TOK_Position));
    GUI::TableDialogC::OnDialogCreated();
}

void ProfilePointsTableDlgC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    OfferDeleteKey(*this, m_poTableCtrl);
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
    if (!AskToDelete(TOK_DeletePoint))
    {
        return;
    }
    // The map draws the profile of the points that remain.
    if (m_poTableCtrl->DeleteCurrentEntry())
    {
        // The measured section is rebuilt only when a point has really gone.
        spProfiles->UpdateCrossSectionMeasured();
    }
    // Repeated here because the deletion may have changed how many points there are since the
    // dialog was activated.
    OfferDeleteKey(*this, m_poTableCtrl);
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
