#include "GTK_RoadJobStore.h"

#include "GTK_RoadJobModel.h"
#include "GTK_RoadJobTabbedDialog.h"

#include "ABL/DbTransactionGuardC.h"
#include "ABL/JobManagementControllerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace RoadJobStore
{
std::unique_ptr<ODM::DbConnectionC> TakePageAndConnect(RoadJobTabbedDialogC* poDialog, RoadJobModelC* poJobModel)
{
    if (poDialog == nullptr || poJobModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    poDialog->StorePage();
    long lFocusId = 0;
    short nPage = 0;
    if (!poDialog->Validate(lFocusId, nPage))
    {
        poDialog->SetActivePage(nPage);
        return nullptr;
    }
    std::unique_ptr<ODM::DbConnectionC> poConnection(
        ABL::JobManagementControllerC::GetConnection(poJobModel->GetDevice(), 0, 0));
    if (poConnection == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConnection;
}

void WriteHeader(ODM::DbConnectionC& oConnection, const RoadJobModelC& oJobModel, const StringC& strJobName,
                 short nJobListKind)
{
    ODM::DbDatabaseC oDatabase(&oConnection);
    oDatabase.OpenJob(ODM::JobInfoC(strJobName, oConnection.GetDevice()), ODM::DbDatabaseC::OM_ReadWrite);
    {
        ABL::DbTransactionC oTransaction(1, 0);
        ODM::DbJobC oJob = oDatabase.GetJob();
        const ABL::JobHeaderC& oHeader = *oJobModel.GetJobHeader();
        oJob.SetCreator(oHeader.GetCreator());
        oJob.SetFurtherText(oHeader.GetFurtherText());
        oJob.SetDescription(oHeader.GetDescription());
        if (nJobListKind >= 0)
        {
            oJob.SetSubKind(nJobListKind);
        }
        oTransaction.Commit();
    }
    oDatabase.Close();
}
} // namespace RoadJobStore
} // namespace GTK
