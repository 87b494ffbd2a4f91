/*
 * Keeps the instrument setup and the reflector height as two independent optional values shared by
 * the whole process. An object copies the matching value when it is constructed, so a later
 * SetCurrent or ClearCurrent does not reach objects that already exist.
 */
#include "TPI/InstrumentSetupC.h"

#include <optional>

namespace TPI
{
namespace
{
// Nothing is set up and configured before the measuring controller does it.
std::optional<InstrumentSetupC::DataS>& CurrentSetup()
{
    static std::optional<InstrumentSetupC::DataS> s_oSetup;
    return s_oSetup;
}

std::optional<float>& CurrentReflectorHeight()
{
    static std::optional<float> s_oHeight;
    return s_oHeight;
}
} // namespace

InstrumentSetupC::InstrumentSetupC() : m_bPresent(CurrentSetup().has_value()), m_oData(CurrentSetup().value_or(DataS()))
{
}

void InstrumentSetupC::SetCurrent(const SensorData::PositionC& oStation, float fInstrumentHeight)
{
    CurrentSetup() = DataS{oStation, fInstrumentHeight};
}

void InstrumentSetupC::ClearCurrent()
{
    CurrentSetup().reset();
}

// Without a configured height the copy reads 0.0, so only the present flag tells it from a real
// height of 0.0.
MeasConfigC::MeasConfigC()
    : m_bPresent(CurrentReflectorHeight().has_value()), m_fReflectorHeight(CurrentReflectorHeight().value_or(0.0F))
{
}

void MeasConfigC::SetCurrent(float fReflectorHeight)
{
    CurrentReflectorHeight() = fReflectorHeight;
}

void MeasConfigC::ClearCurrent()
{
    CurrentReflectorHeight().reset();
}
} // namespace TPI
