// The demo's walk of PI design in the host, after the walk that leaves the plan Plan1: its
// screens, the design file it writes (held against the arc's tangent points at
// T = R tan(delta / 2) from its PI) and the PI list read again from that file.
#include "AlidorTestSupport.h"
#include "LandXmlChecker.h"

#include "CVE_PIList.h"
#include "GTK_Reference2D.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace AlidorTest
{
namespace
{
std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// The plan's elements of the file, each with its coordinate pairs as easting, northing.
std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> Elements(const std::string& strDesign)
{
    std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> vecElements;
    static const std::regex oElement("<(Line|Curve|Spiral)[ >][\\s\\S]*?</(Line|Curve|Spiral)>");
    static const std::regex oPair("<(Start|Center|End|PI)>([-0-9.]+) ([-0-9.]+)</");
    for (auto it = std::sregex_iterator(strDesign.begin(), strDesign.end(), oElement); it != std::sregex_iterator(); ++it)
    {
        const std::string strElement = it->str();
        std::vector<std::pair<double, double>> vecPoints;
        for (auto itPair = std::sregex_iterator(strElement.begin(), strElement.end(), oPair);
             itPair != std::sregex_iterator(); ++itPair)
        {
            vecPoints.emplace_back(std::stod((*itPair)[3]), std::stod((*itPair)[2]));
        }
        vecElements.emplace_back((*it)[1], vecPoints);
    }
    return vecElements;
}

TEST_F(DesignFileTest, ThePIWalkOfTheDemoComputesAndCommitsThePlan)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    const std::string strImport = strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt" +
                                  " --job AlidorPts --data " + strData + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strRun = strBin + " --data " + strData + " --load Alidor --start 10120 --meas-job AlidorPts";
    ASSERT_EQ(0, std::system((strRun + " --keys " FIELD_SOURCE_DIR "/demo/alidor-horizontal.keys >/dev/null 2>&1").c_str()) % 256);
    const std::string strOut = (m_oRoot / "screens.json").string();
    std::system((strRun + " --screen json --keys " FIELD_SOURCE_DIR "/demo/alidor-pi.keys >" + strOut + " 2>&1").c_str());
    const std::string strScreens = ReadAll(strOut);
    EXPECT_NE(std::string::npos, strScreens.find("{\"exit\":3,\"assertions\":0")) << strScreens.substr(strScreens.size() - 400);
    // The PI list of the plan as the element walk left it: the clothoids single (the arc was
    // made R 320 between them), each with its PI; then the two new PIs.
    for (const char* pszRow : {"[\"1000.000\",\"2000.000\",\"----\",\"----\"]", "[\"1099.010\",\"2099.010\",\"300.000\",\"60.000\"]",
                               "[\"1153.535\",\"2143.591\",\"320.000\",\"----\"]", "[\"1257.664\",\"2180.036\",\"----\",\"----\"]",
                               "[\"1353.964\",\"2206.989\",\"200.000\",\"----\"]", "[\"1438.631\",\"2330.809\",\"----\",\"----\"]"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszRow)) << pszRow;
    }
    EXPECT_NE(std::string::npos, strScreens.find("6168"));
    // The map labels each PI with its coordinates, each figure named by its letter.
    for (const char* pszLabel : {"\"label\":\"E 1000.000 m\\nN 2000.000 m\"", "\"label\":\"E 1353.964 m\\nN 2206.989 m\"",
                                 "\"label\":\"E 1438.631 m\\nN 2330.809 m\""})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszLabel)) << pszLabel;
    }
    // The element list after the switch is off: the new straight, curve and straight.
    for (const char* pszRow : {"[\"1+320.000\",\"Straight\"]", "[\"1+347.207\",\"Curve\"]", "[\"1+486.833\",\"Straight\"]",
                               "[\"1+564.039\",\"End\"]"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszRow)) << pszRow;
    }

    const std::string strPath = strData + "/LocalMemory/Data/XML/Plan1.xml";
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(strPath));
    EXPECT_EQ("", TestSupport::DesignSchemaErrors(strPath));
    const auto vecElements = Elements(ReadAll(strPath));
    ASSERT_EQ(7U, vecElements.size());
    // The arc of R 200 at the PI (1353.964, 2206.989) between the exit clothoid's tangent and
    // the leg to the end PI: its ends at T = R tan(delta / 2) from the PI on both legs.
    const auto& [strKind, vecArc] = vecElements[5];
    ASSERT_EQ("Curve", strKind);
    ASSERT_EQ(3U, vecArc.size());
    const auto& vecExit = vecElements[3].second;
    const double dPIE = 1353.964;
    const double dPIN = 2206.989;
    const double dIn = std::atan2(dPIE - vecExit.back().first, dPIN - vecExit.back().second);
    const double dOut = std::atan2(1438.631 - dPIE, 2330.809 - dPIN);
    const double dTangent = 200.0 * std::tan(0.5 * std::fabs(dOut - dIn));
    EXPECT_NEAR(dPIE - dTangent * std::sin(dIn), vecArc[0].first, 1e-4);
    EXPECT_NEAR(dPIN - dTangent * std::cos(dIn), vecArc[0].second, 1e-4);
    EXPECT_NEAR(dPIE + dTangent * std::sin(dOut), vecArc[2].first, 1e-4);
    EXPECT_NEAR(dPIN + dTangent * std::cos(dOut), vecArc[2].second, 1e-4);
    EXPECT_NEAR(1438.631, vecElements[6].second.back().first, 1e-6);
    EXPECT_NEAR(2330.809, vecElements[6].second.back().second, 1e-6);

    // Opened again, the plan is the same PI list.
    std::filesystem::copy_file(strPath, DesignPath("Plan1.xml"));
    ASSERT_TRUE(Load("Plan1.xml"));
    m_oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, false);
    m_oModel.m_pAlignmentCopy->CopyFrom(m_oModel.m_pCenterLine.get(), true);
    const CVE::PIListIteratorC oList(&m_oModel);
    const std::vector<std::pair<double, double>> vecPIs = {{1000.0, 2000.0},     {1099.010, 2099.010},
                                                           {1153.535, 2143.591}, {1219.124, 2169.250},
                                                           {1353.964, 2206.989}, {1438.631, 2330.809}};
    ASSERT_EQ(vecPIs.size(), oList.GetItemCount());
    for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
    {
        EXPECT_NEAR(vecPIs[i].first, oList.GetPIRowAt(i)->m_dEasting, 0.001) << i;
        EXPECT_NEAR(vecPIs[i].second, oList.GetPIRowAt(i)->m_dNorthing, 0.001) << i;
    }
    EXPECT_EQ(CVE::PIE_Curve, oList.GetPIRowAt(4)->m_eType);
    EXPECT_NEAR(200.0, oList.GetPIRowAt(4)->m_dRadius, 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
} // namespace AlidorTest
