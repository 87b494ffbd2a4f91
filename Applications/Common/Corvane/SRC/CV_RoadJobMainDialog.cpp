/*
 * Lists the road jobs of one device and ties the list to the road-job management. The constructor
 * creates the list, makes it the dialog's table and attaches the dialog to its subject;
 * OnDialogCreated then selects the initial job. List events go to the active controller, where
 * confirming a row acts as F1 and a new selection decides whether F4 offers deletion.
 */
#include "CV_RoadJobMainDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseDynListC.h"
#include "ABL/JobManagementControllerC.h"
#include "ABL/JobsModelC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_RoadJobManagement.h"
#include "GUI/AppC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_DELETE = 5648;
} // namespace

RoadJobMainDialogC::RoadJobMainDialogC(unsigned long ulDevice, bool bNoneRow, long lListArgument, long)
    : m_eDevice(ulDevice)
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveJobMgmtConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (poJobConfig != nullptr)
    {
        m_pDatabaseList = new ABL::DatabaseDynListC(ulDevice, lListArgument, poJobConfig->GetJobSubKind());
    }
    // Without a job configuration the list is still created, with argument 0 and sub-kind 1, so
    // the calls below have an object to work on.
    if (m_pDatabaseList == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pDatabaseList");
        m_pDatabaseList = new ABL::DatabaseDynListC(ulDevice, 0, 1);
    }
    m_pDatabaseList->SetNoneRow(bNoneRow);
    SetTable(m_pDatabaseList);
    m_pDatabaseList->GetSubject().Attach(this);
}

RoadJobMainDialogC::~RoadJobMainDialogC() { DetachAll(); }

void RoadJobMainDialogC::OnDialogCreated()
{
    if (m_pRoadJobsDataModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pRoadJobsDataModel");
        return;
    }
    // The initial job belongs to one device, so a dialog for another device selects nothing here.
    if (m_pRoadJobsDataModel->GetInitialDevice() == m_eDevice)
    {
        SelectRoadJob(m_pRoadJobsDataModel->GetInitialJobName());
    }
}

void RoadJobMainDialogC::Refresh(bool)
{
    if (m_pDatabaseList != nullptr)
    {
        m_pDatabaseList->Refresh(true);
    }
}

StringC RoadJobMainDialogC::GetSelectedRoadJob() const
{
    return m_pDatabaseList == nullptr ? StringC() : m_pDatabaseList->GetSelectedText(0);
}

void RoadJobMainDialogC::SelectRoadJob(const StringC& strJobName)
{
    if (m_pDatabaseList == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pDatabaseList");
        return;
    }
    // Failing to select an empty name is normal, as it means no job; only a real name that is not
    // found is reported.
    if (!m_pDatabaseList->SelectJob(strJobName) && !strJobName.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
    }
}

bool RoadJobMainDialogC::DeleteSelectedRoadJob()
{
    if (m_pDatabaseList == nullptr || !m_pDatabaseList->DeleteSelectedItem())
    {
        UTL_ASSERT_TEXT("m_pDatabaseList->DeleteSelectedItem()");
        return false;
    }
    return true;
}

void RoadJobMainDialogC::OnListEvent(RoadJobMainDialogC* poDialog, long lEvent)
{
    // Events are ignored while some other controller is active.
    auto* poManagement = dynamic_cast<RoadJobManagementControllerC*>(GUI::AppC::GetActiveController());
    if (poManagement == nullptr || poDialog == nullptr || poDialog->m_pDatabaseList == nullptr)
    {
        return;
    }
    if (lEvent == ABL::DatabaseDynListC::LE_Confirmed)
    {
        poManagement->OnF1Pressed();
        return;
    }
    if (lEvent != ABL::DatabaseDynListC::LE_SelChanged)
    {
        return;
    }
    const long lMode = ABL::GetJobMode(poDialog->m_pDatabaseList->GetJobKind());
    const StringC strActive = ABL::AppSystemInfoC::Instance()->GetJobInfo(lMode).GetJobName();
    const StringC strSelected = poDialog->m_pDatabaseList->GetSelectedText(1);
    // The active job cannot be offered for deletion. Case is ignored, so selecting "ROAD1" while
    // "Road1" is active clears F4, as does an empty selection.
    if (strSelected.IsEmpty() || strSelected.CompareNoCase(strActive) == 0)
    {
        poManagement->ClearFunctionKey(GUI::FKEY_F4);
    }
    else
    {
        poManagement->SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_DELETE));
    }
    GUI::AppC::UpdateFunctionKeys();
}
} // namespace CV
