#include "TPI/InstrumentSetupC.h"

#include "TPI/MeasDataC.h"

#include <optional>

namespace TPI
{
namespace
{
// Nothing is set up before the surveyor (or the host's world) does it.
std::optional<InstrumentSetupC::DataS>& CurrentSetup()
{
    static std::optional<InstrumentSetupC::DataS> s_oSetup;
    return s_oSetup;
}

struct ConfigS
{
    float fReflectorHeight = 0.0F;
    int nEDMKind = MeasDataC::EK_Prism;
    int nEDMMode = MeasDataC::EM_Standard;
};

std::optional<ConfigS>& CurrentConfig()
{
    static std::optional<ConfigS> s_oConfig;
    return s_oConfig;
}
} // namespace

InstrumentSetupC::InstrumentSetupC() : m_bPresent(CurrentSetup().has_value()), m_oData(CurrentSetup().value_or(DataS()))
{
}

void InstrumentSetupC::SetCurrent(const SensorData::PositionC& oStation, float fInstrumentHeight, double dOrientation,
                                  const StringC& strPointId)
{
    CurrentSetup() = DataS{oStation, fInstrumentHeight, dOrientation, strPointId};
}

void InstrumentSetupC::ClearCurrent()
{
    CurrentSetup().reset();
}

MeasConfigC::MeasConfigC()
{
    Get();
}

bool MeasConfigC::Get()
{
    m_bPresent = CurrentConfig().has_value();
    const ConfigS oConfig = CurrentConfig().value_or(ConfigS());
    m_fReflectorHeight = oConfig.fReflectorHeight;
    m_nEDMKind = oConfig.nEDMKind;
    m_nEDMMode = oConfig.nEDMMode;
    return m_bPresent;
}

bool MeasConfigC::Activate() const
{
    CurrentConfig() = ConfigS{m_fReflectorHeight, m_nEDMKind, m_nEDMMode};
    return true;
}

bool MeasConfigC::SetReflectorHeight(float fHeight)
{
    if (!(fHeight >= 0.0F))
    {
        return false;
    }
    m_fReflectorHeight = fHeight;
    return true;
}

bool MeasConfigC::SetEDMKind(int nKind)
{
    if (nKind != MeasDataC::EK_Prism && nKind != MeasDataC::EK_RL)
    {
        return false;
    }
    m_nEDMKind = nKind;
    return true;
}

bool MeasConfigC::SetEDMMode(int nMode)
{
    if (nMode < MeasDataC::EM_Standard || nMode > MeasDataC::EM_Averaging)
    {
        return false;
    }
    m_nEDMMode = nMode;
    return true;
}

void MeasConfigC::SetCurrent(float fReflectorHeight)
{
    ConfigS oConfig = CurrentConfig().value_or(ConfigS());
    oConfig.fReflectorHeight = fReflectorHeight;
    CurrentConfig() = oConfig;
}

void MeasConfigC::ClearCurrent()
{
    CurrentConfig().reset();
}
} // namespace TPI
