/*
 * Turns a LandXML document into a LandXmlDesignC with lengths in metres, and refuses the whole
 * file at the first fault, mostly naming the element and its line. LandXmlReaderC::Read parses the
 * text, then puts the length factor and the named points into a ReadContextC, through which the
 * functions here read numbers, test ranges and fail. Road design is read in a fixed order,
 * alignments, cross sections, layers, since later steps look up what earlier ones stored. Job data
 * and surfaces are separate parts with switches of their own. Bounds on counts limit the work a
 * file can ask for.
 */
#include "LandXmlToJbX/LandXmlReaderC.h"

#include "LandXmlToJbX/CrossSectionLinesC.h"
#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/PlanGeometryC.h"
#include "LandXmlToJbX/ProfileGeometryC.h"
#include "LandXmlToJbX/XmlTextC.h"
#include "LandXml/LinearUnit.h"
#include "LandXml/NumberListC.h"
#include "LandXml/PositionJoinC.h"
#include "LandXml/VerticalCurve.h"
#include "UTL/IntegerConversion.h"
#include "UTL/SurveyRange.h"

#include <pugixml.hpp>

#include <algorithm>
#include <strings.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace LandXmlToJbX
{
namespace
{
using DesignC = LandXmlDesignC;

// Elements shorter than this carry no geometry worth staking; design tools leave them
// behind where two elements were joined.
constexpr double MIN_ELEMENT_LENGTH = 0.001;

// What a road design can have. A value beyond these is a fault of the file; refusing it
// at once also bounds the work of every computation that follows from it.
constexpr double MAX_COORDINATE = UTL::MAX_SURVEY_COORDINATE;
constexpr double MAX_HEIGHT = UTL::MAX_SURVEY_HEIGHT;
constexpr double MAX_ELEMENT_LENGTH = 1e5;  // m: one plan or vertical element
// Curvatures are one over the radius, so these limits also keep the curvature of an arc between
// 1e-7 and 10 per metre.
constexpr double MIN_RADIUS = 0.1;          // m
constexpr double MAX_RADIUS = 1e7;          // m
// Ten metres of rise in one metre of station, upwards or downwards, is the steepest slope taken
// between two vertical points.
constexpr double MAX_GRADE = 10.0;          // rise over run
// Point ids are kept as whole numbers that a double holds exactly.
constexpr double MAX_POINT_ID = 9007199254740992.0;

// Text from the file enters messages through Excerpt, so an attribute of any length cannot swell a
// message or the log.
std::string Quoted(const std::string& strValue)
{
    return "\"" + LandXmlErrorC::Excerpt(strValue) + "\"";
}

const char* LocalName(const pugi::xml_node& oNode)
{
    // A namespace prefix is cut off: "lx:Alignment" and "Alignment" both give "Alignment",
    // whatever the prefix stands for. The pointer lies in the document's own text and lives as
    // long as the document does.
    const char* pszName = oNode.name();
    const char* pszColon = std::strrchr(pszName, ':');
    return pszColon ? pszColon + 1 : pszName;
}

bool IsNamed(const pugi::xml_node& oNode, const char* pszName)
{
    // Letter case counts. A null node is not an element, so it matches no name.
    return oNode.type() == pugi::node_element && std::strcmp(LocalName(oNode), pszName) == 0;
}

// The first match, or a null node. In pugixml a null node has no children and gives empty
// attribute values, so callers can ask the result for more without a test, as TextsOf does with
// its joins.
pugi::xml_node Child(const pugi::xml_node& oNode, const char* pszName)
{
    for (pugi::xml_node oChild : oNode.children())
        if (IsNamed(oChild, pszName))
            return oChild;
    return pugi::xml_node();
}

bool EqualsNoCase(const char* psz1, const char* psz2)
{
    for (; *psz1 && *psz2; ++psz1, ++psz2)
        if (std::tolower(static_cast<unsigned char>(*psz1)) !=
            std::tolower(static_cast<unsigned char>(*psz2)))
            return false;
    // The loop stops at the end of the shorter text, and the two are equal just when both end
    // there: "inf" matches "INF", while "INF" against "INFINITE" ends as a null character against
    // "I".
    return *psz1 == *psz2;
}

// Brings an angle into the range above -pi up to and including pi. What fmod leaves lies within
// one turn of zero, so a single correction is enough: 3.5 becomes about -2.783, and -pi becomes
// pi.
double NormaliseAngle(double dAngle)
{
    const double dTwoPi = 2.0 * std::numbers::pi;
    dAngle = std::fmod(dAngle, dTwoPi);
    if (dAngle <= -std::numbers::pi)
        dAngle += dTwoPi;
    else if (dAngle > std::numbers::pi)
        dAngle -= dTwoPi;
    return dAngle;
}

double Distance(const DesignC::PlanPointS& a, const DesignC::PlanPointS& b)
{
    return std::hypot(a.dEast - b.dEast, a.dNorth - b.dNorth);
}

std::string FormatMetres(double d)
{
    std::ostringstream oOut;
    // Below 1e9 the text has four decimals, 12.5 giving "12.5000 m". Larger values, infinity and
    // NaN fail the comparison and take the stream's default form, which keeps a huge number from
    // printing hundreds of digits.
    if (std::fabs(d) < 1e9)
        oOut << std::fixed;
    oOut.precision(4);
    oOut << d << " m";
    return oOut.str();
}

// The shortest form that reads back as the same number: a value as the file wrote it.
std::string FormatNumber(double d)
{
    // The shortest form of a double takes at most 24 characters, so the buffer does not run short.
    char szBuffer[32];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), d);
    return std::string(szBuffer, oResult.ptr);
}

bool IsWithin(double dValue, double dLow, double dHigh)
{
    // NaN fails both comparisons and so counts as outside; Within relies on this to refuse it. The
    // bounds themselves are inside.
    return dValue >= dLow && dValue <= dHigh;
}

// The bytes of the file, as often as they are asked for.
using SourceT = std::function<std::string()>;

// Everything one read needs: where nodes stand in the file and how to scale lengths.
class ReadContextC
{
public:
    // The source is kept by reference and called later for line numbers, so it must outlive the
    // context.
    ReadContextC(const SourceT& fnSource, double dGeometryTol, double dConnectionTol)
        : m_fnSource(fnSource), m_dGeometryTol(dGeometryTol), m_dConnectionTol(dConnectionTol)
    {
    }

    // The way out for nearly every fault of the file. Because it never returns, functions with a
    // result may end on a call to it.
    [[noreturn]] void Fail(const pugi::xml_node& oNode, const std::string& strProblem) const
    {
        throw LandXmlErrorC(LocalName(oNode), LineOf(oNode), strProblem);
    }
    int LineOf(const pugi::xml_node& oNode) const { return LineOf(oNode.offset_debug()); }
    // The parse changed the text where it lies, so lines are counted in the text read again,
    // and only when a line is asked for.
    int LineOf(std::ptrdiff_t nOffset) const
    {
        // Built at the first question and kept. Alignments ask for a line at every plan element,
        // so without the kept copy the source would be read again for each of them.
        if (!m_poLines)
            m_poLines = std::make_unique<XmlTextC>(m_fnSource());
        return m_poLines->LineOf(nOffset);
    }

    // Each number of a text such as "1234.5 678.9 12.3" to fnValue; any other word is an
    // error.
    template <class FunctionT>
    void ForEachNumber(const pugi::xml_node& oNode, const char* pszText, FunctionT fnValue) const
    {
        // Next gives false at the end of the text and also at a word that is no number; Failed
        // tells the two apart. The values before a bad word have already reached fnValue by then.
        LandXml::NumberListC<char> oList(pszText);
        double dValue = 0.0;
        while (oList.Next(dValue))
            fnValue(dValue);
        if (oList.Failed())
            Fail(oNode, Quoted(pszText) + " is not a list of numbers");
    }

    // The first nMax numbers of a text into adValues; the count of all of them.
    size_t NumbersInto(const pugi::xml_node& oNode, const char* pszText, double* adValues, size_t nMax) const
    {
        // Fills a caller's array, which spares a vector for every surface point and face. Counting
        // goes on past nMax so that the caller can refuse surplus numbers: "1 2 3 4" with nMax 3
        // fills three places and returns 4. With too few numbers the remaining places stay unset,
        // so the count must be tested before they are used.
        size_t nCount = 0;
        ForEachNumber(oNode, pszText, [&](double dValue) {
            if (nCount < nMax)
                adValues[nCount] = dValue;
            ++nCount;
        });
        return nCount;
    }

    // Refuses a value (already in metres) outside what a road design can have.
    double Within(const pugi::xml_node& oNode, const char* pszWhat, double dValue, double dLow,
                  double dHigh) const
    {
        // Returns the value unchanged, so the test can wrap the expression that reads it. pszWhat
        // just names the value in the message, where the numbers stand in metres and not in the
        // file's unit.
        if (!IsWithin(dValue, dLow, dHigh))
            Fail(oNode, std::string("the ") + pszWhat + " " + FormatNumber(dValue) +
                            " is beyond what a road design can have (" + FormatNumber(dLow) + " to " +
                            FormatNumber(dHigh) + ")");
        return dValue;
    }

    // All numbers of such a text.
    std::vector<double> Numbers(const pugi::xml_node& oNode, const char* pszText) const
    {
        std::vector<double> vecValues;
        ForEachNumber(oNode, pszText, [&](double dValue) { vecValues.push_back(dValue); });
        return vecValues;
    }

    double Number(const pugi::xml_node& oNode, const char* pszAttribute) const
    {
        const pugi::xml_attribute oAttr = oNode.attribute(pszAttribute);
        if (!oAttr)
            Fail(oNode, std::string("the attribute \"") + pszAttribute + "\" is missing");
        // Exactly one number is taken: an empty attribute and "1 2" are both refused. The value is
        // not scaled; lengths go through Length.
        const std::vector<double> vecValues = Numbers(oNode, oAttr.value());
        if (vecValues.size() != 1)
            Fail(oNode, std::string("the attribute \"") + pszAttribute + "\" is not a number");
        return vecValues[0];
    }

    double Length(const pugi::xml_node& oNode, const char* pszAttribute) const
    {
        // In a file whose unit is 0.3048 m, an attribute of 100 gives 30.48. The factor is 1 until
        // SetFactor is called, so that call has to come before any length is read.
        return Number(oNode, pszAttribute) * m_dFactor;
    }

    bool HasAttribute(const pugi::xml_node& oNode, const char* pszAttribute) const
    {
        // An attribute that is present but empty counts as present; reading it as a number then
        // fails instead of being treated as left out.
        return static_cast<bool>(oNode.attribute(pszAttribute));
    }

    // A plan point child ("northing easting [height]").
    DesignC::PlanPointS Point(const pugi::xml_node& oParent, const char* pszChild) const
    {
        const pugi::xml_node oNode = Child(oParent, pszChild);
        if (!oNode)
            Fail(oParent, std::string("the ") + pszChild + " point is missing");
        // PointNumbers also follows a pntRef, so a Start without text can take the coordinates of
        // a named point. A height among the numbers is not kept here; EndHeight fetches it for
        // plan features.
        const std::optional<LandXml::PointS> oValues = LandXml::PointOf(PointNumbers(oNode));
        if (!oValues)
            Fail(oNode, "a point needs a northing and an easting");
        DesignC::PlanPointS oPoint;
        oPoint.dNorth = Within(oNode, "northing", oValues->dNorth * m_dFactor, -MAX_COORDINATE, MAX_COORDINATE);
        oPoint.dEast = Within(oNode, "easting", oValues->dEast * m_dFactor, -MAX_COORDINATE, MAX_COORDINATE);
        return oPoint;
    }

    // The numbers of a point element; one without any that names a point of the file
    // (pntRef, as survey programs write linework on their points) has that point's.
    std::vector<double> PointNumbers(const pugi::xml_node& oNode) const
    {
        // The element's own numbers win over its pntRef. A reference is followed one step: if the
        // named point has no numbers itself, the result is an empty list and not a further search,
        // so points that refer to each other cannot cause an endless loop.
        std::vector<double> vecValues = Numbers(oNode, oNode.child_value());
        const std::string strRef = oNode.attribute("pntRef").value();
        if (!vecValues.empty() || strRef.empty())
            return vecValues;
        const auto it = m_mapNamedPoints.find(strRef);
        if (it == m_mapNamedPoints.end())
            Fail(oNode, "the point refers to the point " + Quoted(strRef) + ", which no point of the file has as its name");
        return Numbers(it->second, it->second.child_value());
    }
    // The points of the file by name, the first of a name.
    void SetNamedPoints(const std::vector<pugi::xml_node>& vecPoints)
    {
        // emplace leaves an existing entry alone, which is what makes the first point of a name
        // count. The nodes are handles into the parsed document, so the map is of use just while
        // the document lives.
        for (const pugi::xml_node& oPoint : vecPoints)
            m_mapNamedPoints.emplace(oPoint.attribute("name").value(), oPoint);
    }

    void SetFactor(double dFactor) { m_dFactor = dFactor; }
    double Factor() const { return m_dFactor; }
    double GeometryTol() const { return m_dGeometryTol; }
    double ConnectionTol() const { return m_dConnectionTol; }

private:
    const SourceT& m_fnSource;
    // Mutable because lines are asked for through a const context, and the table is built at that
    // moment.
    mutable std::unique_ptr<XmlTextC> m_poLines;
    // Metres per unit of the file.
    double m_dFactor = 1.0;
    // Largest difference, in metres, between a value the file states and the one computed from its
    // geometry.
    double m_dGeometryTol;
    // Largest gap, in metres, between the end of one element and the start of the next, also used
    // for stations.
    double m_dConnectionTol;
    // Holds nodes, not coordinates, so the numbers of a point are parsed just when something
    // refers to it.
    std::unordered_map<std::string, pugi::xml_node> m_mapNamedPoints;
};

// ---------------------------------------------------------------------------------------
// Units

double ReadLinearFactor(const ReadContextC& oCtx, const pugi::xml_node& oRoot)
{
    // The first Metric or Imperial element decides. Without Units, without such an element or
    // without a linearUnit the file is taken to be in metres; a unit name that is not known is
    // refused, since a guess would scale the whole design wrongly.
    const pugi::xml_node oUnits = Child(oRoot, "Units");
    if (!oUnits)
        return 1.0;
    for (pugi::xml_node oSystem : oUnits.children())
    {
        if (!IsNamed(oSystem, "Metric") && !IsNamed(oSystem, "Imperial"))
            continue;
        const pugi::xml_attribute oAttr = oSystem.attribute("linearUnit");
        if (!oAttr)
            return 1.0;
        const char* pszUnit = oAttr.value();
        if (const LandXml::LinearUnitS* poUnit = LandXml::FindLinearUnit(pszUnit))
            return poUnit->dMetres;
        oCtx.Fail(oSystem, "the linear unit " + Quoted(pszUnit) + " is not known");
    }
    return 1.0;
}

