// Fix points through the host: the offsets page's table of the rail job, empty at first,
// two fix points made with F2 and the first renamed to FP10 with F3; CONT takes it onto the
// offsets page; manual again; the rail job holds both fix points with their rails, FP10
// renamed in place, the application object of the rail applications once. Then on the
// canted arc with the reflector height perpendicular to the rails: SHIFT F3 turns the
// telescope onto the leaning reflector, a measurement of it is carried back onto the rail,
// and the map's cross section marks the rail there.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
class HostRailFixPointTest : public HostRun::FolderTest
{
protected:
    HostRailFixPointTest() : HostRun::FolderTest("railfixpoint") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
        for (const std::string& strJob : {std::string("demo-road.xml --job DemoMeas --kind data"),
                                          std::string("demo-rail.xml --job DemoRail --kind rail")})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemo + strJob + " --device local --data " + Data()))
                << Errors();
        }
        ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Rail --load TramloxTPS --start 10053 --screen json --keys " +
                            FIELD_SOURCE_DIR + "/demo/rail-fix-points.keys"))
            << Errors();
        m_vLines = HostJson::ReadLines(m_oFolder / "out");
    }
    const Tree& Dump(size_t n) const
    {
        size_t nAt = 0;
        for (size_t i = 0; i <= n; ++i)
        {
            nAt = HostJson::Find(m_vLines, "DUMP", i == 0 ? 0 : nAt + 1);
        }
        return m_vLines[nAt];
    }
    std::vector<std::string> Rail(const std::string& strSql) const
    {
        return HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "DemoRail.tdb", strSql.c_str());
    }

    std::vector<Tree> m_vLines;
};

constexpr double GON_PER_RAD = 200.0 / 3.141592653589793;

struct PointS
{
    double dE, dN, dH;
};

// The telescope's Hz and V (gon) from the station RS3 (3170, 6085, 50.5, instrument height
// 1.6) to a point.
std::pair<double, double> Aim(const PointS& oTarget)
{
    const double dE = oTarget.dE - 3170.0;
    const double dN = oTarget.dN - 6085.0;
    const double dHz = std::atan2(dE, dN);
    return {(dHz < 0.0 ? dHz + 2.0 * 3.141592653589793 : dHz) * GON_PER_RAD,
            std::atan2(std::hypot(dE, dN), oTarget.dH - 52.1) * GON_PER_RAD};
}

// The demo generator's rails on the normal of the track centreline at its 200 on the arc:
// the right rail 0.100 above the left one; the pole 1.5 m on a cant base of 1.5 m.
constexpr PointS LEFT_RAIL = {3185.037639, 6075.040091, 50.8};
constexpr PointS RIGHT_RAIL = {3185.737002, 6073.787048, 50.9};
constexpr double POLE = 1.5;

// The reflector on the pole perpendicular to the canted track: inwards (to the lower rail)
// by the cant's angle.
PointS LeaningReflector()
{
    const double dGauge = std::hypot(RIGHT_RAIL.dE - LEFT_RAIL.dE, RIGHT_RAIL.dN - LEFT_RAIL.dN);
    const double dSin = (RIGHT_RAIL.dH - LEFT_RAIL.dH) / 1.5;
    const double dAcross = POLE * dSin / dGauge;
    return {LEFT_RAIL.dE - dAcross * (RIGHT_RAIL.dE - LEFT_RAIL.dE), LEFT_RAIL.dN - dAcross * (RIGHT_RAIL.dN - LEFT_RAIL.dN),
            LEFT_RAIL.dH + POLE * std::sqrt(1.0 - dSin * dSin)};
}

TEST_F(HostRailFixPointTest, TheTableMakesAndRenamesFixPointsAndThePageTakesOne)
{
    EXPECT_EQ(Dump(0).get<std::string>("screen.dialog.title"), "Rail job: DemoRail");
    EXPECT_EQ(HostJson::LineOf(Dump(0), 0).get<std::string>("value"), "") << "the table starts empty";
    EXPECT_EQ(HostJson::LineOf(Dump(2), 0).get<std::string>("value"), "FP10 | 1.500 m | 0.200 m");
    const Tree& oTaken = Dump(3);
    EXPECT_EQ(HostJson::ActiveTab(oTaken), "Offsets");
    EXPECT_EQ(HostJson::LineOf(oTaken, 13).get<std::string>("value"), "from library");
    EXPECT_EQ(HostJson::LineOf(oTaken, 14).get<std::string>("value"), "FP10");
    EXPECT_EQ(HostJson::LineOf(oTaken, 5).get<std::string>("value"), "1.500");
    EXPECT_EQ(HostJson::LineOf(oTaken, 6).get<std::string>("value"), "0.200");
    const Tree& oManual = Dump(4);
    EXPECT_EQ(HostJson::LineOf(oManual, 13).get<std::string>("value"), "manual");
    EXPECT_TRUE(HostJson::LineOf(oManual, 14).get<bool>("greyed", false)) << "manual: no fix point to choose";
    EXPECT_EQ(m_vLines.back().get<int>("assertions"), 0);
}

