#include "ABL/MeasuredStoreC.h"

#include "ABL/AveragedPointReportC.h"
#include "ABL/IdGeneratorC.h"
#include "GUI/AppC.h"

#include <optional>

namespace ABL
{
namespace
{
constexpr unsigned long TXT_PointStored = 7109;
}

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
        !oSensor.PrepareMeasuredStore())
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
