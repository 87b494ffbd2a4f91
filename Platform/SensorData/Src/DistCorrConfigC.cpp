/*
 * Holds the distance corrections in force in one process-wide store. Get copies them into the
 * object, the setters change that copy, and Activate writes the whole copy back. A caller who
 * wants to change one group of values therefore calls Get first, or the other groups are replaced
 * by what the object happens to hold.
 */
#include "TPI/DistCorrConfigC.h"

#include "TPI/SimulatedInstrumentC.h"

namespace TPI
{
namespace
{
DistCorrConfigC::ValuesS& Current()
{
    static DistCorrConfigC::ValuesS s_oCurrent;
    return s_oCurrent;
}
} // namespace

bool DistCorrConfigC::Get()
{
    // On a simulated failure the object keeps its earlier values.
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    m_oValues = Current();
    return true;
}

bool DistCorrConfigC::Activate() const
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    Current() = m_oValues;
    return true;
}

void DistCorrConfigC::SetAtmPpm(float fPpm, int nModeFirst, int nModeSecond)
{
    m_oValues.fAtmPpm = fPpm;
    m_oValues.nModeFirst = nModeFirst;
    m_oValues.nModeSecond = nModeSecond;
}

void DistCorrConfigC::GetGeometric(double& dScale, double& dSecond, float& fThird, float& fFourth) const
{
    dScale = m_oValues.dGeoScale;
    dSecond = m_oValues.dGeoSecond;
    fThird = m_oValues.fGeoThird;
    fFourth = m_oValues.fGeoFourth;
}

void DistCorrConfigC::SetGeometric(double dScale, double dSecond, float fThird, float fFourth)
{
    m_oValues.dGeoScale = dScale;
    m_oValues.dGeoSecond = dSecond;
    m_oValues.fGeoThird = fThird;
    m_oValues.fGeoFourth = fFourth;
}

void DistCorrConfigC::SetRefraction(bool bOn, double dCoefficient, double dEarthRadius)
{
    m_oValues.bRefraction = bOn;
    m_oValues.dRefractionCoefficient = dCoefficient;
    m_oValues.dEarthRadius = dEarthRadius;
}

// Objects already filled keep their copies until their next Get.
void DistCorrConfigC::ResetCurrent()
{
    Current() = ValuesS();
}
} // namespace TPI
