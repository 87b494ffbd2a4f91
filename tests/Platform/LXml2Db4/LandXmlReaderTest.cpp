/*
 * Feeds small LandXML texts to the reader and compares the design it returns, or the LandXmlErrorC
 * it throws, with expected values. Doc and Alignment wrap a fragment into a whole file, so a case
 * spells out little more than the element it is about. Two parameterised suites carry the bulk:
 * good cases pair a text with a check on the design, bad cases pair a text with the place and
 * words the error must give. Profile heights are compared with CurveHeight and DesignHeight, which
 * work the curves out from the vertical points alone. The remaining tests cover units, encodings,
 * nesting depth, the limits on one file and run time.
 */
#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "LandXmlToJbX/PlanGeometryC.h"
#include "LandXmlToJbX/ProfileGeometryC.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>

using namespace LandXmlToJbX;
using DesignC = LandXmlDesignC;

namespace
{
// Wraps a body into a whole LandXML document in metres unless other units are given. The head
// takes three lines, so the body begins on the fourth. A body should end with its own line feed,
// or the closing tag joins its last line.
std::string Doc(const std::string& strBody, const std::string& strUnits = "<Metric linearUnit=\"meter\"/>")
{
    // The Units element stands before the body, and strUnits is put in as raw XML, so a bad case
    // can pass an unknown unit through it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
           "<Units>" + strUnits + "</Units>\n" + strBody + "</LandXML>\n";
}

// Puts plan geometry into one alignment. strExtra goes behind CoordGeom but still inside the
// alignment, which is where profiles and station equations belong. Inside Doc the geometry begins
// on the seventh line of the text: three lines of head, then the three opening tags written here.
std::string Alignment(const std::string& strGeom, const std::string& strExtra = "",
                      const std::string& strName = "CL")
{
    // The alignment starts at station 0, so stations in the checks equal the distance run along
    // the geometry.
    return "<Alignments>\n<Alignment name=\"" + strName + "\" staStart=\"0\">\n<CoordGeom>\n" +
           strGeom + "</CoordGeom>\n" + strExtra + "</Alignment>\n</Alignments>\n";
}

// Points are written northing first, as LandXML does.
const std::string LINE_100 =
    "<Line length=\"100\"><Start>0 0</Start><End>0 100</End></Line>\n";
// Clothoid from a straight heading east to radius 200 on the left over 50 m; the end point
// comes from the Fresnel integrals.
const std::string CLOTHOID =
    "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"clothoid\">"
    "<Start>0 100</Start><PI>0 130</PI><End>2.081009 149.921931</End></Spiral>\n";
// From the origin around a centre 100 m to the north, counter-clockwise: the curve leaves heading
// east and arrives at north 100, east 100 heading north, a quarter circle of 50 pi = 157.08 m.
const std::string CURVE_QUARTER =
    "<Curve rot=\"ccw\" radius=\"100\"><Start>0 0</Start><Center>100 0</Center>"
    "<End>100 100</End></Curve>\n";

// LF, CR and CRLF each end a line.
int LineOf(const std::string& strText, const std::string& strNeedle)
{
    // The first occurrence counts, and the needle has to occur in the text, because the loop below
    // runs up to its position. A needle that also matches an earlier line would give that earlier
    // line.
    const size_t nPos = strText.find(strNeedle);
    // Lines count from 1, so a needle before the first line end gives 1.
    int nLine = 1;
    for (size_t i = 0; i < nPos; ++i)
        if (strText[i] == '\n' || (strText[i] == '\r' && strText[i + 1] != '\n'))
            ++nLine;
    // The line of the needle's first character, even when the needle itself runs over a line end.
    return nLine;
}

// One accepted text and what must come out of it. The check is a function returning nothing, as
// the ASSERT macros need; a failed ASSERT leaves that function and not the test body around it.
struct GoodCaseS
{
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores and
    // must differ from the other names in its suite.
    const char* pszName;
    // The complete document, head included, exactly as it is handed to ReadText.
    std::string strXml;
    std::function<void(const DesignC&)> fnCheck;
};

// Holds nothing of its own, since each test makes its own reader. The class exists because
// GoogleTest ties a list of parameters to a fixture type.
class LandXmlGoodSnippetTest : public ::testing::TestWithParam<GoodCaseS>
{
};

// Runs once for each case. An error thrown by ReadText is not caught here, so GoogleTest reports
// it as a failure of that case.
TEST_P(LandXmlGoodSnippetTest, ProducesTheDesign)
{
    LandXmlReaderC oReader;
    // A millimetre leaves room for the rounding of the end points in the texts, which carry six
    // decimals, while errors of centimetres still count as a geometry that does not close.
    oReader.SetTolerances(0.001, 0.001);
    const DesignC oDesign = oReader.ReadText(GetParam().strXml);
    GetParam().fnCheck(oDesign);
}

// Serves metres, radians, grades and curvatures alike. For the smallest curvature compared, 1/400
// = 0.0025, it still means one part in 2500.
const double EPS = 1e-6;

// A vertical point of a profile case: a plain PVI, a parabola ('S' symmetrical of length a,
// 'U' unsymmetrical a in and b out) or a circular curve ('C' of radius a).
struct VPointS
{
    // Station along the alignment. The points of a case must rise in station, as the grades divide
    // by the difference between neighbours.
    double s;
    double h;
    // With these defaults a plain point is written as just {station, height}.
    char cKind = 'P';
    // What this holds depends on cKind, and a plain point leaves it unread. A circular curve may
    // give it a minus sign for a crest.
    double a = 0.0;
    double b = 0.0;
};

// Writes the points as the profile elements the reader is to parse, one to a line and in the order
// given. That order matters, since the expected heights are worked out from the same list.
std::string ProfileXml(const std::vector<VPointS>& vecPoints)
{
    std::string strXml = "<Profile><ProfAlign name=\"P\">\n";
    for (const VPointS& p : vecPoints)
    {
        // Station first, then height. std::to_string writes six decimals, so a finer value would
        // reach the reader rounded while DesignHeight used it in full; the cases keep to whole
        // numbers.
        const std::string strValue = std::to_string(p.s) + " " + std::to_string(p.h);
        switch (p.cKind)
        {
        // The file gives the length of the whole curve, of which half lies on each side of the
        // PVI.
        case 'S': strXml += "<ParaCurve length=\"" + std::to_string(p.a) + "\">" + strValue + "</ParaCurve>\n"; break;
        case 'U':
            strXml += "<UnsymParaCurve lengthIn=\"" + std::to_string(p.a) + "\" lengthOut=\"" +
                      std::to_string(p.b) + "\">" + strValue + "</UnsymParaCurve>\n";
            break;
        case 'C': strXml += "<CircCurve radius=\"" + std::to_string(p.a) + "\">" + strValue + "</CircCurve>\n"; break;
        // Everything that is not a curve, kind 'P' among it, is written as a plain PVI.
        default: strXml += "<PVI>" + strValue + "</PVI>\n";
        }
    }
    return strXml + "</ProfAlign></Profile>\n";
}

// The height a surveyor reads off the design: the straight grades through the PVIs, and
// around each curved PVI its curve, built here from the grades alone.
std::optional<double> CurveHeight(const std::vector<VPointS>& v, size_t j, double x)
{
    // j must be an inner point: both neighbours are read, and the first and last points have just
    // one.
    const VPointS& p = v[j];
    // Grades run from PVI to PVI, not from where a neighbouring curve ends, because the tangents
    // pass through the PVIs themselves.
    const double g1 = (p.h - v[j - 1].h) / (p.s - v[j - 1].s);
    const double g2 = (v[j + 1].h - p.h) / (v[j + 1].s - p.s);
    // A symmetrical parabola is treated as an unsymmetrical one with two equal halves, so the same
    // formula serves both kinds.
    if (p.cKind == 'S' || p.cKind == 'U')
    {
        const double l1 = p.cKind == 'S' ? 0.5 * p.a : p.a;
        const double l2 = p.cKind == 'S' ? 0.5 * p.a : p.b;
        // Outside the curve there is no value, which tells DesignHeight to look at the next curve
        // or the straight grade. Both ends still belong to the curve, and there it touches its
        // tangent, so either way of computing gives the same height.
        if (x < p.s - l1 || x > p.s + l2)
            return std::nullopt;
        // The offset of the curve from the PVI at the PVI's station, negative for a crest. Grades
        // of 0.02 and -0.02 with 50 m on each side give -0.04 * 50 * 50 / (2 * 100) = -0.5, so a
        // PVI at 104 has the curve passing at 103.5.
        const double e = (g2 - g1) * l1 * l2 / (2.0 * (l1 + l2));
        // The squared term grows from 0 at the start of the curve to 1 at the PVI. Its slope is 0
        // at the start, so the curve leaves the incoming grade without a kink and reaches p.h + e
        // at the PVI.
        if (x <= p.s)
            return p.h + g1 * (x - p.s) + e * std::pow((x - p.s + l1) / l1, 2);
        // The mirror of the first half, counted back from the end of the curve. At the PVI both
        // halves give p.h + e, and both have the grade (g1 * l1 + g2 * l2) / (l1 + l2) there, so
        // they join smoothly.
        return p.h + g2 * (x - p.s) + e * std::pow((p.s + l2 - x) / l2, 2);
    }
    // The centre lies at the radius from both tangents, above them in a sag.
    const double a1 = std::atan(g1), a2 = std::atan(g2);
    // The sign of the radius is taken from the grades, positive for a sag and negative for a
    // crest, and the sign given in the case is dropped. The same case can thus be written with
    // signed or unsigned radii.
    const double r = (g2 > g1 ? 1.0 : -1.0) * std::fabs(p.a);
    // Comes from solving the two equations that put the centre at distance r from both tangents.
    // It is zero for equal grades, so a circular curve needs a real break at its PVI.
    const double det = std::sin(a2 - a1);
    // cx and cz are measured from the PVI. For grades of 0.02 and -0.02 with radius 3000, r is
    // -3000, cx is 0 and cz about -3000.6, so the centre lies below the crest.
    const double cx = r * (std::cos(a2) - std::cos(a1)) / det;
    const double cz = r * (std::sin(a2) - std::sin(a1)) / det;
    const double dx = x - p.s;
    // The tangent points are the feet of the perpendiculars from the centre, at cx + r * sin(a).
    // In the example above they lie about 60 m to each side, so a PVI at station 200 has its curve
    // from about 140 to 260.
    if (dx < cx + r * std::sin(a1) || dx > cx + r * std::sin(a2))
        return std::nullopt;
    // A sag uses the lower half of the circle and a crest the upper half, hence the sign before
    // the root. The example gives 104 - 3000.6 + 3000 = 103.4 at the PVI.
    return p.h + cz - (r > 0 ? 1.0 : -1.0) * std::sqrt(r * r - (dx - cx) * (dx - cx));
}

// The expected height at a station. Curves are asked first because a curve replaces the grades
// near its PVI; only a station that no curve covers falls back to the straight line between two
// PVIs. At least two points are needed.
double DesignHeight(const std::vector<VPointS>& v, double x)
{
    // The first and last points are left out, as a curve there would lack a neighbour.
    for (size_t j = 1; j + 1 < v.size(); ++j)
        if (v[j].cKind != 'P')
            if (const auto h = CurveHeight(v, j, x))
                return *h;
    // The search stops at the last interval, so a station a hair beyond the last point, as the
    // sampling loop in ProfileCase allows, continues the last grade and does not read past the
    // list.
    size_t i = 0;
    while (i + 2 < v.size() && x > v[i + 1].s)
        ++i;
    return v[i].h + (v[i + 1].h - v[i].h) * (x - v[i].s) / (v[i + 1].s - v[i].s);
}

// Builds a good case whose text and expected heights come from one list of points, so the two
// cannot drift apart.
GoodCaseS ProfileCase(const char* pszName, std::vector<VPointS> vecPoints)
{
    // The plan is a straight of 1000 m, at least as long as any profile given here. The check
    // keeps its own copy of the points, because it runs long after this function has returned.
    return GoodCaseS{
        pszName,
        Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n", ProfileXml(vecPoints))),
        [vecPoints](const DesignC& o) {
            // The vertical elements the reader made from the points: grades, parabolas and arcs in
            // order of station.
            const auto& vecVt = o.m_vecAlignments[0].vecVt;
            // Just the largest error and its station are kept, so a wrong curve gives one message
            // and not hundreds.
            double dWorst = 0.0, dWorstAt = 0.0;
            // Steps of 0.5 add up exactly in binary, so the stations do not drift. The small
            // allowance at the end keeps the last point in the range.
            for (double x = vecPoints.front().s; x <= vecPoints.back().s + 1e-9; x += 0.5)
            {
                double dHeight = 0.0;
                // A station without a height ends this check at once, since the comparison after
                // it would have nothing to compare.
                ASSERT_TRUE(ProfileGeometryC::HeightAt(vecVt, x, &dHeight)) << "no height at " << x;
                const double dError = std::fabs(dHeight - DesignHeight(vecPoints, x));
                if (dError > dWorst)
                    dWorst = dError, dWorstAt = x;
            }
            EXPECT_LT(dWorst, 1e-6) << "at station " << dWorstAt;
            // Each element must begin where the one before it ends. Sampled heights alone could
            // miss a small gap or overlap lying between two sampled stations.
            for (size_t i = 1; i < vecVt.size(); ++i)
                EXPECT_NEAR(vecVt[i].dStation, vecVt[i - 1].dStation + vecVt[i - 1].dLength, 1e-9);
        }};
}

// Each case appears under its own name, as in
// Elements/LandXmlGoodSnippetTest.ProducesTheDesign/Line, so one of them can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(
    Elements, LandXmlGoodSnippetTest,
    ::testing::Values(
        GoodCaseS{"Line", Doc(Alignment(LINE_100)),
                  [](const DesignC& o) {
                      // An ASSERT and not an EXPECT, because the next statement indexes the list
                      // and must not run when it is empty.
                      ASSERT_EQ(o.m_vecAlignments.size(), 1u);
                      const auto& oHz = o.m_vecAlignments[0].vecHz;
                      ASSERT_EQ(oHz.size(), 1u);
                      EXPECT_EQ(oHz[0].eKind, DesignC::HZK_Line);
                      EXPECT_NEAR(oHz[0].dLength, 100.0, EPS);
                      // Directions are in radians, counted from east towards north: this line runs
                      // due east and has 0, while the end of the quarter curve below, heading
                      // north, has pi / 2.
                      EXPECT_NEAR(oHz[0].dStartDirection, 0.0, EPS);
                      EXPECT_NEAR(oHz[0].oEnd.dEast, 100.0, EPS);
                      // Without the extension block one layer holds all alignments.
                      ASSERT_EQ(o.m_vecLayers.size(), 1u);
                      // Such a layer is named "0", and the alignment, the only one here, becomes
                      // its centreline.
                      EXPECT_EQ(o.m_vecLayers[0].strName, "0");
                      EXPECT_EQ(o.m_vecLayers[0].strCentreline, "CL");
                  }},
        GoodCaseS{"CurveLeft", Doc(Alignment(CURVE_QUARTER)),
                  [](const DesignC& o) {
                      const auto& e = o.m_vecAlignments[0].vecHz[0];
                      EXPECT_EQ(e.eKind, DesignC::HZK_Arc);
                      // A quarter of the circumference: 2 * pi * 100 / 4 = 50 * pi.
                      EXPECT_NEAR(e.dLength, 50.0 * std::numbers::pi, EPS);
                      // Curvature is one over the radius and positive for a turn to the left, so
                      // radius 100 with rot="ccw" gives 0.01.
                      EXPECT_NEAR(e.dStartCurvature, 0.01, EPS);
                      EXPECT_NEAR(e.dStartDirection, 0.0, EPS);
                      EXPECT_NEAR(e.dEndDirection, 0.5 * std::numbers::pi, EPS);
                  }},
        GoodCaseS{"CurveRightLongWay",
                  Doc(Alignment("<Curve rot=\"cw\"><Start>0 0</Start><Center>100 0</Center>"
                                "<End>100 100</End></Curve>\n")),
                  [](const DesignC& o) {
                      // Clockwise from the same points goes three quarters round.
                      const auto& e = o.m_vecAlignments[0].vecHz[0];
                      // 270 degrees at radius 100: 1.5 * pi * 100. Start, centre and end are the
                      // same as for the left curve, so it is the rot attribute that decides which
                      // way round is meant.
                      EXPECT_NEAR(e.dLength, 150.0 * std::numbers::pi, EPS);
                      // The minus sign marks a turn to the right. The text gives no radius, so its
                      // size comes from the distance between start and centre.
                      EXPECT_NEAR(e.dStartCurvature, -0.01, EPS);
                  }},
        GoodCaseS{"LineThenClothoid", Doc(Alignment(LINE_100 + CLOTHOID)),
                  [](const DesignC& o) {
                      const auto& oHz = o.m_vecAlignments[0].vecHz;
                      ASSERT_EQ(oHz.size(), 2u);
                      EXPECT_EQ(oHz[1].eSpiral, DesignC::SPT_Clothoid);
                      // An element's station is the length of everything before it, here the
                      // straight of 100 m.
                      EXPECT_NEAR(oHz[1].dStation, 100.0, EPS);
                      EXPECT_NEAR(oHz[1].dStartCurvature, 0.0, EPS);
                      EXPECT_NEAR(oHz[1].dEndCurvature, 1.0 / 200.0, EPS);
                      // The curvature of a clothoid grows evenly, so its turn is the length times
                      // the mean curvature: 50 * (0 + 1/200) / 2 = 0.125 radians.
                      EXPECT_NEAR(oHz[1].dEndDirection, 0.125, EPS);
                      EXPECT_NEAR(o.m_vecAlignments[0].dLength, 150.0, EPS);
                  }},
        GoodCaseS{"ClothoidWithoutPIFollowsTheElementBefore",
                  Doc(Alignment(LINE_100 +
                                "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" "
                                "rot=\"ccw\"><Start>0 100</Start><End>2.081009 149.921931</End></Spiral>\n")),
                  [](const DesignC& o) { EXPECT_EQ(o.m_vecAlignments[0].vecHz.size(), 2u); }},
        GoodCaseS{"Bloss",
                  Doc(Alignment("<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" "
                                "rot=\"ccw\" spiType=\"bloss\"><Start>0 0</Start><PI>0 10</PI>"
                                "<End>1.872850 49.928748</End></Spiral>\n")),
                  [](const DesignC& o) {
                      // Being read at all is a good part of this check. The Bloss spiral ends at
                      // north 1.872850, a clothoid of the same length and radius at 2.081009, so
                      // taking one for the other would leave a gap of 0.2 m against a tolerance of
                      // 1 mm.
                      EXPECT_EQ(o.m_vecAlignments[0].vecHz[0].eSpiral, DesignC::SPT_Bloss);
                  }},
        GoodCaseS{"CubicParabolaEntry",
                  Doc(Alignment("<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" "
                                "rot=\"ccw\" spiType=\"cubicParabola\"><Start>0 0</Start><PI>0 10</PI>"
                                "<End>2.076872 49.922405</End></Spiral>\n")),
                  [](const DesignC& o) {
                      const auto& e = o.m_vecAlignments[0].vecHz[0];
                      EXPECT_EQ(e.eSpiral, DesignC::SPT_CubicParabola);
                      // The end direction is atan(X / (2R)), where X is the distance reached along
                      // the start tangent: atan(49.922405 / 400) = 0.124164. A clothoid would give
                      // 0.125, which this tolerance tells apart.
                      EXPECT_NEAR(e.dEndDirection, 0.124164, 1e-6);
                  }},
        // The same curve run backwards: an exit from the radius to the straight.
        GoodCaseS{"CubicParabolaExit",
                  Doc(Alignment("<Spiral length=\"50\" radiusStart=\"200\" radiusEnd=\"INF\" "
                                "rot=\"cw\" spiType=\"cubicParabola\"><Start>2.076872 49.922405</Start>"
                                "<PI>0.838420 39.999390</PI><End>0 0</End></Spiral>\n")),
                  [](const DesignC& o) {
                      const auto& e = o.m_vecAlignments[0].vecHz[0];
                      // The curve now runs westwards, so its start direction is not 0; the turn
                      // between the two ends is compared instead. It is the entry's turn with the
                      // sign reversed, because running a left curve backwards turns to the right.
                      EXPECT_NEAR(e.dEndDirection - e.dStartDirection, -0.124164, 1e-6);
                  }},
        GoodCaseS{"PartialCubicParabola",
                  Doc(Alignment("<Spiral length=\"50\" radiusStart=\"400\" radiusEnd=\"200\" "
                                "rot=\"ccw\" spiType=\"cubicParabola\"><Start>0 0</Start><PI>0 10</PI>"
                                "<End>4.062873 49.765544</End></Spiral>\n")),
                  [](const DesignC& o) {
                      const auto& e = o.m_vecAlignments[0].vecHz[0];
                      // The spiral begins on a curve of radius 400 and not on a straight, so the
                      // reader has to use a middle stretch of the cubic parabola and not start at
                      // its origin.
                      EXPECT_NEAR(e.dStartCurvature, 1.0 / 400.0, EPS);
                      // A clothoid between the same radii would turn 50 * (1/400 + 1/200) / 2 =
                      // 0.1875 radians. The cubic parabola turns less.
                      EXPECT_NEAR(e.dEndDirection, 0.180552, 1e-6);
                  }},
        GoodCaseS{"ClothoidToTheRightMirrored",
                  Doc(Alignment("<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" "
                                "rot=\"cw\"><Start>0 0</Start><PI>0 10</PI>"
                                "<End>-2.081009 49.921931</End></Spiral>\n")),
                  [](const DesignC& o) {
                      // The end point is the left-hand clothoid's with the northing negated, and
                      // the curvature changes sign with it.
                      EXPECT_NEAR(o.m_vecAlignments[0].vecHz[0].dEndCurvature, -0.005, EPS);
                  }},
        GoodCaseS{"InternationalFeet",
                  Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n"),
                      "<Imperial linearUnit=\"foot\"/>"),
                  [](const DesignC& o) {
                      // Geometry is converted on reading: 1000 feet * 0.3048 = 304.8 m. The design
                      // keeps the factor as well.
                      EXPECT_NEAR(o.m_vecAlignments[0].vecHz[0].dLength, 304.8, EPS);
                      EXPECT_NEAR(o.m_dLinearFactor, 0.3048, 1e-12);
                  }},
        GoodCaseS{"USSurveyFeet",
                  Doc(Alignment("<Line><Start>0 0</Start><End>0 3937</End></Line>\n"),
                      "<Imperial linearUnit=\"USSurveyFoot\"/>"),
                  [](const DesignC& o) {
                      // A US survey foot is 1200/3937 m, so 3937 of them make exactly 1200 m. With
                      // the international foot the line would come out as 1199.9976 m, far outside
                      // the tolerance.
                      EXPECT_NEAR(o.m_vecAlignments[0].vecHz[0].dLength, 1200.0, EPS);
                  }},
        GoodCaseS{"ProfileOfEveryKind",
                  Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                                "<Profile><ProfAlign name=\"P\">\n"
                                "<PVI>0 100</PVI>\n"
                                "<ParaCurve length=\"100\">200 104</ParaCurve>\n"
                                "<UnsymParaCurve lengthIn=\"40\" lengthOut=\"80\">400 100</UnsymParaCurve>\n"
                                "<CircCurve radius=\"2000\">600 104</CircCurve>\n"
                                "<PVI>1000 100</PVI>\n"
                                "</ProfAlign></Profile>\n")),
                  [](const DesignC& o) {
                      // Five vertical points become eight elements: the first curve gives one
                      // parabola, the unsymmetrical one gives two, the circular one an arc, and
                      // straight grades fill the four stretches around them.
                      const auto& v = o.m_vecAlignments[0].vecVt;
                      // grade, parabola, grade, 2 parabolas, grade, arc, grade
                      ASSERT_EQ(v.size(), 8u);
                      EXPECT_EQ(v[0].eKind, DesignC::VTK_Grade);
                      // The parabola of 100 m is centred on the PVI at station 200, so the first
                      // grade ends at 200 - 50 = 150.
                      EXPECT_NEAR(v[0].dLength, 150.0, EPS);
                      EXPECT_NEAR(v[0].dStartGrade, 0.02, EPS);
                      EXPECT_EQ(v[1].eKind, DesignC::VTK_Parabola);
                      EXPECT_NEAR(v[1].dStation, 150.0, EPS);
                      // The grade reaches 100 + 0.02 * 150 = 103 where the parabola begins, a
                      // metre below the PVI itself at 104.
                      EXPECT_NEAR(v[1].dStartHeight, 103.0, EPS);
                      EXPECT_NEAR(v[1].dEndGrade, -0.02, EPS);
                      // Unsymmetrical: 40 m in, 80 m out, common grade weighted by lengths.
                      EXPECT_NEAR(v[3].dStation, 360.0, EPS);
                      // The halves of the unsymmetrical curve are separate elements that meet at
                      // the PVI, 360 to 400 and 400 to 480.
                      EXPECT_NEAR(v[3].dLength, 40.0, EPS);
                      // (-0.8 + 1.6) / 120 = 0.00667: the longer half pulls the common grade
                      // towards its own side.
                      EXPECT_NEAR(v[3].dEndGrade, (-0.02 * 40 + 0.02 * 80) / 120.0, EPS);
                      EXPECT_NEAR(v[4].dStation, 400.0, EPS);
                      EXPECT_NEAR(v[4].dLength, 80.0, EPS);
                      EXPECT_NEAR(v[4].dEndGrade, 0.02, EPS);
                      EXPECT_EQ(v[6].eKind, DesignC::VTK_Arc);
                      // The file gives 2000 without a sign. The grades go from 0.02 to -0.01,
                      // which is a crest, and the design marks a crest with a negative radius.
                      EXPECT_NEAR(v[6].dRadius, -2000.0, EPS);
                      // The elements must reach the last PVI, with nothing missing at the end of
                      // the profile.
                      EXPECT_NEAR(v[7].dStation + v[7].dLength, 1000.0, EPS);
                      EXPECT_NEAR(v[7].dEndGrade, -0.01, EPS);
                  }},
        // Every PVI is a grade break, with or without a curve around it.
        ProfileCase("PlainPviBetweenCurvesAndAtTheEnd",
                    {{0, 100}, {200, 104, 'S', 100}, {400, 100}, {600, 106, 'S', 80}, {800, 102}, {1000, 103}}),
        ProfileCase("PlainPviAfterTheLastCurve", {{0, 100}, {200, 104, 'S', 100}, {400, 100}, {700, 103}}),
        ProfileCase("PlainPviBeforeTheFirstCurve", {{0, 100}, {150, 103}, {300, 100, 'S', 100}, {500, 102}}),
        ProfileCase("SeveralPlainPvisInARow",
                    {{0, 100}, {150, 103, 'S', 60}, {300, 101}, {400, 104}, {500, 102}, {700, 106, 'S', 120},
                     {900, 101}}),
        ProfileCase("PlainPviBetweenCircularAndUnsymmetricalCurves",
                    {{0, 100}, {200, 104, 'C', 3000}, {350, 101}, {500, 106, 'U', 40, 80}, {650, 103},
                     {800, 100, 'C', 2000}, {1000, 100}}),
        ProfileCase("OnlyPlainPvis", {{0, 100}, {250, 105}, {500, 100}, {1000, 110}}),
        // Radii signed by the curve's sense, negative for a crest, as InfraModel files give them.
        ProfileCase("SignedRadii", {{0, 100}, {200, 104, 'C', -3000}, {350, 101}, {800, 100, 'C', 2000}, {1000, 102}}),
        GoodCaseS{"StationEquations",
                  Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                                "<StaEquation staInternal=\"300\" staBack=\"300\" staAhead=\"1000\"/>\n"
                                "<StaEquation staInternal=\"600\" staBack=\"1300\" staAhead=\"1250\" desc=\"back\"/>\n")),
                  [](const DesignC& o) {
                      // Internal stations run on from the start of the alignment, while back and
                      // ahead are the posted stations on the two sides of the equation.
                      const auto& e = o.m_vecAlignments[0].vecStaEquations;
                      ASSERT_EQ(e.size(), 2u);
                      EXPECT_NEAR(e[0].dAhead, 1000.0, EPS);
                      EXPECT_NEAR(e[1].dInternal, 600.0, EPS);
                      // After the first equation internal 300 is posted as 1000, so internal 600
                      // is posted as 1300. The second equation then goes on from 1250, which makes
                      // 50 m of stations occur twice.
                      EXPECT_NEAR(e[1].dBack, 1300.0, EPS);
                      EXPECT_EQ(e[1].strDescription, "back");
                  }},
        GoodCaseS{"StationEquationInFeet",
                  Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                                "<StaEquation staInternal=\"500\" staAhead=\"2000\"/>\n"),
                      "<Imperial linearUnit=\"foot\"/>"),
                  [](const DesignC& o) {
                      const auto& e = o.m_vecAlignments[0].vecStaEquations;
                      // Stations are lengths and are converted like coordinates: 500 * 0.3048 =
                      // 152.4.
                      EXPECT_NEAR(e[0].dInternal, 152.4, EPS);
                      // The text gives no staBack, and the internal station takes its place.
                      EXPECT_NEAR(e[0].dBack, 152.4, EPS);
                      EXPECT_NEAR(e[0].dAhead, 609.6, EPS);
                  }},
        GoodCaseS{"Surface",
                  Doc("<Surfaces><Surface name=\"EG\"><Definition surfType=\"TIN\">\n"
                      "<Pnts><P id=\"10\">0 0 5</P><P id=\"11\">0 10 6</P><P id=\"12\">10 0 7</P>"
                      "<P id=\"13\">10 10 8</P></Pnts>\n"
                      "<Faces><F>10 11 12</F><F i=\"1\">11 13 12</F></Faces>\n"
                      "</Definition></Surface></Surfaces>\n"),
                  [](const DesignC& o) {
                      ASSERT_EQ(o.m_vecSurfaces.size(), 1u);
                      const auto& s = o.m_vecSurfaces[0];
                      ASSERT_EQ(s.vecPoints.size(), 4u);
                      // A surface point is written northing, easting, elevation, so "0 10 6" lies
                      // at north 0 and east 10.
                      EXPECT_NEAR(s.vecPoints[1].dEast, 10.0, EPS);
                      EXPECT_NEAR(s.vecPoints[1].dNorth, 0.0, EPS);
                      // The invisible face closes a void and is left out.
                      ASSERT_EQ(s.vecFaces.size(), 1u);
                      // Faces hold positions in vecPoints and not the ids of the file: id 12 is
                      // the third point, hence 2.
                      EXPECT_EQ(s.vecFaces[0].an[2], 2u);
                  }},
        GoodCaseS{"SurfaceWithScatteredIds",
                  Doc("<Surfaces><Surface name=\"EG\"><Definition surfType=\"TIN\">\n"
                      "<Pnts><P id=\"4000000000\">0 0 5</P><P id=\"-3\">0 10 6</P><P id=\"7\">10 0 7</P></Pnts>\n"
                      "<Faces><F>7 4000000000 -3</F></Faces>\n"
                      "</Definition></Surface></Surfaces>\n"),
                  [](const DesignC& o) {
                      ASSERT_EQ(o.m_vecSurfaces.size(), 1u);
                      const auto& s = o.m_vecSurfaces[0];
                      // The ids are out of order, negative, and one of them exceeds 32 bits, so
                      // they can be neither used as positions nor kept in a 32-bit integer.
                      ASSERT_EQ(s.vecFaces.size(), 1u);
                      // The points stay in file order, so 4000000000, -3 and 7 have the positions
                      // 0, 1 and 2, and the face "7 4000000000 -3" becomes 2, 0, 1.
                      EXPECT_EQ(s.vecFaces[0].an[0], 2u);
                      EXPECT_EQ(s.vecFaces[0].an[1], 0u);
                      EXPECT_EQ(s.vecFaces[0].an[2], 1u);
                  }},
        GoodCaseS{"ExtensionLayers",
                  Doc(Alignment(LINE_100, "", "CL") +
                      "<Alignments><Alignment name=\"L1\"><CoordGeom><Line><Start>3.5 0</Start>"
                      "<End>3.5 100</End></Line></CoordGeom></Alignment>"
                      "<Alignment name=\"R1\"><CoordGeom><Line><Start>-3.5 0</Start>"
                      "<End>-3.5 100</End></Line></CoordGeom></Alignment></Alignments>\n"
                      "<PentrixLandXML><Alignments><CVStringLineLayers>"
                      "<CVStringLineLayer name=\"Top\" centreLine=\"CL\" sorted=\"TRUE\" "
                      "inclStringlines=\" CL , L1,,R1,\"/>"
                      "<CVStringLineLayer name=\"Sub\" sorted=\"yes\" inclStringlines=\"L1\" excluded=\"CL\"/>"
                      "</CVStringLineLayers></Alignments></PentrixLandXML>\n"),
                  [](const DesignC& o) {
                      // Exactly the two layers of the block: the layer "0" seen in the Line case
                      // is not added when the file has layers of its own.
                      ASSERT_EQ(o.m_vecLayers.size(), 2u);
                      EXPECT_EQ(o.m_vecLayers[0].strName, "Top");
                      EXPECT_TRUE(o.m_vecLayers[0].bSorted);
                      // The list in the file is " CL , L1,,R1,". Blanks around a name are cut off,
                      // and the empty entries from the double and the last comma are dropped.
                      EXPECT_EQ(o.m_vecLayers[0].vecIncluded,
                                (std::vector<std::string>{"CL", "L1", "R1"}));
                      // In this block "TRUE" sets the flag and "yes" does not.
                      EXPECT_FALSE(o.m_vecLayers[1].bSorted);
                      EXPECT_EQ(o.m_vecLayers[1].vecExcluded, (std::vector<std::string>{"CL"}));
                      // A layer without a centreLine attribute keeps an empty name and does not
                      // borrow the centreline of another layer.
                      EXPECT_TRUE(o.m_vecLayers[1].strCentreline.empty());
                  }},
        GoodCaseS{"FeatureLayers",
                  Doc(Alignment(LINE_100) +
                      "<Feature code=\"CV Stringline Layers\"><Feature code=\"CV Stringline Layer\">CL"
                      "<Property label=\"name\" value=\"FS\"/><Property label=\"centerline\" value=\"CL\"/>"
                      "<Property label=\"sorted\" value=\"no\"/></Feature>"
                      "<Feature code=\"CV Stringline Layer\"><Property label=\"name\" value=\"Dropped\"/>"
                      "</Feature></Feature>\n"),
                  [](const DesignC& o) {
                      // A layer feature without text gives no layer; only "NO" clears sorted.
                      ASSERT_EQ(o.m_vecLayers.size(), 1u);
                      // The layer's name and centreline come from properties, its stringline from
                      // the text of the feature.
                      EXPECT_EQ(o.m_vecLayers[0].strName, "FS");
                      EXPECT_TRUE(o.m_vecLayers[0].bSorted);
                      EXPECT_EQ(o.m_vecLayers[0].strCentreline, "CL");
                  }},
        // As the importer's copy writes a layer: LandXML's Feature holds no text, so its lines
        // stand in a property.
        GoodCaseS{"FeatureLayersWithTheirLinesAsAProperty",
                  Doc(Alignment(LINE_100) +
                      "<Feature code=\"CV Stringline Layers\">\n <Feature code=\"CV Stringline Layer\">\n"
                      "  <Property label=\"name\" value=\"FS\"/>\n  <Property label=\"stringlines\" value=\"CL\"/>\n"
                      "  <Property label=\"sorted\" value=\"NO\"/>\n </Feature>\n</Feature>\n"),
                  [](const DesignC& o) {
                      ASSERT_EQ(o.m_vecLayers.size(), 1u);
                      EXPECT_EQ(o.m_vecLayers[0].strName, "FS");
                      // The layer feature holds nothing but white space as text, so the names have
                      // to come from the "stringlines" property, and the white space must not be
                      // taken for a list of names.
                      EXPECT_EQ(o.m_vecLayers[0].vecIncluded, (std::vector<std::string>{"CL"}));
                      // The value is "NO" in capitals, which clears the flag, in contrast to the
                      // "no" of the case before.
                      EXPECT_FALSE(o.m_vecLayers[0].bSorted);
                  }}),
    [](const ::testing::TestParamInfo<GoodCaseS>& info) { return info.param.pszName; });

