/*
 * Creates the table dialog, adds it to the controller and keeps a plain pointer to it, null when
 * adding failed.
 */
#include "CVN_ProfilesTableController.h"

#include "CVN_ProfilesTableDlg.h"
#include "UTL/Report.h"

namespace CVN
{
ProfilesTableControllerC::ProfilesTableControllerC() : m_poDialog(new ProfilesTableDlgC())
{
    if (!AddDialog(DLG_PROFILES, m_poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(ProfilesEdtiorTabbedControllerC::DLG_PROFILES, new ProfilesTableDlgC(), true)");
        m_poDialog = nullptr;
    }
}
} // namespace CVN
