// The demo's walk of the profile in the host, after the walks that leave the plan Plan1: its
// screens, element by element and as its PVIs, the profile of the design file held against
// the heights the test computes from the typed values, and the road job's centreline
// heights after the conversion.
#include "AlidorTestSupport.h"
#include "LandXmlChecker.h"

#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <cmath>
#include <cstdlib>
#include <functional>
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

// The profile the walk leaves: from (1000, 50) 2 % over 150 m; a parabola of p = -4000 over
// 120 m to -1 %; a sag arc of R 3000 tangent to -1 % and to the grade towards the new PVI
// (1450, 55), whose parabola of 80 m turns into the grade to the end. The arc's PVI and the
// end are where the element walk's curve (-1 % to 1.5 %) and last straight put them.
struct WalkProfileS
{
    static constexpr double R = 3000.0;
    static constexpr double S_Before = -0.01;
    static double C(double dSlope) { return 1.0 / std::sqrt(1.0 + dSlope * dSlope); }
    // The element walk's arc, from (1270, 53.6) to 1.5 %, and its PVI.
    static double FirstArcEndX() { return 1270.0 + R * (-S_Before * C(S_Before) + 0.015 * C(0.015)); }
    static double FirstArcEndY() { return 53.6 + R * (C(S_Before) - C(0.015)); }
    static double PVIX() { return (FirstArcEndY() - 0.015 * FirstArcEndX() - 53.6 + S_Before * 1270.0) / (S_Before - 0.015); }
    static double PVIY() { return 53.6 + S_Before * (PVIX() - 1270.0); }
    static double EndY() { return FirstArcEndY() + 0.015 * (1564.039 - FirstArcEndX()); }
    static double SlopeIn() { return (55.0 - PVIY()) / (1450.0 - PVIX()); }
    static double SlopeOut() { return (EndY() - 55.0) / (1564.039 - 1450.0); }
    // The arc's start: back from its PVI along -1 % by R tan(delta / 2).
    static double ArcStartX()
    {
        const double dDelta = std::atan(SlopeIn()) - std::atan(S_Before);
        return PVIX() - R * std::tan(dDelta / 2.0) * C(S_Before);
    }
    static double ArcEndX() { return ArcStartX() + R * (-S_Before * C(S_Before) + SlopeIn() * C(SlopeIn())); }
    static double At(double dChainage)
    {
        if (dChainage <= 1150.0)
        {
            return 50.0 + 0.02 * (dChainage - 1000.0);
        }
        if (dChainage <= 1270.0)
        {
            const double dX = dChainage - 1150.0;
            return 53.0 + 0.02 * dX - dX * dX / 8000.0;
        }
        if (dChainage <= ArcStartX())
        {
            return 53.6 + S_Before * (dChainage - 1270.0);
        }
        if (dChainage <= ArcEndX())
        {
            const double dStartY = 53.6 + S_Before * (ArcStartX() - 1270.0);
            const double dCentreX = ArcStartX() - R * S_Before * C(S_Before);
            const double dCentreY = dStartY + R * C(S_Before);
            return dCentreY - std::sqrt(R * R - (dChainage - dCentreX) * (dChainage - dCentreX));
        }
        if (dChainage <= 1410.0)
        {
            return 55.0 + SlopeIn() * (dChainage - 1450.0);
        }
        if (dChainage <= 1490.0)
        {
            const double dX = dChainage - 1410.0;
            return 55.0 - 40.0 * SlopeIn() + SlopeIn() * dX + dX * dX * (SlopeOut() - SlopeIn()) / (2.0 * 80.0);
        }
        return 55.0 + SlopeOut() * (dChainage - 1450.0);
    }
};