// ---------------------------------------------------------------------------------------
// Plan geometry

double RotationSign(const ReadContextC& oCtx, const pugi::xml_node& oNode, double dDefault)
{
    // Counterclockwise is 1, in line with angles that run from east towards north, and clockwise
    // is -1. Without the attribute the caller's own sign stands, which it has worked out from the
    // shape.
    const pugi::xml_attribute oRot = oNode.attribute("rot");
    if (!oRot)
        return dDefault;
    if (std::strcmp(oRot.value(), "ccw") == 0)
        return 1.0;
    if (std::strcmp(oRot.value(), "cw") == 0)
        return -1.0;
    oCtx.Fail(oNode, "the rotation " + Quoted(oRot.value()) + " is neither cw nor ccw");
}

void CheckGivenLength(const ReadContextC& oCtx, const pugi::xml_node& oNode, double dLength)
{
    if (!oCtx.HasAttribute(oNode, "length"))
        return;
    // The stated length is a cross-check and does not replace the computed one. The comparison is
    // written so that NaN fails as well. With a tolerance of 0.01, a stated 100.005 agrees with
    // 100 and 100.02 does not.
    const double dGiven = oCtx.Length(oNode, "length");
    if (!(std::fabs(dGiven - dLength) <= oCtx.GeometryTol()))
        oCtx.Fail(oNode, "the length " + FormatMetres(dGiven) +
                             " does not agree with the geometry (" + FormatMetres(dLength) + ")");
}

DesignC::HzElementS ReadLine(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    DesignC::HzElementS oElement;
    oElement.eKind = DesignC::HZK_Line;
    oElement.oStart = oCtx.Point(oNode, "Start");
    oElement.oEnd = oCtx.Point(oNode, "End");
    oElement.dLength = oCtx.Within(oNode, "length", Distance(oElement.oStart, oElement.oEnd), 0.0, MAX_ELEMENT_LENGTH);
    // Directions are radians from east, counterclockwise, and not bearings from north: a line due
    // north has pi/2, one due east has 0.
    oElement.dStartDirection = std::atan2(oElement.oEnd.dNorth - oElement.oStart.dNorth,
                                          oElement.oEnd.dEast - oElement.oStart.dEast);
    oElement.dEndDirection = oElement.dStartDirection;
    CheckGivenLength(oCtx, oNode, oElement.dLength);
    return oElement;
}

// The centre and the start point give the radius. The end point and a radius attribute must then
// agree with it within the geometry tolerance, so the stored arc is consistent whichever of its
// numbers is used later.
DesignC::HzElementS ReadCurve(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    DesignC::HzElementS oElement;
    oElement.eKind = DesignC::HZK_Arc;
    oElement.oStart = oCtx.Point(oNode, "Start");
    oElement.oEnd = oCtx.Point(oNode, "End");
    const DesignC::PlanPointS oCentre = oCtx.Point(oNode, "Center");
    const double dRadius = Distance(oElement.oStart, oCentre);
    if (!(dRadius > oCtx.GeometryTol()))
        oCtx.Fail(oNode, "the centre lies on the start point");
    oCtx.Within(oNode, "radius", dRadius, MIN_RADIUS, MAX_RADIUS);
    if (!(std::fabs(Distance(oElement.oEnd, oCentre) - dRadius) <= oCtx.GeometryTol()))
        oCtx.Fail(oNode, "the end point does not lie on the circle through the start point");
    if (oCtx.HasAttribute(oNode, "radius"))
    {
        const double dGiven = oCtx.Length(oNode, "radius");
        if (!(std::fabs(dGiven - dRadius) <= oCtx.GeometryTol()))
            oCtx.Fail(oNode, "the radius " + FormatMetres(dGiven) +
                                 " does not agree with the centre (" + FormatMetres(dRadius) + ")");
    }
    const double dAngle0 = std::atan2(oElement.oStart.dNorth - oCentre.dNorth,
                                      oElement.oStart.dEast - oCentre.dEast);
    const double dAngle1 = std::atan2(oElement.oEnd.dNorth - oCentre.dNorth,
                                      oElement.oEnd.dEast - oCentre.dEast);
    // The normalised sweep is the shorter way round, and its sign is the default when rot is
    // missing. If rot asks for the other way, a full turn corrects it: from angle 0 to pi/2 the
    // sweep is pi/2, but with "cw" it becomes -3pi/2, three quarters of the circle clockwise.
    double dSweep = NormaliseAngle(dAngle1 - dAngle0);
    const double dSign = RotationSign(oCtx, oNode, dSweep >= 0.0 ? 1.0 : -1.0);
    if (dSign > 0.0 && dSweep < 0.0)
        dSweep += 2.0 * std::numbers::pi;
    else if (dSign < 0.0 && dSweep > 0.0)
        dSweep -= 2.0 * std::numbers::pi;
    oElement.dLength = oCtx.Within(oNode, "length", dRadius * std::fabs(dSweep), 0.0, MAX_ELEMENT_LENGTH);
    // Signed curvature: positive bends to the left, negative to the right. ReadFeatureElement
    // tells a clockwise arc by this sign. An arc of 200 m radius to the right has -0.005.
    oElement.dStartCurvature = dSign / dRadius;
    oElement.dEndCurvature = oElement.dStartCurvature;
    // The tangent stands a quarter turn from the radius, towards the side of travel. A start due
    // east of the centre has angle 0, so a counterclockwise arc sets off at pi/2, due north. The
    // end direction adds the sweep without bringing it back into one turn, so it can lie beyond
    // pi.
    oElement.dStartDirection = dAngle0 + dSign * 0.5 * std::numbers::pi;
    oElement.dEndDirection = oElement.dStartDirection + dSweep;
    CheckGivenLength(oCtx, oNode, oElement.dLength);
    return oElement;
}

// A radius attribute of a spiral as a curvature magnitude; "INF" or none is a straight end.
double SpiralCurvature(const ReadContextC& oCtx, const pugi::xml_node& oNode, const char* pszAttr)
{
    const pugi::xml_attribute oAttr = oNode.attribute(pszAttr);
    if (!oAttr || EqualsNoCase(oAttr.value(), "INF"))
        return 0.0;
    // A radius of 0 is refused and does not stand for a straight end. The curvature comes back
    // without a sign, 200 m giving 0.005; ReadSpiral adds the sign.
    const double dRadius = oCtx.Length(oNode, pszAttr);
    if (!(dRadius > 0.0))
        oCtx.Fail(oNode, std::string("the attribute \"") + pszAttr + "\" is not a radius");
    return 1.0 / oCtx.Within(oNode, "radius", dRadius, MIN_RADIUS, MAX_RADIUS);
}

DesignC::SpiralTypeE SpiralType(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    // Without the attribute a spiral is a clothoid. The names are compared with their case, and
    // any other type is refused, because the wrong curve would miss the End point or, worse, come
    // close to it.
    const pugi::xml_attribute oAttr = oNode.attribute("spiType");
    if (!oAttr || std::strcmp(oAttr.value(), "clothoid") == 0)
        return DesignC::SPT_Clothoid;
    if (std::strcmp(oAttr.value(), "cubicParabola") == 0)
        return DesignC::SPT_CubicParabola;
    if (std::strcmp(oAttr.value(), "bloss") == 0)
        return DesignC::SPT_Bloss;
    oCtx.Fail(oNode, "the spiral type " + Quoted(oAttr.value()) + " is not supported");
}

// Start, start direction, length and the two curvatures fix the curve. The End point serves to
// pick the side when rot is missing and to check the outcome. pPrevious may be null; the spiral
// then needs a PI.
DesignC::HzElementS ReadSpiral(const ReadContextC& oCtx, const pugi::xml_node& oNode,
                               const DesignC::HzElementS* pPrevious)
{
    DesignC::HzElementS oElement;
    oElement.eKind = DesignC::HZK_Spiral;
    oElement.eSpiral = SpiralType(oCtx, oNode);
    oElement.oStart = oCtx.Point(oNode, "Start");
    oElement.oEnd = oCtx.Point(oNode, "End");
    oElement.dLength = oCtx.Length(oNode, "length");
    if (!(oElement.dLength > 0.0))
        oCtx.Fail(oNode, "the length of a spiral must be positive");
    oCtx.Within(oNode, "length", oElement.dLength, 0.0, MAX_ELEMENT_LENGTH);
    // The start tangent points at the PI. Without a PI the direction is taken over from the
    // element before, which ReadCoordGeom hands over within one piece. ReadFeatureElement hands
    // over none, so a spiral in a plan feature must have its PI.
    if (Child(oNode, "PI"))
    {
        const DesignC::PlanPointS oPI = oCtx.Point(oNode, "PI");
        oElement.dStartDirection =
            std::atan2(oPI.dNorth - oElement.oStart.dNorth, oPI.dEast - oElement.oStart.dEast);
    }
    else if (pPrevious)
        oElement.dStartDirection = pPrevious->dEndDirection;
    else
        oCtx.Fail(oNode, "a spiral that starts an alignment needs its PI");

    // Cross product of the start tangent with the chord: positive when the End lies to the left.
    // With a start due east and an End 50 m east and 2 m north it is 1 * 2 - 0 * 50 = 2, so the
    // spiral turns counterclockwise.
    const double dChordSide =
        std::cos(oElement.dStartDirection) * (oElement.oEnd.dNorth - oElement.oStart.dNorth) -
        std::sin(oElement.dStartDirection) * (oElement.oEnd.dEast - oElement.oStart.dEast);
    const double dSign = RotationSign(oCtx, oNode, dChordSide >= 0.0 ? 1.0 : -1.0);
    const double dCurv0 = SpiralCurvature(oCtx, oNode, "radiusStart");
    const double dCurv1 = SpiralCurvature(oCtx, oNode, "radiusEnd");
    // Equal curvatures describe a straight or an arc, not a transition. This also catches a spiral
    // with both radii missing, where both are 0.
    if (dCurv0 == dCurv1)
        oCtx.Fail(oNode, "a spiral needs two different radii");
    oElement.dStartCurvature = dSign * dCurv0;
    oElement.dEndCurvature = dSign * dCurv1;

    // PointAt runs the full length from the start and sets the end direction on the way, which the
    // next spiral may start from. The element keeps the file's End point; the computed one just
    // has to fall within the tolerance of it.
    const DesignC::PlanPointS oComputed =
        PlanGeometryC::PointAt(oElement, oElement.dLength, &oElement.dEndDirection);
    const double dMiss = Distance(oComputed, oElement.oEnd);
    if (!(dMiss <= oCtx.GeometryTol()))
        oCtx.Fail(oNode, "the spiral geometry does not close: its end lies " + FormatMetres(dMiss) +
                             " from the End point");
    return oElement;
}

// What the element's numbers give must be finite, and its polyline must keep to the chord
// tolerance within the ceiling of chords.
void CheckComputed(const ReadContextC& oCtx, const pugi::xml_node& oNode, const DesignC::HzElementS& e)
{
    const double adValues[] = {e.dLength,        e.dStartDirection, e.dEndDirection, e.dStartCurvature,
                               e.dEndCurvature,  e.oStart.dEast,    e.oStart.dNorth, e.oEnd.dEast,
                               e.oEnd.dNorth};
    for (const double dValue : adValues)
        if (!std::isfinite(dValue))
            oCtx.Fail(oNode, "the geometry of the element cannot be computed from its numbers");
    // This limit holds for one element; CheckLineWork later limits the sum over the file.
    // ReadFeatureElement splits a spiral into ChordCount pieces after this test, so the test also
    // bounds that loop.
    if (PlanGeometryC::ChordCount(e) > PlanGeometryC::MAX_CHORDS)
        oCtx.Fail(oNode, "the element would need more than " + std::to_string(PlanGeometryC::MAX_CHORDS) +
                             " chords to keep within " + FormatMetres(PlanGeometryC::CHORD_TOLERANCE) +
                             " of the curve: its length or radius is beyond what a road can have");
}