// One refused text and the error it must raise. The expected line is found by searching the text
// and is not written as a number, so a case can be changed without counting lines again.
struct BadCaseS
{
    const char* pszName;
    std::string strXml;
    // The first occurrence in the text decides, so the needle must be long enough not to match an
    // earlier line. Where a good line comes first, as in GapBetweenElements, it runs on into the
    // coordinates.
    std::string strNeedle;   // the text of the line the message must name
    std::string strProblem;  // part of the message
};

class LandXmlBadSnippetTest : public ::testing::TestWithParam<BadCaseS>
{
};

// Requires an error of the reader's own type and compares three things: the stored line, the
// wording, and the line as it is written in the message. An exception of another type is not
// caught here and fails the case.
TEST_P(LandXmlBadSnippetTest, EndsWithAMessageNamingTheLine)
{
    LandXmlReaderC oReader;
    oReader.SetTolerances(0.001, 0.001);
    const BadCaseS& oCase = GetParam();
    try
    {
        oReader.ReadText(oCase.strXml);
        // FAIL leaves the function, so a text that is read without complaint ends the case here.
        FAIL() << "no error";
    }
    catch (const LandXmlErrorC& oError)
    {
        // what() is shown when a comparison fails, since a wrong line often means that a different
        // check refused the text.
        EXPECT_EQ(oError.GetLine(), LineOf(oCase.strXml, oCase.strNeedle)) << oError.what();
        // Just a part of the message is compared, so the words around it may change without
        // touching the cases.
        EXPECT_NE(std::string(oError.what()).find(oCase.strProblem), std::string::npos)
            << oError.what();
        EXPECT_NE(std::string(oError.what()).find("line " + std::to_string(oError.GetLine())),
                  std::string::npos);
    }
}

