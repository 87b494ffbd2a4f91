#pragma once

namespace REP::TPS
{
// One direction of a scan: where the telescope points and which grid node it is.
class ScanPointC
{
public:
    double m_dHz = 0.0;
    double m_dV = 0.0;
    // -1 for a point between grid nodes (on the area border).
    int m_nColumn = 0;
    int m_nRow = 0;
    // Whether the point is measured.
    bool m_bInside = false;
};
} // namespace REP::TPS
