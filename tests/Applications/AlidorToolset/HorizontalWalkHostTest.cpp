// The demo's walk of a plan in the host: its screens, the design file it leaves and the
// map picture, checked against the geometry computed here: straights by azimuth and
// length, arcs by radius and angle, clothoids by integrating their curvature.
#include "EditorFilesFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace AlidorTest
{
namespace
{
constexpr double PI = 3.14159265358979323846;

struct PoseS
{
    double dE;
    double dN;
    // The direction angle: counter-clockwise from east.
    double dTheta;
};

// Where a curve of the curvature k(s) (positive to the left) ends, by Simpson's rule.
template <class CurvatureT> PoseS Integrate(const PoseS& oStart, double dLength, CurvatureT fnCurvature)
{
    constexpr int STEPS = 20000;
    const double dH = dLength / STEPS;
    // The direction at s is the start direction plus the integral of the curvature; that
    // integral is taken by Simpson as well, on a finer grid of its own.
    const auto Theta = [&](double dS) {
        constexpr int INNER = 200;
        const double dStep = dS / INNER;
        double dSum = fnCurvature(0.0) + fnCurvature(dS);
        for (int i = 1; i < INNER; ++i)
        {
            dSum += (i % 2 == 1 ? 4.0 : 2.0) * fnCurvature(i * dStep);
        }
        return oStart.dTheta + dSum * dStep / 3.0;
    };
    double dSumE = 0.0;
    double dSumN = 0.0;
    for (int i = 0; i <= STEPS; ++i)
    {
        const double dWeight = i == 0 || i == STEPS ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        const double dTheta = Theta(i * dH);
        dSumE += dWeight * std::cos(dTheta);
        dSumN += dWeight * std::sin(dTheta);
    }
    return {oStart.dE + dSumE * dH / 3.0, oStart.dN + dSumN * dH / 3.0, Theta(dLength)};
}

// The coordinate pairs of an element of the file, northing first as the file writes them.
std::vector<std::pair<double, double>> Points(const std::string& strElement)
{
    std::vector<std::pair<double, double>> vecPoints;
    static const std::regex oPair("<(Start|Center|End)>([-0-9.]+) ([-0-9.]+)</");
    for (auto it = std::sregex_iterator(strElement.begin(), strElement.end(), oPair); it != std::sregex_iterator(); ++it)
    {
        vecPoints.emplace_back(std::stod((*it)[3]), std::stod((*it)[2]));
    }
    return vecPoints;
}

std::vector<std::string> Elements(const std::string& strDesign)
{
    std::vector<std::string> vecElements;
    static const std::regex oElement("<(Line|Curve|Spiral)[ >][\\s\\S]*?</(Line|Curve|Spiral)>");
    for (auto it = std::sregex_iterator(strDesign.begin(), strDesign.end(), oElement); it != std::sregex_iterator(); ++it)
    {
        vecElements.push_back(it->str());
    }
    return vecElements;
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

using HorizontalWalkHostTest = EditorFilesTest;

TEST_F(HorizontalWalkHostTest, ThePlanOfTheDemoIsStoredWhereItsGeometryLies)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    const std::string strImport = strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt" +
                                  " --job AlidorPts --data " + strData + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strOut = (m_oRoot / "screens.json").string();
    const std::string strWalk = strBin + " --data " + strData + " --load Alidor --start 10120 --meas-job AlidorPts" +
                                " --screen json --keys " FIELD_SOURCE_DIR "/demo/alidor-horizontal.keys >" + strOut +
                                " 2>&1";
    std::system(strWalk.c_str());
    const std::string strScreens = ReadAll(strOut);
    EXPECT_NE(std::string::npos, strScreens.find("{\"exit\":3,\"assertions\":0")) << strScreens.substr(strScreens.size() - 400);
    // The check found nothing; the end point was confirmed; the arc's change moved the
    // following block (no re-shaping offered before a clothoid); the deletion was asked.
    for (const char* pszMessage : {"6162", "6141", "6156", "6148"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszMessage)) << pszMessage;
    }
    // The map's centre key is the editor's own.
    EXPECT_NE(std::string::npos, strScreens.find("\"command\":\"MAPKEY 200\",\"taken\":true"));
    // Point 1 taken from the job for the start, point 3 measured for the last straight's end.
    EXPECT_NE(std::string::npos, strScreens.find("\"label\":\"Start easting\",\"value\":\"1000.000\""));
    // F4's choice of the job point and F5's survey carry the framework's own titles.
    EXPECT_NE(std::string::npos, strScreens.find("\"dialog\":{\"id\":1,\"title\":\"Choose Points\""));
    EXPECT_NE(std::string::npos, strScreens.find("\"dialog\":{\"id\":1,\"title\":\"Survey\""));
    EXPECT_EQ(std::string::npos, strScreens.find("\"title\":\"\"")) << "a screen without a title";
    EXPECT_NE(std::string::npos, strScreens.find("\"label\":\"End easting\",\"value\":\"1335.971\""));
    EXPECT_NE(std::string::npos, strScreens.find("\"label\":\"End northing\",\"value\":\"2197.867\""));
    // The list after the deletion: the four elements, the end at the exit clothoid's end.
    EXPECT_NE(std::string::npos, strScreens.find("[\"1+160.000\",\"Curve\"]"));
    EXPECT_NE(std::string::npos, strScreens.find("[\"1+320.000\",\"End\"]"));

    const std::string strDesign = ReadAll(strData + "/LocalMemory/Data/XML/Plan1.xml");
    const std::vector<std::string> vecElements = Elements(strDesign);
    ASSERT_EQ(4U, vecElements.size()) << strDesign;
    // The straight: the azimuth and distance of the inverse from point 1 to point 2.
    const double dAzimuth = std::atan2(1070.711 - 1000.0, 2070.711 - 2000.0);
    const double dLength = std::hypot(1070.711 - 1000.0, 2070.711 - 2000.0);
    const PoseS oStart{1000.0, 2000.0, PI / 2.0 - dAzimuth};
    const auto vecLine = Points(vecElements[0]);
    ASSERT_EQ(2U, vecLine.size());
    EXPECT_NEAR(1000.0 + dLength * std::sin(dAzimuth), vecLine[1].first, 1e-5);
    EXPECT_NEAR(2000.0 + dLength * std::cos(dAzimuth), vecLine[1].second, 1e-5);
    const PoseS oLineEnd{vecLine[1].first, vecLine[1].second, oStart.dTheta};
    // The entry clothoid to the right into R 300 over 60 m.
    const PoseS oEntryEnd = Integrate(oLineEnd, 60.0, [](double dS) { return -dS / (300.0 * 60.0); });
    const auto vecEntry = Points(vecElements[1]);
    ASSERT_EQ(2U, vecEntry.size());
    EXPECT_NEAR(oEntryEnd.dE, vecEntry[1].first, 1e-5);
    EXPECT_NEAR(oEntryEnd.dN, vecEntry[1].second, 1e-5);
    // The arc, made R 320 over 100 m: its centre on the right of its start tangent.
    EXPECT_NE(std::string::npos, vecElements[2].find("radius=\"320.000000\""));
    EXPECT_NE(std::string::npos, vecElements[2].find("rot=\"cw\""));
    const auto vecArc = Points(vecElements[2]);
    ASSERT_EQ(3U, vecArc.size());
    const double dCentreE = oEntryEnd.dE + 320.0 * std::sin(oEntryEnd.dTheta);
    const double dCentreN = oEntryEnd.dN - 320.0 * std::cos(oEntryEnd.dTheta);
    EXPECT_NEAR(dCentreE, vecArc[1].first, 1e-5);
    EXPECT_NEAR(dCentreN, vecArc[1].second, 1e-5);
    const double dFrom = std::atan2(oEntryEnd.dN - dCentreN, oEntryEnd.dE - dCentreE);
    const PoseS oArcEnd{dCentreE + 320.0 * std::cos(dFrom - 100.0 / 320.0),
                        dCentreN + 320.0 * std::sin(dFrom - 100.0 / 320.0), oEntryEnd.dTheta - 100.0 / 320.0};
    EXPECT_NEAR(oArcEnd.dE, vecArc[2].first, 1e-5);
    EXPECT_NEAR(oArcEnd.dN, vecArc[2].second, 1e-5);
    // The exit clothoid moved and turned with the arc's end: from R 300 to a straight.
    const PoseS oExitEnd = Integrate(oArcEnd, 60.0, [](double dS) { return -(60.0 - dS) / (300.0 * 60.0); });
    const auto vecExit = Points(vecElements[3]);
    ASSERT_EQ(2U, vecExit.size());
    EXPECT_NEAR(oArcEnd.dE, vecExit[0].first, 1e-5);
    EXPECT_NEAR(oArcEnd.dN, vecExit[0].second, 1e-5);
    EXPECT_NEAR(oExitEnd.dE, vecExit[1].first, 1e-5);
    EXPECT_NEAR(oExitEnd.dN, vecExit[1].second, 1e-5);

    // The picture: the arc (row 3) selected, the only curve drawn selected.
    const std::string strSvg = ReadAll(strData + "/map-10120--1-1.svg");
    EXPECT_NE(std::string::npos, strSvg.find("class=\"graphics selected\" data-layer=\"4\" data-tag=\"3\""));
    EXPECT_EQ(strSvg.find("\"graphics selected\""), strSvg.rfind("\"graphics selected\""));
    // The design's name on the arc, the middle of its four elements.
    EXPECT_NE(std::string::npos, strSvg.find("<g class=\"graphics selected name\" data-layer=\"4\" data-tag=\"3\">"));
    EXPECT_NE(std::string::npos, strSvg.find(">Plan1</text>"));
}
} // namespace
} // namespace AlidorTest
