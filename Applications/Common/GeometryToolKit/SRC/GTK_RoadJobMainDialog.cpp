/*
 * Shows one device's jobs of a kind in a table and passes a confirmed row on to the management
 * controller. The constructor installs the list and attaches the dialog to it, so that its events
 * arrive in Execute. The jobs model has to be set before the dialog is created, because the
 * initial job is selected then.
 */
#include "GTK_RoadJobMainDialog.h"

#include "GTK_RoadJobManagementController.h"
#include "GTK_RoadJobsModel.h"

#include "ABL/DatabaseDynListC.h"
#include "UTL/Report.h"

namespace GTK
{
RoadJobMainDialogC::RoadJobMainDialogC(unsigned long ulDevice, short nJobListKind)
    : m_pDatabaseList(new ABL::DatabaseDynListC(ulDevice, 0, nJobListKind)), m_eDevice(ulDevice)
{
    SetTable(m_pDatabaseList);
    m_pDatabaseList->GetSubject().Attach(this);
}

RoadJobMainDialogC::~RoadJobMainDialogC() { DetachAll(); }

StringC RoadJobMainDialogC::GetSelectedJobName() const { return m_pDatabaseList->GetSelectedText(0); }

bool RoadJobMainDialogC::DeleteSelectedJob() { return m_pDatabaseList->DeleteSelectedItem(); }

bool RoadJobMainDialogC::SelectJob(const StringC& strName) { return m_pDatabaseList->SelectJob(strName); }

void RoadJobMainDialogC::OnDialogCreated()
{
    GUI::TableDialogC::OnDialogCreated();
    if (m_pRoadJobsDataModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pRoadJobsDataModel");
        return;
    }
    // The same name on another device would be a different job, so the initial job is selected
    // only on its own device.
    if (m_pRoadJobsDataModel->GetInitialDevice() == m_eDevice)
    {
        SelectJob(m_pRoadJobsDataModel->GetInitialJobName());
    }
}

void RoadJobMainDialogC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    m_oSubject.Notify(NTF_Activated, 0);
}

void RoadJobMainDialogC::Execute(long lEventId, long)
{
    if (lEventId != ABL::DatabaseDynListC::LE_Confirmed)
    {
        return;
    }
    // Confirming a row does the same as F1; under another kind of controller it does nothing.
    if (auto* poManagement = dynamic_cast<RoadJobManagementControllerC*>(GetController()))
    {
        poManagement->OnF1Pressed();
    }
}
} // namespace GTK