// The cases break one rule each, unless the order of two faults is itself the point. A fragment's
// first line is the seventh of the text, so MissingStart expects 7, and a spiral behind LINE_100
// expects 8. Figures in the messages can be worked out: three quarters of a circle of radius
// 9,000,000 is 1.5 * pi * 9,000,000 = 42,411,500.8, and a rise of 10 m over 0.000001 m is a grade
// of 1e+07. Literals are split after a hex escape where the next letter would be read as another
// digit.
INSTANTIATE_TEST_SUITE_P(
    Malformed, LandXmlBadSnippetTest,
    ::testing::Values(
        BadCaseS{"MissingStart", Doc(Alignment("<Line><End>0 100</End></Line>\n")), "<Line>",
                 "<Line>: the Start point is missing"},
        BadCaseS{"SpiralDoesNotClose",
                 Doc(Alignment(LINE_100 +
                               "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\">"
                               "<Start>0 100</Start><PI>0 130</PI><End>2.131 149.92</End></Spiral>\n")),
                 "<Spiral", "does not close"},
        BadCaseS{"SpiralTurningTheOtherWay",
                 Doc(Alignment("<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"cw\">"
                               "<Start>0 100</Start><PI>0 130</PI><End>2.081009 149.921931</End></Spiral>\n")),
                 "<Spiral", "does not close"},
        BadCaseS{"SpiralWithoutPIAtTheStart",
                 Doc(Alignment("<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\">"
                               "<Start>0 0</Start><End>2.081009 49.921931</End></Spiral>\n")),
                 "<Spiral", "needs its PI"},
        BadCaseS{"UnsupportedSpiralType",
                 Doc(Alignment(LINE_100 + "<Spiral length=\"50\" radiusEnd=\"200\" spiType=\"sinusoid\">"
                                          "<Start>0 100</Start><End>2 150</End></Spiral>\n")),
                 "spiType=\"sinusoid\"", "\"sinusoid\" is not supported"},
        BadCaseS{"CurveEndOffTheCircle",
                 Doc(Alignment("<Curve rot=\"ccw\"><Start>0 0</Start><Center>100 0</Center>"
                               "<End>100 100.5</End></Curve>\n")),
                 "<Curve", "does not lie on the circle"},
        BadCaseS{"RadiusAgainstCentre",
                 Doc(Alignment("<Curve rot=\"ccw\" radius=\"90\"><Start>0 0</Start><Center>100 0</Center>"
                               "<End>100 100</End></Curve>\n")),
                 "<Curve", "the radius"},
        BadCaseS{"GapBetweenElements",
                 Doc(Alignment(LINE_100 + "<Line><Start>0 100.05</Start><End>0 200</End></Line>\n")),
                 "<Line><Start>0 100.05", "away from the end"},
        BadCaseS{"LengthAgainstGeometry",
                 Doc(Alignment("<Line length=\"101\"><Start>0 0</Start><End>0 100</End></Line>\n")),
                 "<Line", "does not agree"},
        BadCaseS{"UnknownElement",
                 Doc(Alignment("<Chain>P1 P2</Chain>\n")),
                 "<Chain", "not supported"},
        BadCaseS{"UnknownUnit", Doc(Alignment(LINE_100), "<Metric linearUnit=\"furlong\"/>"),
                 "<Metric", "\"furlong\" is not known"},
        BadCaseS{"BadNumber",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 1O0</End></Line>\n")),
                 "<Line", "<End>: \"0 1O0\" is not a list of numbers"},
        BadCaseS{"FaceNamesMissingPoint",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition>\n<Pnts><P id=\"1\">0 0 5</P>"
                     "<P id=\"2\">0 10 6</P><P id=\"3\">10 0 7</P></Pnts>\n<Faces><F>1 2 3</F>\n"
                     "<F>1 3 9</F></Faces>\n</Definition></Surface></Surfaces>\n"),
                 "<F>1 3 9", "names the point 9"},
        BadCaseS{"DuplicatePointId",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition><Pnts>\n<P id=\"1\">0 0 5</P>\n"
                     "<P id=\"1\">0 10 6</P></Pnts><Faces/></Definition></Surface></Surfaces>\n"),
                 "<P id=\"1\">0 10", "a second point"},
        BadCaseS{"TruncatedFile",
                 Doc(Alignment(LINE_100)).substr(0, Doc(Alignment(LINE_100)).find("</CoordGeom>")),
                 "<Line length", "not well-formed"},
        BadCaseS{"MismatchedTag",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 100</Ends></Line>\n")),
                 "</Ends>", "not well-formed"},
        BadCaseS{"LayerNamesMissingStringline",
                 Doc(Alignment(LINE_100) +
                     "<PentrixLandXML>\n<CVStringLineLayer name=\"Top\" inclStringlines=\"CL,X9\"/>\n"
                     "</PentrixLandXML>\n"),
                 "<CVStringLineLayer", "\"X9\", which the file does not hold"},
        BadCaseS{"OverlappingVerticalCurves",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                               "<Profile><ProfAlign>\n<PVI>0 100</PVI>\n<ParaCurve length=\"300\">200 104</ParaCurve>\n"
                               "<PVI>300 100</PVI>\n</ProfAlign></Profile>\n")),
                 "<ParaCurve", "overlaps"},
        BadCaseS{"ProfileEndingInACurve",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                               "<Profile><ProfAlign>\n<PVI>0 100</PVI>\n<ParaCurve length=\"30\">200 104</ParaCurve>\n"
                               "</ProfAlign></Profile>\n")),
                 "<ParaCurve", "begin and end with a plain PVI"},
        BadCaseS{"StationEquationOutside",
                 Doc(Alignment(LINE_100, "<StaEquation staInternal=\"300\" staAhead=\"1000\"/>\n")),
                 "<StaEquation", "outside the alignment"},
        BadCaseS{"DuplicateAlignment",
                 Doc(Alignment(LINE_100) + "<Alignments>\n<Alignment name=\"CL\" desc=\"again\">"
                                           "<CoordGeom>" + LINE_100 + "</CoordGeom></Alignment>\n</Alignments>\n"),
                 "desc=\"again\"", "a second alignment"},
        BadCaseS{"NotLandXml", "<?xml version=\"1.0\"?>\n<Other/>\n", "<Other", "not a LandXML file"},
        // Numbers beyond what a road can have, and what they would make, are refused.
        BadCaseS{"SpiralRadiusTooSmall",
                 Doc(Alignment(LINE_100 + "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"1e-320\" rot=\"ccw\">"
                                          "<Start>0 100</Start><PI>0 130</PI><End>2.081009 149.921931</End></Spiral>\n")),
                 "<Spiral", "the radius 1e-320 is beyond what a road design can have"},
        BadCaseS{"LineAcrossTheWorld",
                 Doc(Alignment("<Line><Start>-1e308 0</Start><End>1e308 0</End></Line>\n")), "<Line",
                 "<Start>: the northing -1e+308 is beyond"},
        BadCaseS{"ArcTheLongWayOnAHugeRadius",
                 Doc(Alignment("<Curve rot=\"cw\"><Start>0 0</Start><Center>9000000 0</Center>"
                               "<End>9000000 9000000</End></Curve>\n")),
                 "<Curve", "the length 42411500.8"},
        BadCaseS{"SpiralOfAMillionKilometres",
                 Doc(Alignment("<Spiral length=\"1e9\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\">"
                               "<Start>0 0</Start><PI>0 10</PI><End>0 50</End></Spiral>\n")),
                 "<Spiral", "the length 1e+09 is beyond"},
        BadCaseS{"GradeOfAWall",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                               "<Profile><ProfAlign>\n<PVI>0 100</PVI>\n<PVI>0.000001 110</PVI>\n<PVI>1000 100</PVI>\n"
                               "</ProfAlign></Profile>\n")),
                 "<PVI>0.000001", "the grade from the vertical point before 1e+07 is beyond"},
        BadCaseS{"VerticalCurveTooLong",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                               "<Profile><ProfAlign>\n<PVI>0 100</PVI>\n<ParaCurve length=\"1e12\">200 104</ParaCurve>\n"
                               "<PVI>1000 100</PVI>\n</ProfAlign></Profile>\n")),
                 "<ParaCurve", "the curve length 1e+12 is beyond"},
        BadCaseS{"StationBeyondReason",
                 Doc(Alignment(LINE_100, "<StaEquation staInternal=\"50\" staAhead=\"1e200\"/>\n")),
                 "<StaEquation", "the station 1e+200 is beyond"},
        BadCaseS{"FaceIdNotWhole",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition>\n<Pnts><P id=\"1\">0 0 5</P>"
                     "<P id=\"2\">0 10 6</P><P id=\"3\">10 0 7</P></Pnts>\n<Faces>\n<F>1.5 2 3</F></Faces>\n"
                     "</Definition></Surface></Surfaces>\n"),
                 "<F>1.5", "the face's point id 1.5 is not a whole number"},
        BadCaseS{"FaceIdHuge",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition>\n<Pnts><P id=\"1\">0 0 5</P>"
                     "<P id=\"2\">0 10 6</P><P id=\"3\">10 0 7</P></Pnts>\n<Faces>\n<F>1 2 1e300</F></Faces>\n"
                     "</Definition></Surface></Surfaces>\n"),
                 "<F>1 2 1e300", "the face's point id 1e+300 is beyond the ids a surface can hold"},
        BadCaseS{"PointIdHuge",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition><Pnts>\n<P id=\"1\">0 0 5</P>\n"
                     "<P id=\"-9.3e18\">0 10 6</P></Pnts><Faces/></Definition></Surface></Surfaces>\n"),
                 "<P id=\"-9.3e18", "the point id -9.3e+18 is beyond"},
        // The first point that fails is named, whether its id repeats or its numbers are broken.
        BadCaseS{"RepeatedIdBeforeABrokenPoint",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition><Pnts>\n<P id=\"1\">0 0 5</P>\n"
                     "<P id=\"1\">0 10 6</P>\n<P id=\"2\">0 x 6</P></Pnts><Faces/></Definition></Surface></Surfaces>\n"),
                 "<P id=\"1\">0 10", "a second point has the id 1"},
        BadCaseS{"BrokenPointBeforeARepeatedId",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition><Pnts>\n<P id=\"1\">0 0 5</P>\n"
                     "<P id=\"2\">0 x 6</P>\n<P id=\"1\">0 10 6</P></Pnts><Faces/></Definition></Surface></Surfaces>\n"),
                 "<P id=\"2\">0 x", "is not a list of numbers"},
        BadCaseS{"RepeatedIdAmongScatteredIds",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition><Pnts>\n<P id=\"7\">0 0 5</P>\n"
                     "<P id=\"4000000000\">0 10 6</P>\n<P id=\"7\">0 20 6</P></Pnts><Faces/></Definition></Surface></Surfaces>\n"),
                 "<P id=\"7\">0 20", "a second point has the id 7"},
        BadCaseS{"SurfacePointOffTheEarth",
                 Doc("<Surfaces><Surface name=\"EG\"><Definition><Pnts>\n<P id=\"1\">0 0 1e9</P>\n"
                     "</Pnts><Faces/></Definition></Surface></Surfaces>\n"),
                 "<P id=\"1\">0 0 1e9", "the elevation 1e+09 is beyond"},
        // Messages show a value as it stands, cut when long and with control characters escaped.
        BadCaseS{"LongValueIsCut",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 " + std::string(100000, '7') + "x</End></Line>\n")),
                 "<Line", "\"0 " + std::string(38, '7') + "...\" is not a list of numbers"},
        BadCaseS{"ControlCharactersAreEscaped",
                 Doc(Alignment(LINE_100), "<Metric linearUnit=\"fur&#x1b;long\"/>"), "<Metric",
                 "the linear unit \"fur\\x1Blong\" is not known"},
        // Line ends of every kind count, and an encoding the file does not keep to is named.
        BadCaseS{"CarriageReturnsOnly",
                 "<?xml version=\"1.0\"?>\r<LandXML>\r<Alignments>\r<Alignment name=\"CL\"><CoordGeom>\r"
                 "<Line><End>0 100</End></Line>\r</CoordGeom></Alignment></Alignments></LandXML>\r",
                 "<Line>", "the Start point is missing"},
        BadCaseS{"NegativeRadiusOfASag",
                 Doc(Alignment("<Line><Start>0 0</Start><End>0 1000</End></Line>\n",
                               "<Profile><ProfAlign name=\"P\">\n<PVI>0 104</PVI>\n"
                               "<CircCurve radius=\"-2000\">500 100</CircCurve>\n<PVI>1000 104</PVI>\n"
                               "</ProfAlign></Profile>\n")),
                 "<CircCurve", "the radius is negative, for a crest, but the grades make a sag"},
        BadCaseS{"CarriageReturnLineFeeds",
                 "<?xml version=\"1.0\"?>\r\n<LandXML>\r\n<Alignments>\r\n<Alignment name=\"CL\"><CoordGeom>\r\n"
                 "<Line><End>0 100</End></Line>\r\n</CoordGeom></Alignment></Alignments></LandXML>\r\n",
                 "<Line>", "the Start point is missing"},
        // Values that the parse shortens where they lie (line ends and references in them)
        // do not move the lines counted after them.
        BadCaseS{"LinesAfterValuesWithLineEndsAndReferences",
                 "<?xml version=\"1.0\"?>\r\n<LandXML>\r\n<Project name=\"A &amp; B\" desc=\"first\r\nsecond &#10;\r\n"
                 "third &lt;&gt;\r\n\"/>\r\n<Alignments>\r\n<Alignment name=\"CL\" desc=\"a\r\n\r\nb\"><CoordGeom>\r\n"
                 "<Line><End>0 100</End></Line>\r\n</CoordGeom></Alignment></Alignments></LandXML>\r\n",
                 "<Line>", "the Start point is missing"},
        BadCaseS{"InvalidUtf8",
                 Doc(Alignment(LINE_100, "", "Stra\xdf" "e")), "Stra",
                 "the text is not valid UTF-8 (a broken multi-byte sequence)"},
        BadCaseS{"UnknownEncoding",
                 "<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?>\n<LandXML/>\n", "<?xml",
                 "the encoding \"EBCDIC-US\" of the file is not supported"},
        BadCaseS{"Utf16DeclaredWithoutItsBytes",
                 "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<LandXML/>\n", "<?xml",
                 "the encoding \"UTF-16\" of the file is not supported"}),
    [](const ::testing::TestParamInfo<BadCaseS>& info) { return info.param.pszName; });

