// The demo's walk of the templates in the host, after the walks that leave Plan1 with its
// plan and profile: the screens on the way, the picture of the layer with its heights
// exaggerated, and the templates of the design file held against the vertices the test
// computes from the typed values.
#include "AlidorTestSupport.h"
#include "LandXmlChecker.h"

#include "KRT/ChainageC.h"
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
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

// The offsets and heights of the layer of the element that starts so, left to right, as the
// file lists them.
std::vector<double> PointList(const std::string& strDesign, const std::string& strElement)
{
    const size_t nStart = strDesign.find(strElement);
    if (nStart == std::string::npos)
    {
        return {};
    }
    static const std::regex oList("PntList2D>([^<]*)</");
    std::smatch oMatch;
    const std::string strRest = strDesign.substr(nStart);
    if (!std::regex_search(strRest, oMatch, oList))
    {
        return {};
    }
    std::vector<double> vecValues;
    std::istringstream oIn(oMatch[1].str());
    for (double dValue = 0.0; oIn >> dValue;)
    {
        vecValues.push_back(dValue);
    }
    return vecValues;
}
} // namespace

TEST_F(DesignFileTest, TheTemplatesWalkOfTheDemoWritesTheTemplatesAsTyped)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    const std::string strImport = strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt" +
                                  " --job AlidorPts --data " + strData + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strRun = strBin + " --data " + strData + " --load Alidor --start 10120 --meas-job AlidorPts";
    for (const char* pszWalk : {"alidor-horizontal.keys", "alidor-pi.keys", "alidor-vertical.keys"})
    {
        std::system((strRun + " --keys " FIELD_SOURCE_DIR "/demo/" + pszWalk + " >/dev/null 2>&1").c_str());
    }
    // The walk converts into the road job Plan1 anew.
    std::filesystem::remove(strData + "/LocalMemory/Plan1.tdb");
    const std::string strOut = (m_oRoot / "screens.json").string();
    std::system((strRun + " --screen json --keys " FIELD_SOURCE_DIR "/demo/alidor-templates.keys >" + strOut + " 2>&1").c_str());
    const std::string strScreens = ReadAll(strOut);
    EXPECT_NE(std::string::npos, strScreens.find("{\"exit\":3,\"assertions\":0")) << strScreens.substr(strScreens.size() - 400);
    // The vertex list after the mirror, the map's status line, the copy and the question
    // whether the vertex beyond R1 moves along.
    for (const char* pszShown : {"[\"L2:Top\",\"-3.500\"", "[\"R2:Top\",\"3.500\"", "Exag. 2", "[\"Road (2)\",\"1\"]",
                                 "6150", "1564.039", "6119", "[\"1+200.000\",\"Road (2)\"]", "6163", "6155"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszShown)) << pszShown;
    }

    // The layer's picture: its heights drawn twice as tall, the selected segment highlighted.
    static const std::regex oPictureName("map-10120--1-[0-9]+\\.svg");
    std::smatch oName;
    ASSERT_TRUE(std::regex_search(strScreens, oName, oPictureName));
    const std::string strPicture = ReadAll(strData + "/" + oName.str());
    EXPECT_NE(std::string::npos, strPicture.find("stroke=\"#ff00ff\" stroke-width=\"4\""));

    const std::string strPath = strData + "/LocalMemory/Data/XML/Plan1.xml";
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(strPath));
    const std::string strDesign = ReadAll(strPath);
    EXPECT_NE(std::string::npos, strDesign.find("alidorRefHeight=\"100.000000\" alidorRefHeightUse=\"yes\""));
    // R1 3.5 m out at -2 %, R2 at offset 7 and 0.2 below the centre line, mirrored to the left.
    const double dR1 = -0.02 * 3.5;
    const std::vector<double> vecRoad = {-7.0, -0.2, -3.5, dR1, 0.0, 0.0, 3.5, dR1, 7.0, -0.2};
    // The copy: R1 at 4 m, R2 moved along by the same 0.5 m.
    const std::vector<double> vecCopy = {-7.0, -0.2, -3.5, dR1, 0.0, 0.0, 4.0, dR1, 7.5, -0.2};
    // The templates, and the cross sections at their assigned chainages with the heights on
    // the profile: 50 at 1000, 53 + 2 % of 50 m less 50² / 8000 on the parabola at 1200.
    const double dAt1200 = 53.0 + 0.02 * 50.0 - 50.0 * 50.0 / 8000.0;
    const struct
    {
        std::string strElement;
        const std::vector<double>& vecValues;
        double dElevation;
    } aElements[] = {{"<alidor:Template name=\"Road\"", vecRoad, 0.0},
                     {"<alidor:Template name=\"Road (2)\"", vecCopy, 0.0},
                     {"<CrossSect name=\"Road\" sta=\"1000.000000\"", vecRoad, 50.0},
                     {"<CrossSect name=\"Road (2)\" sta=\"1200.000000\"", vecCopy, dAt1200}};
    for (const auto& oElement : aElements)
    {
        const std::vector<double> vecFound = PointList(strDesign, oElement.strElement);
        ASSERT_EQ(oElement.vecValues.size(), vecFound.size()) << oElement.strElement;
        for (size_t i = 0; i < vecFound.size(); ++i)
        {
            const double dExpected = oElement.vecValues[i] + (i % 2 == 1 ? oElement.dElevation : 0.0);
            EXPECT_NEAR(dExpected, vecFound[i], 1e-6) << oElement.strElement << " " << i;
        }
    }

    // The road job carries the layer Top with a stringline for each of its vertices.
    ODM::DbStorageC::SetDataRoot(strData);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    {
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(StringC(L"Plan1"));
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        ASSERT_TRUE(oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false));
        std::vector<std::string> vecTopLines;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            for (size_t k = 0; spLayer->GetName() == "Top" && k < spLayer->GetStringlineCount(); ++k)
            {
                vecTopLines.push_back(spLayer->GetStringline(k)->GetStringlineName());
            }
        }
        for (const char* pszLine : {"L2:Top", "L1:Top", "CL:Top", "R1:Top", "R2:Top"})
        {
            EXPECT_NE(vecTopLines.end(), std::find(vecTopLines.begin(), vecTopLines.end(), pszLine))
                << pszLine << " of " << ::testing::PrintToString(vecTopLines);
        }
        // Where R1 lies at its first assigned chainage and half-way to the next: beside the
        // centreline at Road's offset and height, then half-way to Road (2)'s offset, its height
        // to the centreline the templates' on the profile.
        GMP::RefCountPtrC<KRT::StringlineC> spCentre;
        GMP::RefCountPtrC<KRT::StringlineC> spR1;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
            {
                const std::string& strName = spLayer->GetStringline(k)->GetStringlineName();
                if (strName == "Plan1")
                {
                    spCentre = spLayer->GetStringline(k);
                }
                else if (strName == "R1:Top")
                {
                    spR1 = spLayer->GetStringline(k);
                }
            }
        }
        ASSERT_TRUE(spCentre != nullptr && spR1 != nullptr);
        const struct
        {
            double dChainage;
            double dOffset;
            double dHeightToCentre;
        } aPlaces[] = {{1000.0, 3.5, dR1}, {1100.0, 3.75, dR1}};
        for (const auto& oPlace : aPlaces)
        {
            KRT::ValueC oDistance;
            ASSERT_TRUE(spR1->GetDistance(KRT::ChainageC(oPlace.dChainage), oDistance)) << oPlace.dChainage;
            GMP::RefCountPtrC<KRT::Compute3DResultC> spOnCentre;
            GMP::RefCountPtrC<KRT::Compute3DResultC> spOnR1;
            ASSERT_TRUE(spCentre->ComputeAtDistance(oPlace.dChainage - 1000.0, 0.0, 0.0, spOnCentre));
            ASSERT_TRUE(spR1->ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spOnR1));
            const GMP::Point3DC& oC = spOnCentre->GetPoint();
            const GMP::Point3DC& oR = spOnR1->GetPoint();
            EXPECT_NEAR(oPlace.dOffset, std::hypot(oR.GetX() - oC.GetX(), oR.GetY() - oC.GetY()), 0.001)
                << oPlace.dChainage;
            EXPECT_NEAR(oPlace.dHeightToCentre, oR.GetZ() - oC.GetZ(), 0.001) << oPlace.dChainage;
        }
        // Road (2), the last assignment, holds to the plan's end: R1 ends beside the
        // centreline's end at its offset and height.
        GMP::RefCountPtrC<KRT::Compute3DResultC> spCentreEnd;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spR1End;
        ASSERT_TRUE(spCentre->ComputeAtDistance(spCentre->GetLength(), 0.0, 0.0, spCentreEnd));
        ASSERT_TRUE(spR1->ComputeAtDistance(spR1->GetLength(), 0.0, 0.0, spR1End));
        const GMP::Point3DC& oC = spCentreEnd->GetPoint();
        const GMP::Point3DC& oR = spR1End->GetPoint();
        EXPECT_NEAR(4.0, std::hypot(oR.GetX() - oC.GetX(), oR.GetY() - oC.GetY()), 0.001);
        EXPECT_NEAR(dR1, oR.GetZ() - oC.GetZ(), 0.001);
    }
    oConnection.Close();
}
} // namespace AlidorTest
