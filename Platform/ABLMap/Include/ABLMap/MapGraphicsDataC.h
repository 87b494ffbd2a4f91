#pragma once

namespace ABL
{
// How a tracking object is drawn: two colour values of the framework (the first is the
// line's), a width and whether the line ends in an arrowhead; the defaults draw black, one
// pixel wide, without a head.
class MapGraphicsDataC
{
public:
    MapGraphicsDataC() = default;
    MapGraphicsDataC(unsigned long ulColour1, unsigned long ulColour2, unsigned short unWidth, bool bArrow = false)
        : m_ulColour1(ulColour1), m_ulColour2(ulColour2), m_unWidth(unWidth), m_bArrow(bArrow)
    {
    }
    unsigned long GetColour1() const { return m_ulColour1; }
    unsigned long GetColour2() const { return m_ulColour2; }
    unsigned short GetWidth() const { return m_unWidth; }
    bool IsArrow() const { return m_bArrow; }

private:
    unsigned long m_ulColour1 = 0;
    unsigned long m_ulColour2 = 0;
    unsigned short m_unWidth = 1;
    bool m_bArrow = false;
};
} // namespace ABL
