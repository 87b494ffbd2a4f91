/*
 * Keeps the smallest box around the points added to it, with an empty flag that decides whether
 * the four bounds mean anything. Both Add overloads grow the box; the first point after an empty
 * state replaces the bounds.
 */
#pragma once
#include <algorithm>

namespace GUI
{
// An axis-parallel box of plot coordinates; empty until a point is added.
class MapExtentC
{
public:
    MapExtentC() = default;
    // Reversed bounds on either axis make the box empty; equal ones make a valid box of zero size.
    MapExtentC(double dMinX, double dMinY, double dMaxX, double dMaxY)
        : m_dMinX(dMinX), m_dMinY(dMinY), m_dMaxX(dMaxX), m_dMaxY(dMaxY), m_bEmpty(dMinX > dMaxX || dMinY > dMaxY)
    {
    }
    bool IsEmpty() const { return m_bEmpty; }
    void SetEmpty() { m_bEmpty = true; }
    void Add(double dX, double dY)
    {
        // Without this the initial zeros would count as a point: a first X of 500 would give 0 to
        // 500, not 500 to 500.
        if (m_bEmpty)
        {
            m_dMinX = m_dMaxX = dX;
            m_dMinY = m_dMaxY = dY;
            m_bEmpty = false;
            return;
        }
        m_dMinX = std::min(m_dMinX, dX);
        m_dMinY = std::min(m_dMinY, dY);
        m_dMaxX = std::max(m_dMaxX, dX);
        m_dMaxY = std::max(m_dMaxY, dY);
    }
    void Add(const MapExtentC& oOther)
    {
        if (oOther.IsEmpty())
            return;
        // Two opposite corners are enough to take in the whole other box.
        Add(oOther.m_dMinX, oOther.m_dMinY);
        Add(oOther.m_dMaxX, oOther.m_dMaxY);
    }
    double GetMinX() const { return m_dMinX; }
    double GetMinY() const { return m_dMinY; }
    double GetMaxX() const { return m_dMaxX; }
    double GetMaxY() const { return m_dMaxY; }
    // Zero also for a single point, so only IsEmpty tells the two apart.
    double GetWidth() const { return m_bEmpty ? 0.0 : m_dMaxX - m_dMinX; }
    double GetHeight() const { return m_bEmpty ? 0.0 : m_dMaxY - m_dMinY; }
    double GetCentreX() const { return 0.5 * (m_dMinX + m_dMaxX); }
    double GetCentreY() const { return 0.5 * (m_dMinY + m_dMaxY); }

private:
    double m_dMinX = 0.0;
    double m_dMinY = 0.0;
    double m_dMaxX = 0.0;
    double m_dMaxY = 0.0;
    bool m_bEmpty = true;
};
} // namespace GUI
