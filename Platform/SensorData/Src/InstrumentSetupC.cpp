/*
 * Stores the simulated instrument's station set-up and measuring configuration for the whole
 * process and gives callers copies to work on. The set-up exists twice: the current one, which
 * records can replace, and the physical one, which changes with SetCurrent and ClearCurrent alone.
 * A MeasConfigC object reads the configuration when constructed, its setters check and change that
 * copy, and Activate writes it back together with the reflector list and the target lock. The
 * calls that stand for instrument access first ask SimulatedInstrumentC for a failure, and then
 * return false with nothing changed.
 */
#include "TPI/InstrumentSetupC.h"

#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <algorithm>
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

// Activate fills this by position, so the field order here and the list there must change
// together. Several neighbours are int, and swapping two of them would still compile.
struct ConfigS
{
    float fReflectorHeight = 0.0F;
    int nReflectorHeightKind = 0;
    int nFurtherSwitch = 0;
    int nEDMKind = MeasDataC::EK_Prism;
    int nEDMMode = MeasDataC::EM_Standard;
    MeasConfigC::ReflectorS oReflector{StringC(L"Vorta Round Prism"), MeasConfigC::REFL_Prism, 0.0};
    int nATRMode = MeasConfigC::AM_Aim;
    int nLowVisMode = 0;
    bool bPrecAim = false;
    unsigned short unAveragingCount = 2;
    std::optional<std::pair<int, int>> oValuePair;
    bool bSwitchA = false;
    bool bSwitchB = false;
};

// Empty until Activate or SetCurrent has run; readers then fall back on the defaults of ConfigS
// but report the configuration as not present.
std::optional<ConfigS>& CurrentConfig()
{
    static std::optional<ConfigS> s_oConfig;
    return s_oConfig;
}

std::vector<MeasConfigC::ReflectorS> DefaultReflectors()
{
    return {{StringC(L"Vorta Round Prism"), MeasConfigC::REFL_Prism, 0.0},
            {StringC(L"Vorta Mini Prism"), MeasConfigC::REFL_Prism, 0.0175},
            {StringC(L"Vorta 360 Prism"), MeasConfigC::REFL_Prism, 0.023},
            {StringC(L"Reflective Tape"), MeasConfigC::REFL_Tape, 0.0344},
            {StringC(L"Reflectorless"), MeasConfigC::REFL_Reflectorless, 0.0}};
}

// The instrument's reflectors: one object for the whole run, whose contents follow the
// configuration activated last.
std::vector<MeasConfigC::ReflectorS>& InstrumentReflectors()
{
    static std::vector<MeasConfigC::ReflectorS> s_vReflectors = DefaultReflectors();
    return s_vReflectors;
}

std::vector<MeasConfigC::ReflectorS>::iterator FindReflector(std::vector<MeasConfigC::ReflectorS>& vReflectors,
                                                             const StringC& strName)
{
    return std::find_if(vReflectors.begin(), vReflectors.end(),
                        [&strName](const MeasConfigC::ReflectorS& o) { return o.strName == strName; });
}

bool IsKnownType(int nType)
{
    return (nType >= MeasConfigC::REFL_Prism && nType <= MeasConfigC::REFL_Tape) || nType == MeasConfigC::REFL_MachineSystem ||
           nType == MeasConfigC::REFL_Machine;
}
} // namespace

InstrumentSetupC::InstrumentSetupC() : m_bPresent(CurrentSetup().has_value()), m_oData(CurrentSetup().value_or(DataS()))
{
}

// Starts both set-ups from the same data. The scale factor is not among the arguments, so one set
// earlier through SetScaleFactor is lost.
void InstrumentSetupC::SetCurrent(const SensorData::PositionC& oStation, float fInstrumentHeight, double dOrientation,
                                  const StringC& strPointId)
{
    CurrentSetup() = DataS{oStation, fInstrumentHeight, dOrientation, strPointId};
    PhysicalSetup() = CurrentSetup();
}

// The constructor loads the current set-up, so both members are overwritten with the physical one.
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
    // The set-up is tested first, so without one the simulated instrument is not asked and a
    // failure waiting there is not taken by this call.
    if (!CurrentSetup() || SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    oRecord = *CurrentSetup();
    return true;
}

// Leaves the physical set-up as it was, so Physical still tells where the instrument stands. It
// also works where no current set-up exists and then creates it.
bool InstrumentSetupC::ApplyRecord(const DataS& oRecord)
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    CurrentSetup() = oRecord;
    return true;
}

// Without a current set-up the factor is dropped; the physical set-up does not receive it.
void InstrumentSetupC::SetScaleFactor(double dScaleFactor)
{
    if (CurrentSetup())
    {
        CurrentSetup()->dScaleFactor = dScaleFactor;
    }
}

MeasConfigC::MeasConfigC()
{
    Read();
}

// False has two meanings: after a simulated failure the object is unchanged, but without an
// activated configuration it has been refilled with the defaults.
bool MeasConfigC::Get()
{
    return !SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade) && Read();
}

