#pragma once
#include "Common/StringC.h"

namespace THP
{
class THPModelC;

// The geometry of the hidden point survey on the model's point vector: the reflector
// distances checked against the rod, the direction to the third reflector, the agreement
// of three reflectors and the hidden point extrapolated along the rod with its polar
// values from the station. The point vector's index is the same afterwards.
class HiddenPointCalcC
{
public:
    // Reflectors closer together than this give no direction of the rod.
    static constexpr double MIN_REFLECTOR_SPACING = 0.001;

    // The set-up the polar values are taken from; the distance corrections in parts per
    // million apply to the horizontal distance only when the instrument says they do.
    struct StationS
    {
        double dNorth = 0.0;
        double dEast = 0.0;
        double dHeight = 0.0;
        double dInstrHeight = 0.0;
        double dOrientation = 0.0;
        bool bCorrections = false;
        double adPpm[3] = {0.0, 0.0, 0.0};

        // The instrument's set-up; the simulated instrument applies no distance corrections.
        static StationS FromInstrument();
        // The instrument's horizontal direction of a grid azimuth.
        double AzimuthToHz(double dAzimuth) const;
    };
    struct PolarS
    {
        double dHz = 0.0;
        double dV = 0.0;
        double dSlopeDist = 0.0;
        double dHtDiff = 0.0;
        double dHorizDist = 0.0;
    };
    // The result of the distance check: which distance is beyond the tolerance (0 none,
    // 1 R1-R2, 2 R1-R3, 3 R2-R3) and the three deviations.
    struct DeviationS
    {
        int nResult = 0;
        double adDeviation[3] = {0.0, 0.0, 0.0};
    };

    HiddenPointCalcC(THPModelC& oModel, const StationS& oStation);

    // For the reflector just stored (the model's current one); nothing to check for reflector 1.
    DeviationS CheckReflDistances() const;
    // Hz and zenith angle to where reflector 3 should sit on the line R1-R2.
    void CalcAnglesToRefl3(double& dHz, double& dV) const;
    // The three estimates of the hidden point lie within the tolerance of each other; false
    // also when two reflectors lie on one place, where the rod has no direction.
    bool CheckHiddenPointConsistency() const;
    // Writes the hidden point with its polar values and id into the vector's last element
    // (appended with three reflectors, an earlier one removed first); false, and nothing
    // written, when the reflectors give no direction of the rod.
    bool CalcHiddenPoint(const StringC& strPointId);
    PolarS CalcPolarValues(double dNorth, double dEast, double dHeight) const;

private:
    struct XyzS
    {
        double n = 0.0;
        double e = 0.0;
        double h = 0.0;
    };
    static double Distance(const XyzS& a, const XyzS& b);
    // a + (b - c) * f
    static XyzS Along(const XyzS& a, const XyzS& b, const XyzS& c, double f);
    // The first three elements, the index put back.
    void ReadReflectors(XyzS aPoints[3]) const;
    bool IsRodDirectionKnown(const XyzS aPoints[3]) const;
    // The estimates through R1, R2 and R3.
    void Estimates(const XyzS aPoints[3], XyzS& oA, XyzS& oB, XyzS& oC) const;

    THPModelC& m_oModel;
    StationS m_oStation;
};
} // namespace THP
