// A tap on a shown plan picks the nearest job point of a point layer that can be picked
// from: the map announces it as a point, the JSON screen lists it as the layer's selection
// and the picture shows it marked.
#include "HostJson.h"
#include "HostRunFolder.h"

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
class HostMapPickTest : public HostRun::FolderTest
{
protected:
    HostMapPickTest() : FolderTest("mappick") {}

    // The points as a controller's export leaves them: a byte-order mark, semicolons, CR-LF.
    void SetUp() override
    {
        FolderTest::SetUp();
        std::ofstream(m_oFolder / "points.txt", std::ios::binary)
            << "\xEF\xBB\xBF" "A1;10;5;101;KERB\r\nA2;30;5;102;KERB\r\nA3;30;25;;\r\n";
        ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "points.txt").string() + " --job Pick --data " +
                            Data()))
            << Errors();
    }

    // The selection of the map's layer 2 (the job's points) and the label of each point
    // drawn marked, on one screen.
    static std::pair<std::vector<long>, std::vector<std::string>> Picked(const Tree& oLine)
    {
        std::pair<std::vector<long>, std::vector<std::string>> oPicked;
        for (const auto& oLayer : oLine.get_child("screen.map.layers"))
            if (oLayer.second.get<long>("id") == 2)
                for (const auto& oId : oLayer.second.get_child("selection"))
                    oPicked.first.push_back(oId.second.get_value<long>());
        for (const auto& oDrawn : oLine.get_child("screen.map.primitives"))
            if (oDrawn.second.get<long>("layer") == 2 && oDrawn.second.get<bool>("selected"))
                oPicked.second.push_back(oDrawn.second.get<std::string>("label"));
        return oPicked;
    }
};

TEST_F(HostMapPickTest, ATapOnThePlanPicksTheNearestJobPoint)
{
    std::ofstream(m_oFolder / "keys.txt") << "MAPKEY 204\nTAP 29.9 24.8\nTAP 10.2 5.1\nTAP 20 15\nDUMP\nESC\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load HostProbe --start 99003 --meas-job Pick --screen json "
                                                     "--keys " + (m_oFolder / "keys.txt").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_GE(vLines.size(), 6u);
    EXPECT_EQ("plan", vLines[1].get<std::string>("screen.map.view"));
    EXPECT_TRUE(Picked(vLines[1]).first.empty());

    EXPECT_EQ("tap 0 1 at 29.90 24.80", vLines[2].get<std::string>("screen.message"));
    EXPECT_EQ(std::vector<std::string>{"A3"}, Picked(vLines[2]).second);
    ASSERT_EQ(1u, Picked(vLines[2]).first.size());

    // Another point takes the selection's place.
    EXPECT_EQ("tap 0 1 at 10.20 5.10", vLines[3].get<std::string>("screen.message"));
    EXPECT_EQ(std::vector<std::string>{"A1"}, Picked(vLines[3]).second);
    EXPECT_EQ(1u, Picked(vLines[3]).first.size());
    EXPECT_NE(Picked(vLines[2]).first, Picked(vLines[3]).first);

    // A tap far from every point picks nothing and announces nothing: the last pick stays.
    EXPECT_EQ("tap 0 1 at 10.20 5.10", vLines[4].get<std::string>("screen.message"));
    EXPECT_EQ(std::vector<std::string>{"A1"}, Picked(vLines[4]).second);

    std::ifstream oSvg(m_oFolder / "data" / "map-99003-1-1.svg");
    const std::string strSvg((std::istreambuf_iterator<char>(oSvg)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strSvg.find("class=\"points selected\"")) << strSvg;
    EXPECT_NE(std::string::npos, strSvg.find("<circle class=\"halo\"")) << strSvg;
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
} // namespace