// The straights through an irregular line's points: its list (northing easting pairs),
// with its Start and End where the list does not begin or end there.
std::vector<DesignC::HzElementS> ReadIrregularLine(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    std::vector<DesignC::PlanPointS> vecPoints;
    const pugi::xml_node oList = Child(oNode, "PntList2D");
    if (oList)
    {
        // The pairs lie one after another, northing first, so an odd count means a lost or surplus
        // number and every later pair would be shifted.
        const std::vector<double> vecValues = oCtx.Numbers(oList, oList.child_value());
        if (vecValues.size() % 2 != 0)
            oCtx.Fail(oList, "the point list holds " + std::to_string(vecValues.size()) +
                                 " numbers, not northing and easting pairs");
        for (size_t i = 0; i < vecValues.size(); i += 2)
        {
            DesignC::PlanPointS oPoint;
            oPoint.dNorth = oCtx.Within(oList, "northing", vecValues[i] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
            oPoint.dEast = oCtx.Within(oList, "easting", vecValues[i + 1] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
            vecPoints.push_back(oPoint);
        }
    }
    if (Child(oNode, "Start"))
    {
        const DesignC::PlanPointS oStart = oCtx.Point(oNode, "Start");
        // A Start closer than a millimetre to the list's first point is taken as that point;
        // adding it would put a tiny straight of random direction at the front. If there is no
        // list, Start and End alone make one straight.
        if (vecPoints.empty() || Distance(vecPoints.front(), oStart) >= MIN_ELEMENT_LENGTH)
            vecPoints.insert(vecPoints.begin(), oStart);
    }
    if (Child(oNode, "End"))
    {
        const DesignC::PlanPointS oEnd = oCtx.Point(oNode, "End");
        if (vecPoints.empty() || Distance(vecPoints.back(), oEnd) >= MIN_ELEMENT_LENGTH)
            vecPoints.push_back(oEnd);
    }
    std::vector<DesignC::HzElementS> vecElements;
    for (size_t i = 1; i < vecPoints.size(); ++i)
    {
        // Repeated points in the list give straights of length 0 here. ReadCoordGeom and
        // ReadPlanFeature drop elements shorter than MIN_ELEMENT_LENGTH, so they do not reach the
        // design.
        DesignC::HzElementS oElement;
        oElement.eKind = DesignC::HZK_Line;
        oElement.oStart = vecPoints[i - 1];
        oElement.oEnd = vecPoints[i];
        oElement.dLength = Distance(oElement.oStart, oElement.oEnd);
        oElement.dStartDirection = std::atan2(oElement.oEnd.dNorth - oElement.oStart.dNorth,
                                              oElement.oEnd.dEast - oElement.oStart.dEast);
        oElement.dEndDirection = oElement.dStartDirection;
        vecElements.push_back(oElement);
    }
    if (vecElements.empty())
        oCtx.Fail(oNode, "the irregular line needs two points");
    return vecElements;
}

// Returns a list because an irregular line becomes several straights; the other kinds give one
// element. An element of an unknown kind is a fault and is not skipped, as that would leave a hole
// in the line.
std::vector<DesignC::HzElementS> ReadPlanElement(const ReadContextC& oCtx, const pugi::xml_node& oNode,
                                                 const DesignC::HzElementS* pPrevious)
{
    if (IsNamed(oNode, "Line"))
        return {ReadLine(oCtx, oNode)};
    if (IsNamed(oNode, "Curve"))
        return {ReadCurve(oCtx, oNode)};
    if (IsNamed(oNode, "Spiral"))
        return {ReadSpiral(oCtx, oNode, pPrevious)};
    if (IsNamed(oNode, "IrregularLine"))
        return ReadIrregularLine(oCtx, oNode);
    oCtx.Fail(oNode, "this plan element is not supported");
}

// Every CoordGeom of the alignment is a piece of its plan; a piece after the first may
// start away from the end of the one before and at a chainage of its own (the staStart of
// its first element).
void ReadCoordGeom(const ReadContextC& oCtx, const pugi::xml_node& oAlignmentNode,
                   DesignC::AlignmentS& oAlignment)
{
    if (!Child(oAlignmentNode, "CoordGeom"))
        oCtx.Fail(oAlignmentNode, "the alignment has no CoordGeom");
    // dStation is the chainage, which a piece with a staStart of its own can move ahead, while
    // dPlanLength adds up element lengths alone. From 0, a piece of 100 m and one of 50 m that
    // starts at 120 end at chainage 170 with a plan length of 150.
    double dStation = oAlignment.dStartStation;
    double dPlanLength = 0.0;
    for (pugi::xml_node oCoordGeom : oAlignmentNode.children())
    {
        if (!IsNamed(oCoordGeom, "CoordGeom"))
            continue;
        // Set from the start of a later CoordGeom until its first kept element. It lifts the gap
        // test for that element and lets staStart count. An element dropped as too short leaves it
        // set, so the one after it still begins the piece.
        bool bPieceStarts = !oAlignment.vecHz.empty();
        for (pugi::xml_node oNode : oCoordGeom.children())
        {
            if (oNode.type() != pugi::node_element || IsNamed(oNode, "Feature"))
                continue;
            // Points into vecHz, which the push_back below may move. That does no harm, because
            // the loop header calls ReadPlanElement once, before anything is added.
            const DesignC::HzElementS* pPrevious =
                oAlignment.vecHz.empty() || bPieceStarts ? nullptr : &oAlignment.vecHz.back();
            const bool bGivenStation = bPieceStarts && oCtx.HasAttribute(oNode, "staStart");
            for (DesignC::HzElementS& oElement : ReadPlanElement(oCtx, oNode, pPrevious))
            {
                if (oElement.dLength < MIN_ELEMENT_LENGTH)
                    continue;
                CheckComputed(oCtx, oNode, oElement);
                if (!oAlignment.vecHz.empty() && !bPieceStarts)
                {
                    // Measured from the last kept element, so the gap that a dropped short element
                    // leaves has to fit within the connection tolerance.
                    const double dGap = Distance(oAlignment.vecHz.back().oEnd, oElement.oStart);
                    if (!(dGap <= oCtx.ConnectionTol()))
                        oCtx.Fail(oNode, "the element starts " + FormatMetres(dGap) +
                                             " away from the end of the element before it");
                }
                if (bPieceStarts && bGivenStation)
                {
                    const double dGiven = oCtx.Within(oNode, "start station", oCtx.Length(oNode, "staStart"),
                                                      -MAX_COORDINATE, MAX_COORDINATE);
                    if (!(dGiven >= dStation - oCtx.ConnectionTol()))
                        oCtx.Fail(oNode, "the piece starts at a chainage before the end of the piece before it");
                    // A piece may begin before the end of the last by up to the tolerance, but the
                    // chainage must not run backwards. With the line at 100, a tolerance of 0.01
                    // and a staStart of 99.995, the piece is accepted and begins at 100.
                    dStation = std::max(dGiven, dStation);
                }
                bPieceStarts = false;
                oElement.nLine = oCtx.LineOf(oNode);
                oElement.dStation = dStation;
                dStation += oElement.dLength;
                dPlanLength += oElement.dLength;
                oAlignment.vecHz.push_back(oElement);
            }
        }
    }
    if (oAlignment.vecHz.empty())
        oCtx.Fail(Child(oAlignmentNode, "CoordGeom"), "the alignment has no plan elements");
    oAlignment.dLength = dPlanLength;
    if (oCtx.HasAttribute(oAlignmentNode, "length"))
    {
        const double dGiven = oCtx.Length(oAlignmentNode, "length");
        // Every element may add a small difference of its own, so the allowance grows with their
        // number: 20 elements at a tolerance of 0.01 allow 0.2 m.
        if (!(std::fabs(dGiven - oAlignment.dLength) <= oCtx.ConnectionTol() * oAlignment.vecHz.size()))
            oCtx.Fail(oAlignmentNode, "the length " + FormatMetres(dGiven) +
                                          " does not agree with its elements (" +
                                          FormatMetres(oAlignment.dLength) + ")");
    }
}

// ---------------------------------------------------------------------------------------
// Profile

struct VerticalPointS
{
    // Station and height are in metres, and both curve lengths are measured in plan from the
    // vertical point. For an arc the lengths stay 0 until BuildVertical works them out from the
    // radius and the grades.
    double dStation = 0.0;
    double dHeight = 0.0;
    int eKind = -1;        // -1 plain PVI, else a DesignC::VtKindE
    double dLengthIn = 0.0;
    double dLengthOut = 0.0;
    double dRadius = 0.0;
    // Kept so that faults found later, when the curves are fitted between the points, can still
    // name the element and its line.
    pugi::xml_node oNode;
};

std::vector<VerticalPointS> ReadVerticalPoints(const ReadContextC& oCtx,
                                               const pugi::xml_node& oProfAlign)
{
    std::vector<VerticalPointS> vecPoints;
    for (pugi::xml_node oNode : oProfAlign.children())
    {
        if (oNode.type() != pugi::node_element || IsNamed(oNode, "Feature"))
            continue;
        VerticalPointS oPoint;
        oPoint.oNode = oNode;
        if (IsNamed(oNode, "ParaCurve"))
        {
            // The vertical point of a symmetrical parabola lies at the middle of its length: 80 m
            // reach 40 m to either side.
            oPoint.eKind = DesignC::VTK_Parabola;
            oPoint.dLengthIn = oPoint.dLengthOut =
                0.5 * oCtx.Within(oNode, "curve length", oCtx.Length(oNode, "length"), 0.0, MAX_ELEMENT_LENGTH);
        }
        else if (IsNamed(oNode, "UnsymParaCurve"))
        {
            oPoint.eKind = DesignC::VTK_Parabola;
            oPoint.dLengthIn = oCtx.Within(oNode, "curve length", oCtx.Length(oNode, "lengthIn"), 0.0, MAX_ELEMENT_LENGTH);
            oPoint.dLengthOut = oCtx.Within(oNode, "curve length", oCtx.Length(oNode, "lengthOut"), 0.0, MAX_ELEMENT_LENGTH);
        }
        else if (IsNamed(oNode, "CircCurve"))
        {
            oPoint.eKind = DesignC::VTK_Arc;
            // Signed as some programs write it; its sense is checked against the grades.
            oPoint.dRadius = oCtx.Length(oNode, "radius");
            oCtx.Within(oNode, "radius", std::fabs(oPoint.dRadius), MIN_RADIUS, MAX_RADIUS);
        }
        else if (!IsNamed(oNode, "PVI"))
            oCtx.Fail(oNode, "this profile element is not supported");
        if (oPoint.dLengthIn < 0.0 || oPoint.dLengthOut < 0.0)
            oCtx.Fail(oNode, "a curve length must not be negative");
        const std::vector<double> vecValues = oCtx.Numbers(oNode, oNode.child_value());
        if (vecValues.size() != 2)
            oCtx.Fail(oNode, "a vertical point needs a station and an elevation");
        oPoint.dStation = oCtx.Within(oNode, "station", vecValues[0] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
        oPoint.dHeight = oCtx.Within(oNode, "height", vecValues[1] * oCtx.Factor(), -MAX_HEIGHT, MAX_HEIGHT);
        if (!vecPoints.empty())
        {
            // Strictly increasing stations keep the divisor of the grade below, and of Grade in
            // BuildVertical, above zero.
            if (!(oPoint.dStation > vecPoints.back().dStation))
                oCtx.Fail(oNode, "the stations of the vertical points must increase");
            const double dGrade = (oPoint.dHeight - vecPoints.back().dHeight) / (oPoint.dStation - vecPoints.back().dStation);
            oCtx.Within(oNode, "grade from the vertical point before", dGrade, -MAX_GRADE, MAX_GRADE);
        }
        vecPoints.push_back(oPoint);
    }
    return vecPoints;
}

// The tangent lengths of a vertical arc between grades g1 and g2, measured in plan.
void ArcTangents(VerticalPointS& oPoint, double dGrade1, double dGrade2)
{
    // The tangent along the slope is the radius times the tangent of half the change of angle; the
    // cosines turn it into plan lengths. A radius of 1000 between grades 0.02 and -0.02 gives 20 m
    // along the slope and about 19.996 m in plan on both sides. With unequal slopes the two
    // lengths differ slightly.
    const double dAngle1 = std::atan(dGrade1);
    const double dAngle2 = std::atan(dGrade2);
    const double dTangent = oPoint.dRadius * std::tan(0.5 * std::fabs(dAngle2 - dAngle1));
    oPoint.dLengthIn = dTangent * std::cos(dAngle1);
    oPoint.dLengthOut = dTangent * std::cos(dAngle2);
}

void AddGrade(std::vector<DesignC::VtElementS>& vecVt, double dFrom, double dTo, double dHeight,
              double dGrade)
{
    // Leaves out grades under a millimetre. That includes the slightly negative lengths which the
    // overlap allowance in BuildVertical lets through.
    if (dTo - dFrom < MIN_ELEMENT_LENGTH)
        return;
    DesignC::VtElementS oElement;
    oElement.eKind = DesignC::VTK_Grade;
    oElement.dStation = dFrom;
    oElement.dLength = dTo - dFrom;
    oElement.dStartHeight = dHeight;
    oElement.dStartGrade = oElement.dEndGrade = dGrade;
    vecVt.push_back(oElement);
}

void AddCurve(std::vector<DesignC::VtElementS>& vecVt, DesignC::VtKindE eKind, double dFrom,
              double dLength, double dHeight, double dGrade1, double dGrade2, double dRadius)
{
    if (dLength < MIN_ELEMENT_LENGTH)
        return;
    DesignC::VtElementS oElement;
    oElement.eKind = eKind;
    oElement.dStation = dFrom;
    oElement.dLength = dLength;
    oElement.dStartHeight = dHeight;
    oElement.dStartGrade = dGrade1;
    oElement.dEndGrade = dGrade2;
    // The sign tells the shape: rising grades, a sag, keep the radius positive and falling ones
    // make it negative. From 0.03 to -0.02 with 2000 the element holds -2000, a crest. Parabolas
    // are passed with a radius of 0.
    oElement.dRadius = dGrade2 >= dGrade1 ? dRadius : -dRadius;
    vecVt.push_back(oElement);
}

// Grades between the vertical points, curves centred on them (an unsymmetrical parabola
// becomes two parabolas that meet below the PVI with a common grade).
std::vector<DesignC::VtElementS> BuildVertical(const ReadContextC& oCtx,
                                               std::vector<VerticalPointS>& vecPoints)
{
    std::vector<DesignC::VtElementS> vecVt;
    const size_t n = vecPoints.size();
    // A curve needs a grade on either side, and the first and last points have just one. The list
    // must not be empty; ReadProfile has made sure of two points or more.
    if (vecPoints.front().eKind >= 0 || vecPoints.back().eKind >= 0)
        oCtx.Fail(vecPoints.front().eKind >= 0 ? vecPoints.front().oNode : vecPoints.back().oNode,
                  "a profile must begin and end with a plain PVI");
    auto Grade = [&](size_t i) {
        return (vecPoints[i + 1].dHeight - vecPoints[i].dHeight) /
               (vecPoints[i + 1].dStation - vecPoints[i].dStation);
    };
    // These two mark how far the profile is built: the station and height where the next grade
    // starts. They move to the end of a curve or to a sharp break.
    double dStation = vecPoints[0].dStation;
    double dHeight = vecPoints[0].dHeight;
    for (size_t i = 1; i + 1 < n; ++i)
    {
        VerticalPointS& oPoint = vecPoints[i];
        if (oPoint.eKind < 0)
        {
            // A PVI without a curve is a sharp grade break: the grade runs up to it.
            AddGrade(vecVt, dStation, oPoint.dStation, dHeight, Grade(i - 1));
            dStation = oPoint.dStation;
            dHeight = oPoint.dHeight;
            continue;
        }
        const double g1 = Grade(i - 1);
        const double g2 = Grade(i);
        if (oPoint.eKind == DesignC::VTK_Arc)
        {
            // The file's radius may carry a sign; the result is the radius to use, or nothing when
            // the sign contradicts the grades. The tangent lengths depend on it, so ArcTangents
            // comes after.
            const std::optional<double> oRadius = LandXml::VerticalCurveRadius(oPoint.dRadius, g1, g2);
            if (!oRadius)
                oCtx.Fail(oPoint.oNode, "the radius is negative, for a crest, but the grades make a sag");
            oPoint.dRadius = *oRadius;
            ArcTangents(oPoint, g1, g2);
        }
        const double dBegin = oPoint.dStation - oPoint.dLengthIn;
        const double dEnd = oPoint.dStation + oPoint.dLengthOut;
        // dStation is where the curve before ended, so two curves may touch but not overlap, apart
        // from a millimetre of rounding. On the far side dEnd is held against the next vertical
        // point; a curve at that point is tested against dEnd in its own turn.
        if (!(dBegin >= dStation - MIN_ELEMENT_LENGTH && dEnd <= vecPoints[i + 1].dStation + MIN_ELEMENT_LENGTH))
            oCtx.Fail(oPoint.oNode, "the vertical curve overlaps its neighbours");
        AddGrade(vecVt, dStation, dBegin, dHeight, g1);
        // Back along the incoming tangent from the vertical point: at height 100 with a grade of
        // 0.02 and 40 m before it, the curve begins at 99.2.
        const double dBeginHeight = oPoint.dHeight - g1 * oPoint.dLengthIn;
        if (oPoint.eKind == DesignC::VTK_Arc)
            AddCurve(vecVt, DesignC::VTK_Arc, dBegin, dEnd - dBegin, dBeginHeight, g1, g2,
                     oPoint.dRadius);
        else
        {
            const double dLengthIn = oPoint.dLengthIn;
            const double dLengthOut = oPoint.dLengthOut;
            if (dLengthIn == dLengthOut)
                AddCurve(vecVt, DesignC::VTK_Parabola, dBegin, dEnd - dBegin, dBeginHeight, g1, g2, 0.0);
            else
            {
                // The common grade at the vertical point is the mean of the two grades weighted by
                // the lengths. With 0.02 over 20 m and -0.04 over 40 m it is (0.4 - 1.6) / 60 =
                // -0.02. The first parabola then ends at the height it began with, 0.4 below the
                // point, and the second falls 1.2 to meet the outgoing tangent at 1.6 below it.
                const double gm = (g1 * dLengthIn + g2 * dLengthOut) / (dLengthIn + dLengthOut);
                AddCurve(vecVt, DesignC::VTK_Parabola, dBegin, dLengthIn, dBeginHeight, g1, gm, 0.0);
                AddCurve(vecVt, DesignC::VTK_Parabola, oPoint.dStation, dLengthOut,
                         dBeginHeight + 0.5 * (g1 + gm) * dLengthIn, gm, g2, 0.0);
            }
        }
        dStation = dEnd;
        // The curve ends on the outgoing tangent, so the height there follows from the vertical
        // point and not from the curve's own elements.
        dHeight = oPoint.dHeight + g2 * oPoint.dLengthOut;
    }
    AddGrade(vecVt, dStation, vecPoints[n - 1].dStation, dHeight, Grade(n - 2));
    return vecVt;
}

// Every ProfAlign is a piece of the profile; between two pieces the stringline has no heights.
void ReadProfile(const ReadContextC& oCtx, const pugi::xml_node& oAlignmentNode,
                 DesignC::AlignmentS& oAlignment)
{
    const pugi::xml_node oProfile = Child(oAlignmentNode, "Profile");
    // An alignment without a profile is allowed and has no heights.
    if (!oProfile)
        return;
    for (pugi::xml_node oProfAlign : oProfile.children())
    {
        if (!IsNamed(oProfAlign, "ProfAlign"))
            continue;
        std::vector<VerticalPointS> vecPoints = ReadVerticalPoints(oCtx, oProfAlign);
        if (vecPoints.size() < 2)
            oCtx.Fail(oProfAlign, "a profile needs at least two vertical points");
        if (!oAlignment.vecVt.empty())
        {
            // Pieces must follow each other along the alignment. The end of the last vertical
            // element stands for the end of the piece before it, and the connection tolerance
            // allows for rounding.
            const DesignC::VtElementS& oLast = oAlignment.vecVt.back();
            if (!(vecPoints.front().dStation >= oLast.dStation + oLast.dLength - oCtx.ConnectionTol()))
                oCtx.Fail(oProfAlign, "the profile piece starts before the end of the piece before it");
        }
        const std::vector<DesignC::VtElementS> vecPiece = BuildVertical(oCtx, vecPoints);
        for (const DesignC::VtElementS& e : vecPiece)
            for (const double dValue : {e.dStation, e.dLength, e.dStartHeight, e.dStartGrade, e.dEndGrade, e.dRadius})
                if (!std::isfinite(dValue))
                    oCtx.Fail(oProfAlign, "the profile cannot be computed from its numbers");
        oAlignment.vecVt.insert(oAlignment.vecVt.end(), vecPiece.begin(), vecPiece.end());
    }
}

void ReadStationEquations(const ReadContextC& oCtx, const pugi::xml_node& oAlignmentNode,
                          DesignC::AlignmentS& oAlignment)
{
    // Needs dStartStation and dLength, so it runs after ReadCoordGeom.
    for (pugi::xml_node oNode : oAlignmentNode.children())
    {
        if (!IsNamed(oNode, "StaEquation"))
            continue;
        DesignC::StationEquationS oEquation;
        auto Station = [&](const char* pszAttribute) {
            return oCtx.Within(oNode, "station", oCtx.Length(oNode, pszAttribute), -MAX_COORDINATE, MAX_COORDINATE);
        };
        oEquation.dInternal = Station("staInternal");
        oEquation.dAhead = Station("staAhead");
        // Without a staBack the equation counts as continuing the internal chainage up to that
        // place.
        oEquation.dBack = oCtx.HasAttribute(oNode, "staBack") ? Station("staBack") : oEquation.dInternal;
        oEquation.strDescription = oNode.attribute("desc").value();
        const double dEnd = oAlignment.dStartStation + oAlignment.dLength;
        if (!IsWithin(oEquation.dInternal, oAlignment.dStartStation - oCtx.ConnectionTol(),
                      dEnd + oCtx.ConnectionTol()))
            oCtx.Fail(oNode, "the station equation lies outside the alignment");
        // Two equations at one internal station are refused as well, since it would not be clear
        // which one holds from there.
        if (!oAlignment.vecStaEquations.empty() &&
            !(oEquation.dInternal > oAlignment.vecStaEquations.back().dInternal))
            oCtx.Fail(oNode, "station equations must follow each other along the alignment");
        oAlignment.vecStaEquations.push_back(oEquation);
    }
}

void ReadAlignments(const ReadContextC& oCtx, const pugi::xml_node& oRoot, DesignC& oDesign)
{
    // Names looked up in a set: a file of many alignments costs no more than their number.
    std::unordered_set<std::string> setNames;
    for (pugi::xml_node oGroup : oRoot.children())
    {
        if (!IsNamed(oGroup, "Alignments"))
            continue;
        for (pugi::xml_node oNode : oGroup.children())
        {
            if (!IsNamed(oNode, "Alignment"))
                continue;
            DesignC::AlignmentS oAlignment;
            oAlignment.strName = oNode.attribute("name").value();
            // Layers and cross sections refer to alignments by name, so a name must be there and
            // must be the file's one use of it.
            if (oAlignment.strName.empty())
                oCtx.Fail(oNode, "the alignment has no name");
            if (!setNames.insert(oAlignment.strName).second)
                oCtx.Fail(oNode, "a second alignment is named " + Quoted(oAlignment.strName));
            oAlignment.strDescription = oNode.attribute("desc").value();
            oAlignment.nLine = oCtx.LineOf(oNode);
            if (oCtx.HasAttribute(oNode, "staStart"))
                oAlignment.dStartStation =
                    oCtx.Within(oNode, "start station", oCtx.Length(oNode, "staStart"), -MAX_COORDINATE, MAX_COORDINATE);
            // The plan comes first: it sets the length that the station equations are tested
            // against.
            ReadCoordGeom(oCtx, oNode, oAlignment);
            ReadProfile(oCtx, oNode, oAlignment);
            ReadStationEquations(oCtx, oNode, oAlignment);
            // Every Alignment element that is read adds one entry, in document order.
            // ReadCrossSections counts on this to pair the elements with the entries again.
            oDesign.m_vecAlignments.push_back(std::move(oAlignment));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Stringline layers of the extension block

void AppendCommaList(const std::string& strText, std::vector<std::string>& vecNames)
{
    // Trims blanks and drops empty items: "a, b,,c " gives a, b and c. CommaItems is the variant
    // that keeps the empty ones.
    std::string strPiece;
    std::istringstream oIn(strText);
    while (std::getline(oIn, strPiece, ','))
    {
        const size_t nFirst = strPiece.find_first_not_of(" \t\r\n");
        if (nFirst == std::string::npos)
            continue;
        const size_t nLast = strPiece.find_last_not_of(" \t\r\n");
        vecNames.push_back(strPiece.substr(nFirst, nLast - nFirst + 1));
    }
}

// Every element of that name below the node, in document order. The walk keeps no stack
// of its own: however deep the file nests, it goes down, across and back up by links.
void FindAll(const pugi::xml_node& oNode, const char* pszName, std::vector<pugi::xml_node>& vecFound)
{
    // A match is searched inside as well, so elements of the same name nested in each other are
    // all found. The node it starts from is not itself reported.
    pugi::xml_node oCurrent = oNode.first_child();
    while (oCurrent && oCurrent != oNode)
    {
        if (oCurrent.type() == pugi::node_element)
        {
            if (IsNamed(oCurrent, pszName))
                vecFound.push_back(oCurrent);
            if (oCurrent.first_child())
            {
                oCurrent = oCurrent.first_child();
                continue;
            }
        }
        // With nothing below, climb until a node has a next sibling. Coming back to oNode means
        // its subtree is done; stopping there keeps the walk from running on into oNode's own
        // siblings.
        while (oCurrent != oNode && !oCurrent.next_sibling())
            oCurrent = oCurrent.parent();
        if (oCurrent != oNode)
            oCurrent = oCurrent.next_sibling();
    }
}

// Every layer comes with its element, so that ReadLayers can give the line of a fault it finds
// later. Nothing is checked at this point.
std::vector<std::pair<DesignC::LayerS, pugi::xml_node>> ReadExtensionLayers(
    const pugi::xml_node& oExtension)
{
    std::vector<std::pair<DesignC::LayerS, pugi::xml_node>> vecLayers;
    std::vector<pugi::xml_node> vecNodes;
    FindAll(oExtension, "CVStringLineLayer", vecNodes);
    for (const pugi::xml_node& oNode : vecNodes)
    {
        DesignC::LayerS oLayer;
        oLayer.strName = oNode.attribute("name").value();
        oLayer.strCentreline = oNode.attribute("centreLine").value();
        const char* pszSorted = oNode.attribute("sorted").value();
        // A missing attribute reads as an empty text and so as not sorted.
        oLayer.bSorted = EqualsNoCase(pszSorted, "true") || std::strcmp(pszSorted, "1") == 0;
        AppendCommaList(oNode.attribute("inclStringlines").value(), oLayer.vecIncluded);
        AppendCommaList(oNode.attribute("excluded").value(), oLayer.vecExcluded);
        vecLayers.emplace_back(std::move(oLayer), oNode);
    }
    return vecLayers;
}

std::vector<std::pair<DesignC::LayerS, pugi::xml_node>> ReadFeatureLayers(const pugi::xml_node& oRoot)
{
    std::vector<std::pair<DesignC::LayerS, pugi::xml_node>> vecLayers;
    std::vector<pugi::xml_node> vecFeatures;
    FindAll(oRoot, "Feature", vecFeatures);
    for (const pugi::xml_node& oOuter : vecFeatures)
    {
        if (std::strcmp(oOuter.attribute("code").value(), "CV Stringline Layers") != 0)
            continue;
        for (pugi::xml_node oNode : oOuter.children())
        {
            if (!IsNamed(oNode, "Feature") ||
                std::strcmp(oNode.attribute("code").value(), "CV Stringline Layer") != 0)
                continue;
            DesignC::LayerS oLayer;
            // A feature with neither text nor a "stringlines" property says nothing about its
            // lines and gives no layer. One that has such a text, even an empty property, does.
            bool bHasText = false;
            for (pugi::xml_node oChild : oNode.children())
            {
                if (oChild.type() == pugi::node_pcdata || oChild.type() == pugi::node_cdata)
                {
                    bHasText = true;
                    AppendCommaList(oChild.value(), oLayer.vecIncluded);
                    continue;
                }
                if (!IsNamed(oChild, "Property"))
                    continue;
                // The labels are read differently from the extension's attributes: any "sorted"
                // value but "NO" sorts, and an "excluded" property holds one name, not a comma
                // list, so a line is excluded per property.
                const std::string strLabel = oChild.attribute("label").value();
                const std::string strValue = oChild.attribute("value").value();
                if (strLabel == "name")
                    oLayer.strName = strValue;
                else if (strLabel == "centerline" || strLabel == "centreline")
                    oLayer.strCentreline = strValue;
                else if (strLabel == "sorted")
                    oLayer.bSorted = strValue != "NO";
                else if (strLabel == "excluded")
                    oLayer.vecExcluded.push_back(strValue);
                else if (strLabel == "stringlines")
                {
                    // The schema-valid form of the importer's own copies: the lines in a property.
                    bHasText = true;
                    AppendCommaList(strValue, oLayer.vecIncluded);
                }
            }
            if (bHasText)
                vecLayers.emplace_back(std::move(oLayer), oNode);
        }
    }
    return vecLayers;
}

void CheckLayer(const ReadContextC& oCtx, const std::unordered_set<std::string>& setAlignments,
                const DesignC::LayerS& oLayer, const pugi::xml_node& oNode)
{
    // Looks in the alignments alone; the stringlines built from cross sections cannot be named by
    // these layers.
    auto Check = [&](const std::string& strName) {
        if (setAlignments.count(strName) == 0)
            oCtx.Fail(oNode, "the layer " + Quoted(oLayer.strName) + " names the stringline " + Quoted(strName) +
                                 ", which the file does not hold");
    };
    if (oLayer.strName.empty())
        oCtx.Fail(oNode, "the layer has no name");
    for (const std::string& strName : oLayer.vecIncluded)
        Check(strName);
    for (const std::string& strName : oLayer.vecExcluded)
        Check(strName);
    if (!oLayer.strCentreline.empty())
        Check(oLayer.strCentreline);
}

DesignC::LayerS DefaultLayer(const DesignC& oDesign)
{
    // A design with alignments but no layer gets this one: all alignments, with the longest as
    // centreline. Of lines of 500, 800 and 800 m the second is taken, as a later one has to be
    // longer to replace it.
    DesignC::LayerS oLayer;
    oLayer.strName = "0";
    const DesignC::AlignmentS* pLongest = nullptr;
    for (const DesignC::AlignmentS& oAlignment : oDesign.m_vecAlignments)
    {
        oLayer.vecIncluded.push_back(oAlignment.strName);
        if (!pLongest || oAlignment.dLength > pLongest->dLength)
            pLongest = &oAlignment;
    }
    if (pLongest)
        oLayer.strCentreline = pLongest->strName;
    return oLayer;
}

void ReadLayers(const ReadContextC& oCtx, const pugi::xml_node& oRoot, DesignC& oDesign)
{
    std::vector<pugi::xml_node> vecExtensions;
    // The extension wins over the features, even when it holds no layers, and of several extension
    // elements the first counts.
    FindAll(oRoot, "PentrixLandXML", vecExtensions);
    auto vecLayers = vecExtensions.empty() ? ReadFeatureLayers(oRoot)
                                           : ReadExtensionLayers(vecExtensions.front());
    std::unordered_set<std::string> setAlignments, setLayers;
    for (const DesignC::AlignmentS& oAlignment : oDesign.m_vecAlignments)
        setAlignments.insert(oAlignment.strName);
    // The layers made from cross sections are already in the design, so a layer read here under
    // one of their names is refused as a second one.
    for (const DesignC::LayerS& oLayer : oDesign.m_vecLayers)
        setLayers.insert(oLayer.strName);
    for (auto& [oLayer, oNode] : vecLayers)
    {
        CheckLayer(oCtx, setAlignments, oLayer, oNode);
        if (!setLayers.insert(oLayer.strName).second)
            oCtx.Fail(oNode, "a second layer is named " + Quoted(oLayer.strName));
        oDesign.m_vecLayers.push_back(std::move(oLayer));
    }
    // Layers from cross sections also count, so the default appears just when neither source gave
    // one.
    if (oDesign.m_vecLayers.empty() && !oDesign.m_vecAlignments.empty())
        oDesign.m_vecLayers.push_back(DefaultLayer(oDesign));
}

// ---------------------------------------------------------------------------------------
// Cross sections: every surface of an alignment's CrossSects becomes a layer of stringlines

// A comma list that keeps its empty items: a vertex may have an empty name.
std::vector<std::string> CommaItems(const std::string& strText)
{
    // "a,,b" gives a, an empty item and b. An empty text gives one empty item, not an empty list,
    // which matters to Joins.
    std::vector<std::string> vecItems;
    size_t nStart = 0;
    while (true)
    {
        const size_t nComma = strText.find(',', nStart);
        std::string strItem = strText.substr(nStart, nComma == std::string::npos ? std::string::npos : nComma - nStart);
        const size_t nFirst = strItem.find_first_not_of(" \t\r\n");
        strItem = nFirst == std::string::npos ? "" : strItem.substr(nFirst, strItem.find_last_not_of(" \t\r\n") - nFirst + 1);
        vecItems.push_back(strItem);
        if (nComma == std::string::npos)
            return vecItems;
        nStart = nComma + 1;
    }
}

// The names and joins of a surface: the extension's elements, or the features the
// importer's copy of a LandXML file carries.
struct SurfaceTextsS
{
    // Nodes the file does not have stay null. A null oNames means that the section's vertices are
    // joined by position.
    pugi::xml_node oNames;
    pugi::xml_node oInterpolate;
    pugi::xml_node oLink;
    pugi::xml_node oContinue;
};

// Asked on a null node it returns a null node, so a surface without connections ends up with all
// three joins null.
pugi::xml_node FeatureOf(const pugi::xml_node& oNode, const char* pszCode)
{
    for (pugi::xml_node oChild : oNode.children())
        if (IsNamed(oChild, "Feature") && std::strcmp(oChild.attribute("code").value(), pszCode) == 0)
            return oChild;
    return pugi::xml_node();
}

SurfaceTextsS TextsOf(const pugi::xml_node& oSurface, const pugi::xml_node& oExtension)
{
    SurfaceTextsS oTexts;
    // When the extension has this surface, its elements are used alone; names or joins in the
    // surface's features are not mixed in.
    if (oExtension)
    {
        oTexts.oNames = Child(oExtension, "CVVertexName");
        const pugi::xml_node oJoins = Child(oExtension, "CVVertexConnections");
        oTexts.oInterpolate = Child(oJoins, "CVVertexInterpolate");
        oTexts.oLink = Child(oJoins, "CVVertexLink");
        oTexts.oContinue = Child(oJoins, "CVVertexContinue");
        return oTexts;
    }
    oTexts.oNames = FeatureOf(oSurface, "CV Vertex Name");
    const pugi::xml_node oJoins = FeatureOf(oSurface, "CV Vertex Connections");
    oTexts.oInterpolate = FeatureOf(oJoins, "CV Vertex Interpolate");
    oTexts.oLink = FeatureOf(oJoins, "CV Vertex Link");
    oTexts.oContinue = FeatureOf(oJoins, "CV Vertex Continue");
    return oTexts;
}

// A list of names or joins: the element's text, or, in a Feature without one, as LandXML
// allows it, the value of its Property.
std::string ListOf(const pugi::xml_node& oNode)
{
    const std::string strText = oNode.child_value();
    const pugi::xml_node oProperty = Child(oNode, "Property");
    if (strText.find_first_not_of(" \t\r\n") == std::string::npos && oProperty)
        return oProperty.attribute("value").value();
    return strText;
}

std::vector<CrossSectionLinesC::JoinS> Joins(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    std::vector<CrossSectionLinesC::JoinS> vecJoins;
    // The test has to come first: the list of a null node would be one empty item, an odd count,
    // and a surface without joins would be refused.
    if (!oNode)
        return vecJoins;
    // Consecutive items form the pairs: "A,B,C,D" joins A to B and C to D, from the section before
    // to this one.
    const std::vector<std::string> vecItems = CommaItems(ListOf(oNode));
    if (vecItems.size() % 2 != 0)
        oCtx.Fail(oNode, "the joins are not pairs of vertex names");
    for (size_t n = 0; n < vecItems.size(); n += 2)
        vecJoins.push_back({vecItems[n], vecItems[n + 1]});
    return vecJoins;
}

// bJoined is raised when this section gives any joins and is left as it was otherwise, so after
// all sections it tells whether the alignment has joins at all.
CrossSectionLinesC::SectionS ReadSurfaceSection(const ReadContextC& oCtx, const pugi::xml_node& oSurface,
                                                const pugi::xml_node& oExtension, double dStation, bool& bJoined)
{
    CrossSectionLinesC::SectionS oSection;
    oSection.dStation = dStation;
    oSection.nLine = oCtx.LineOf(oSurface);
    oSection.strElement = LocalName(oSurface);
    const pugi::xml_node oList = Child(oSurface, "PntList2D");
    const std::vector<double> vecValues = oList ? oCtx.Numbers(oList, oList.child_value()) : std::vector<double>();
    if (vecValues.size() % 2 != 0)
        oCtx.Fail(oList, "the point list holds " + std::to_string(vecValues.size()) + " numbers, not offset and height pairs");
    const SurfaceTextsS oTexts = TextsOf(oSurface, oExtension);
    oSection.bByPosition = !oTexts.oNames;
    std::vector<std::string> vecNames;
    // Unnamed vertices get names made from the surface and their place in the list, so the rest of
    // the code can treat both kinds of section alike.
    if (oSection.bByPosition)
        for (size_t n = 0; n < vecValues.size() / 2; ++n)
            vecNames.push_back(LandXml::PositionJoinC::VertexName(oSurface.attribute("name").value(), n));
    else
        vecNames = CommaItems(ListOf(oTexts.oNames));
    // Names made by position agree in number with the points, so this concerns the file's own
    // list. An empty item counts as a name here, which is why CommaItems keeps it.
    if (vecNames.size() != vecValues.size() / 2)
        oCtx.Fail(oTexts.oNames, std::to_string(vecNames.size()) + " vertex names for " +
                                     std::to_string(vecValues.size() / 2) + " points");
    for (size_t n = 0; n < vecNames.size(); ++n)
    {
        CrossSectionLinesC::VertexS oVertex;
        oVertex.strName = vecNames[n];
        // Offsets and heights alternate, so vertex n stands at 2n and 2n + 1.
        oVertex.dOffset = oCtx.Within(oList, "offset", vecValues[2 * n] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
        oVertex.dHeight = oCtx.Within(oList, "height", vecValues[2 * n + 1] * oCtx.Factor(), -MAX_HEIGHT, MAX_HEIGHT);
        oSection.vecVertices.push_back(oVertex);
    }
    oSection.vecInterpolate = Joins(oCtx, oTexts.oInterpolate);
    oSection.vecLink = Joins(oCtx, oTexts.oLink);
    if (oTexts.oContinue)
        for (const std::string& strName : CommaItems(ListOf(oTexts.oContinue)))
            oSection.vecContinue.push_back(strName);
    bJoined = bJoined || oTexts.oInterpolate || oTexts.oLink || oTexts.oContinue;
    return oSection;
}

// Sections that name their vertices but give no joins, as the alignment editor writes them:
// a name of the section before that the later section has again continues its stringline
// there; one it has not ends at the later section. They are the editor's template
// assignments, which stand on the profile.
void JoinByName(CrossSectionLinesC::SurfaceS& oSurface)
{
    oSurface.bOnProfile = true;
    for (size_t k = 1; k < oSurface.vecSections.size(); ++k)
    {
        // If the section before names L, CL and R and this one has CL and R, the joins CL-CL and
        // R-R are added and L goes to vecContinue. The first section has nothing before it and
        // stays as it is.
        const CrossSectionLinesC::SectionS& oBefore = oSurface.vecSections[k - 1];
        CrossSectionLinesC::SectionS& oSection = oSurface.vecSections[k];
        for (const CrossSectionLinesC::VertexS& oVertex : oBefore.vecVertices)
        {
            // Names match without regard to case, and the pair keeps the spelling of either
            // section, so later look-ups by name find their vertex.
            const auto it = std::find_if(oSection.vecVertices.begin(), oSection.vecVertices.end(),
                                         [&](const auto& o) {
                                             return strcasecmp(o.strName.c_str(), oVertex.strName.c_str()) == 0;
                                         });
            if (it != oSection.vecVertices.end())
                oSection.vecInterpolate.push_back({oVertex.strName, it->strName});
            else
                oSection.vecContinue.push_back(oVertex.strName);
        }
    }
}

// Sections that name none of their vertices, as most design programs write them, joined as
// every import joins them; a section that gives no lines is left out, and the design's notes
// say so.
void JoinByPosition(CrossSectionLinesC::SurfaceS& oSurface, std::vector<std::string>& vecNotes)
{
    std::vector<CrossSectionLinesC::SectionS>& vecSections = oSurface.vecSections;
    // The counts of vertices are all the join looks at; the indices k below refer to the sections
    // as they stood here, so sections are taken over to vecKept and not erased in place.
    std::vector<size_t> vecCounts;
    for (const CrossSectionLinesC::SectionS& oSection : vecSections)
        vecCounts.push_back(oSection.vecVertices.size());
    const LandXml::PositionJoinC oJoin(vecCounts);
    std::vector<CrossSectionLinesC::SectionS> vecKept;
    for (size_t k = 0; k < vecSections.size(); ++k)
    {
        if (!oJoin.GivesLines(k))
        {
            vecNotes.push_back("the cross section at " + FormatNumber(vecSections[k].dStation) + " of the surface " +
                               Quoted(oSurface.strName) + " (line " + std::to_string(vecSections[k].nLine) + ") " +
                               LandXml::PositionJoinC::LeftOutReason());
            continue;
        }
        // Names by position depend on the surface and the vertex number, so vertex n has the same
        // name in each section and is joined to itself.
        if (oJoin.JoinsBefore(k))
            for (const CrossSectionLinesC::VertexS& oVertex : vecSections[k].vecVertices)
                vecSections[k].vecInterpolate.push_back({oVertex.strName, oVertex.strName});
        // The section is moved away last, after its station, line and vertices have been used.
        vecKept.push_back(std::move(vecSections[k]));
    }
    vecSections = std::move(vecKept);
}

// The extension's surfaces of one alignment by station text and surface name.
std::map<std::pair<std::string, std::string>, pugi::xml_node> ExtensionSurfaces(const pugi::xml_node& oRoot,
                                                                               const std::string& strAlignment)
{
    // The key holds the station as written, so "100.0" in the file finds "100.0" in the extension
    // but not "100". If a station and name occur twice, the later surface replaces the earlier.
    std::map<std::pair<std::string, std::string>, pugi::xml_node> mapSurfaces;
    std::vector<pugi::xml_node> vecExtensions;
    FindAll(oRoot, "PentrixLandXML", vecExtensions);
    // Without an extension the empty map makes every surface fall back to its own features.
    if (vecExtensions.empty())
        return mapSurfaces;
    std::vector<pugi::xml_node> vecAlignments;
    FindAll(vecExtensions.front(), "Alignment", vecAlignments);
    for (const pugi::xml_node& oAlignment : vecAlignments)
    {
        if (strAlignment != oAlignment.attribute("name").value())
            continue;
        // The sections stand in the alignment's element, with or without CrossSects around them.
        std::vector<pugi::xml_node> vecSects;
        FindAll(oAlignment, "CrossSect", vecSects);
        for (const pugi::xml_node& oSect : vecSects)
            for (pugi::xml_node oSurface : oSect.children())
                if (IsNamed(oSurface, "CrossSectSurf"))
                    mapSurfaces[{oSect.attribute("sta").value(), oSurface.attribute("name").value()}] = oSurface;
    }
    return mapSurfaces;
}

// Tunnel jobs: every surface of a cross section is a design profile of its own, the lines
// between its points in their order, as design programs write them without vertex names.
constexpr double SAME_POINT = 1e-9;

// The chord across the alignment at the station between the profile's outermost offsets,
// which is what a reader that only draws sees of it.
std::vector<DesignC::PlanPointS> ChordAt(const DesignC::AlignmentS& oCentre, double dStation, double dLeft,
                                         double dRight)
{
    for (const DesignC::HzElementS& e : oCentre.vecHz)
    {
        // A station in a gap between two pieces of the alignment lies on no element; the chord
        // then stays empty and the profile is kept without one.
        if (dStation < e.dStation - DesignC::STATION_ROUNDING ||
            dStation > e.dStation + e.dLength + DesignC::STATION_ROUNDING)
            continue;
        double dDirection = 0.0;
        // The rounding allowed above can put the station slightly outside the element, so the
        // distance along it is held between 0 and its length.
        const DesignC::PlanPointS oCentrePoint =
            PlanGeometryC::PointAt(e, std::clamp(dStation - e.dStation, 0.0, e.dLength), &dDirection);
        // Offsets are positive to the right of the direction of travel.
        auto At = [&](double dOffset) {
            // Travelling due east, the direction is 0 and an offset of 5 moves the point 5 m
            // south, which is to the right.
            return DesignC::PlanPointS{oCentrePoint.dEast + dOffset * std::sin(dDirection),
                                       oCentrePoint.dNorth - dOffset * std::cos(dDirection)};
        };
        return {At(dLeft), At(dRight)};
    }
    return {};
}

// The offsets and heights of a design cross section given point by point, as corridor
// programs write a DesignCrossSectSurf.
std::vector<double> CrossSectPoints(const ReadContextC& oCtx, const pugi::xml_node& oSurface)
{
    std::vector<double> vecValues;
    for (pugi::xml_node oPoint : oSurface.children())
    {
        if (!IsNamed(oPoint, "CrossSectPnt"))
            continue;
        // A point without dataFormat is taken as offset and elevation. The numbers come back
        // alternating, as a PntList2D holds them, so ReadTunnelProfile treats both the same.
        const pugi::xml_attribute oFormat = oPoint.attribute("dataFormat");
        if (oFormat && std::strcmp(oFormat.value(), "Offset Elevation") != 0)
            oCtx.Fail(oPoint, "only cross-section points given as offset and elevation are read");
        const std::vector<double> vecPoint = oCtx.Numbers(oPoint, oPoint.child_value());
        if (vecPoint.size() != 2)
            oCtx.Fail(oPoint, "a cross-section point needs an offset and an elevation");
        vecValues.insert(vecValues.end(), vecPoint.begin(), vecPoint.end());
    }
    return vecValues;
}

DesignC::AlignmentS ReadTunnelProfile(const ReadContextC& oCtx, const pugi::xml_node& oSurface,
                                      const DesignC::AlignmentS& oCentre, double dStation, const std::string& strSurface,
                                      std::set<std::string>& setNames)
{
    double dCentreHeight = 0.0;
    // Tested before the profile is asked, so a station beyond the alignment is reported as such
    // and not as a missing height.
    if (dStation < oCentre.dStartStation - DesignC::STATION_ROUNDING ||
        dStation > oCentre.dStartStation + oCentre.dLength + DesignC::STATION_ROUNDING)
        oCtx.Fail(oSurface, "the station " + FormatNumber(dStation) + " lies off the alignment " + Quoted(oCentre.strName));
    // The design heights are made relative to the profile, so without a height at this station the
    // section cannot be placed and is refused.
    if (!ProfileGeometryC::HeightAt(oCentre.vecVt, dStation, &dCentreHeight))
        oCtx.Fail(oSurface, "the alignment " + Quoted(oCentre.strName) + " has no profile height at the station " +
                                FormatNumber(dStation));
    const pugi::xml_node oList = Child(oSurface, "PntList2D");
    const std::vector<double> vecValues = oList ? oCtx.Numbers(oList, oList.child_value()) : CrossSectPoints(oCtx, oSurface);
    if (vecValues.size() % 2 != 0)
        oCtx.Fail(oList, "the point list holds " + std::to_string(vecValues.size()) + " numbers, not offset and height pairs");
    const pugi::xml_node oAt = oList ? oList : oSurface;
    std::vector<std::pair<double, double>> vecPoints;
    for (size_t n = 0; n + 1 < vecValues.size(); n += 2)
    {
        const double x = oCtx.Within(oAt, "offset", vecValues[n] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
        // A point at 105.2 where the profile is at 100 gets the height 5.2.
        const double y = oCtx.Within(oAt, "height", vecValues[n + 1] * oCtx.Factor(), -MAX_HEIGHT, MAX_HEIGHT) -
                         dCentreHeight;
        // Drops a point that repeats the one before it, which would make an element of no length.
        if (vecPoints.empty() || std::fabs(vecPoints.back().first - x) > SAME_POINT ||
            std::fabs(vecPoints.back().second - y) > SAME_POINT)
            vecPoints.emplace_back(x, y);
    }
    bool bClosed = std::strcmp(oSurface.attribute("closedArea").value(), "true") == 0 ||
                   std::strcmp(oSurface.attribute("closedArea").value(), "1") == 0;
    // A last point equal to the first marks the profile as closed and is taken off, then put back
    // below. So a ring written with its closing point and one marked by closedArea end up the
    // same. A path out and back, three points with the last on the first, is left with two points
    // and stays a single line.
    if (vecPoints.size() > 2 && std::fabs(vecPoints.back().first - vecPoints.front().first) <= SAME_POINT &&
        std::fabs(vecPoints.back().second - vecPoints.front().second) <= SAME_POINT)
    {
        vecPoints.pop_back();
        bClosed = true;
    }
    if (vecPoints.size() < 2)
        oCtx.Fail(oAt, "the design profile has fewer than two distinct points");
    if (bClosed && vecPoints.size() > 2)
        vecPoints.push_back(vecPoints.front());
    DesignC::AlignmentS oProfile;
    char szStation[32];
    std::snprintf(szStation, sizeof(szStation), "%.3f", dStation);
    // The name combines the surface and the station, as in "Lining 120.500". setNames already
    // holds the alignments, so a profile does not take one of their names.
    oProfile.strName = CrossSectionLinesC::UniqueName(strSurface + " " + szStation, strSurface, setNames);
    oProfile.dStartStation = dStation;
    oProfile.nLine = oCtx.LineOf(oSurface);
    // The outermost offsets over all points, found along with the elements, give the ends of the
    // chord.
    double dLeft = vecPoints.front().first;
    double dRight = dLeft;
    for (size_t n = 0; n + 1 < vecPoints.size(); ++n)
    {
        DesignC::ProfElementS e;
        e.dStartX = vecPoints[n].first;
        e.dStartY = vecPoints[n].second;
        e.dEndX = vecPoints[n + 1].first;
        e.dEndY = vecPoints[n + 1].second;
        oProfile.vecProfile.push_back(e);
        dLeft = std::min(dLeft, e.dEndX);
        dRight = std::max(dRight, e.dEndX);
    }
    oProfile.vecChord = ChordAt(oCentre, dStation, dLeft, dRight);
    return oProfile;
}

// One layer per surface name, holding the profiles of that surface at all stations of the
// alignment.
void ReadTunnelSections(const ReadContextC& oCtx, const pugi::xml_node& oCrossSects, const DesignC::AlignmentS& oCentre,
                        std::set<std::string>& setNames, std::set<std::string>& setLayers, DesignC& oDesign)
{
    std::vector<DesignC::LayerS> vecLayers;
    for (pugi::xml_node oSect : oCrossSects.children())
    {
        if (!IsNamed(oSect, "CrossSect"))
            continue;
        const double dStation = oCtx.Within(oSect, "station", oCtx.Length(oSect, "sta"), -MAX_COORDINATE, MAX_COORDINATE);
        for (pugi::xml_node oSurface : oSect.children())
        {
            if (!IsNamed(oSurface, "CrossSectSurf") && !IsNamed(oSurface, "DesignCrossSectSurf"))
                continue;
            const std::string strName = oSurface.attribute("name").value();
            if (strName.empty())
                oCtx.Fail(oSurface, "the cross-section surface has no name");
            auto itLayer = std::find_if(vecLayers.begin(), vecLayers.end(), [&](const auto& o) { return o.strName == strName; });
            if (itLayer == vecLayers.end())
            {
                // setLayers spans all alignments while vecLayers belongs to this one: the same
                // surface name at the next station joins its layer, but under another alignment it
                // is refused.
                if (!setLayers.insert(strName).second)
                    oCtx.Fail(oSurface, "a second layer is named " + Quoted(strName));
                DesignC::LayerS oLayer;
                oLayer.strName = strName;
                oLayer.strCentreline = oCentre.strName;
                // The alignment is named as centreline and excluded as a line, so the layer
                // consists of the design profiles.
                oLayer.vecExcluded.push_back(oCentre.strName);
                vecLayers.push_back(oLayer);
                // Adding to the vector may move it, so the iterator is taken anew.
                itLayer = vecLayers.end() - 1;
            }
            oDesign.m_vecSectionLines.push_back(ReadTunnelProfile(oCtx, oSurface, oCentre, dStation, strName, setNames));
            itLayer->vecIncluded.push_back(oDesign.m_vecSectionLines.back().strName);
        }
    }
    oDesign.m_vecLayers.insert(oDesign.m_vecLayers.end(), vecLayers.begin(), vecLayers.end());
}

void ReadCrossSections(const ReadContextC& oCtx, const pugi::xml_node& oRoot, bool bTunnel, DesignC& oDesign)
{
    // Shared by all alignments, so names of stringlines and of layers stay unique over the file.
    // The alignments' names are entered first.
    std::set<std::string> setNames, setLayers;
    for (const DesignC::AlignmentS& oAlignment : oDesign.m_vecAlignments)
        setNames.insert(oAlignment.strName);
    size_t nAlignment = 0;
    for (pugi::xml_node oGroup : oRoot.children())
    {
        if (!IsNamed(oGroup, "Alignments"))
            continue;
        for (pugi::xml_node oNode : oGroup.children())
        {
            if (!IsNamed(oNode, "Alignment"))
                continue;
            // Counts every Alignment element, also those without sections, and so stays in step
            // with the list that ReadAlignments filled in the same order. A test that skips
            // elements must not come before it.
            const DesignC::AlignmentS& oCentre = oDesign.m_vecAlignments[nAlignment++];
            const pugi::xml_node oCrossSects = Child(oNode, "CrossSects");
            if (!oCrossSects || !Child(oCrossSects, "CrossSect"))
                continue;
            if (bTunnel)
            {
                ReadTunnelSections(oCtx, oCrossSects, oCentre, setNames, setLayers, oDesign);
                continue;
            }
            const auto mapExtension = ExtensionSurfaces(oRoot, oCentre.strName);
            std::vector<CrossSectionLinesC::SurfaceS> vecSurfaces;
            bool bJoined = false;
            for (pugi::xml_node oSect : oCrossSects.children())
            {
                if (!IsNamed(oSect, "CrossSect"))
                    continue;
                const double dStation =
                    oCtx.Within(oSect, "station", oCtx.Length(oSect, "sta"), -MAX_COORDINATE, MAX_COORDINATE);
                for (pugi::xml_node oSurface : oSect.children())
                {
                    if (!IsNamed(oSurface, "CrossSectSurf"))
                        continue;
                    const std::string strName = oSurface.attribute("name").value();
                    if (strName.empty())
                        oCtx.Fail(oSurface, "the cross-section surface has no name");
                    // Looked up by the station's text as written, not by the number read from it.
                    const auto itExtension = mapExtension.find({oSect.attribute("sta").value(), strName});
                    auto itSurface = std::find_if(vecSurfaces.begin(), vecSurfaces.end(),
                                                  [&](const auto& o) { return o.strName == strName; });
                    if (itSurface == vecSurfaces.end())
                    {
                        if (!setLayers.insert(strName).second)
                            oCtx.Fail(oSurface, "a second layer is named " + Quoted(strName));
                        vecSurfaces.push_back({strName, {}});
                        // push_back may have moved the surfaces, so the old iterator cannot be
                        // used.
                        itSurface = vecSurfaces.end() - 1;
                    }
                    itSurface->vecSections.push_back(ReadSurfaceSection(
                        oCtx, oSurface, itExtension == mapExtension.end() ? pugi::xml_node() : itExtension->second,
                        dStation, bJoined));
                }
            }
            // Joined once all stations are read, because the rule depends on all of them. Sections
            // without any names are joined by position; named ones are joined by name if no
            // section of the alignment gives joins; otherwise the joins of the file stand.
            for (CrossSectionLinesC::SurfaceS& oSurface : vecSurfaces)
            {
                if (std::all_of(oSurface.vecSections.begin(), oSurface.vecSections.end(),
                                [](const auto& o) { return o.bByPosition; }))
                    JoinByPosition(oSurface, oDesign.m_vecNotes);
                else if (!bJoined)
                    JoinByName(oSurface);
                // JoinByPosition can leave a surface without sections; it then gives no layer,
                // just the notes.
                if (!oSurface.vecSections.empty())
                    oDesign.m_vecLayers.push_back(
                        CrossSectionLinesC::Build(oCentre, oSurface, setNames, oDesign.m_vecSectionLines));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Surfaces

long PointId(const ReadContextC& oCtx, const pugi::xml_node& oNode, double dValue, const std::string& strWhat)
{
    long lId = 0;
    // NaN differs from itself and is refused here; infinity passes this test and fails the next
    // one.
    if (dValue != std::floor(dValue))
        oCtx.Fail(oNode, strWhat + FormatNumber(dValue) + " is not a whole number");
    // Past 2 to the power of 53 a double no longer tells neighbouring whole numbers apart, so two
    // different ids could read as one.
    if (!(std::fabs(dValue) <= MAX_POINT_ID) || !UTL::ToInteger(dValue, &lId))
        oCtx.Fail(oNode, strWhat + FormatNumber(dValue) + " is beyond the ids a surface can hold");
    return lId;
}

// Counts without reading the elements, which is enough to reserve memory and to test a bound
// beforehand.
size_t CountNamed(const pugi::xml_node& oParent, const char* pszName)
{
    size_t nCount = 0;
    for (pugi::xml_node oChild : oParent.children())
        nCount += IsNamed(oChild, pszName) ? 1 : 0;
    return nCount;
}

// Counts from 0 among the children of that name alone. Since ReadSurfacePoints adds one point per
// P element, a position in vecPoints leads back to its element.
pugi::xml_node NthNamed(const pugi::xml_node& oParent, const char* pszName, size_t n)
{
    for (pugi::xml_node oChild : oParent.children())
        if (IsNamed(oChild, pszName) && n-- == 0)
            return oChild;
    return pugi::xml_node();
}

// Where each point id lies in the surface's list: a table over the ids' range where they
// are dense, as design tools number them, a hash map where they are not.
class PointIndexC
{
public:
    // Stands for an id without a point, both in unused table places and as the answer of Find.
    static constexpr unsigned int NONE = ~0u;

    // The position of the first point whose id an earlier point already has, or npos.
    size_t Build(const std::vector<DesignC::SurfacePointS>& vecPoints)
    {
        // Without points the table stays empty and Find answers NONE to every id.
        if (vecPoints.empty())
            return std::string::npos;
        const auto [itMin, itMax] = std::minmax_element(
            vecPoints.begin(), vecPoints.end(), [](const auto& a, const auto& b) { return a.lId < b.lId; });
        m_lMin = itMin->lId;
        const unsigned long long nRange = static_cast<unsigned long long>(itMax->lId - m_lMin) + 1;
        // The table may have four places per point and 64 more. Ids 1 to 1000 take a table of
        // 1000; ids 1 and 1000000 would need a million places where 72 are allowed, so they go
        // into the map. Memory thus follows the number of points, not the size of the ids.
        m_bDense = nRange <= 4 * vecPoints.size() + 64;
        if (m_bDense)
            m_vecTable.assign(nRange, NONE);
        else
            m_mapIndex.reserve(vecPoints.size());
        for (size_t i = 0; i < vecPoints.size(); ++i)
        {
            // An id not met before gives NONE in either form, so any other value means that an
            // earlier point has it.
            unsigned int& rnAt = Slot(vecPoints[i].lId);
            if (rnAt != NONE)
                return i;
            rnAt = static_cast<unsigned int>(i);
        }
        return std::string::npos;
    }

    unsigned int Find(long lId) const
    {
        if (m_bDense)
        {
            // Ids in a face can be far from those of the points. The unsigned difference cannot
            // overflow, and the test against m_lMin keeps smaller ids, whose difference wraps
            // round, from being taken as places.
            const unsigned long long n = static_cast<unsigned long long>(lId) - static_cast<unsigned long long>(m_lMin);
            return lId >= m_lMin && n < m_vecTable.size() ? m_vecTable[n] : NONE;
        }
        const auto it = m_mapIndex.find(lId);
        return it == m_mapIndex.end() ? NONE : it->second;
    }

private:
    unsigned int& Slot(long lId)
    {
        // Used with ids that Build has measured, so the place lies within the table. In the map a
        // new id is entered as NONE and its place handed back for writing.
        if (m_bDense)
            return m_vecTable[static_cast<size_t>(lId - m_lMin)];
        return m_mapIndex.emplace(lId, NONE).first->second;
    }

    bool m_bDense = true;
    long m_lMin = 0;
    std::vector<unsigned int> m_vecTable;
    std::unordered_map<long, unsigned int> m_mapIndex;
};

DesignC::SurfacePointS ReadSurfacePoint(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    double dId = 0.0;
    // Exactly one number, so "12 13" is no id, and neither is a missing attribute.
    if (oCtx.NumbersInto(oNode, oNode.attribute("id").value(), &dId, 1) != 1)
        oCtx.Fail(oNode, "the point has no numeric id");
    DesignC::SurfacePointS oPoint;
    oPoint.lId = PointId(oCtx, oNode, dId, "the point id ");
    double adValues[3];
    // The array has no starting values, but a count other than 3 ends the read before they are
    // used.
    if (oCtx.NumbersInto(oNode, oNode.child_value(), adValues, 3) != 3)
        oCtx.Fail(oNode, "a surface point needs a northing, an easting and an elevation");
    oPoint.dNorth = oCtx.Within(oNode, "northing", adValues[0] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
    oPoint.dEast = oCtx.Within(oNode, "easting", adValues[1] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
    oPoint.dHeight = oCtx.Within(oNode, "elevation", adValues[2] * oCtx.Factor(), -MAX_HEIGHT, MAX_HEIGHT);
    return oPoint;
}

[[noreturn]] void FailTwice(const ReadContextC& oCtx, const pugi::xml_node& oPnts, const DesignC::SurfaceS& oSurface,
                            size_t nSecond)
{
    oCtx.Fail(NthNamed(oPnts, "P", nSecond),
              "a second point has the id " + std::to_string(oSurface.vecPoints[nSecond].lId));
}

// The points in file order; the first point that fails, for whatever reason, is the one
// reported, a repeated id included.
void ReadSurfacePoints(const ReadContextC& oCtx, const pugi::xml_node& oPnts, DesignC::SurfaceS& oSurface,
                       PointIndexC& oIndex)
{
    // One pass to count spares repeated growth for terrains with many points.
    oSurface.vecPoints.reserve(CountNamed(oPnts, "P"));
    try
    {
        for (pugi::xml_node oNode : oPnts.children())
            if (IsNamed(oNode, "P"))
                oSurface.vecPoints.push_back(ReadSurfacePoint(oCtx, oNode));
    }
    catch (const LandXmlErrorC&)
    {
        // The points kept so far stand before the one that failed, so a repeated id among them is
        // the earlier fault: for ids 1, 2, 2 and then a broken point, the second 2 is reported. An
        // index of its own is used for this, and the caller's stays unbuilt.
        const size_t nSecond = PointIndexC().Build(oSurface.vecPoints);
        if (nSecond != std::string::npos)
            FailTwice(oCtx, oPnts, oSurface, nSecond);
        throw;
    }
    const size_t nSecond = oIndex.Build(oSurface.vecPoints);
    if (nSecond != std::string::npos)
        FailTwice(oCtx, oPnts, oSurface, nSecond);
}

void ReadFaces(const ReadContextC& oCtx, const pugi::xml_node& oFaces, DesignC::SurfaceS& oSurface,
               const PointIndexC& oIndex)
{
    oSurface.vecFaces.reserve(CountNamed(oFaces, "F"));
    for (pugi::xml_node oNode : oFaces.children())
    {
        if (!IsNamed(oNode, "F"))
            continue;
        // Invisible faces close voids in the surface; they carry no terrain.
        if (std::strcmp(oNode.attribute("i").value(), "1") == 0)
            continue;
        double adIds[3];
        // Three ids exactly; a face with four is refused and not split.
        if (oCtx.NumbersInto(oNode, oNode.child_value(), adIds, 3) != 3)
            oCtx.Fail(oNode, "a face needs three point ids");
        DesignC::FaceS oFace;
        for (int k = 0; k < 3; ++k)
        {
            const long lId = PointId(oCtx, oNode, adIds[k], "the face's point id ");
            // Faces hold positions in vecPoints, not ids, so the points must not be reordered or
            // removed after this.
            oFace.an[k] = oIndex.Find(lId);
            if (oFace.an[k] == PointIndexC::NONE)
                oCtx.Fail(oNode, "the face names the point " + std::to_string(lId) +
                                     ", which the surface does not hold");
        }
        oSurface.vecFaces.push_back(oFace);
    }
}

std::string WithThousands(size_t n)
{
    std::string str = std::to_string(n);
    // Works from the right, so that places further left stay valid: 1234567 gets a comma at 4,
    // then at 1, and becomes 1,234,567. Ending at 3 keeps 123 from starting with a comma.
    for (size_t nPos = str.size(); nPos > 3; nPos -= 3)
        str.insert(nPos - 3, ",");
    return str;
}

// A file asks more of the import than it takes: refused as a whole, naming the bound.
void CheckBound(const ReadContextC& oCtx, const pugi::xml_node& oNode, size_t nCount, size_t nBound,
                const std::string& strWhat)
{
    // A count equal to the bound still passes. A null node means that the fault belongs to the
    // file as a whole, and the message then has no element or line.
    if (nCount > nBound)
    {
        const std::string strProblem = "the file holds more " + strWhat + " than the " +
                                       WithThousands(nBound) + " an import takes";
        if (oNode)
            oCtx.Fail(oNode, strProblem);
        throw LandXmlErrorC("", 0, strProblem);
    }
}

// The whole file's work before anything is written: what every line's polyline and records
// cost, however legal each element is.
void CheckLineWork(const ReadContextC& oCtx, const DesignC& oDesign)
{
    // Section lines count as well as alignments, so this has to run after both are read. Single
    // elements have passed CheckComputed by then; here it is their sum that is limited.
    size_t nChords = 0;
    size_t nElements = 0;
    for (const auto* pvecLines : {&oDesign.m_vecAlignments, &oDesign.m_vecSectionLines})
        for (const DesignC::AlignmentS& oLine : *pvecLines)
        {
            nElements += oLine.vecHz.size() + oLine.vecVt.size() + oLine.vecStaEquations.size();
            for (const DesignC::HzElementS& e : oLine.vecHz)
                nChords += PlanGeometryC::ChordCount(e);
        }
    CheckBound(oCtx, pugi::xml_node(), nElements, LandXmlReaderC::MAX_FILE_ELEMENTS,
               "plan and vertical elements and station equations");
    CheckBound(oCtx, pugi::xml_node(), nChords, LandXmlReaderC::MAX_FILE_CHORDS,
               "chords of its lines' polylines (within " + FormatMetres(PlanGeometryC::CHORD_TOLERANCE) + " of the curves)");
}

void ReadSurfaces(const ReadContextC& oCtx, const pugi::xml_node& oRoot, DesignC& oDesign)
{
    // Totals over all surfaces, so many small surfaces are bounded like one large one.
    size_t nPoints = 0;
    size_t nFaces = 0;
    for (pugi::xml_node oGroup : oRoot.children())
    {
        if (!IsNamed(oGroup, "Surfaces"))
            continue;
        for (pugi::xml_node oNode : oGroup.children())
        {
            if (!IsNamed(oNode, "Surface"))
                continue;
            DesignC::SurfaceS oSurface;
            oSurface.strCollection = oGroup.attribute("name").value();
            oSurface.strName = oNode.attribute("name").value();
            if (oSurface.strName.empty())
                oCtx.Fail(oNode, "the surface has no name");
            oSurface.strDescription = oNode.attribute("desc").value();
            const pugi::xml_node oDefinition = Child(oNode, "Definition");
            if (!oDefinition)
                oCtx.Fail(oNode, "the surface has no Definition");
            const pugi::xml_node oPnts = Child(oDefinition, "Pnts");
            const pugi::xml_node oFaces = Child(oDefinition, "Faces");
            if (!oPnts || !oFaces)
                oCtx.Fail(oDefinition, "the surface definition needs Pnts and Faces");
            // Counted and tested before the points are read, so a file over the bound is refused
            // before memory for them is taken.
            nPoints += CountNamed(oPnts, "P");
            CheckBound(oCtx, oPnts, nPoints, LandXmlReaderC::MAX_FILE_POINTS, "surface points");
            nFaces += CountNamed(oFaces, "F");
            CheckBound(oCtx, oFaces, nFaces, LandXmlReaderC::MAX_FILE_FACES, "surface faces");
            // Ids are local to a surface, so each surface gets an index of its own.
            PointIndexC oIndex;
            // The points come first, as this call builds the index that ReadFaces looks ids up in.
            ReadSurfacePoints(oCtx, oPnts, oSurface, oIndex);
            ReadFaces(oCtx, oFaces, oSurface, oIndex);
            oDesign.m_vecSurfaces.push_back(std::move(oSurface));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Job data: points and plan features

// What a job keeps of a point id and a code, in characters.
constexpr size_t MAX_POINT_NAME_CHARS = 16;
constexpr size_t MAX_POINT_CODE_CHARS = 32;

size_t Utf8Characters(const std::string& strText)
{
    // Counts the bytes that do not continue a character: in UTF-8 those that follow a first byte
    // have the form 10xxxxxx. "Weg" counts 3, and an umlaut of two bytes counts 1.
    return static_cast<size_t>(std::count_if(strText.begin(), strText.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AddCollection(const std::string& strName, DesignC& oDesign)
{
    // Keeps the order of first appearance, one entry per name; the converter offers this list as
    // job names. An unnamed group gives no entry.
    if (!strName.empty() &&
        std::find(oDesign.m_vecCollections.begin(), oDesign.m_vecCollections.end(), strName) == oDesign.m_vecCollections.end())
        oDesign.m_vecCollections.push_back(strName);
}

void CheckChars(const ReadContextC& oCtx, const pugi::xml_node& oNode, const std::string& strText, size_t nMax,
                const char* pszWhat)
{
    if (Utf8Characters(strText) > nMax)
        oCtx.Fail(oNode, std::string("the ") + pszWhat + " " + Quoted(LandXmlErrorC::Excerpt(strText)) + " has more than " +
                             std::to_string(nMax) + " characters");
}

// A point's code: its code attribute, or the code of its first Feature.
std::string PointCode(const pugi::xml_node& oNode)
{
    // A code attribute that is present but empty still wins over the features.
    if (oNode.attribute("code"))
        return oNode.attribute("code").value();
    for (pugi::xml_node oChild : oNode.children())
        if (IsNamed(oChild, "Feature") && oChild.attribute("code"))
            return oChild.attribute("code").value();
    return std::string();
}

// "northing easting [height]" into the point; false when the text holds no numbers.
bool ReadCoordinates(const ReadContextC& oCtx, const pugi::xml_node& oNode, DesignC::CgPointS& oPoint)
{
    const std::vector<double> vecValues = oCtx.Numbers(oNode, oNode.child_value());
    // No numbers is not a fault here: the caller then looks for a pntRef. One number, or more than
    // three, is.
    if (vecValues.empty())
        return false;
    if (vecValues.size() < 2 || vecValues.size() > 3)
        oCtx.Fail(oNode, "a point needs a northing and an easting, and at most a height");
    oPoint.dNorth = oCtx.Within(oNode, "northing", vecValues[0] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
    oPoint.dEast = oCtx.Within(oNode, "easting", vecValues[1] * oCtx.Factor(), -MAX_COORDINATE, MAX_COORDINATE);
    oPoint.bHeight = vecValues.size() == 3;
    if (oPoint.bHeight)
        oPoint.dHeight = oCtx.Within(oNode, "height", vecValues[2] * oCtx.Factor(), -MAX_HEIGHT, MAX_HEIGHT);
    return true;
}

// The point groups a child of the file's root holds: itself when it is one, those of a
// survey, where survey downloaders put them, and none of any other.
std::vector<pugi::xml_node> PointGroups(const pugi::xml_node& oNode)
{
    if (IsNamed(oNode, "CgPoints"))
        return {oNode};
    std::vector<pugi::xml_node> vecGroups;
    if (IsNamed(oNode, "Survey"))
        for (pugi::xml_node oGroup : oNode.children())
            if (IsNamed(oGroup, "CgPoints"))
                vecGroups.push_back(oGroup);
    return vecGroups;
}

class CgPointReaderC
{
public:
    // One reader serves all point groups, so a point can refer to one in an earlier group.
    CgPointReaderC(const ReadContextC& oCtx, DesignC& oDesign) : m_oCtx(oCtx), m_oDesign(oDesign) {}

    // A group and the groups nested in it; the points belong to the outermost group's job.
    void ReadGroup(const pugi::xml_node& oGroup, const std::string& strCollection)
    {
        for (pugi::xml_node oNode : oGroup.children())
        {
            // A nested group passes on the outer collection, so its own name is not used.
            if (IsNamed(oNode, "CgPoints"))
                ReadGroup(oNode, strCollection);
            else if (IsNamed(oNode, "CgPoint"))
                ReadPoint(oNode, strCollection);
        }
    }

private:
    void ReadPoint(const pugi::xml_node& oNode, const std::string& strCollection)
    {
        DesignC::CgPointS oPoint;
        oPoint.strName = oNode.attribute("name").value();
        if (oPoint.strName.empty())
            m_oCtx.Fail(oNode, "the point has no name");
        CheckChars(m_oCtx, oNode, oPoint.strName, MAX_POINT_NAME_CHARS, "point name");
        oPoint.strCode = PointCode(oNode);
        CheckChars(m_oCtx, oNode, oPoint.strCode, MAX_POINT_CODE_CHARS, "code");
        oPoint.strDescription = oNode.attribute("desc").value();
        oPoint.strCollection = strCollection;
        oPoint.bDestroyed = std::strcmp(oNode.attribute("state").value(), "destroyed") == 0;
        // The point is entered in the index after this, so it cannot refer to itself, just to
        // points before it.
        if (!ReadCoordinates(m_oCtx, oNode, oPoint))
            TakeReferencedPosition(oNode, oPoint);
        // A later point of the same name takes over the entry, so a reference means the last such
        // point before it. The entry is a position and not a pointer, as the vector moves while it
        // grows.
        m_mapIndex[oPoint.strName] = m_oDesign.m_vecPoints.size();
        m_oDesign.m_vecPoints.push_back(std::move(oPoint));
        CheckBound(m_oCtx, oNode, m_oDesign.m_vecPoints.size(), LandXmlReaderC::MAX_FILE_POINTS, "points");
    }

    // A point without coordinates stands where the point it refers to stands.
    void TakeReferencedPosition(const pugi::xml_node& oNode, DesignC::CgPointS& oPoint) const
    {
        const std::string strRef = oNode.attribute("pntRef").value();
        if (strRef.empty())
            m_oCtx.Fail(oNode, "the point has no coordinates");
        const auto it = m_mapIndex.find(strRef);
        if (it == m_mapIndex.end())
            m_oCtx.Fail(oNode, "the point refers to the point " + Quoted(LandXmlErrorC::Excerpt(strRef)) +
                                   ", which no point before it has as its name");
        // The point referred to has its position already, even if it took it from another, so
        // chains work: B refers to A, and C to B. A missing height is taken over too.
        const DesignC::CgPointS& oRef = m_oDesign.m_vecPoints[it->second];
        oPoint.dEast = oRef.dEast;
        oPoint.dNorth = oRef.dNorth;
        oPoint.dHeight = oRef.dHeight;
        oPoint.bHeight = oRef.bHeight;
    }

    const ReadContextC& m_oCtx;
    DesignC& m_oDesign;
    std::unordered_map<std::string, size_t> m_mapIndex;
};

// The height after the northing and the easting of a point child, when it has one.
bool EndHeight(const ReadContextC& oCtx, const pugi::xml_node& oParent, const char* pszChild, double& dHeight)
{
    const pugi::xml_node oNode = Child(oParent, pszChild);
    if (!oNode)
        return false;
    // Follows a pntRef as Point does. Fewer or more than three numbers mean no height, not a
    // fault, and dHeight then keeps its value.
    const std::vector<double> vecValues = oCtx.PointNumbers(oNode);
    if (vecValues.size() != 3)
        return false;
    dHeight = oCtx.Within(oNode, "height", vecValues[2] * oCtx.Factor(), -MAX_HEIGHT, MAX_HEIGHT);
    return true;
}

DesignC::FeatureSegmentS Straight(const DesignC::PlanPointS& oStart, const DesignC::PlanPointS& oEnd)
{
    DesignC::FeatureSegmentS oSegment;
    oSegment.oStart = oStart;
    oSegment.oEnd = oEnd;
    oSegment.dLength = Distance(oStart, oEnd);
    return oSegment;
}

// The segments of one CoordGeom element, the element's end heights on its first and last.
std::vector<DesignC::FeatureSegmentS> ReadFeatureElement(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    std::vector<DesignC::FeatureSegmentS> vecSegments;
    if (IsNamed(oNode, "Curve"))
    {
        // ReadCurve does the checking against centre, rotation and stated length; the segment then
        // takes its numbers from the file where it gives them.
        const DesignC::HzElementS oArc = ReadCurve(oCtx, oNode);
        CheckComputed(oCtx, oNode, oArc);
        DesignC::FeatureSegmentS oSegment = Straight(oArc.oStart, oArc.oEnd);
        oSegment.bArc = true;
        // In HzElementS the turn is the sign of the curvature, here it is a flag.
        oSegment.bClockwise = oArc.dStartCurvature < 0.0;
        oSegment.oCentre = oCtx.Point(oNode, "Center");
        // The numbers the file gives, so that an arc written and read again is the same arc.
        oSegment.dRadius = oCtx.HasAttribute(oNode, "radius") ? oCtx.Length(oNode, "radius") : Distance(oArc.oStart, oSegment.oCentre);
        oSegment.dLength = oCtx.HasAttribute(oNode, "length") ? oCtx.Length(oNode, "length") : oArc.dLength;
        vecSegments.push_back(oSegment);
    }
    else if (IsNamed(oNode, "Spiral"))
    {
        // A plan feature keeps lines and arcs: a transition becomes its chords.
        const DesignC::HzElementS oSpiral = ReadSpiral(oCtx, oNode, nullptr);
        CheckComputed(oCtx, oNode, oSpiral);
        const size_t nChords = PlanGeometryC::ChordCount(oSpiral);
        DesignC::PlanPointS oFrom = oSpiral.oStart;
        // The last chord ends on the End point itself and not on the computed one, which may be
        // off by the tolerance. A spiral of 60 m in 4 chords is cut at 15, 30 and 45 m and then
        // ends at End.
        for (size_t i = 1; i <= nChords; ++i)
        {
            const DesignC::PlanPointS oTo = i == nChords ? oSpiral.oEnd
                                                         : PlanGeometryC::PointAt(oSpiral, oSpiral.dLength * i / nChords, nullptr);
            vecSegments.push_back(Straight(oFrom, oTo));
            oFrom = oTo;
        }
    }
    else
    {
        // Lines and irregular lines come this way, and any unknown element is refused by
        // ReadPlanElement.
        for (const DesignC::HzElementS& oElement : ReadPlanElement(oCtx, oNode, nullptr))
        {
            CheckComputed(oCtx, oNode, oElement);
            vecSegments.push_back(Straight(oElement.oStart, oElement.oEnd));
        }
    }
    // Heights are known at the ends of the element alone; the joints between the chords of a
    // spiral or the straights of an irregular line get none.
    vecSegments.front().bStartHeight = EndHeight(oCtx, oNode, "Start", vecSegments.front().dStartHeight);
    vecSegments.back().bEndHeight = EndHeight(oCtx, oNode, "End", vecSegments.back().dEndHeight);
    return vecSegments;
}

DesignC::PlanFeatureS ReadPlanFeature(const ReadContextC& oCtx, const pugi::xml_node& oNode)
{
    DesignC::PlanFeatureS oFeature;
    oFeature.strName = oNode.attribute("name").value();
    if (oFeature.strName.empty())
        oCtx.Fail(oNode, "the plan feature has no name");
    // The description stands in when there is no code attribute; a code that is present but empty
    // stays empty.
    oFeature.strCode = oNode.attribute("code") ? oNode.attribute("code").value() : oNode.attribute("desc").value();
    const pugi::xml_node oCoordGeom = Child(oNode, "CoordGeom");
    if (!oCoordGeom)
        oCtx.Fail(oNode, "the plan feature has no CoordGeom");
    for (pugi::xml_node oElement : oCoordGeom.children())
    {
        if (oElement.type() != pugi::node_element || IsNamed(oElement, "Feature"))
            continue;
        // Segments under a millimetre are dropped. Elements are otherwise taken as they come,
        // without the test for gaps that alignments have.
        for (DesignC::FeatureSegmentS& oSegment : ReadFeatureElement(oCtx, oElement))
            if (oSegment.dLength >= MIN_ELEMENT_LENGTH)
                oFeature.vecSegments.push_back(oSegment);
    }
    if (oFeature.vecSegments.empty())
        oCtx.Fail(oCoordGeom, "the plan feature has no elements");
    return oFeature;
}


// Survey programs give many plan features one name (the feature code's); each is a line of
// its own, so a name taken before gains the first free number, and the notes say so.
void MakeFeatureNamesUnique(DesignC& oDesign)
{
    // All names of the file are collected before any is changed, so a made name cannot take one
    // that occurs further on. Of "Kerb", "Kerb" and "Kerb 2" the second becomes "Kerb 3" and the
    // third keeps its name.
    std::set<std::string> setTaken;
    for (const DesignC::PlanFeatureS& oFeature : oDesign.m_vecPlanFeatures)
        setTaken.insert(oFeature.strName);
    std::set<std::string> setSeen;
    std::map<std::string, int> mapRenamed;
    for (DesignC::PlanFeatureS& oFeature : oDesign.m_vecPlanFeatures)
    {
        if (setSeen.insert(oFeature.strName).second)
            continue;
        const std::string strBase = oFeature.strName;
        int n = 2;
        while (setTaken.count(strBase + " " + std::to_string(n)) != 0)
            ++n;
        oFeature.strName = strBase + " " + std::to_string(n);
        setTaken.insert(oFeature.strName);
        // Made names count as seen too, so a name is not given out twice.
        setSeen.insert(oFeature.strName);
        ++mapRenamed[strBase];
    }
    // The count holds the renamed ones, so one is added for the first, which kept its name: three
    // features called "Kerb" give 2 renamed and a note about 3.
    for (const auto& [strName, nRenamed] : mapRenamed)
        oDesign.m_vecNotes.push_back(std::to_string(nRenamed + 1) + " plan features are named " + Quoted(strName) +
                                     ": all but the first are kept under that name with a number after it");
}

void ReadJobData(const ReadContextC& oCtx, const pugi::xml_node& oRoot, DesignC& oDesign)
{
    // Stands outside the loop so that its index of names lasts over all groups of the file.
    CgPointReaderC oPoints(oCtx, oDesign);
    size_t nSegments = 0;
    for (pugi::xml_node oGroup : oRoot.children())
    {
        const std::string strCollection = oGroup.attribute("name").value();
        for (const pugi::xml_node& oPointGroup : PointGroups(oGroup))
        {
            const std::string strPoints = oPointGroup.attribute("name").value();
            // The collection is listed even when its group turns out to hold no points. In a
            // survey the name of the inner point group counts, not that of the survey.
            AddCollection(strPoints, oDesign);
            oPoints.ReadGroup(oPointGroup, strPoints);
        }
        if (IsNamed(oGroup, "PlanFeatures"))
        {
            AddCollection(strCollection, oDesign);
            for (pugi::xml_node oNode : oGroup.children())
            {
                if (!IsNamed(oNode, "PlanFeature"))
                    continue;
                oDesign.m_vecPlanFeatures.push_back(ReadPlanFeature(oCtx, oNode));
                oDesign.m_vecPlanFeatures.back().strCollection = strCollection;
                // Added up over all plan features and tested after each, so reading ends soon
                // after the bound is passed.
                nSegments += oDesign.m_vecPlanFeatures.back().vecSegments.size();
                CheckBound(oCtx, oNode, nSegments, LandXmlReaderC::MAX_FILE_ELEMENTS, "plan feature elements");
            }
        }
        else if (IsNamed(oGroup, "Surfaces"))
            AddCollection(strCollection, oDesign);
    }
    // Runs when all groups are read, since names must be unique over the file and not just within
    // a collection.
    MakeFeatureNamesUnique(oDesign);
}

void ReadHeader(const pugi::xml_node& oRoot, DesignC& oDesign)
{
    // A file without a Project leaves both texts empty.
    const pugi::xml_node oProject = Child(oRoot, "Project");
    oDesign.m_strProjectName = oProject.attribute("name").value();
    oDesign.m_strProjectDescription = oProject.attribute("desc").value();
}
} // namespace

void LandXmlReaderC::SetTolerances(double dGeometry, double dConnection)
{
    // Both are compared with lengths already scaled, so they are in metres whatever the unit of
    // the file.
    m_dGeometryTolerance = dGeometry;
    m_dConnectionTolerance = dConnection;
}

namespace
{
std::string ReadBytes(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    if (!oIn)
        throw LandXmlErrorC("", 0, "the file " + Quoted(strPath) + " cannot be opened");
    // A file in one block; whatever a file that grows meanwhile, or a stream, holds beyond
    // its size is read on after it.
    std::string strBytes;
    std::error_code oError;
    // The error code overloads are used so that a failed query does not throw; a path that is not
    // a regular file skips the block and is read as a stream below.
    if (std::filesystem::is_regular_file(strPath, oError))
    {
        strBytes.resize(static_cast<size_t>(std::filesystem::file_size(strPath, oError)));
        oIn.read(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
        // Cuts the buffer to what was really read, in case the file has become shorter since its
        // size was taken.
        strBytes.resize(static_cast<size_t>(oIn.gcount()));
    }
    // A folder opens like a file but cannot be read.
    const auto Unreadable = [&] {
        return LandXmlErrorC("", 0, "the file " + Quoted(strPath) + " cannot be read");
    };
    // Asked before the stream is read on, so a folder gets a clear message.
    if (std::filesystem::is_directory(strPath, oError))
        throw Unreadable();
    try
    {
        // A read of the full size leaves the stream good, and this finds its end or the bytes
        // added since. After a short read the stream has failed and there is nothing more to take.
        if (oIn)
            strBytes.append(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    catch (const std::ios_base::failure&)
    {
        throw Unreadable();
    }
    if (oIn.bad())
        throw Unreadable();
    return strBytes;
}
} // namespace

LandXmlDesignC LandXmlReaderC::ReadFile(const std::string& strPath) const
{
    // The second argument reads the file again if a line number is needed, because parsing changes
    // the first copy. A file changed in between would give lines of the new content.
    return Read(ReadBytes(strPath), [&strPath] { return ReadBytes(strPath); });
}

LandXmlDesignC LandXmlReaderC::ReadText(const std::string& strXml) const
{
    // The text is copied for parsing, and the source keeps a reference to the caller's text, which
    // has to last just for this call.
    return Read(strXml, [&strXml] { return strXml; });
}

LandXmlDesignC LandXmlReaderC::Read(std::string strBytes, const std::function<std::string()>& fnBytes) const
{
    // Declared before the document: pugixml parses in place, so nodes point into this text, and it
    // must be destroyed after them.
    XmlTextC oText(std::move(strBytes));
    ReadContextC oCtx(fnBytes, m_dGeometryTolerance, m_dConnectionTolerance);
    pugi::xml_document oDoc;
    std::string& strText = oText.GetTextToParse();
    const pugi::xml_parse_result oResult =
        oDoc.load_buffer_inplace(strText.data(), strText.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!oResult)
        throw LandXmlErrorC("", oCtx.LineOf(oResult.offset),
                            std::string("the XML is not well-formed: ") + oResult.description());
    const pugi::xml_node oRoot = oDoc.document_element();
    if (!IsNamed(oRoot, "LandXML"))
        oCtx.Fail(oRoot, "the document is not a LandXML file");

    LandXmlDesignC oDesign;
    // The context starts with a factor of 1, so this must come before the first length is read.
    oCtx.SetFactor(ReadLinearFactor(oCtx, oRoot));
    oDesign.m_dLinearFactor = oCtx.Factor();
    // The points that elements may name are those of the file's point groups, as read below;
    // a terrain's many points are not walked for them.
    std::vector<pugi::xml_node> vecNamedPoints;
    for (pugi::xml_node oGroup : oRoot.children())
        for (const pugi::xml_node& oPointGroup : PointGroups(oGroup))
            FindAll(oPointGroup, "CgPoint", vecNamedPoints);
    // Set before any geometry is read, as plan elements may give their points by pntRef.
    oCtx.SetNamedPoints(vecNamedPoints);
    ReadHeader(oRoot, oDesign);
    if (m_bReadRoadDesign)
    {
        // The order matters: cross sections need the alignments with their stations and heights,
        // layers check names against the alignments and against the layers made from sections, and
        // the work is added up over all lines at the end.
        ReadAlignments(oCtx, oRoot, oDesign);
        ReadCrossSections(oCtx, oRoot, m_bReadTunnelProfiles, oDesign);
        ReadLayers(oCtx, oRoot, oDesign);
        CheckLineWork(oCtx, oDesign);
    }
    // Independent of the road design, so a data job can have both filled from one parse.
    if (m_bReadJobData)
        ReadJobData(oCtx, oRoot, oDesign);
    // Comes last, so faults in the other parts are reported before a large terrain is read.
    if (m_bReadSurfaces)
        ReadSurfaces(oCtx, oRoot, oDesign);
    return oDesign;
}
} // namespace LandXmlToJbX
