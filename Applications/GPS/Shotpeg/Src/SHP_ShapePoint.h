#pragma once

namespace SHP
{
// One point of a shapefile record as the reader delivers it.
class ShapePointC
{
public:
    void Clear()
    {
        m_dY = 0.0;
        m_dX = 0.0;
    }
    void Set(double dX, double dY)
    {
        m_dX = dX;
        m_dY = dY;
    }
    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }

private:
    double m_dY = 0.0;
    double m_dX = 0.0;
};
} // namespace SHP