TEST_F(DesignFileTest, TheProfileWalkOfTheDemoDesignsTheProfileAndTheRoadJobCarriesItsHeights)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    const std::string strImport = strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt" +
                                  " --job AlidorPts --data " + strData + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strRun = strBin + " --data " + strData + " --load Alidor --start 10120 --meas-job AlidorPts";
    for (const char* pszWalk : {"alidor-horizontal.keys", "alidor-pi.keys"})
    {
        std::system((strRun + " --keys " FIELD_SOURCE_DIR "/demo/" + pszWalk + " >/dev/null 2>&1").c_str());
    }
    const std::string strOut = (m_oRoot / "screens.json").string();
    std::system((strRun + " --screen json --keys " FIELD_SOURCE_DIR "/demo/alidor-vertical.keys >" + strOut + " 2>&1").c_str());
    const std::string strScreens = ReadAll(strOut);
    EXPECT_NE(std::string::npos, strScreens.find("{\"exit\":3,\"assertions\":0")) << strScreens.substr(strScreens.size() - 400);
    // The element list of the profile, the elevation on the parabola at 1200 and the check;
    // the PVI list with the new PVI and the question about the curve before it.
    for (const char* pszShown : {"[\"1+000.000\",\"Straight\"]", "[\"1+150.000\",\"Parabola\"]",
                                 "[\"1+270.000\",\"Curve\"]", "[\"1+344.993\",\"Straight\"]", "[\"1+564.039\",\"End\"]",
                                 "53.688", "6162", "[\"1+210.000\",\"54.200\",\"120.000\",\"----\"]",
                                 "[\"1+307.498\",\"53.225\",\"----\",\"3000.000\"]",
                                 "[\"1+450.000\",\"55.000\",\"80.000\",\"----\"]", "6159", "6168"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszShown)) << pszShown;
    }
    // The profile is computed from its PVIs: the message speaks of no PI list.
    EXPECT_NE(std::string::npos, strScreens.find("The alignment is computed from its points of intersection."));
    EXPECT_EQ(std::string::npos, strScreens.find("PI list")) << "a plan's list named in the profile's walk";
    // Every heading and label is a text, none a missing text's token.
    std::smatch oMissing;
    EXPECT_FALSE(std::regex_search(strScreens, oMissing, std::regex("\\[[0-9]+:[0-9]+\\]"))) << oMissing.str();

    // The design file's profile: its PVIs at the element ends, on the test's own heights.
    const std::string strPath = strData + "/LocalMemory/Data/XML/Plan1.xml";
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(strPath));
    const std::string strDesign = ReadAll(strPath);
    static const std::regex oPVI("<PVI>([-0-9.]+) ([-0-9.]+)</PVI>");
    std::vector<std::pair<double, double>> vecPVIs;
    for (auto it = std::sregex_iterator(strDesign.begin(), strDesign.end(), oPVI); it != std::sregex_iterator(); ++it)
    {
        vecPVIs.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    }
    const std::vector<double> vecEnds = {1000.0, 1150.0, 1270.0, WalkProfileS::ArcStartX(), WalkProfileS::ArcEndX(),
                                         1410.0, 1490.0, 1564.039};
    ASSERT_EQ(vecEnds.size(), vecPVIs.size());
    for (size_t i = 0; i < vecEnds.size(); ++i)
    {
        EXPECT_NEAR(vecEnds[i], vecPVIs[i].first, 1e-6) << i;
        EXPECT_NEAR(WalkProfileS::At(vecEnds[i]), vecPVIs[i].second, 1e-6) << i;
    }
    EXPECT_NE(std::string::npos, strDesign.find("<ParaCurve length=\"120.000000\">"));
    EXPECT_NE(std::string::npos, strDesign.find("<ParaCurve length=\"80.000000\">"));
    EXPECT_NE(std::string::npos, strDesign.find("radius=\"3000.000000\""));

    // The road job's centreline at five chainages: on the first straight and parabola, the
    // arc, the new parabola and the last straight.
    ODM::DbStorageC::SetDataRoot(strData);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    {
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(StringC(L"Plan1"));
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        ASSERT_TRUE(oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false));
        GMP::RefCountPtrC<KRT::StringlineC> spCentre;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
            {
                if (spLayer->GetStringline(k)->GetStringlineName() == "Plan1")
                {
                    spCentre = spLayer->GetStringline(k);
                }
            }
        }
        ASSERT_TRUE(spCentre != nullptr);
        for (double dChainage : {1050.0, 1200.0, 1300.0, 1440.0, 1530.0})
        {
            GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
            ASSERT_TRUE(spCentre->ComputeAtDistance(dChainage - 1000.0, 0.0, 0.0, spResult)) << dChainage;
            EXPECT_NEAR(WalkProfileS::At(dChainage), spResult->GetPoint().GetZ(), 0.001) << dChainage;
        }
    }
    oConnection.Close();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
} // namespace AlidorTest