// Asks for no failure, which lets the constructor use it. The reflector list has its own store and
// is real even when the other values are defaults.
bool MeasConfigC::Read()
{
    m_bPresent = CurrentConfig().has_value();
    const ConfigS oConfig = CurrentConfig().value_or(ConfigS());
    m_fReflectorHeight = oConfig.fReflectorHeight;
    m_nReflectorHeightKind = oConfig.nReflectorHeightKind;
    m_nFurtherSwitch = oConfig.nFurtherSwitch;
    m_vReflectors = InstrumentReflectors();
    m_nEDMKind = oConfig.nEDMKind;
    m_nEDMMode = oConfig.nEDMMode;
    m_oReflector = oConfig.oReflector;
    m_nATRMode = oConfig.nATRMode;
    m_nLowVisMode = oConfig.nLowVisMode;
    m_bPrecAim = oConfig.bPrecAim;
    m_unAveragingCount = oConfig.unAveragingCount;
    m_oValuePair = oConfig.oValuePair;
    m_bSwitchA = oConfig.bSwitchA;
    m_bSwitchB = oConfig.bSwitchB;
    return m_bPresent;
}

bool MeasConfigC::Activate() const
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    CurrentConfig() = ConfigS{m_fReflectorHeight, m_nReflectorHeightKind, m_nFurtherSwitch, m_nEDMKind,
                              m_nEDMMode,         m_oReflector,           m_nATRMode,     m_nLowVisMode,
                              m_bPrecAim,         m_unAveragingCount,     m_oValuePair,   m_bSwitchA,
                              m_bSwitchB};
    // Assigning to the existing vector keeps references from GetReflectorDefs valid, though not
    // iterators or references to its elements.
    InstrumentReflectors() = m_vReflectors;
    // Target aiming is the instrument's target lock.
    SimulatedInstrumentC::Instance().SetTargetLock(m_nATRMode != AM_Off);
    return true;
}

bool MeasConfigC::SetReflectorHeight(float fHeight)
{
    // Written as a negated comparison so that NaN is refused too; fHeight < 0 would let it
    // through.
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
    // Lockstep is tested by itself, beside the range from standard to averaging.
    if ((nMode < MeasDataC::EM_Standard || nMode > MeasDataC::EM_Averaging) && nMode != MeasDataC::EM_Lockstep)
    {
        return false;
    }
    m_nEDMMode = nMode;
    return true;
}

// The reflector need not be in the list; SelectReflector is the way to pick a listed one by name.
bool MeasConfigC::SetReflector(const ReflectorS& oReflector)
{
    if (oReflector.strName.IsEmpty() || !IsKnownType(oReflector.nType) || !std::isfinite(oReflector.dAddConst))
    {
        return false;
    }
    m_oReflector = oReflector;
    return true;
}

// Names identify reflectors, so a second one of the same name is refused even if its type or
// constant differs. The instrument's list follows on Activate.
bool MeasConfigC::AddReflector(const ReflectorS& oReflector)
{
    if (FindReflector(m_vReflectors, oReflector.strName) != m_vReflectors.end() || oReflector.strName.IsEmpty() ||
        !IsKnownType(oReflector.nType) || !std::isfinite(oReflector.dAddConst))
    {
        return false;
    }
    m_vReflectors.push_back(oReflector);
    return true;
}

// Taking out the selected reflector does not change the selection, which is held as a copy.
bool MeasConfigC::RemoveReflector(const StringC& strName)
{
    const auto it = FindReflector(m_vReflectors, strName);
    if (it == m_vReflectors.end())
    {
        return false;
    }
    m_vReflectors.erase(it);
    return true;
}

bool MeasConfigC::SelectReflector(const StringC& strName)
{
    const auto it = FindReflector(m_vReflectors, strName);
    return it != m_vReflectors.end() && SetReflector(*it);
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

// Refers to the instrument's own list, not a copy, so its contents change with a later Activate or
// ClearCurrent.
const std::vector<MeasConfigC::ReflectorS>& MeasConfigC::GetReflectorDefs()
{
    return InstrumentReflectors();
}

bool MeasConfigC::GetReflectorDef(const StringC& strName, ReflectorS& oDef)
{
    const auto it = FindReflector(InstrumentReflectors(), strName);
    if (it == InstrumentReflectors().end())
    {
        return false;
    }
    oDef = *it;
    return true;
}

// Replaces the reflector height and keeps the other values, or takes their defaults where nothing
// was active, after which a configuration counts as present. It skips the checks of
// SetReflectorHeight, the simulated failure and the target lock.
void MeasConfigC::SetCurrent(float fReflectorHeight)
{
    ConfigS oConfig = CurrentConfig().value_or(ConfigS());
    oConfig.fReflectorHeight = fReflectorHeight;
    CurrentConfig() = oConfig;
}

// Objects that were read before keep their values, and activating one brings its configuration and
// reflector list back. The target lock stays as it was.
void MeasConfigC::ClearCurrent()
{
    CurrentConfig().reset();
    InstrumentReflectors() = DefaultReflectors();
}
} // namespace TPI