TEST_F(HostRailFixPointTest, TheRailJobHoldsBothFixPointsWithTheirRails)
{
    EXPECT_EQ(Rail("select count(*) from applications where type = 12050 and name = 'Tramlox'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(Rail("select f.value from fields f join records r on f.record_id = r.id where r.table_name = "
                   "'CVLSelectFixPts' and f.key = '_RefRailFixPoint' order by r.id"),
              (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(Rail("select count(*) from records where table_name = 'CVLSelectFixPts' and result_type = 'RefRailFixPt'"),
              std::vector<std::string>{"2"});
    // Renamed in place: the first fix point's job point carries the new id, no point the old.
    EXPECT_EQ(Rail("select name from points where name in ('1', 'FP10') order by id"), std::vector<std::string>{"FP10"});
}
TEST_F(HostRailFixPointTest, TheTelescopeAimsAtTheLeaningReflectorAndItsPositionIsOnTheRail)
{
    const Tree& oAimed = Dump(5);
    const auto [dHz, dV] = Aim(LeaningReflector());
    EXPECT_NEAR(oAimed.get<double>("screen.instrument.hz"), dHz, 0.00003);
    EXPECT_NEAR(oAimed.get<double>("screen.instrument.v"), dV, 0.00003);
    // Not at the reflector plumb above the rail.
    const auto [dPlumbHz, dPlumbV] = Aim({LEFT_RAIL.dE, LEFT_RAIL.dN, LEFT_RAIL.dH + POLE});
    EXPECT_GT(std::abs(dHz - dPlumbHz), 0.1);
    EXPECT_GT(std::abs(dV - dPlumbV), 0.005);

    const Tree& oInfo = Dump(6);
    EXPECT_EQ(HostJson::ActiveTab(oInfo), "Info");
    EXPECT_NEAR(HostJson::LineOf(oInfo, 3).get<double>("raw"), 0.0, 0.0001) << "the offset to the rail";
    EXPECT_NEAR(HostJson::LineOf(oInfo, 4).get<double>("raw"), 0.0, 0.0001) << "the height difference to the rail";

    // The cross section marks the rail where the measured position lies: the selected node
    // under the prism and the point to stake.
    const Tree& oPlot = Dump(7);
    const std::filesystem::path oPicture = m_oFolder / "data" / oPlot.get<std::string>("picture", "none");
    ASSERT_TRUE(std::filesystem::exists(oPicture)) << oPicture;
    EXPECT_EQ(0, System("xmllint --noout " + oPicture.string()));
    std::ifstream oIn(oPicture);
    std::stringstream oText;
    oText << oIn.rdbuf();
    const std::string strSvg = oText.str();
    const auto fnAt = [&strSvg](const std::string& strSymbol) {
        const size_t nAt = strSvg.find("<use xlink:href=\"#" + strSymbol + "\"");
        return nAt == std::string::npos ? std::string() : strSvg.substr(nAt, strSvg.find("data-bitmap", nAt) - nAt);
    };
    EXPECT_NE(strSvg.find("<title>Stake Track, chainage 1+199.520</title>"), std::string::npos);
    ASSERT_FALSE(fnAt("sym-node-selected").empty());
    const auto fnPlace = [](const std::string& strUse) { return strUse.substr(strUse.find(" x=")); };
    EXPECT_EQ(fnPlace(fnAt("sym-prism")), fnPlace(fnAt("sym-node-selected")));
    EXPECT_EQ(fnPlace(fnAt("sym-peg")), fnPlace(fnAt("sym-node-selected")));
    // The marked rail is drawn over the prism, which would hide it, and the nodes are named.
    EXPECT_LT(strSvg.find("<use xlink:href=\"#sym-prism\""), strSvg.find("<use xlink:href=\"#sym-node-selected\""));
    EXPECT_NE(strSvg.find(" name\" data-layer="), std::string::npos) << strSvg;
    EXPECT_EQ(m_vLines.back().get<int>("assertions"), 0);
}
} // namespace
