#include "ABL/MeasuredStoreC.h"

#include "ABL/AveragedPointReportC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "ODM/DbTransactionC.h"

#include <optional>

namespace ABL
{
namespace
{
constexpr unsigned long TXT_PointStored = 7109;

// Steps 4 and 5 in one transaction: the application record a point belongs to is made
// for it (with what the application keeps on the record), so that a failure or a crash
// between them leaves neither a record without its point nor a point without its record.
bool PrepareAndWrite(MeasuredStoreC::SensorI& oSensor, const MeasuredStoreC::StepsS& oSteps)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (!oSensor.PrepareMeasuredStore())
        {
            return false;
        }
        const auto fnSensorWrite = [&oSensor](const PointStoreC::RecordsWriterT& fnRecords) {
            return oSensor.WriteMeasuredPoint(fnRecords);
        };
        const bool bStored = oSteps.fnWritePoint ? oSteps.fnWritePoint(fnSensorWrite, oSteps.fnRecords)
                                                 : fnSensorWrite(oSteps.fnRecords);
        if (!bStored)
        {
            return false;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, true);
        return false;
    }
    return true;
}
} // namespace

bool MeasuredStoreC::Store(SensorI& oSensor, const StepsS& oSteps)
{
    PointStoreC* poStore = oSensor.GetMeasuredPointStore();
    IdGeneratorC* poIds = oSensor.GetMeasuredIdGenerator();
    if (poStore == nullptr || poIds == nullptr)
    {
        return false;
    }
    if (!oSensor.CanStoreMeasured())
    {
        oSensor.ShowWhyNotStored();
        return false;
    }
    if ((oSteps.fnCheck && !oSteps.fnCheck()) || (!oSteps.bOwnIds && !poIds->GenerateNextPointIdBeforeStore()) ||
        !PrepareAndWrite(oSensor, oSteps))
    {
        return false;
    }
    poStore->FinishStore();
    std::optional<AveragedPointReportC> oAveraging;
    if (poStore->HasAveragedPoint())
    {
        oAveraging.emplace(*poStore);
    }
    if (!oSteps.bOwnIds)
    {
        poIds->AfterStore();
    }
    oSensor.AfterMeasuredStore();
    if (oSteps.bConfirm)
    {
        GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_PointStored), {poStore->GetStoredPointId()}));
    }
    if (oSteps.fnStored)
    {
        oSteps.fnStored(oAveraging ? &*oAveraging : nullptr);
    }
    return true;
}
} // namespace ABL
