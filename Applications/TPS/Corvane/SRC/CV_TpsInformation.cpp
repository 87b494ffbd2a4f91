/*
 * Reads the station point and the instrument and reflector heights from the framework anew at each
 * call, through one shared instance created on first use.
 */
#include "CV_TpsInformation.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
TpsInformationC* s_poTpsInformation = nullptr;
}

TpsInformationC* TpsInformationC::Instance()
{
    if (s_poTpsInformation == nullptr)
    {
        s_poTpsInformation = new TpsInformationC();
    }
    return s_poTpsInformation;
}

void TpsInformationC::DeleteInstance()
{
    delete s_poTpsInformation;
    // Cleared so that a later Instance() creates a new object; pointers obtained earlier are no
    // longer valid.
    s_poTpsInformation = nullptr;
}

bool TpsInformationC::GetStationPoint(GMP::Point3DC& oStation) const
{
    // Emptied first, so that without a setup the caller does not go on with an earlier point.
    oStation.SetEmpty();
    const TPI::InstrumentSetupC oInstrumentSetup;
    if (oInstrumentSetup.Get() == nullptr)
    {
        UTL_ASSERT_TEXT("oInstrumentSetup.Get()");
        return false;
    }
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oInstrumentSetup.GetStationPosition(), oStation))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oInstrumentSetup.GetStationPosition(), oStation)");
        return false;
    }
    return true;
}

double TpsInformationC::GetInstrumentHeight() const
{
    const TPI::InstrumentSetupC oInstrumentSetup;
    if (oInstrumentSetup.Get() == nullptr)
    {
        UTL_ASSERT_TEXT("oInstrumentSetup.Get()");
        // Undefined rather than zero, which would pass for a real height; ComputeTargetDirections
        // tests for it and then looks level.
        return GMP::GetUndefinedDouble();
    }
    return oInstrumentSetup.GetInstrumentHeight();
}

double TpsInformationC::GetReflectorHeight() const
{
    const TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.IsPresent())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
        return GMP::GetUndefinedDouble();
    }
    return oMeasConfig.GetReflectorHeight();
}
} // namespace CV
