/*
 * Answers where the instrument stands and which job point it stands on. It keeps no copy of the
 * station: each query reads the current instrument set-up, so one registered helper stays right
 * after every new set-up.
 */
#include "TBL/TpsSensorHelperC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "TPI/InstrumentSetupC.h"

#include <boost/make_shared.hpp>

namespace TBL
{
bool TpsSensorHelperC::IsValid() const
{
    return TPI::InstrumentSetupC().Get() != nullptr;
}

ODM::DbObjectC TpsSensorHelperC::GetStationPoint() const
{
    const TPI::InstrumentSetupC oSetup;
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    // A set-up can exist without an open job or a point id; the answer is then a null handle and
    // no search is made.
    if (oSetup.Get() == nullptr || poJob == nullptr || oSetup.GetPointId().IsEmpty())
    {
        return {};
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        return poJob->FindPoint(oSetup.GetPointId());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return {};
    }
}

SensorData::PositionC TpsSensorHelperC::GetStationPosition() const
{
    const TPI::InstrumentSetupC oSetup;
    return oSetup.Get() == nullptr ? SensorData::PositionC() : oSetup.GetStationPosition();
}

void TpsSensorHelperC::Register()
{
    // An existing helper stays in place, so StationSetupC::Apply can call this at every set-up.
    if (ABL::TpsSensorHelperI::Get() == nullptr)
    {
        ABL::BusinessRegistryC::Instance().Register(ABL::BusinessRegistryC::BUSINESS_TpsSensorHelper,
                                                    boost::make_shared<TpsSensorHelperC>());
    }
}
} // namespace TBL
