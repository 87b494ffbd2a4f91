#pragma once

namespace TPI
{
// A measurement of the instrument: its mode, the flag word that says what it carries,
// the angles, the slope distance, the reflector height and the target offsets, and the
// sensor's own value.
class MeasDataC
{
public:
    // Measuring modes; 3 and 4 are the tracking modes.
    enum ModeE : int
    {
        MODE_None = 0,
        MODE_Single = 1,
        MODE_Fast = 2,
        MODE_Tracking = 3,
        MODE_FastTracking = 4
    };
    // Bits of the flag word.
    enum FlagE : unsigned
    {
        FLAG_Position = 4,
        FLAG_Distance = 8
    };

    int m_nMode = MODE_None;
    unsigned m_unFlags = 0;
    double m_dHz = 0.0;
    double m_dV = 0.0;
    double m_dSlopeDistance = 0.0;
    float m_fReflectorHeight = 0.0F;
    double m_adTargetOffsets[3] = {0.0, 0.0, 0.0};
    int m_nSensorValue = 0;

    bool IsTracking() const { return m_nMode == MODE_Tracking || m_nMode == MODE_FastTracking; }
    bool HasPosition() const { return (m_unFlags & FLAG_Position) != 0; }
};
} // namespace TPI
