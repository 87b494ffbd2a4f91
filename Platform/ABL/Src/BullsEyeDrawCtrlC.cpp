/*
 * Keeps the values and the reference behind a bull's-eye graphic and writes them out as one JSON
 * object. ComputeDifferences turns design, current and station positions into values that each
 * carry their own validity; UpdateValues stores such a set. Point, station and alignment share one
 * reference record, so the setter called last wins.
 */
#include "ABL/BullsEyeDrawCtrlC.h"

#include "GMP/SegmentC.h"
#include "UTL/JsonText.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace ABL
{
namespace
{
// A coordinate or value: null when undefined (or not finite), else to the millimetre's
// tenth, enough for the screen and stable across platforms.
std::string Number(double dValue)
{
    // JSON has no literal for NaN or infinity; printing one would spoil the whole text for a
    // parser.
    if (GMP::IsUndefined(dValue) || !std::isfinite(dValue))
    {
        return "null";
    }
    std::ostringstream out;
    // With std::fixed the precision counts decimals: 1.23456 becomes 1.2346.
    out.precision(4);
    out << std::fixed << dValue;
    return out.str();
}

const char* Bool(bool b)
{
    return b ? "true" : "false";
}

std::string Point(const GMP::Point3DC& oPoint)
{
    return "[" + Number(oPoint.GetX()) + "," + Number(oPoint.GetY()) + "," + Number(oPoint.GetZ()) + "]";
}

std::string PointEntry(const BullsEyeDrawCtrlC::PointS& oPoint)
{
    if (!oPoint.bSet)
    {
        return "null";
    }
    return std::string("{\"point\":") + Point(oPoint.oPoint) + ",\"flag\":" + Bool(oPoint.bFlag) + "}";
}

std::string DisplayValue(const BullsEyeDrawCtrlC::DisplayValueS& oValue)
{
    return oValue.bValid ? Number(oValue.dValue) : "null";
}

std::string Differences(const BullsEyeDrawCtrlC::DifferencesT& aDifferences)
{
    std::string strOut = "[";
    for (size_t n = 0; n < aDifferences.size(); ++n)
    {
        // An invalid entry still takes its place as null, so that positions in the array keep
        // matching the DIF_ indices.
        strOut += (n == 0 ? "" : ",") + (aDifferences[n].bValid ? Number(aDifferences[n].dValue) : std::string("null"));
    }
    return strOut + "]";
}

const char* ReferenceKindName(int nKind)
{
    switch (nKind)
    {
    case BullsEyeDrawCtrlC::RK_Point: return "point";
    case BullsEyeDrawCtrlC::RK_Station: return "station";
    case BullsEyeDrawCtrlC::RK_Alignment: return "alignment";
    default: return "none";
    }
}

// The angle brought into (-pi, pi].
double Turned(double dAngle)
{
    // fmod keeps the sign and stays within one full turn, so a single correction is enough: 3.5
    // becomes about -2.7832, and -pi becomes pi.
    double d = std::fmod(dAngle, 2.0 * std::numbers::pi);
    if (d > std::numbers::pi)
        d -= 2.0 * std::numbers::pi;
    else if (d <= -std::numbers::pi)
        d += 2.0 * std::numbers::pi;
    return d;
}

BullsEyeDrawCtrlC::DifferenceS Difference(bool bValid, double dValue)
{
    // Callers may pass a number computed from undefined input; it is replaced by 0 here, and only
    // bValid tells that apart from a true zero.
    return {bValid, bValid ? dValue : 0.0};
}

bool HasHeight(const SensorData::PositionC& oPosition)
{
    // With dimension 0 or 2 the height is ignored, whatever GetHeight returns.
    return oPosition.GetDimension() != 2 && oPosition.GetDimension() != 0 && !GMP::IsUndefined(oPosition.GetHeight());
}
} // namespace

void BullsEyeDrawCtrlC::OnChange(long lChangeId, long)
{
    ++m_ulChangeCount;
    m_lLastChangeId = lChangeId;
}

void BullsEyeDrawCtrlC::UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent)
{
    // The default position stands for no station; as long as it reports no plan, the values seen
    // from the station stay invalid.
    SetDifferences(ComputeDifferences(oDesign, oCurrent, SensorData::PositionC()));
}

