// The volume map of surfaces whose edges run to the picture's corners: a square pile with a
// flat top, whose base corner stands where the legend goes first, and a borrow pit dug below
// its rim. The legend, the scale bar and the north arrow leave every point, edge and name of
// the surface in sight.
#include "../GUI/SvgPictureCheck.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using HostRun::HOST;

namespace
{
class HostTerravolLegendTest : public HostRun::FolderTest
{
protected:
    HostTerravolLegendTest() : FolderTest("terravollegend") {}

    // The volume map's picture of ten points (id of the prefix and 1 to 10, east, north, height)
    // triangulated inside their convex hull, the volume computed by the method's keys.
    std::string VolumePicture(const std::string& strPoints, const std::string& strPrefix, const std::string& strMethodKeys)
    {
        const fs::path oPoints = m_oFolder / "surface.txt";
        std::ofstream(oPoints) << strPoints;
        EXPECT_EQ(0, System(HOST + " --import-points " + oPoints.string() + " --job Earth --data " + Data())) << Errors();
        std::string strKeys = "SELECT 4\nF1\nTEXT Earth\nF1\nF2\n";
        for (int n = 1; n <= 10; ++n)
            strKeys += "TEXT " + strPrefix + std::to_string(n) + "\n";
        // The boundary from the convex hull, the triangulation, then the volume and its map.
        strKeys += "F1\nF1\nF1\nF5\nDOWN\nDOWN\nDOWN\nDOWN\nF1\nF6\nF6\nF1\nF1\nSELECT 5\nF1\n" + strMethodKeys +
                   "RIGHT\nRIGHT\nDUMP\nF1\nSELECT 6\nF1\n";
        std::ofstream(m_oFolder / "volume.keys") << strKeys;
        EXPECT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Earth --screen json --keys " +
                            (m_oFolder / "volume.keys").string()))
            << Errors();
        const std::vector<HostJson::Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
        EXPECT_FALSE(vLines.empty());
        if (!vLines.empty())
        {
            EXPECT_EQ(0, vLines.back().get<long>("assertions"));
        }
        fs::path oPicture;
        for (const fs::directory_entry& oEntry : fs::directory_iterator(Data()))
            if (oEntry.path().extension() == ".svg")
                oPicture = oEntry.path();
        EXPECT_FALSE(oPicture.empty()) << "no picture";
        std::ifstream oIn(oPicture);
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
};

TEST_F(HostTerravolLegendTest, TheVolumeLegendCoversNoEdgeOfAFrustumOrOfABorrowPit)
{
    const struct
    {
        const char* pszName;
        const char* pszPrefix;
        const char* pszPoints;
        const char* pszMethodKeys;
        const char* pszLegend;
    } aCases[] = {
        // A pile 40 by 30 m at its base, 20 by 10 m at its flat top 4 m up, that fills the
        // picture: its north-west corner S2 with the edges to S9, S3 and S6 where the legend
        // goes first, every other corner a base corner too.
        {"frustum", "S",
         "S1,1000.000,2000.000,100.000,BASE\nS2,1000.000,2030.000,100.000,BASE\nS3,1040.000,2030.000,100.000,BASE\n"
         "S4,1040.000,2000.000,100.000,BASE\nS5,1010.000,2010.000,104.000,TOP\nS6,1010.000,2020.000,104.000,TOP\n"
         "S7,1030.000,2020.000,104.000,TOP\nS8,1030.000,2010.000,104.000,TOP\nS9,1000.000,2015.000,100.000,BASE\n"
         "S10,1020.000,2030.000,100.000,BASE\n",
         "SELECT 1\nF1\n", "stockpile 2533.333 m³"},
        // A pit dug 3 m below its rim of eight points, its floor from R9 to R10, to the rim's level.
        {"borrow pit", "R",
         "R1,2000.000,3000.000,50.000,RIM\nR2,2000.000,3015.000,50.000,RIM\nR3,2000.000,3030.000,50.000,RIM\n"
         "R4,2020.000,3030.000,50.000,RIM\nR5,2040.000,3030.000,50.000,RIM\nR6,2040.000,3015.000,50.000,RIM\n"
         "R7,2040.000,3000.000,50.000,RIM\nR8,2020.000,3000.000,50.000,RIM\nR9,2015.000,3015.000,47.000,FLOOR\n"
         "R10,2025.000,3015.000,47.000,FLOOR\n",
         "SELECT 2\nTEXT 50\nF1\n", "cut 1350.000 m³"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        fs::remove_all(m_oFolder);
        fs::create_directories(m_oFolder);
        const std::string strSvg = VolumePicture(oCase.pszPoints, oCase.pszPrefix, oCase.pszMethodKeys);
        ASSERT_NE(std::string::npos, strSvg.find("class=\"legend\"")) << strSvg;
        EXPECT_NE(std::string::npos, strSvg.find(">" + std::string(oCase.pszLegend) + "<")) << "the volume in the legend";
        for (const std::string& strFault : SvgCheck::CheckFurnitureOffTheLines(strSvg))
            ADD_FAILURE() << strFault;
        for (const std::string& strFault : SvgCheck::Check(strSvg))
            ADD_FAILURE() << strFault;
    }
}
} // namespace
