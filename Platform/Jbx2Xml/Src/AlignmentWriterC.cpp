/*
 * Turns one stringline into an XML Alignment, computing in metres and radians and formatting a
 * length only as it goes out. Write puts out the plan element by element, hands the heights to
 * WriteProfile and ends with the station equations, all straight into the caller's stream. The
 * helpers decide where a piece ends, how a turn is named and at what height a profile element
 * ends. Plan curvature is signed, positive for a left turn, and directions count counter-clockwise
 * from east. Nothing is kept between calls but the formatter.
 */
#include "EXP/AlignmentWriterC.h"

#include "EXP/LandXmlWriterC.h"
#include "KRT/RoadJobLayout.h"

#include <cmath>

namespace EXP
{
namespace
{
namespace RJL = KRT::RoadJobLayout;
using HzElementS = KRT::RoadJobReaderC::HzElementS;
using VtElementS = KRT::RoadJobReaderC::VtElementS;

// Closer than this, two elements meet; farther, the plan or profile starts a new piece.
constexpr double SAME_POINT = 1e-6;

// The leading space lets the result follow an element name or another attribute directly. Only the
// value is escaped, so pszName must already be a valid XML name.
std::string Attribute(const char* pszName, const std::string& strValue)
{
    return std::string(" ") + pszName + "=\"" + LandXmlWriterC::Escape(strValue) + "\"";
}

// Zero curvature counts as ccw, so a spiral passes the curvature of an end that bends.
const char* Rotation(double dCurvature) { return dCurvature < 0.0 ? "cw" : "ccw"; }

// Any other spiral code goes out as a clothoid.
const char* SpiralType(short nSpiral)
{
    switch (nSpiral)
    {
    case RJL::SPI_CubicParabola: return "cubicParabola";
    case RJL::SPI_Bloss: return "bloss";
    default: return "clothoid";
    }
}

// Both the position and the chainage must carry on: elements that touch but jump in station still
// start a new CoordGeom, as do those whose stations follow on across a gap in the ground.
bool Continues(const HzElementS& oBefore, const HzElementS& oElement)
{
    return std::hypot(oElement.dStartEast - oBefore.dEndEast, oElement.dStartNorth - oBefore.dEndNorth) <= SAME_POINT &&
           std::fabs(oElement.dStation - (oBefore.dStation + oBefore.dLength)) <= SAME_POINT;
}

// Grades and parabolas rise by their mean grade times their length: grades 0.02 and -0.01 over 100
// m give 0.5 m.
double EndHeight(const VtElementS& oElement)
{
    if (oElement.nKind != RJL::VT_Arc)
    {
        return oElement.dStartHeight + 0.5 * (oElement.dStartGrade + oElement.dEndGrade) * oElement.dLength;
    }
    // The arc's radius keeps its sign here, positive where the grade increases and negative over a
    // crest. Grades 0 to 0.02 with radius 1000 rise by about 0.2 m; taking the magnitude would
    // turn every crest upside down.
    const double dAngle0 = std::atan(oElement.dStartGrade);
    const double dAngle1 = std::atan(oElement.dEndGrade);
    return oElement.dStartHeight + oElement.dRadius * (std::cos(dAngle0) - std::cos(dAngle1));
}

bool IsCurve(const VtElementS& oElement) { return oElement.nKind == RJL::VT_Parabola || oElement.nKind == RJL::VT_Arc; }
} // namespace

bool AlignmentWriterC::Write(std::ostream& oOut, const KRT::RoadJobReaderC::StringlineS& oLine) const
{
    if (oLine.vecHz.empty())
    {
        return false;
    }
    double dLength = 0.0;
    for (const HzElementS& oElement : oLine.vecHz)
    {
        // The sum of the elements leaves gaps out: pieces at 0 to 100 and 150 to 200 give 150.
        dLength += oElement.dLength;
    }
    const std::string strDescription = oLine.strDescription.ToUtf8();
    oOut << "    <Alignment" << Attribute("name", oLine.strName.ToUtf8()) << " length=\"" << m_fnLength(dLength)
         << "\" staStart=\"" << m_fnLength(oLine.vecHz.front().dStation) << "\""
         << (strDescription.empty() ? std::string() : Attribute("desc", strDescription)) << ">\n      <CoordGeom>\n";
    for (size_t nElement = 0; nElement < oLine.vecHz.size(); ++nElement)
    {
        const HzElementS& oElement = oLine.vecHz[nElement];
        if (nElement > 0 && !Continues(oLine.vecHz[nElement - 1], oElement))
        {
            // A gap in the plan: the next piece names its own chainage.
            oOut << "      </CoordGeom>\n      <CoordGeom>\n";
        }
        WritePlanElement(oOut, oElement);
    }
    oOut << "      </CoordGeom>\n";
    WriteProfile(oOut, oLine);
    for (const KRT::RoadJobReaderC::StaEquationS& oEquation : oLine.vecStaEquations)
    {
        const std::string strText = oEquation.strDescription.ToUtf8();
        oOut << "      <StaEquation staInternal=\"" << m_fnLength(oEquation.dInternal) << "\" staBack=\""
             << m_fnLength(oEquation.dBack) << "\" staAhead=\"" << m_fnLength(oEquation.dAhead) << "\""
             << (strText.empty() ? std::string() : Attribute("desc", strText)) << "/>\n";
    }
    oOut << "    </Alignment>\n";
    return true;
}

void AlignmentWriterC::WritePlanElement(std::ostream& oOut, const HzElementS& oElement) const
{
    // The ends are kept apart because a curve's Center or a spiral's PI goes between them.
    const std::string strEnds = "<Start>" + PlanPoint(oElement.dStartEast, oElement.dStartNorth) + "</Start>";
    const std::string strEnd = "<End>" + PlanPoint(oElement.dEndEast, oElement.dEndNorth) + "</End>";
    const std::string strCommon = " staStart=\"" + m_fnLength(oElement.dStation) + "\" length=\"" +
                                  m_fnLength(oElement.dLength) + "\"";
    switch (oElement.nKind)
    {
    case RJL::HZ_Arc:
    {
        // The radius stays signed so that one formula serves both turns. From east 100, north 200,
        // heading east with curvature 0.01, the centre lies at east 100, north 300; with -0.01 it
        // lies at north 100.
        const double dRadius = 1.0 / oElement.dStartCurvature;
        // The centre lies to the left of the start direction for a left turn.
        const double dCentreEast = oElement.dStartEast - dRadius * std::sin(oElement.dStartDirection);
        const double dCentreNorth = oElement.dStartNorth + dRadius * std::cos(oElement.dStartDirection);
        oOut << "        <Curve" << strCommon << " rot=\"" << Rotation(oElement.dStartCurvature) << "\" radius=\""
             << m_fnLength(std::fabs(dRadius)) << "\">" << strEnds << "<Center>" << PlanPoint(dCentreEast, dCentreNorth)
             << "</Center>" << strEnd << "</Curve>\n";
        break;
    }
    case RJL::HZ_Spiral:
    {
        // The PI where the tangents at both ends meet.
        const double dStartEast = std::cos(oElement.dStartDirection);
        const double dStartNorth = std::sin(oElement.dStartDirection);
        const double dEndEast = std::cos(oElement.dEndDirection);
        const double dEndNorth = std::sin(oElement.dEndDirection);
        const double dCross = dStartEast * dEndNorth - dStartNorth * dEndEast;
        const double dChordEast = oElement.dEndEast - oElement.dStartEast;
        const double dChordNorth = oElement.dEndNorth - oElement.dStartNorth;
        // Distance from the start along its tangent to the end tangent, by cross products. Heading
        // east at the start and north at the end, with a chord of 30 east and 10 north, it is 30,
        // so the PI lies 30 m east of the start.
        const double dAlong = (dChordEast * dEndNorth - dChordNorth * dEndEast) / dCross;
        // A spiral leaving a straight has no curvature at its start, so the end then tells the
        // turn: 0 to -0.01 gives cw, with radii INF and 100.
        const double dTurn = oElement.dStartCurvature != 0.0 ? oElement.dStartCurvature : oElement.dEndCurvature;
        oOut << "        <Spiral" << strCommon << " radiusStart=\"" << Radius(oElement.dStartCurvature)
             << "\" radiusEnd=\"" << Radius(oElement.dEndCurvature) << "\" rot=\"" << Rotation(dTurn)
             << "\" spiType=\"" << SpiralType(oElement.nSpiral) << "\">" << strEnds << "<PI>"
             << PlanPoint(oElement.dStartEast + dAlong * dStartEast, oElement.dStartNorth + dAlong * dStartNorth)
             << "</PI>" << strEnd << "</Spiral>\n";
        break;
    }
    // Kinds other than arc and spiral are written as straight lines.
    default: oOut << "        <Line" << strCommon << ">" << strEnds << strEnd << "</Line>\n";
    }
}

void AlignmentWriterC::WriteProfile(std::ostream& oOut, const KRT::RoadJobReaderC::StringlineS& oLine) const
{
    if (oLine.vecVt.empty())
    {
        return;
    }
    const std::string strName = Attribute("name", oLine.strName.ToUtf8());
    oOut << "      <Profile" << strName << ">\n        <ProfAlign" << strName << ">\n";
    const VtElementS* poBefore = nullptr;
    for (const VtElementS& oElement : oLine.vecVt)
    {
        // Only the station decides here; a difference in height does not split the profile.
        if (poBefore != nullptr && std::fabs(oElement.dStation - (poBefore->dStation + poBefore->dLength)) > SAME_POINT)
        {
            // No heights between the two: the profile goes on in a piece of its own.
            oOut << "          <PVI>" << ProfilePoint(poBefore->dStation + poBefore->dLength, EndHeight(*poBefore))
                 << "</PVI>\n        </ProfAlign>\n        <ProfAlign" << strName << ">\n";
            // Makes the element open the new ProfAlign with a PVI of its own.
            poBefore = nullptr;
        }
        // Where a curve meets a grade or another curve no PVI is written, as the curve's own entry
        // already stands at the intersection of its tangents.
        if (poBefore == nullptr)
        {
            oOut << "          <PVI>" << ProfilePoint(oElement.dStation, oElement.dStartHeight) << "</PVI>\n";
        }
        else if (!IsCurve(*poBefore) && !IsCurve(oElement))
        {
            // Two grades meeting: a break of grade without a curve.
            oOut << "          <PVI>" << ProfilePoint(oElement.dStation, oElement.dStartHeight) << "</PVI>\n";
        }
        if (oElement.nKind == RJL::VT_Parabola)
        {
            // A parabola's tangents meet at half its length: from station 200, height 50, grade
            // 0.02 and length 100, the point is station 250, height 51.
            const double dHalf = 0.5 * oElement.dLength;
            oOut << "          <ParaCurve length=\"" << m_fnLength(oElement.dLength) << "\">"
                 << ProfilePoint(oElement.dStation + dHalf, oElement.dStartHeight + oElement.dStartGrade * dHalf)
                 << "</ParaCurve>\n";
        }
        else if (oElement.nKind == RJL::VT_Arc)
        {
            // The PVI one tangent length along the incoming grade, as a reader measures it.
            const double dAngle0 = std::atan(oElement.dStartGrade);
            const double dAngle1 = std::atan(oElement.dEndGrade);
            // The tangent length runs along the slope, so its cosine share gives the step in
            // station. Radius 1000 from grade 0 to 0.02 puts the point about 10 m on.
            const double dTangent = std::fabs(oElement.dRadius) * std::tan(0.5 * std::fabs(dAngle1 - dAngle0));
            const double dIn = dTangent * std::cos(dAngle0);
            oOut << "          <CircCurve length=\"" << m_fnLength(oElement.dLength) << "\" radius=\""
                 << m_fnLength(std::fabs(oElement.dRadius)) << "\">"
                 << ProfilePoint(oElement.dStation + dIn, oElement.dStartHeight + oElement.dStartGrade * dIn)
                 << "</CircCurve>\n";
        }
        poBefore = &oElement;
    }
    // The early return for an empty profile guarantees that poBefore is set here.
    oOut << "          <PVI>" << ProfilePoint(poBefore->dStation + poBefore->dLength, EndHeight(*poBefore))
         << "</PVI>\n        </ProfAlign>\n      </Profile>\n";
}

std::string AlignmentWriterC::PlanPoint(double dEast, double dNorth) const
{
    // Northing comes first, the reverse of the parameters.
    return m_fnLength(dNorth) + " " + m_fnLength(dEast);
}

std::string AlignmentWriterC::ProfilePoint(double dStation, double dHeight) const
{
    return m_fnLength(dStation) + " " + m_fnLength(dHeight);
}

std::string AlignmentWriterC::Radius(double dCurvature) const
{
    // Zero curvature is a straight end, tested before the division; the sign is dropped, as rot
    // tells the side.
    return dCurvature == 0.0 ? std::string("INF") : m_fnLength(std::fabs(1.0 / dCurvature));
}
} // namespace EXP