// Every linear unit LandXML knows, as other programs write it, comes in as metres (the mile
// as the road design importer takes it).
TEST(LandXmlReaderTest, EveryLinearUnitOfLandXmlComesInAsMetres)
{
    // A unit as the file names it and its length in metres. Metric units stand in a Metric element
    // and the others in an Imperial one, so both parts are needed to write the tag.
    struct CaseS
    {
        const char* pszSystem;
        const char* pszUnit;
        double dMetres;
    };
    // The mile listed here is 5280 US survey feet, 5280 * 1200 / 3937 = 1609.347219 m, and not the
    // international mile of 1609.344 m.
    const CaseS aCases[] = {{"Metric", "millimeter", 0.001},       {"Metric", "centimeter", 0.01},
                            {"Metric", "meter", 1.0},              {"Metric", "kilometer", 1000.0},
                            {"Imperial", "foot", 0.3048},          {"Imperial", "IntnlFoot", 0.3048},
                            {"Imperial", "USSurveyFoot", 1200.0 / 3937.0}, {"Imperial", "inch", 0.0254},
                            {"Imperial", "mile", 1609.347219}};
    for (const CaseS& oCase : aCases)
    {
        // Adds the unit to any failure below, which would otherwise not show which pass of the
        // loop it came from.
        SCOPED_TRACE(oCase.pszUnit);
        LandXmlReaderC oReader;
        oReader.SetTolerances(0.001, 0.001);
        // A line of 100 m in the file's unit.
        char szEnd[64];
        // Fifteen digits, because the length is compared to 1e-9 m after the conversion back. 100
        // m in feet is written as 328.083989501312.
        std::snprintf(szEnd, sizeof szEnd, "%.15g", 100.0 / oCase.dMetres);
        const DesignC oDesign =
            oReader.ReadText(Doc(Alignment(std::string("<Line><Start>0 0</Start><End>") + szEnd + " 0</End></Line>\n"),
                                 std::string("<") + oCase.pszSystem + " linearUnit=\"" + oCase.pszUnit + "\"/>"));
        // Compared as well as the length, because the design hands this factor on to its users.
        EXPECT_NEAR(oCase.dMetres, oDesign.m_dLinearFactor, 1e-12);
        ASSERT_EQ(1u, oDesign.m_vecAlignments.size());
        EXPECT_NEAR(100.0, oDesign.m_vecAlignments[0].vecHz[0].dLength, 1e-9);
    }
}

