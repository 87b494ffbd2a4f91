#pragma once

namespace ABL
{
// How a tracking object is drawn: two colour values of the framework (the first is the
// line's) and a width; the defaults draw black, one pixel wide.
class MapGraphicsDataC
{
public:
    MapGraphicsDataC() = default;
    MapGraphicsDataC(unsigned long ulColour1, unsigned long ulColour2, unsigned short unWidth)
        : m_ulColour1(ulColour1), m_ulColour2(ulColour2), m_unWidth(unWidth)
    {
    }
    unsigned long GetColour1() const { return m_ulColour1; }
    unsigned long GetColour2() const { return m_ulColour2; }
    unsigned short GetWidth() const { return m_unWidth; }

private:
    unsigned long m_ulColour1 = 0;
    unsigned long m_ulColour2 = 0;
    unsigned short m_unWidth = 1;
};
} // namespace ABL
