#pragma once
#include <cmath>
#include <cstdint>
#include <numbers>

namespace TPI
{
// A measurement the instrument took with a warning, valid all the same.
inline constexpr int RC_MeasAccepted = 1283;

// A measurement of the instrument: its mode, the flag word that says what it carries,
// the angles where the telescope pointed then (Hz the circle reading, V the zenith angle,
// radians), the slope distance, the reflector height and the target offsets (cross, right
// positive; length, away from the instrument positive; height), the sensor's own value
// and the instrument's time in milliseconds.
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
        // Every record of the instrument carries its angles.
        FLAG_Angles = 2,
        FLAG_Position = 4,
        FLAG_Distance = 8
    };
    // The EDM's kind of target.
    enum EDMKindE : int
    {
        EK_Prism = 1,
        // Infrared to a reflector, as the prism kind.
        EK_IR = 2,
        EK_RL = 3,
        // Long range to a reflector.
        EK_LO = 4
    };
    // The EDM's modes: a single distance, continuous tracking (records at the
    // instrument's rate), an averaging mode that measures until it is finished, and the
    // lockstep of machine guidance: angles and distance together in every record.
    enum EDMModeE : int
    {
        EM_Standard = 1,
        EM_Tracking = 2,
        EM_FastTracking = 3,
        EM_Averaging = 4,
        EM_Lockstep = 6
    };
    // The telescope's face: face 2 sights with the zenith angle beyond pi.
    enum FaceE : int
    {
        FK_Face1 = 1,
        FK_Face2 = 2
    };
    enum TargetOffsetE : int
    {
        TO_Cross = 0,
        TO_Length = 1,
        TO_Height = 2
    };

    int m_nMode = MODE_None;
    unsigned m_unFlags = 0;
    double m_dHz = 0.0;
    double m_dV = 0.0;
    double m_dSlopeDistance = 0.0;
    float m_fReflectorHeight = 0.0F;
    double m_adTargetOffsets[3] = {0.0, 0.0, 0.0};
    int m_nSensorValue = 0;
    int64_t m_llTime = 0;
    // The instrument's return code of the measurement: 0 (CPI::RC_OK), or a code it
    // accepts the measurement with all the same (TPI::RC_MeasAccepted).
    int m_nRetCode = 0;

    // A record of a measurement carries its angles; the empty record (no mode) none.
    bool HasAngles() const { return m_nMode != MODE_None; }
    bool IsTracking() const { return m_nMode == MODE_Tracking || m_nMode == MODE_FastTracking; }
    bool HasPosition() const { return (m_unFlags & FLAG_Position) != 0; }
    bool HasDistance() const { return (m_unFlags & FLAG_Distance) != 0; }
    // What the record's values are worth: the angles come together, the horizontal
    // distance with a slope distance measured along them.
    bool IsHorizontalAngleValid() const { return (m_unFlags & FLAG_Angles) != 0; }
    bool IsVerticalAngleValid() const { return (m_unFlags & FLAG_Angles) != 0; }
    bool IsSlopeDistValid() const { return HasDistance(); }
    bool IsHorizontalDistValid() const { return HasDistance() && IsVerticalAngleValid(); }
    int GetFace() const { return GetFaceOf(m_dV); }

    static int GetFaceOf(double dV) { return dV >= std::numbers::pi ? FK_Face2 : FK_Face1; }
    // The same sight in the other face: Hz turned by pi into one turn, V mirrored to 2pi - V.
    static void ChangeFace(double& dHz, double& dV)
    {
        constexpr double TWO_PI = 2.0 * std::numbers::pi;
        dHz = std::fmod(dHz + std::numbers::pi, TWO_PI);
        if (dHz < 0.0)
        {
            dHz += TWO_PI;
        }
        dV = TWO_PI - dV;
    }
    // The sight brought into a face; a pair already in that face is left as it is.
    static void ConvertToFace(double& dHz, double& dV, int nFace)
    {
        if (GetFaceOf(dV) != nFace)
        {
            ChangeFace(dHz, dV);
        }
    }
};
} // namespace TPI
