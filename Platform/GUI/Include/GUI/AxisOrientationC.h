#pragma once

namespace GUI
{
// How the controller shows the plan: whether the first (easting) or second (northing) axis
// runs the other way. Drawings read from outside files are mirrored to match. Both axes run
// the usual way unless the setting is changed.
class AxisOrientationC
{
public:
    bool IsXAxisReversed() const { return m_bXReversed; }
    bool IsYAxisReversed() const { return m_bYReversed; }
    void SetXAxisReversed(bool bReversed) { m_bXReversed = bReversed; }
    void SetYAxisReversed(bool bReversed) { m_bYReversed = bReversed; }

private:
    bool m_bXReversed = false;
    bool m_bYReversed = false;
};

// The system's one axis setting.
AxisOrientationC& GetAxisOrientation();
} // namespace GUI
