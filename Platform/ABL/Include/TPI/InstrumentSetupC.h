#pragma once
#include "SensorData/PositionC.h"

namespace TPI
{
// The instrument's current station set-up: the station position and the instrument
// height. A handle takes the set-up current when it is made; Get is null while the
// instrument is not set up.
class InstrumentSetupC
{
public:
    struct DataS
    {
        SensorData::PositionC oStation;
        float fInstrumentHeight = 0.0F;
    };

    InstrumentSetupC();
    const DataS* Get() const { return m_bPresent ? &m_oData : nullptr; }
    // The values of no set-up when there is none.
    SensorData::PositionC GetStationPosition() const { return m_oData.oStation; }
    float GetInstrumentHeight() const { return m_oData.fInstrumentHeight; }

    // What the instrument is set up with from now on; cleared, it is not set up.
    static void SetCurrent(const SensorData::PositionC& oStation, float fInstrumentHeight);
    static void ClearCurrent();

private:
    bool m_bPresent;
    DataS m_oData;
};

// The instrument's current measurement configuration: the reflector height.
class MeasConfigC
{
public:
    MeasConfigC();
    const float* Get() const { return m_bPresent ? &m_fReflectorHeight : nullptr; }
    float GetReflectorHeight() const { return m_fReflectorHeight; }

    static void SetCurrent(float fReflectorHeight);
    static void ClearCurrent();

private:
    bool m_bPresent;
    float m_fReflectorHeight;
};
} // namespace TPI
