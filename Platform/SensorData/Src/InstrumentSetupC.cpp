#include "TPI/InstrumentSetupC.h"

#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <cmath>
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

// Where the instrument stands and how its circle is turned in the world, as the set-up
// made it; a station record written later changes the frame it measures in, not this.
std::optional<InstrumentSetupC::DataS>& PhysicalSetup()
{
    static std::optional<InstrumentSetupC::DataS> s_oPhysical;
    return s_oPhysical;
}

struct ConfigS
{
    float fReflectorHeight = 0.0F;
    int nEDMKind = MeasDataC::EK_Prism;
    int nEDMMode = MeasDataC::EM_Standard;
    MeasConfigC::ReflectorS oReflector{StringC(L"Vorta Round Prism"), MeasConfigC::REFL_Prism, 0.0};
    int nATRMode = MeasConfigC::AM_Aim;
    int nLowVisMode = 0;
    bool bPrecAim = false;
    unsigned short unAveragingCount = 2;
    std::optional<std::pair<int, int>> oValuePair;
    std::vector<MeasConfigC::ReflectorS> vReflectors = MeasConfigC::GetReflectorDefs();
    bool bSwitchA = false;
    bool bSwitchB = false;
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
    PhysicalSetup() = CurrentSetup();
}

InstrumentSetupC InstrumentSetupC::Physical()
{
    InstrumentSetupC oSetup;
    oSetup.m_bPresent = PhysicalSetup().has_value();
    oSetup.m_oData = PhysicalSetup().value_or(DataS());
    return oSetup;
}

void InstrumentSetupC::ClearCurrent()
{
    CurrentSetup().reset();
    PhysicalSetup().reset();
}

bool InstrumentSetupC::LoadRecord(DataS& oRecord)
{
    if (!CurrentSetup() || SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    oRecord = *CurrentSetup();
    return true;
}

bool InstrumentSetupC::ApplyRecord(const DataS& oRecord)
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    CurrentSetup() = oRecord;
    return true;
}

void InstrumentSetupC::SetScaleFactor(double dScaleFactor)
{
    if (CurrentSetup())
    {
        CurrentSetup()->dScaleFactor = dScaleFactor;
    }
}

MeasConfigC::MeasConfigC()
{
    Load();
}

bool MeasConfigC::Get()
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    Load();
    return m_bPresent;
}

void MeasConfigC::Load()
{
    m_bPresent = CurrentConfig().has_value();
    const ConfigS oConfig = CurrentConfig().value_or(ConfigS());
    m_fReflectorHeight = oConfig.fReflectorHeight;
    m_nEDMKind = oConfig.nEDMKind;
    m_nEDMMode = oConfig.nEDMMode;
    m_oReflector = oConfig.oReflector;
    m_nATRMode = oConfig.nATRMode;
    m_nLowVisMode = oConfig.nLowVisMode;
    m_bPrecAim = oConfig.bPrecAim;
    m_unAveragingCount = oConfig.unAveragingCount;
    m_oValuePair = oConfig.oValuePair;
    m_vReflectors = oConfig.vReflectors;
    m_bSwitchA = oConfig.bSwitchA;
    m_bSwitchB = oConfig.bSwitchB;
}

bool MeasConfigC::Activate() const
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    CurrentConfig() = ConfigS{m_fReflectorHeight, m_nEDMKind,    m_nEDMMode, m_oReflector,
                              m_nATRMode,         m_nLowVisMode, m_bPrecAim, m_unAveragingCount,
                              m_oValuePair,       m_vReflectors, m_bSwitchA, m_bSwitchB};
    // Target aiming is the instrument's target lock.
    SimulatedInstrumentC::Instance().SetTargetLock(m_nATRMode != AM_Off);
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
    if (nKind < MeasDataC::EK_Prism || nKind > MeasDataC::EK_LO)
    {
        return false;
    }
    m_nEDMKind = nKind;
    return true;
}

bool MeasConfigC::SetEDMMode(int nMode)
{
    if ((nMode < MeasDataC::EM_Standard || nMode > MeasDataC::EM_Averaging) && nMode != MeasDataC::EM_Lockstep)
    {
        return false;
    }
    m_nEDMMode = nMode;
    return true;
}

bool MeasConfigC::SetReflector(const ReflectorS& oReflector)
{
    if (oReflector.strName.IsEmpty() || oReflector.nType < REFL_Prism || oReflector.nType > REFL_Tape ||
        !std::isfinite(oReflector.dAddConst))
    {
        return false;
    }
    m_oReflector = oReflector;
    return true;
}

bool MeasConfigC::SetATRMode(int nMode)
{
    if (nMode < AM_Off || nMode > AM_Lock)
    {
        return false;
    }
    m_nATRMode = nMode;
    return true;
}

bool MeasConfigC::SetLowVisMode(int nMode)
{
    // The simulated instrument knows low visibility on or off.
    if (nMode < 0 || nMode > 1)
    {
        return false;
    }
    m_nLowVisMode = nMode;
    return true;
}

bool MeasConfigC::SetPrecAim(bool bOn)
{
    m_bPrecAim = bOn;
    return true;
}

bool MeasConfigC::SetAveragingCount(unsigned short unCount)
{
    if (unCount < 1 || unCount > MAX_AVERAGING)
    {
        return false;
    }
    m_unAveragingCount = unCount;
    return true;
}

bool MeasConfigC::SetValuePair(int nFirst, int nSecond)
{
    m_oValuePair = std::make_pair(nFirst, nSecond);
    return true;
}

const std::vector<MeasConfigC::ReflectorS>& MeasConfigC::GetReflectorDefs()
{
    static const std::vector<ReflectorS> s_vDefs = {
        {StringC(L"Vorta Round Prism"), REFL_Prism, 0.0},  {StringC(L"Vorta Mini Prism"), REFL_Prism, 0.0175},
        {StringC(L"Vorta 360 Prism"), REFL_Prism, 0.023},   {StringC(L"Reflective Tape"), REFL_Tape, 0.0344},
        {StringC(L"Reflectorless"), REFL_Reflectorless, 0.0}};
    return s_vDefs;
}

bool MeasConfigC::SelectReflector(const StringC& strName)
{
    for (const ReflectorS& oKnown : m_vReflectors)
    {
        if (oKnown.strName == strName)
        {
            m_oReflector = oKnown;
            return true;
        }
    }
    return false;
}

bool MeasConfigC::GetReflectorDef(const StringC& strName, ReflectorS& oDef)
{
    for (const ReflectorS& oKnown : GetReflectorDefs())
    {
        if (oKnown.strName == strName)
        {
            oDef = oKnown;
            return true;
        }
    }
    return false;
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
