#pragma once
#include "Common/StringC.h"
#include "SensorData/PositionC.h"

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
    };

    InstrumentSetupC();
    const DataS* Get() const { return m_bPresent ? &m_oData : nullptr; }
    // The values of no set-up when there is none.
    SensorData::PositionC GetStationPosition() const { return m_oData.oStation; }
    float GetInstrumentHeight() const { return m_oData.fInstrumentHeight; }
    double GetOrientation() const { return m_oData.dOrientation; }
    const StringC& GetPointId() const { return m_oData.strPointId; }

    // What the instrument is set up with from now on; cleared, it is not set up.
    static void SetCurrent(const SensorData::PositionC& oStation, float fInstrumentHeight, double dOrientation = 0.0,
                           const StringC& strPointId = StringC());
    static void ClearCurrent();

private:
    bool m_bPresent;
    DataS m_oData;
};

// The instrument's measurement configuration: the reflector height, the EDM's kind of
// target and its mode. A handle is a copy: Get reads the instrument's configuration into
// it, the setters change the copy, and Activate makes the copy the instrument's.
class MeasConfigC
{
public:
    // Reads the instrument's configuration (as Get does).
    MeasConfigC();
    // False while the instrument has no measurement configuration.
    bool Get();
    bool Activate() const;
    bool IsPresent() const { return m_bPresent; }

    float GetReflectorHeight() const { return m_fReflectorHeight; }
    bool SetReflectorHeight(float fHeight);
    int GetEDMKind() const { return m_nEDMKind; }
    bool SetEDMKind(int nKind);
    int GetEDMMode() const { return m_nEDMMode; }
    bool SetEDMMode(int nMode);

    // The instrument's reflector height from now on, keeping kind and mode.
    static void SetCurrent(float fReflectorHeight);
    static void ClearCurrent();

private:
    bool m_bPresent = false;
    float m_fReflectorHeight = 0.0F;
    int m_nEDMKind = 0;
    int m_nEDMMode = 0;
};
} // namespace TPI
