#pragma once
#include <set>

namespace TBL
{
// How MeasurementC::MeasTargetPoint measures a target point: the steps a flag asks for and,
// when built with a direction, the face and angles the telescope turns to first.
//  3  a distance to the target (the instrument's target aiming, when on, finds it first)
//  9  a prism search around the direction first, whatever the target aiming, then a distance
// 13  a distance where the telescope points (the target aiming, when on, still aims)
//  1  the position is computed
//  5  the measurement is handed to Store
// 21, 22  a scan in tracking mode: the EDM keeps measuring and the telescope keeps its speed
// Without a distance flag the angles are measured with the last distance. A direction with
// the value 1 also asks for a distance and the store.
class MeasTargetFlagsC
{
public:
    enum FlagE : int
    {
        MTF_Position = 1,
        MTF_Distance = 3,
        MTF_Store = 5,
        MTF_SearchFirst = 9,
        MTF_DistanceAsAimed = 13,
        MTF_Tracking = 21,
        MTF_KeepTracking = 22
    };
    MeasTargetFlagsC() = default;
    // nFace 1 or 2; Hz the circle reading and V the zenith angle in face 1 or 2 (brought into
    // nFace), radians.
    MeasTargetFlagsC(int nFace, double dHz, double dV, long lValue);

    void Add(int nFlag) { m_snFlags.insert(nFlag); }
    bool Has(int nFlag) const { return m_snFlags.count(nFlag) != 0; }
    bool HasDirection() const { return m_bDirection; }
    int GetFace() const { return m_nFace; }
    double GetHz() const { return m_dHz; }
    double GetV() const { return m_dV; }
    long GetValue() const { return m_lValue; }
    void SetValue(long lValue) { m_lValue = lValue; }
    // A distance is measured; the prism is searched first.
    bool IsDistance() const;
    bool IsSearchRequired() const { return Has(MTF_SearchFirst); }
    bool IsStore() const { return Has(MTF_Store) || m_lValue == 1; }

private:
    std::set<int> m_snFlags;
    bool m_bDirection = false;
    int m_nFace = 1;
    double m_dHz = 0.0;
    double m_dV = 0.0;
    long m_lValue = 0;
};
} // namespace TBL
