#pragma once

namespace CVL
{
class RailSetoutMethodI;

// What the cross-section plot of a track or rule task draws over the design section at
// the position: both rails with the line across their heads, the point to stake (on the
// chosen rail, on the track centreline or shifted by the design shift) and the terrain
// of the DTMs in use.
class RailPlotDataC
{
public:
    explicit RailPlotDataC(RailSetoutMethodI& oMethod) : m_oMethod(oMethod) {}

    // Into the set-out model's selected cross section; what it held stays.
    void Update();

private:
    RailSetoutMethodI& m_oMethod;
};
} // namespace CVL
