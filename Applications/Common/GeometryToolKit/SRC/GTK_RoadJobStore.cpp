#include "GTK_RoadJobStore.h"

#include "GTK_RoadJobModel.h"
#include "GTK_RoadJobTabbedDialog.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobManagementControllerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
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

void WriteHeader(ODM::DbDatabaseC& oDatabase, const RoadJobModelC& oJobModel, short nJobListKind)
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

void WriteHeader(ODM::DbConnectionC& oConnection, const RoadJobModelC& oJobModel, const StringC& strJobName)
{
    ODM::DbDatabaseC oDatabase(&oConnection);
    oDatabase.OpenJob(ODM::JobInfoC(strJobName, oConnection.GetDevice()), ODM::DbDatabaseC::OM_ReadWrite);
    WriteHeader(oDatabase, oJobModel, -1);
    oDatabase.Close();
}

ODM::JobInfoC CreateWholeJob(ODM::DbConnectionC& oConnection, const RoadJobModelC& oJobModel,
                             const ODM::JobInfoC& oInfo, short nJobListKind)
{
    ODM::DbNewJobC oNewJob(oConnection, oInfo);
    WriteHeader(oNewJob.GetDatabase(), oJobModel, nJobListKind);
    return oNewJob.Publish();
}
} // namespace RoadJobStore
} // namespace GTK
