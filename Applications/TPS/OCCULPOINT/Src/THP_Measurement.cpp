/*
 * Files the measured reflectors in the job under an application record. InitMeasurement comes
 * first, since the other methods get the model through the survey model it sets. CreateApplRecord
 * then makes the record and leaves it in the model, from where Store takes it for each reflector.
 */
#include "THP_Measurement.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "TBL/SurveyModelC.h"
#include "THP_ConfigModel.h"
#include "THP_MeasResultAccessor.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
void THPMeasurementC::InitMeasurement(THPModelC* poModel)
{
    SetSurveyModel(poModel, true);
    GetPointStore()->Activate(true);
}

THPModelC* THPMeasurementC::GetThpModel() const
{
    return dynamic_cast<THPModelC*>(GetSurveyModel());
}

void THPMeasurementC::CreateApplRecord()
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A record of its own for each hidden point: its points are found, and deleted, by it.
    ODM::DbObjectC oApplication;
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    try
    {
        ODM::DbApplicationC oRecord(StringC(APPL_RECORD_NAME), APPL_RECORD_KIND, ConfigModelC::APP_ID);
        // The record's flags carry the version number of the configuration.
        oRecord.SetFlags(poModel->GetConfigModel()->GetVersionNumber());
        if (poJob != nullptr)
        {
            oApplication = poJob->CreateApplication(oRecord);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
    // Also done after an error or without a job: the empty object replaces the previous record, so
    // new points are not filed under the hidden point before.
    poModel->SetApplication(oApplication);
    GetPointStore()->SetJobRecord(oApplication);
}

bool THPMeasurementC::Store()
{
    UTL_LOG(UTL::LOG_Debug, "THPMeasurementC::Store\n");
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    UTL_LOG(UTL::LOG_Debug, "storing point %s\n", poModel->GetPointId().ToUtf8().c_str());
    // Tested before the writer is installed, so this return has nothing to undo.
    if (IsStoreRefused() || !CanStore())
    {
        return false;
    }
    GetPointStore()->SetJobRecord(poModel->GetApplication());
    // The base class's Store has the point written, and this writer adds the result record to it.
    // The flag of false marks the point as a reflector.
    poModel->SetRecordsWriter([](const ODM::DbObjectC& oPoint) {
        ACS::DbTHPMeasurementResultAccessorC oResult(oPoint.GetDatabase());
        oResult.Attach(oPoint);
        oResult.InitDefaults();
        oResult.SetHidePointFlag(false);
        return true;
    });
    const bool bStored = TBL::MeasurementC::Store();
    // Taken out before the result is tested, so that neither success nor failure leaves it in the
    // model, where it would mark a point stored later as a reflector too.
    poModel->SetRecordsWriter(ABL::PointStoreC::RecordsWriterT());
    if (!bStored)
    {
        UTL_LOG(UTL::LOG_Warning, "MeasurementC::Store failed\n");
        return false;
    }
    // Announced once the point and its records are in the job.
    poModel->NotifyPointStored(GetPointStore()->GetStoredPoint(), StringC());
    return true;
}
} // namespace THP