// A file that is not there raises the same type of error as a malformed one, so a caller needs one
// catch for both.
TEST(LandXmlReaderTest, MissingFileIsAnError)
{
    LandXmlReaderC oReader;
    EXPECT_THROW(oReader.ReadFile("/nonexistent/road.xml"), LandXmlErrorC);
}
} // namespace

namespace
{
// Reads the demo road with tolerances ten times tighter than in the snippets, so the file's own
// coordinates must be exact to 0.1 mm. Whoever regenerates that file has to keep this precision
// and the counts below.
TEST(LandXmlReaderTest, DemoRoadClosesToATenthOfAMillimetre)
{
    LandXmlReaderC oReader;
    oReader.SetTolerances(0.0001, 0.0001);
    // FIELD_SOURCE_DIR must expand to the path of the source tree, so the test finds the file from
    // any working directory.
    const DesignC oDesign = oReader.ReadFile(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml");
    ASSERT_EQ(oDesign.m_vecAlignments.size(), 5u);
    for (const DesignC::AlignmentS& oAlignment : oDesign.m_vecAlignments)
    {
        // The indexing below relies on this count, so a short alignment stops the test, and the
        // message names it.
        ASSERT_EQ(oAlignment.vecHz.size(), 5u) << oAlignment.strName;
        EXPECT_EQ(oAlignment.vecHz[1].eSpiral, DesignC::SPT_Clothoid);
        EXPECT_EQ(oAlignment.vecHz[2].eKind, DesignC::HZK_Arc);
        EXPECT_EQ(oAlignment.vecVt.size(), 3u);
        EXPECT_EQ(oAlignment.vecVt[1].eKind, DesignC::VTK_Parabola);
    }
    ASSERT_EQ(oDesign.m_vecLayers.size(), 1u);
    EXPECT_EQ(oDesign.m_vecLayers[0].strName, "Finished");
    EXPECT_EQ(oDesign.m_vecLayers[0].strCentreline, "CL");
    // As many stringlines as the file has alignments.
    EXPECT_EQ(oDesign.m_vecLayers[0].vecIncluded.size(), 5u);
    ASSERT_EQ(oDesign.m_vecSurfaces.size(), 1u);
    // Only a lower bound, so the surface may change in detail as long as it stays of a realistic
    // size.
    EXPECT_GT(oDesign.m_vecSurfaces[0].vecFaces.size(), 1000u);
}
} // namespace

namespace
{
// The bytes of a UTF-8 text in UTF-16 or UTF-32 of either byte order (characters of the
// basic plane only), with or without a byte-order mark.
std::string Wide(const std::string& strUtf8, int nUnit, bool bBigEndian, bool bMark)
{
    // Works in two steps: the UTF-8 is decoded into whole characters, then each character is
    // written as nUnit bytes, 2 for UTF-16 and 4 for UTF-32.
    std::u32string strChars;
    for (size_t i = 0; i < strUtf8.size();)
    {
        const unsigned char c = static_cast<unsigned char>(strUtf8[i]);
        // The lead byte tells how many bytes follow: none below 0x80, one below 0xE0, otherwise
        // two. There is no branch for four-byte sequences, so the input must not hold any.
        const int nMore = c < 0x80 ? 0 : c < 0xE0 ? 1 : 2;
        // Keeps the payload bits of the lead byte; the loop below appends six bits from each
        // following byte. C3 9F gives 3, then 3 * 64 + 0x1F = 0xDF.
        char32_t cp = nMore == 0 ? c : nMore == 1 ? (c & 0x1F) : (c & 0x0F);
        for (int k = 1; k <= nMore; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(strUtf8[i + k]) & 0x3F);
        strChars += cp;
        i += nMore + 1;
    }
    // The mark is put in as a character before the bytes are made, so it takes the same byte order
    // as the text: FE FF in big-endian UTF-16 and FF FE in little-endian.
    if (bMark)
        strChars.insert(strChars.begin(), 0xFEFF);
    std::string strBytes;
    // Big-endian writes the highest byte first and little-endian the lowest. 0xDF in two bytes is
    // 00 DF or DF 00, and in four bytes 00 00 00 DF or DF 00 00 00.
    for (const char32_t c : strChars)
        for (int k = 0; k < nUnit; ++k)
            strBytes += static_cast<char>((c >> (8 * (bBigEndian ? nUnit - 1 - k : k))) & 0xFF);
    return strBytes;
}

// A minimal document whose alignment name carries the text under test. The name stands on the
// fourth line and the Line element on the fifth, which the encoding tests rely on. The encoding is
// merely declared here; turning the text into matching bytes is up to the caller.
std::string NamedLine(const std::string& strName, const std::string& strEncoding = "UTF-8")
{
    return "<?xml version=\"1.0\" encoding=\"" + strEncoding + "\"?>\n<LandXML>\n<Alignments>\n<Alignment name=\"" +
           strName + "\"><CoordGeom>\n<Line><Start>0 0</Start><End>0 100</End></Line>\n"
           "</CoordGeom></Alignment></Alignments></LandXML>\n";
}

// Reads the bytes with the reader's default tolerances and returns the name of the first alignment
// as UTF-8. With no alignment, at() throws, so a design that came out empty cannot pass for an
// empty name.
std::string ReadName(const std::string& strBytes)
{
    LandXmlReaderC oReader;
    return oReader.ReadText(strBytes).m_vecAlignments.at(0).strName;
}

TEST(LandXmlEncodingTest, EveryEncodingTheFileNamesIsRead)
{
    // The comparisons need this literal to be UTF-8 in the compiled test, as names come out of the
    // reader in UTF-8.
    const std::string strName = "Straße Nord";
    EXPECT_EQ(strName, ReadName(NamedLine(strName)));
    // A UTF-8 byte-order mark in front of the declaration must be skipped and must not be taken
    // for text before it.
    EXPECT_EQ(strName, ReadName("\xEF\xBB\xBF" + NamedLine(strName)));
    // Without a mark, the zero bytes beside the first character are what shows the byte order: "<"
    // is 3C 00 or 00 3C in UTF-16.
    for (const bool bBig : {false, true})
        for (const bool bMark : {false, true})
        {
            SCOPED_TRACE(std::string(bBig ? "big" : "little") + (bMark ? " with mark" : ""));
            EXPECT_EQ(strName, ReadName(Wide(NamedLine(strName, "UTF-16"), 2, bBig, bMark)));
            EXPECT_EQ(strName, ReadName(Wide(NamedLine(strName, "UTF-32"), 4, bBig, bMark)));
        }
    // In ISO-8859-1 the single byte DF is the sharp s, which comes out as the two bytes C3 9F. The
    // literal is split because the "e" after it would count as a further hex digit.
    EXPECT_EQ(strName, ReadName(NamedLine("Stra\xDF" "e Nord", "ISO-8859-1")));
    // The byte 80 is the euro sign in windows-1252 but a control character in ISO-8859-1, so this
    // fails if the two encodings are treated as one.
    EXPECT_EQ("Kante 5 \xE2\x82\xAC", ReadName(NamedLine("Kante 5 \x80", "windows-1252")));
}

TEST(LandXmlEncodingTest, BytesThatAreNoUtf8AreRefused)
{
    // A stray lead byte, a cut sequence, overlong forms, a surrogate, beyond Unicode,
    // bytes that never lead, and in a file that says it is ASCII a byte above 127.
    const struct
    {
        // Some of these decode to a number all the same, which is why following the bit pattern is
        // not enough: C0 80 gives 0, E0 80 AF gives 2F, ED A0 80 gives D800 and F4 90 80 80 gives
        // 110000, just above the last Unicode character. The last row is good UTF-8 but not the
        // ASCII its file declares.
        std::string strName;
        const char* pszEncoding;
    } aCases[] = {{"A\xF8\x88\x80\x80" "B", "UTF-8"}, {"A\xE2\x82", "UTF-8"},  {"A\xC0\x80", "UTF-8"},
                  {"A\xE0\x80\xAF", "UTF-8"},     {"A\xED\xA0\x80", "UTF-8"}, {"A\xF4\x90\x80\x80", "UTF-8"},
                  {"A\xFF", "UTF-8"},               {"A\x80", "UTF-8"},          {"Stra\xC3\x9F" "e", "US-ASCII"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strName);
        try
        {
            ReadName(NamedLine(oCase.strName, oCase.pszEncoding));
            // Records the failure without leaving the function, so the remaining rows still run.
            ADD_FAILURE() << "read";
        }
        catch (const LandXmlErrorC& oError)
        {
            // The broken bytes are in the alignment's name, on the fourth line of the text
            // NamedLine builds.
            EXPECT_EQ(4, oError.GetLine());
            EXPECT_NE(std::string::npos, std::string(oError.what()).find("is not valid")) << oError.what();
        }
    }
}

// Looks at the line count after a conversion: the fault is in the content and not in the encoding,
// and its line must be that of the text as an editor shows it.
TEST(LandXmlEncodingTest, AFaultInAUtf16FileNamesItsLine)
{
    LandXmlReaderC oReader;
    const std::string strXml = NamedLine("CL", "UTF-16");
    // Cuts out everything from <Start> up to <End>, so the Line element keeps its place on the
    // fifth line but lacks its Start point.
    const std::string strBroken = strXml.substr(0, strXml.find("<Start>")) + strXml.substr(strXml.find("<End>"));
    try
    {
        // Little-endian with a mark.
        oReader.ReadText(Wide(strBroken, 2, false, true));
        FAIL() << "no error";
    }
    catch (const LandXmlErrorC& oError)
    {
        EXPECT_EQ(5, oError.GetLine()) << oError.what();
        EXPECT_NE(std::string::npos, std::string(oError.what()).find("the Start point is missing")) << oError.what();
    }
}

// Elements nested very deep must not exhaust the stack, neither while the text is parsed and
// walked nor when the tree is released.
TEST(LandXmlReaderLimitsTest, DeepNestingIsWalkedWithoutRecursion)
{
    // A walk that called itself for each level would need 300,000 frames; at just 100 bytes each
    // that is 30 MB, more than a thread's stack commonly has.
    const int nDepth = 300000;
    std::string strXml = Doc(Alignment(LINE_100));
    std::string strNest;
    strNest.reserve(nDepth * 7);
    for (int i = 0; i < nDepth; ++i)
        strNest += "<Feature>";
    for (int i = 0; i < nDepth; ++i)
        strNest += "</Feature>";
    // The nest goes in before the last closing tag, beside the alignments, and the text stays
    // well-formed. The features carry no code attribute, so they describe no layers.
    strXml.insert(strXml.rfind("</LandXML>"), strNest);
    LandXmlReaderC oReader;
    // The alignment in front of the nest must still come through.
    EXPECT_EQ(1u, oReader.ReadText(strXml).m_vecAlignments.size());
}

// Any comparison with NaN is false. A check written as "error greater than tolerance" would
// therefore accept everything, whereas one written as "not within tolerance" refuses. The line
// itself is exact, length and points agreeing, so it is the NaN that must cause the error.
TEST(LandXmlReaderLimitsTest, ToleranceChecksFailOnNaN)
{
    LandXmlReaderC oReader;
    oReader.SetTolerances(std::nan(""), std::nan(""));
    EXPECT_THROW(oReader.ReadText(Doc(Alignment("<Line length=\"100\"><Start>0 0</Start><End>0 100</End></Line>\n"))),
                 LandXmlErrorC);
}

TEST(LandXmlReaderLimitsTest, AnElementThatNeedsMoreChordsThanTheCeilingIsRefusedNamingIt)
{
    // A clothoid of 100 km that winds down to a radius of 10 m: each of its numbers is
    // within reach, its polyline would need 350,000 chords.
    DesignC::HzElementS oSpiral;
    // The element is built by hand so that its end point can be computed and written into the
    // text. The spiral then closes, and the number of chords is what remains to refuse it. Fields
    // not set here keep their defaults, which have to match the text: from the origin, heading
    // east, with no curvature.
    oSpiral.eKind = DesignC::HZK_Spiral;
    oSpiral.eSpiral = DesignC::SPT_Clothoid;
    oSpiral.dLength = 100000.0;
    // One over the final radius of 10 m. The spiral turns 100000 * 0.1 / 2 = 5000 radians, close
    // to 800 full turns, which is where the many chords come from.
    oSpiral.dEndCurvature = 0.1;
    const DesignC::PlanPointS oEnd = PlanGeometryC::PointAt(oSpiral, oSpiral.dLength, nullptr);
    // Makes sure the element really is over the ceiling; otherwise a failure below would point at
    // the wrong cause.
    EXPECT_GT(PlanGeometryC::ChordCount(oSpiral), PlanGeometryC::MAX_CHORDS);
    char szEnd[64];
    // Northing first, with nine decimals, far finer than the 1 mm within which the spiral must
    // close.
    std::snprintf(szEnd, sizeof(szEnd), "%.9f %.9f", oEnd.dNorth, oEnd.dEast);
    const std::string strXml =
        Doc(Alignment(std::string("<Spiral length=\"100000\" radiusStart=\"INF\" radiusEnd=\"10\" rot=\"ccw\">"
                                  "<Start>0 0</Start><PI>0 10</PI><End>") + szEnd + "</End></Spiral>\n"));
    LandXmlReaderC oReader;
    oReader.SetTolerances(0.001, 0.001);
    try
    {
        oReader.ReadText(strXml);
        FAIL() << "no error";
    }
    catch (const LandXmlErrorC& oError)
    {
        // The error names the element's own line, although no single number in it is wrong.
        EXPECT_EQ(LineOf(strXml, "<Spiral"), oError.GetLine()) << oError.what();
        // The expected text holds the ceiling as a number and has to follow if the ceiling
        // changes.
        EXPECT_NE(std::string::npos, std::string(oError.what()).find("more than 100000 chords")) << oError.what();
    }
}

// Elements each within every bound can still ask too much of one import together: the file
// is refused whole, naming the bound, and one element less of the same kind is taken.
TEST(LandXmlReaderLimitsTest, AFileBeyondTheWorkOfOneImportIsRefusedNamingTheBound)
{
    // Arcs of 90 km with a radius of 15,915 m: about 8,000 chords each, legal one by one.
    const double dRadius = 15915.0;
    // 90000 / 15915 = 5.655 radians, nine tenths of a full circle, so start and end stay well
    // apart. With chords that leave the arc by at most 1 mm, each is about sqrt(8 * 15915 * 0.001)
    // = 11.3 m long, which gives the 8,000.
    const double dLength = 90000.0;
    // Writes the given number of equal arcs, each in an alignment of its own. They lie on top of
    // each other, which does no harm, since it is their total that counts.
    const auto Arcs = [&](int nCount) {
        std::string strAlignments = "<Alignments>\n";
        for (int i = 0; i < nCount; ++i)
        {
            // The angle swept, in radians. The arc starts due east of the centre, so this is also
            // the angle of its end point, with the sine as northing and the cosine as easting.
            const double dEnd = dLength / dRadius;
            char szArc[256];
            std::snprintf(szArc, sizeof(szArc),
                          "<Curve rot=\"ccw\"><Start>0 %.6f</Start><Center>0 0</Center><End>%.6f %.6f</End></Curve>",
                          dRadius, dRadius * std::sin(dEnd), dRadius * std::cos(dEnd));
            // The names must differ, because a repeated alignment name is refused with another
            // error.
            strAlignments += "<Alignment name=\"A" + std::to_string(i) + "\"><CoordGeom>" + szArc +
                             "</CoordGeom></Alignment>\n";
        }
        return Doc(strAlignments + "</Alignments>\n");
    };
    // A line of straights through a list of points: one element a point.
    const auto Points = [](size_t nCount) {
        std::string strList;
        strList.reserve(nCount * 12);
        // The northing swings between 0 and 1 while the easting grows by one: "0 0 1 1 0 2 1 3".
        // Neighbouring points thus never coincide, and each straight is sqrt(2) m long.
        for (size_t i = 0; i < nCount; ++i)
            strList += std::to_string(i % 2) + " " + std::to_string(i) + " ";
        return Doc(Alignment("<IrregularLine><PntList2D>" + strList + "</PntList2D></IrregularLine>\n"));
    };
    // The same arc as an element, to learn from the code itself how many chords it takes. The
    // limits tested below then move along with the chord rule.
    DesignC::HzElementS oArc;
    oArc.eKind = DesignC::HZK_Arc;
    oArc.dLength = dLength;
    oArc.dStartCurvature = oArc.dEndCurvature = 1.0 / dRadius;
    const size_t nArcChords = PlanGeometryC::ChordCount(oArc);
    // Keeps the number of arcs small and the division below away from zero; with fewer chords for
    // each arc the texts would grow long.
    ASSERT_GT(nArcChords, 7000u);
    // Rounds down, so this many arcs fit and one more does not: with 8,000 chords each, 250 arcs
    // make exactly 2,000,000 and 251 go over.
    const int nArcsTaken = static_cast<int>(LandXmlReaderC::MAX_FILE_CHORDS / nArcChords);
    const struct
    {
        // The rows come in pairs, the largest file that is taken and the smallest that is refused,
        // so a bound that is off by one shows up. For the straights the counts are one higher than
        // the elements, because n points make n - 1 straights.
        std::string strXml;
        const char* pszError; // null: taken
    } aCases[] = {
        {Arcs(nArcsTaken), nullptr},
        {Arcs(nArcsTaken + 1), "the file holds more chords of its lines' polylines (within 0.0010 m of the curves) "
                               "than the 2,000,000 an import takes"},
        {Points(LandXmlReaderC::MAX_FILE_ELEMENTS + 1), nullptr},
        {Points(LandXmlReaderC::MAX_FILE_ELEMENTS + 2),
         "the file holds more plan and vertical elements and station equations than the 1,000,000 an import takes"},
    };
    for (const auto& oCase : aCases)
    {
        LandXmlReaderC oReader;
        if (oCase.pszError == nullptr)
        {
            // The design is thrown away; that the file is accepted is all this row asks.
            EXPECT_NO_THROW(oReader.ReadText(oCase.strXml));
            continue;
        }
        try
        {
            oReader.ReadText(oCase.strXml);
            ADD_FAILURE() << "no error: " << oCase.pszError;
        }
        catch (const LandXmlErrorC& oError)
        {
            // The whole message is compared and not a part of it, which also shows that no line is
            // named: the fault belongs to the file and not to one element.
            EXPECT_EQ(oCase.pszError, std::string(oError.what()));
        }
    }
}

TEST(LandXmlReaderLimitsTest, AFileThatCannotBeOpenedNamesNoLine)
{
    LandXmlReaderC oReader;
    // A directory is tried too, because on Linux it can be opened for reading and fails only when
    // it is read, which is a different path from a name that does not exist.
    for (const std::string& strPath : {std::string("/nonexistent/road.xml"), std::string("/tmp")})
        try
        {
            oReader.ReadFile(strPath);
            ADD_FAILURE() << strPath;
        }
        catch (const LandXmlErrorC& oError)
        {
            EXPECT_EQ(0, oError.GetLine());
            // The message holds the path, so this works because neither path contains the word
            // "line".
            EXPECT_EQ(std::string::npos, std::string(oError.what()).find("line")) << oError.what();
            // The path stands in quotes, so a user sees exactly which name was tried.
            EXPECT_NE(std::string::npos, std::string(oError.what()).find("\"" + strPath + "\"")) << oError.what();
        }
}
} // namespace

namespace
{
// Looks at how the reading time grows: with names looked up one after another in a list, the work
// would rise with the square of their number.
TEST(LandXmlReaderLimitsTest, ManyAlignmentsCostNoMoreThanTheirNumber)
{
    // Checking 150,000 names against a list of the same size takes about 150,000 * 150,000 / 2 =
    // 11 billion comparisons, which a time limit can tell from a lookup by key.
    const int nCount = 150000;
    std::string strAlignments = "<Alignments>\n";
    std::string strLayer = "<PentrixLandXML><CVStringLineLayer name=\"All\" inclStringlines=\"";
    for (int i = 0; i < nCount; ++i)
    {
        const std::string strName = "L" + std::to_string(i);
        // Each alignment is a straight of 10 m at its own northing, so the geometry costs next to
        // nothing and the time goes into the names.
        strAlignments += "<Alignment name=\"" + strName + "\"><CoordGeom><Line><Start>" + std::to_string(i) +
                         " 0</Start><End>" + std::to_string(i) + " 10</End></Line></CoordGeom></Alignment>\n";
        // The list ends with a comma; the empty name after it is dropped, as in the
        // ExtensionLayers case.
        strLayer += strName + ",";
    }
    const std::string strXml = Doc(strAlignments + "</Alignments>\n" + strLayer + "\"/></PentrixLandXML>\n");
    // The clock starts after the text has been built, so the time covers the reader alone. A
    // steady clock is not moved when the system time is set.
    const auto tStart = std::chrono::steady_clock::now();
    LandXmlReaderC oReader;
    const DesignC oDesign = oReader.ReadText(strXml);
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
    // All names must have been found and kept, so a reader that was quick because it skipped some
    // does not pass.
    EXPECT_EQ(static_cast<size_t>(nCount), oDesign.m_vecLayers.at(0).vecIncluded.size());
    // A lookup through the list for every name took most of a minute for this.
    EXPECT_LT(dSeconds, 20.0);
}
} // namespace
