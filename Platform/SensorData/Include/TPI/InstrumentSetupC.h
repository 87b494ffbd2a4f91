#pragma once
#include "Common/StringC.h"
#include "SensorData/PositionC.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace TPI
{
// The instrument's current station set-up: the station point id and position, the
// instrument height and the orientation (Hz reading + orientation = grid bearing,
// clockwise from north, radians). A handle takes the set-up current when it is made;
// Get is null while the instrument is not set up.
class InstrumentSetupC
{
public:
    struct DataS
    {
        SensorData::PositionC oStation;
        float fInstrumentHeight = 0.0F;
        double dOrientation = 0.0;
        StringC strPointId;
        // Grid distance over measured distance of the station's correction set.
        double dScaleFactor = 1.0;
        // The station record's further values: the set-up kind, the standard deviations
        // in easting (A) and northing (B) a resection left (0 until one did), and a
        // further value.
        uint16_t unSetupKind = 0;
        float fStationValueA = 0.0F;
        float fStationValueB = 0.0F;
        double dFurtherValue = 1.0;
    };

    InstrumentSetupC();
    const DataS* Get() const { return m_bPresent ? &m_oData : nullptr; }
    // The values of no set-up when there is none.
    SensorData::PositionC GetStationPosition() const { return m_oData.oStation; }
    float GetInstrumentHeight() const { return m_oData.fInstrumentHeight; }
    double GetOrientation() const { return m_oData.dOrientation; }
    const StringC& GetPointId() const { return m_oData.strPointId; }
    double GetScaleFactor() const { return m_oData.dScaleFactor; }

    // What the instrument is set up with from now on; cleared, it is not set up.
    static void SetCurrent(const SensorData::PositionC& oStation, float fInstrumentHeight, double dOrientation = 0.0,
                           const StringC& strPointId = StringC());
    static void ClearCurrent();
    // The correction set's scale factor of the current set-up; ignored without one.
    static void SetScaleFactor(double dScaleFactor);
    // The station record as the facade reads and writes it; false without a set-up or
    // when the facade fails. Writing changes the set-up only, never where the instrument
    // stands or points.
    static bool LoadRecord(DataS& oRecord);
    // Where the instrument physically stands and points, whatever record was written.
    static InstrumentSetupC Physical();
    static bool ApplyRecord(const DataS& oRecord);

private:
    bool m_bPresent;
    DataS m_oData;
};

// The instrument's measurement configuration: the reflector height, the EDM's kind of
// target and its mode, the reflector, the target aiming (ATR) mode, the low-visibility
// mode, precise aiming and the number of distances averaged. A handle is a copy: Get reads
// the instrument's configuration into it, the setters change the copy (refusing what the
// instrument cannot do), and Activate makes the copy the instrument's.
class MeasConfigC
{
public:
    // A reflector by its name, with its kind and additive constant (metres).
    struct ReflectorS
    {
        StringC strName;
        int nType = REFL_Prism;
        double dAddConst = 0.0;
    };
    enum ReflectorTypeE : int
    {
        REFL_Prism = 0,
        REFL_Reflectorless = 1,
        REFL_Tape = 2,
        // The GNSS machine system's reflector.
        REFL_MachineSystem = 12,
        // The all-round prism of a machine that the instrument tracks.
        REFL_Machine = 13
    };
    enum ATRModeE : int
    {
        AM_Off = 0,
        AM_Aim = 1,
        AM_Lock = 2
    };
    static constexpr unsigned short MAX_AVERAGING = 999;

    // Reads the instrument's configuration (as Get does, but a read the world makes fail
    // fails only an explicit Get).
    MeasConfigC();
    // False while the instrument has no measurement configuration, or when the read fails
    // (the handle then stays as it was).
    bool Get();
    // False when the instrument refuses it: its configuration stays.
    bool Activate() const;
    bool IsPresent() const { return m_bPresent; }

    float GetReflectorHeight() const { return m_fReflectorHeight; }
    bool SetReflectorHeight(float fHeight);
    int GetEDMKind() const { return m_nEDMKind; }
    bool SetEDMKind(int nKind);
    int GetEDMMode() const { return m_nEDMMode; }
    bool SetEDMMode(int nMode);
    // The kind of the reflector height; its meaning is the instrument's (0 at first).
    int GetReflectorHeightKind() const { return m_nReflectorHeightKind; }
    void SetReflectorHeightKind(int nKind) { m_nReflectorHeightKind = nKind; }
    const ReflectorS& GetReflector() const { return m_oReflector; }
    // Refused without a name or with an unknown kind.
    bool SetReflector(const ReflectorS& oReflector);
    // The reflectors the instrument knows, copied whole with the configuration: one added
    // or removed here is the instrument's once the configuration is activated.
    const std::vector<ReflectorS>& GetReflectors() const { return m_vReflectors; }
    void SetReflectors(const std::vector<ReflectorS>& vReflectors) { m_vReflectors = vReflectors; }
    // Refused for a reflector SetReflector refuses and for a name the list holds already.
    bool AddReflector(const ReflectorS& oReflector);
    bool RemoveReflector(const StringC& strName);
    // The list's reflector of that name becomes the one measured to; false for a name the
    // list does not hold.
    bool SelectReflector(const StringC& strName);
    // A switch of the configuration whose meaning is the instrument's (0 at first).
    int GetFurtherSwitch() const { return m_nFurtherSwitch; }
    void SetFurtherSwitch(int nValue) { m_nFurtherSwitch = nValue; }
    int GetATRMode() const { return m_nATRMode; }
    bool SetATRMode(int nMode);
    int GetLowVisMode() const { return m_nLowVisMode; }
    bool SetLowVisMode(int nMode);
    bool GetPrecAim() const { return m_bPrecAim; }
    bool SetPrecAim(bool bOn);
    unsigned short GetAveragingCount() const { return m_unAveragingCount; }
    bool SetAveragingCount(unsigned short unCount);
    // The core facade's pair of values of the configuration; its meaning is the
    // instrument's, which keeps the pair last activated (none at first).
    bool SetValuePair(int nFirst, int nSecond);
    const std::optional<std::pair<int, int>>& GetValuePair() const { return m_oValuePair; }

    // The reflectors the instrument knows now, by name (its configuration's list); false
    // (and the definition untouched) for a name it does not know.
    // Two further switches of the configuration.
    bool GetSwitch(int nSwitch) const { return nSwitch == 0 ? m_bSwitchA : m_bSwitchB; }
    void SetSwitch(int nSwitch, bool bOn) { (nSwitch == 0 ? m_bSwitchA : m_bSwitchB) = bOn; }
    static const std::vector<ReflectorS>& GetReflectorDefs();
    static bool GetReflectorDef(const StringC& strName, ReflectorS& oDef);

    // The instrument's reflector height from now on, keeping kind and mode.
    static void SetCurrent(float fReflectorHeight);
    static void ClearCurrent();

private:
    bool Read();

    bool m_bPresent = false;
    float m_fReflectorHeight = 0.0F;
    int m_nReflectorHeightKind = 0;
    std::vector<ReflectorS> m_vReflectors;
    int m_nFurtherSwitch = 0;
    int m_nEDMKind = 0;
    int m_nEDMMode = 0;
    ReflectorS m_oReflector;
    int m_nATRMode = AM_Aim;
    int m_nLowVisMode = 0;
    bool m_bPrecAim = false;
    unsigned short m_unAveragingCount = 2;
    std::optional<std::pair<int, int>> m_oValuePair;
    bool m_bSwitchA = false;
    bool m_bSwitchB = false;
};
} // namespace TPI
