/*
 * Extrapolates a point at the end of a rod from the two or three reflectors measured on it.
 * ReadReflectors copies the coordinates out of the model's point vector, and the distance check,
 * the aiming at the third reflector, the consistency check and the final computation work on that
 * copy with the distances from the configuration. CalcHiddenPoint alone changes the vector's
 * elements; it relies on three of them being there and adds polar values that refer to the station
 * given to the constructor.
 */
#include "THP_HiddenPointCalc.h"

#include "MAT/Angle.h"
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "TPI/InstrumentSetupC.h"

#include <cmath>

namespace THP
{
// Without a set-up the zero defaults remain, so polar values are then counted from the origin.
HiddenPointCalcC::StationS HiddenPointCalcC::StationS::FromInstrument()
{
    StationS oStation;
    const TPI::InstrumentSetupC oSetup;
    if (oSetup.Get() != nullptr)
    {
        const SensorData::PositionC oPosition = oSetup.GetStationPosition();
        oStation.dNorth = oPosition.GetNorth();
        oStation.dEast = oPosition.GetEast();
        oStation.dHeight = oPosition.GetHeight();
        oStation.dInstrHeight = oSetup.GetInstrumentHeight();
        oStation.dOrientation = oSetup.GetOrientation();
    }
    return oStation;
}

double HiddenPointCalcC::StationS::AzimuthToHz(double dAzimuth) const
{
    // The difference can be negative, as with azimuth 0.5 and orientation 1.0, so it goes through
    // AdjustAngle.
    return MAT::AdjustAngle(dAzimuth - dOrientation);
}

// The model is held by reference and must outlive the calculator; the station is a copy and does
// not follow a later set-up.
HiddenPointCalcC::HiddenPointCalcC(THPModelC& oModel, const StationS& oStation) : m_oModel(oModel), m_oStation(oStation)
{
}

double HiddenPointCalcC::Distance(const XyzS& a, const XyzS& b)
{
    return std::sqrt((a.n - b.n) * (a.n - b.n) + (a.e - b.e) * (a.e - b.e) + (a.h - b.h) * (a.h - b.h));
}

// The factor f counts in lengths of b - c, not in metres, so callers divide a distance by the
// spacing of the two points.
HiddenPointCalcC::XyzS HiddenPointCalcC::Along(const XyzS& a, const XyzS& b, const XyzS& c, double f)
{
    return {a.n + (b.n - c.n) * f, a.e + (b.e - c.e) * f, a.h + (b.h - c.h) * f};
}

void HiddenPointCalcC::ReadReflectors(XyzS aPoints[3]) const
{
    // The coordinate getters read the vector's current element, so reading moves the index, which
    // is saved here for the caller.
    const unsigned short nIdx = m_oModel.GetPointsVecIdx();
    m_oModel.MovePointsVecTo(false);
    for (int i = 0; i < 3; ++i)
    {
        aPoints[i] = {m_oModel.GetCoordNorth(), m_oModel.GetCoordEast(), m_oModel.GetCoordElev()};
        m_oModel.NextPointsVec();
    }
    m_oModel.SetPointsVecIdx(nIdx);
}

HiddenPointCalcC::DeviationS HiddenPointCalcC::CheckReflDistances() const
{
    DeviationS oResult;
    const ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const unsigned short nRefl = m_oModel.GetActRefl();
    if (nRefl < 2 || nRefl > oConfig.m_nNoOfRefl)
    {
        return oResult;
    }
    XyzS aPoints[3];
    ReadReflectors(aPoints);
    const double dTolerance = oConfig.m_dMeasToler;
    if (nRefl == 2)
    {
        oResult.adDeviation[0] = std::fabs(oConfig.m_dDistR1R2 - Distance(aPoints[0], aPoints[1]));
        oResult.nResult = oResult.adDeviation[0] > dTolerance ? 1 : 0;
        return oResult;
    }
    // R1-R2 is not checked again with the third reflector; its deviation stays 0 in this result.
    oResult.adDeviation[1] = std::fabs(oConfig.m_dDistR1R3 - Distance(aPoints[0], aPoints[2]));
    // Reflector 3 sits between the other two: with R1-R2 of 1.2 and R1-R3 of 0.5, R2-R3 must
    // measure 0.7.
    oResult.adDeviation[2] =
        std::fabs((oConfig.m_dDistR1R2 - oConfig.m_dDistR1R3) - Distance(aPoints[1], aPoints[2]));
    // When both distances are out, R1-R3 is the one reported; a deviation equal to the tolerance
    // passes.
    if (oResult.adDeviation[1] > dTolerance)
    {
        oResult.nResult = 2;
    }
    else if (oResult.adDeviation[2] > dTolerance)
    {
        oResult.nResult = 3;
    }
    return oResult;
}

void HiddenPointCalcC::CalcAnglesToRefl3(double& dHz, double& dV) const
{
    const ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    XyzS aPoints[3];
    ReadReflectors(aPoints);
    // The configured ratio is applied to the measured line: 0.6 of 1.2 gives 0.5, the middle
    // between R1 and R2. The configured R1-R2 is the divisor and must not be zero.
    const XyzS oR3 = Along(aPoints[0], aPoints[1], aPoints[0], oConfig.m_dDistR1R3 / oConfig.m_dDistR1R2);
    const StationS& s = m_oStation;
    dHz = s.AzimuthToHz(THPModelC::CalcAzimuth(s.dNorth, s.dEast, oR3.n, oR3.e));
    dV = THPModelC::CalcZenithAngle(s.dNorth, s.dEast, s.dHeight, oR3.n, oR3.e, oR3.h, s.dInstrHeight);
}

bool HiddenPointCalcC::IsRodDirectionKnown(const XyzS aPoints[3]) const
{
    if (Distance(aPoints[0], aPoints[1]) < MIN_REFLECTOR_SPACING)
    {
        return false;
    }
    // Estimates divides by R1-R2 and R2-R3, so these are the spacings tested; the second matters
    // only with three reflectors.
    return m_oModel.GetConfigModel()->m_nNoOfRefl != 3 || Distance(aPoints[1], aPoints[2]) >= MIN_REFLECTOR_SPACING;
}

void HiddenPointCalcC::Estimates(const XyzS aPoints[3], XyzS& oA, XyzS& oB, XyzS& oC) const
{
    const double dL = m_oModel.GetConfigModel()->m_dRodLength;
    const double d12 = Distance(aPoints[0], aPoints[1]);
    const double d13 = Distance(aPoints[0], aPoints[2]);
    const double d23 = Distance(aPoints[1], aPoints[2]);
    oA = Along(aPoints[0], aPoints[1], aPoints[0], dL / d12);
    oB = Along(aPoints[1], aPoints[1], aPoints[0], (dL - d12) / d12);
    oC = Along(aPoints[2], aPoints[1], aPoints[2], (dL - d13) / d23);
}

bool HiddenPointCalcC::CheckHiddenPointConsistency() const
{
    XyzS aPoints[3];
    ReadReflectors(aPoints);
    if (!IsRodDirectionKnown(aPoints))
    {
        return false;
    }
    XyzS oA;
    XyzS oB;
    XyzS oC;
    Estimates(aPoints, oA, oB, oC);
    const double dTolerance = m_oModel.GetConfigModel()->m_dMeasToler;
    return !(Distance(oA, oB) > dTolerance || Distance(oA, oC) > dTolerance || Distance(oC, oB) > dTolerance);
}

bool HiddenPointCalcC::CalcHiddenPoint(const StringC& strPointId)
{
    const short nRefl = m_oModel.GetConfigModel()->m_nNoOfRefl;
    XyzS aPoints[3];
    ReadReflectors(aPoints);
    // Drops the result of an earlier run so that a repeated activation does not pile up elements.
    // This happens before the checks below, hence also when they fail.
    while (m_oModel.GetPointsVecSize() > 3)
    {
        m_oModel.MovePointsVecTo(true);
        m_oModel.ErasePointsVecCurrent();
    }
    if ((nRefl != 2 && nRefl != 3) || !IsRodDirectionKnown(aPoints))
    {
        return false;
    }
    XyzS oHidden;
    if (nRefl == 2)
    {
        oHidden = Along(aPoints[0], aPoints[1], aPoints[0],
                        m_oModel.GetConfigModel()->m_dRodLength / Distance(aPoints[0], aPoints[1]));
        // With two reflectors the third element is free and takes the hidden point; with three, a
        // fourth is appended.
        m_oModel.MovePointsVecTo(true);
    }
    else
    {
        XyzS oA;
        XyzS oB;
        XyzS oC;
        Estimates(aPoints, oA, oB, oC);
        oHidden = {(oA.n + oB.n + oC.n) / 3.0, (oA.e + oB.e + oC.e) / 3.0, (oA.h + oB.h + oC.h) / 3.0};
        m_oModel.AppendPointsVec();
    }
    m_oModel.SetCoordNorth(oHidden.n);
    m_oModel.SetCoordEast(oHidden.e);
    m_oModel.SetCoordElev(oHidden.h);
    const PolarS oPolar = CalcPolarValues(oHidden.n, oHidden.e, oHidden.h);
    m_oModel.SetHz(oPolar.dHz);
    m_oModel.SetV(oPolar.dV);
    m_oModel.SetSlopeDist(oPolar.dSlopeDist);
    m_oModel.SetHtDiff(oPolar.dHtDiff);
    m_oModel.SetHorizDist(oPolar.dHorizDist);
    m_oModel.SetComputedPoint(true);
    m_oModel.SetPointVecID(strPointId);
    return true;
}

HiddenPointCalcC::PolarS HiddenPointCalcC::CalcPolarValues(double dNorth, double dEast, double dHeight) const
{
    const StationS& s = m_oStation;
    PolarS oPolar;
    // Slope distance and zenith angle start at the instrument's axis, the height difference at the
    // station itself. For station height 100, instrument height 1.5 and a point at 101.5 the sight
    // is level, yet dHtDiff is 1.5.
    const double dAxis = s.dInstrHeight + s.dHeight;
    oPolar.dSlopeDist = std::sqrt((s.dEast - dEast) * (s.dEast - dEast) + (s.dNorth - dNorth) * (s.dNorth - dNorth) +
                                  (dAxis - dHeight) * (dAxis - dHeight));
    oPolar.dHz = s.AzimuthToHz(THPModelC::CalcAzimuth(s.dNorth, s.dEast, dNorth, dEast));
    oPolar.dV = THPModelC::CalcZenithAngle(s.dNorth, s.dEast, s.dHeight, dNorth, dEast, dHeight, s.dInstrHeight);
    oPolar.dHtDiff = dHeight - s.dHeight;
    // Without the instrument's corrections the horizontal distance is still the plain one:
    // a reader placing the point from its record needs it beside the slope distance.
    const double dFactor = s.bCorrections ? 1.0 + (s.adPpm[0] + s.adPpm[1] + s.adPpm[2]) * 1e-6 : 1.0;
    // The three ppm values add up: a sum of 10 lengthens 100 m by 1 mm.
    oPolar.dHorizDist = oPolar.dSlopeDist * std::sin(oPolar.dV) * dFactor;
    return oPolar;
}
} // namespace THP