BullsEyeDrawCtrlC::DifferencesT BullsEyeDrawCtrlC::ComputeDifferences(const SensorData::PositionC& oDesign,
                                                                      const SensorData::PositionC& oCurrent,
                                                                      const SensorData::PositionC& oStation)
{
    DifferencesT aOut{};
    const bool bPlan = oCurrent.HasPlan() && oDesign.HasPlan();
    // Design less current is the move still to make: design east 105 and current east 103 give 2,
    // to the east.
    const double dEast = oDesign.GetEast() - oCurrent.GetEast();
    const double dNorth = oDesign.GetNorth() - oCurrent.GetNorth();
    aOut[DIF_East] = Difference(bPlan, dEast);
    aOut[DIF_North] = Difference(bPlan, dNorth);
    // The design needs no plan here, so a design with a height alone still gives a height
    // difference.
    aOut[DIF_Height] = Difference(oCurrent.HasPlan() && HasHeight(oCurrent) && HasHeight(oDesign),
                                  oDesign.GetHeight() - oCurrent.GetHeight());
    // East goes first in atan2, so the angle runs clockwise from north: 1 east and 0 north give
    // pi/2. Equal plan positions have no direction and are left invalid.
    aOut[DIF_Azimuth] = Difference(bPlan && (dEast != 0.0 || dNorth != 0.0), std::atan2(dEast, dNorth));
    // Seen from the station: the angle to turn and the distance along the sight; in/out
    // along the sight to the prism and left/right across it.
    const bool bSight = bPlan && oStation.HasPlan();
    const double dStationE = bSight ? oStation.GetEast() : 0.0;
    const double dStationN = bSight ? oStation.GetNorth() : 0.0;
    const double dToPrism = std::hypot(oCurrent.GetEast() - dStationE, oCurrent.GetNorth() - dStationN);
    const double dToDesign = std::hypot(oDesign.GetEast() - dStationE, oDesign.GetNorth() - dStationN);
    // A point on the station itself has no azimuth, so the angle and the values along and across
    // the sight drop out, while DIF_B needs only the plans.
    const bool bAngles = bSight && dToPrism > 0.0 && dToDesign > 0.0;
    const double dAzPrism = bAngles ? std::atan2(oCurrent.GetEast() - dStationE, oCurrent.GetNorth() - dStationN) : 0.0;
    const double dAzDesign = bAngles ? std::atan2(oDesign.GetEast() - dStationE, oDesign.GetNorth() - dStationN) : 0.0;
    // Azimuths on both sides of south would show a nearly full turn: prism 3.0 and design -3.0
    // give -6.0, turned into about 0.2832.
    aOut[DIF_A] = Difference(bAngles, Turned(dAzDesign - dAzPrism));
    // This is a difference of distances, not the move along the sight: from a station at 0,0 with
    // the prism at east 0, north 10 and the design at east 3, north 10 it is about 0.44, while
    // DIF_InOut is 0.
    aOut[DIF_B] = Difference(bSight, dToDesign - dToPrism);
    // The move is projected on the sight, positive away from the station and to the right.
    // Sighting due east, a move of 2 east and 1 north gives 2 out and -1, which is left.
    aOut[DIF_InOut] = Difference(bAngles, dEast * std::sin(dAzPrism) + dNorth * std::cos(dAzPrism));
    aOut[DIF_LeftRight] = Difference(bAngles, dEast * std::cos(dAzPrism) - dNorth * std::sin(dAzPrism));
    aOut[DIF_StationAzimuth] = Difference(bAngles, dAzPrism);
    return aOut;
}

void BullsEyeDrawCtrlC::SetReferencePoint(const GMP::Point3DC& oPoint, const StringC& strName)
{
    // The whole record is replaced, so no end point of an earlier alignment survives.
    m_oReference = {RK_Point, oPoint, GMP::Point3DC(), strName};
}

void BullsEyeDrawCtrlC::SetStationReference(const GMP::Point3DC& oPoint, const StringC& strName)
{
    m_oReference = {RK_Station, oPoint, GMP::Point3DC(), strName};
}

void BullsEyeDrawCtrlC::SetAlignment(const GMP::SegmentC& oSegment)
{
    // The start takes the slot of the reference point, and the name is emptied so that an earlier
    // one is not reported for the line.
    m_oReference = {RK_Alignment, oSegment.GetStartPoint(), oSegment.GetEndPoint(), StringC()};
}

void BullsEyeDrawCtrlC::SetDisplayFlags(int nFirst, int nSecond, int nThird, int nFourth)
{
    m_anDisplayFlags[0] = nFirst;
    m_anDisplayFlags[1] = nSecond;
    m_anDisplayFlags[2] = nThird;
    m_anDisplayFlags[3] = nFourth;
}

std::string BullsEyeDrawCtrlC::DescribeDrawing() const
{
    std::ostringstream out;
    out << "{\"paints\":" << GetPaintCount() << ",\"positionTolerance\":[" << m_oPositionTolerance.nKind << ","
        << Number(m_oPositionTolerance.dA) << "," << Number(m_oPositionTolerance.dB) << "],\"heightTolerance\":["
        << Bool(m_oHeightTolerance.bOn) << "," << Number(m_oHeightTolerance.dA) << "," << Number(m_oHeightTolerance.dB)
        << "],\"polar\":" << Bool(m_bPolar) << ",\"orientation\":" << m_nOrientationMode
        << ",\"nearestHalfMetre\":" << Bool(m_bNearestHalfMeter) << ",\"deltas\":[" << Number(m_dDeltaAlong) << ","
        << Number(m_dDeltaAcross) << "],\"reference\":{\"kind\":\"" << ReferenceKindName(m_oReference.nKind)
        << "\",\"point\":" << Point(m_oReference.oPoint);
    if (m_oReference.nKind == RK_Alignment)
    {
        out << ",\"end\":" << Point(m_oReference.oEnd);
    }
    // JsonQuote has to supply the quotes around the name, as none are written here. What
    // DescribeMore returns lands right before the closing brace, so it must be empty or begin with
    // a comma.
    out << ",\"name\":" << UTL::JsonQuote(m_oReference.strName.ToUtf8()) << "},\"target\":" << PointEntry(m_oTarget)
        << ",\"current\":" << PointEntry(m_oCurrent) << ",\"along\":" << DisplayValue(m_oDisplayRecord.oAlong)
        << ",\"across\":" << DisplayValue(m_oDisplayRecord.oAcross) << ",\"differences\":" << Differences(m_aDifferences)
        << ",\"range\":[" << Number(m_dRangeAlong) << "," << Number(m_dRangeAcross) << "]" << DescribeMore() << "}";
    return out.str();
}
} // namespace ABL
