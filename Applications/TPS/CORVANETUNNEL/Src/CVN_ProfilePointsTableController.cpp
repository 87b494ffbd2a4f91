/*
 * Runs the points page and the editing of a single point. F3 opens the point editor on the
 * selected point's job reference; when the editor closes with CONT, the id and height are read
 * back from the job, the profile is compared with the design again and the table is refreshed. The
 * editor doesn't get the ProfilePointC itself, so the copy in memory changes only on that way
 * back.
 */
#include "CVN_ProfilePointsTableController.h"

#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABL/ReportDbError.h"
#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilePointsTableDlg.h"
#include "CV_JobSelectionInfo.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_Edit = 5539;

ProfileInfoC::PointPtrT SelectedPoint()
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    return spProfile ? spProfile->GetSelectedPoint() : ProfileInfoC::PointPtrT();
}
} // namespace

ProfilePointsTableControllerC::ProfilePointsTableControllerC() : m_poDialog(new ProfilePointsTableDlgC())
{
    if (!AddDialog(DLG_POINTS, m_poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(ProfilesEdtiorTabbedControllerC::DLG_POINTS, new ProfilePointsTableDlgC(), true)");
        // The later uses test this pointer, so the controller goes on without its page.
        m_poDialog = nullptr;
    }
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_Edit));
}

void ProfilePointsTableControllerC::OnF3Pressed()
{
    const ProfileInfoC::PointPtrT spPoint = SelectedPoint();
    if (!spPoint)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poModel = new ABL::DMPointEditModelC(CV::JobSelectionInfoC::Instance()->GetMeasJobDatabase(), spPoint->m_oPointRef);
    if (!AddController(CTRL_EditPoint, new ABL::DMPointEditControllerC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTRL_EditPoint, new ABL::DMPointEditControllerC(poPointEditModel), false)");
        return;
    }
    if (!SetActiveController(CTRL_EditPoint, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTRL_EditPoint, true)");
    }
}

void ProfilePointsTableControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The point is found again through the selection and not remembered from F3, so the selection
    // has to stay on the edited point while the editor is open.
    const ProfileInfoC::PointPtrT spPoint = SelectedPoint();
    if (lCtrlId == CTRL_EditPoint && lExitCode == GUI::EC_KEY_CONT && spPoint)
    {
        // The job's point as the editor left it: its id and height, nothing else.
        try
        {
            ODM::DbPointS oStored;
            const ODM::DbObjectC& oRef = spPoint->m_oPointRef;
            if (!oRef.IsNull() && oRef.GetDatabase()->LoadPoint(oRef, oStored))
            {
                spPoint->m_strPointId = oStored.m_strId;
                spPoint->m_oHeight = KRT::ValueC(oStored.m_dHeight);
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            // A failed read is reported and the steps below still run, with the values the point
            // holds by then.
            ABL::ReportDbError(oError, true);
        }
        const auto spProfiles = ActiveProfiles();
        // This has to follow the read, since the comparison works on the point's height; the table
        // comes last so that it shows the new differences.
        if (spProfiles && !spProfiles->SelectedProfileChanged(true))
        {
            UTL_ASSERT_TEXT("spProfileContainer->SelectedProfileChanged()");
        }
        if (m_poDialog != nullptr)
        {
            m_poDialog->UpdateCtrls();
        }
    }
    // The base class is told of each closing, whichever controller it was and however it ended.
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CVN
