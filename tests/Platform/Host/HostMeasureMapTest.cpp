// The demo walk of the measuring screen's map page through the host: the map follows the
// prism in the cross section and in plan, as JSON screens and SVG pictures.
#include "HostDemoJobs.h"
#include "HostBullsEye.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
// The stake-out geometry of the walk: the centreline's first straight from (2000, 5000)
// at 35 degrees from the easting axis.
const double DIRECTION = 35.0 * M_PI / 180.0;

std::pair<double, double> OnCentreline(double dChainage, double dOffsetRight)
{
    return {2000.0 + dChainage * std::cos(DIRECTION) + dOffsetRight * std::sin(DIRECTION),
            5000.0 + dChainage * std::sin(DIRECTION) - dOffsetRight * std::cos(DIRECTION)};
}

std::vector<std::pair<double, double>> Coords(const Tree& oPrimitive)
{
    std::vector<std::pair<double, double>> vecCoords;
    for (const auto& oPair : oPrimitive.get_child("coords"))
    {
        std::vector<double> vd;
        for (const auto& oValue : oPair.second)
            vd.push_back(oValue.second.get_value<double>());
        vecCoords.emplace_back(vd.at(0), vd.at(1));
    }
    return vecCoords;
}

// The primitive a layer drew with that tag (tracking object id, level or feature id).
std::optional<Tree> Drawn(const Tree& oLine, long lLayer, long lTag)
{
    for (const auto& oEntry : oLine.get_child("screen.map.primitives"))
        if (oEntry.second.get<long>("layer") == lLayer && oEntry.second.get<long>("tag") == lTag)
            return oEntry.second;
    return std::nullopt;
}

class HostMeasureMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = fs::temp_directory_path() / ("fieldhost-measure-map-" + std::to_string(getpid()));
        fs::remove_all(m_oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oFolder / "data").string() +
                                       " --load CorvaneTPS --start 10051 --screen json --keys " + FIELD_SOURCE_DIR +
                                       "/demo/road-measure-map.keys >" + (m_oFolder / "out").string() + " 2>/dev/null";
        ASSERT_EQ(0, std::system(strCommand.c_str()));
        for (const Tree& oLine : HostJson::ReadLines(m_oFolder / "out"))
            if (oLine.get<std::string>("command", "") == "DUMP")
                m_vecDumps.push_back(oLine);
        m_vecAll = HostJson::ReadLines(m_oFolder / "out");
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    fs::path m_oFolder;
    std::vector<Tree> m_vecDumps;
    std::vector<Tree> m_vecAll;
};

TEST_F(HostMeasureMapTest, TheMapPageFollowsThePrismInCrossSectionAndPlan)
{
    ASSERT_EQ(5u, m_vecDumps.size());
    // The stake page's bull's-eye with the measurement it was handed: 5 m short of the
    // design point and 2 m left of it.
    std::optional<double> oAlong;
    for (const auto& oEntry : m_vecDumps[0].get_child("screen.lines"))
        if (const auto oDrawing = oEntry.second.get_child_optional("drawing"))
            oAlong = oDrawing->get<double>("along");
    ASSERT_TRUE(oAlong.has_value());
    EXPECT_NEAR(5.0, *oAlong, 0.01);
    m_vecDumps.erase(m_vecDumps.begin());
    // The cross section: the section's nodes inside the working corridor, the prism 2 m
    // left of the centreline and the design peg on it.
    const Tree& oSection = m_vecDumps[0];
    EXPECT_EQ("plot", oSection.get<std::string>("screen.map.view"));
    int nNodes = 0;
    for (const auto& oEntry : oSection.get_child("screen.map.primitives"))
    {
        if (oEntry.second.get<long>("layer") == 3 && oEntry.second.get<std::string>("kind") == "point")
        {
            ++nNodes;
            EXPECT_LE(std::fabs(Coords(oEntry.second).at(0).first), 10.0);
        }
    }
    EXPECT_GE(nNodes, 3);
    // Opened after the first measurement, the map shows its differences at once, as the
    // stake page did, and the next measurement on the map shows the same.
    EXPECT_EQ("ΔChainage 5.000  Right 2.000  Fill 0.700",
              HostJson::LineOf(HostJson::After(m_vecAll, "F6", 4), 0).get<std::string>("value", ""));
    EXPECT_EQ("ΔChainage 5.000  Right 2.000  Fill 0.700", HostJson::LineOf(oSection, 0).get<std::string>("value", ""));
    const std::optional<Tree> oSectionTarget = Drawn(oSection, 4, 0);
    ASSERT_TRUE(oSectionTarget.has_value());
    EXPECT_NEAR(-2.0, Coords(*oSectionTarget).at(0).first, 0.01);
    const std::optional<Tree> oSectionPeg = Drawn(oSection, 4, 4);
    ASSERT_TRUE(oSectionPeg.has_value());
    EXPECT_NEAR(0.0, Coords(*oSectionPeg).at(0).first, 0.01);

    // The plan: the target at the prism, the normal line to its foot on the centreline,
    // the design peg at chainage 40 and the staked centreline highlighted.
    struct CaseS
    {
        size_t nDump;
        double dChainage;
        double dOffset;
    };
    for (const CaseS& oCase : {CaseS{1, 35.0, -2.0}, CaseS{2, 45.0, 1.0}})
    {
        SCOPED_TRACE(oCase.dChainage);
        const Tree& oPlan = m_vecDumps[oCase.nDump];
        EXPECT_EQ("plan", oPlan.get<std::string>("screen.map.view"));
        const auto oPrism = OnCentreline(oCase.dChainage, oCase.dOffset);
        const auto oFoot = OnCentreline(oCase.dChainage, 0.0);
        const std::optional<Tree> oTarget = Drawn(oPlan, 4, 0);
        ASSERT_TRUE(oTarget.has_value());
        EXPECT_NEAR(oPrism.first, Coords(*oTarget).at(0).first, 0.01);
        EXPECT_NEAR(oPrism.second, Coords(*oTarget).at(0).second, 0.01);
        const std::optional<Tree> oNormal = Drawn(oPlan, 4, 1);
        ASSERT_TRUE(oNormal.has_value());
        EXPECT_NEAR(oFoot.first, Coords(*oNormal).at(1).first, 0.01);
        EXPECT_NEAR(oFoot.second, Coords(*oNormal).at(1).second, 0.01);
        const std::optional<Tree> oPeg = Drawn(oPlan, 4, 4);
        ASSERT_TRUE(oPeg.has_value());
        const auto oDesign = OnCentreline(40.0, 0.0);
        EXPECT_NEAR(oDesign.first, Coords(*oPeg).at(0).first, 0.01);
        EXPECT_NEAR(oDesign.second, Coords(*oPeg).at(0).second, 0.01);
        int nSelected = 0;
        for (const auto& oEntry : oPlan.get_child("screen.map.primitives"))
            if (oEntry.second.get<long>("layer") == 2 && oEntry.second.get<bool>("selected", false))
            {
                ++nSelected;
                EXPECT_EQ("CL", oEntry.second.get<std::string>("label"));
            }
        EXPECT_EQ(1, nSelected);
    }
    // The context menu's turn to here aims the telescope at the design peg tapped in plan.
    const auto itMenu = std::find_if(m_vecAll.begin(), m_vecAll.end(),
                                     [](const Tree& oLine) { return oLine.get<std::string>("command", "") == "MENU 1"; });
    ASSERT_NE(itMenu, m_vecAll.end());
    EXPECT_TRUE(itMenu->get<bool>("taken"));
    const auto oDesign = OnCentreline(40.0, 0.0);
    const double dBearing = std::atan2(oDesign.first - 2031.942, oDesign.second - 5058.990);
    EXPECT_NEAR(dBearing * 200.0 / M_PI, itMenu->get<double>("screen.instrument.hz"), 0.01);
    EXPECT_EQ("plot", m_vecDumps[3].get<std::string>("screen.map.view"));
    EXPECT_EQ(2, m_vecAll.back().get<long>("exit"));

    // Every shown map and the bull's-eye left their pictures.
    std::ifstream oBullsEye(m_oFolder / "data" / "bullseye-10051-21-1.svg");
    const std::string strBullsEye((std::istreambuf_iterator<char>(oBullsEye)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strBullsEye.find("class=\"current\"")) << strBullsEye;
    // Turned along the road, the dot stands where the move along and across puts the prism.
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(m_oFolder / "data" / "bullseye-10051-21-1.svg");
    HostBullsEye::ExpectDotAgainstMoves(oPicture, HostBullsEye::Move(oPicture.strValues, "along", "", ""),
                                        HostBullsEye::Move(oPicture.strValues, "across", "Left", "Right"));
    for (int n = 2; n <= 5; ++n)
        EXPECT_TRUE(fs::exists(m_oFolder / "data" / ("map-10051-23-" + std::to_string(n) + ".svg"))) << n;
}

// The lines as the host wrote them, a kept layer's primitives left out.
std::vector<Tree> WrittenLines(const fs::path& oFile)
{
    std::vector<Tree> vecLines;
    std::ifstream oIn(oFile);
    for (std::string strLine; std::getline(oIn, strLine);)
    {
        vecLines.push_back(Tree::Parse(strLine));
    }
    return vecLines;
}

// The visible layer with that id of a screen's map: what it drew, and whether it was kept.
std::pair<size_t, bool> LayerDrawn(const Tree& oLine, long lLayer)
{
    for (const auto& oLayer : oLine.get_child("screen.map.layers"))
        if (oLayer.second.get<long>("id") == lLayer)
            return {oLayer.second.get<size_t>("drawn"), oLayer.second.get<bool>("kept", false)};
    return {0, false};
}

size_t LayerPrimitives(const Tree& oLine, long lLayer)
{
    const auto& oPrimitives = oLine.get_child("screen.map.primitives");
    return static_cast<size_t>(std::count_if(oPrimitives.begin(), oPrimitives.end(),
                                             [lLayer](const Tree::value_type& oEntry) { return oEntry.second.get<long>("layer") == lLayer; }));
}

// The demo walk on to the measuring map's plan, then the keys given, and out; the screens as
// the host wrote them.
std::vector<Tree> WalkOnToThePlan(const fs::path& oFolder, const std::string& strKeys)
{
    {
        std::ifstream oWalk(std::string(FIELD_SOURCE_DIR) + "/demo/road-measure-map.keys");
        std::ofstream oKeys(oFolder / "keys");
        for (std::string strLine; std::getline(oWalk, strLine);)
        {
            if (strLine != "DUMP")
                oKeys << strLine << "\n";
            if (strLine == "MAPKEY 204")
                break;
        }
        oKeys << strKeys << "ESC\nESC\nESC\nESC\n";
    }
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + (oFolder / "keys").string() +
                                   " >" + (oFolder / "out").string() + " 2>/dev/null";
    EXPECT_EQ(0, std::system(strCommand.c_str()));
    return WrittenLines(oFolder / "out");
}

// A screen after the first lists a layer's primitives again only when it drew something new:
// a point stored in the measurement job shows on the next screen, and is kept after it.
TEST(HostMeasureMapKeptLayers, AStoredPointIsWrittenOnceAndKeptAfter)
{
    constexpr long POINTS_LAYER = 8;
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-kept-layers-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    // The demo walk on to the plan, then a key that changes nothing, the point stored and
    // nothing again.
    const std::vector<Tree> vecWritten = WalkOnToThePlan(oFolder, "GROUND 50\nF3\nGROUND 50\n");
    std::vector<Tree> vecRestored = vecWritten;
    HostJson::RestoreKeptPrimitives(vecRestored);
    const size_t nPlan = HostJson::Find(vecWritten, "MAPKEY 204");
    ASSERT_LT(nPlan + 3, vecWritten.size());
    const auto [nPoints, bPlanKept] = LayerDrawn(vecWritten[nPlan], POINTS_LAYER);
    ASSERT_GT(nPoints, 0u);
    EXPECT_FALSE(bPlanKept) << "the first plan lists its points";
    EXPECT_EQ(nPoints, LayerPrimitives(vecWritten[nPlan], POINTS_LAYER));
    struct CaseS
    {
        size_t nLine;
        size_t nDrawn;
        bool bKept;
    };
    for (const CaseS& oCase : {CaseS{nPlan + 1, nPoints, true}, CaseS{nPlan + 2, nPoints + 1, false},
                               CaseS{nPlan + 3, nPoints + 1, true}})
    {
        const Tree& oLine = vecWritten[oCase.nLine];
        SCOPED_TRACE(oLine.get<std::string>("command"));
        EXPECT_EQ(std::make_pair(oCase.nDrawn, oCase.bKept), LayerDrawn(oLine, POINTS_LAYER));
        EXPECT_EQ(oCase.bKept ? 0u : oCase.nDrawn, LayerPrimitives(oLine, POINTS_LAYER));
        EXPECT_EQ(oCase.nDrawn, LayerPrimitives(vecRestored[oCase.nLine], POINTS_LAYER));
    }
    // The stored point is among those drawn from its screen on.
    const std::string strInfo = vecWritten[nPlan + 2].get<std::string>("screen.info");
    ASSERT_EQ(0u, strInfo.rfind("Point ", 0)) << strInfo;
    const std::string strId = strInfo.substr(6, strInfo.find(' ', 6) - 6);
    for (const size_t nLine : {nPlan + 2, nPlan + 3})
    {
        const auto& oPrimitives = vecRestored[nLine].get_child("screen.map.primitives");
        EXPECT_TRUE(std::any_of(oPrimitives.begin(), oPrimitives.end(),
                                [&](const Tree::value_type& oEntry) { return oEntry.second.get<std::string>("label") == strId; }))
            << strId;
    }
    fs::remove_all(oFolder);
}
// Every layer that drew the same as on the screen before is kept, the road's lines, the
// graphics and the prism's track included; while the prism walks and measures, the lines and
// the points stay kept and the track is written anew.
TEST(HostMeasureMapKeptLayers, EveryLayerUnchangedSinceTheScreenBeforeIsKept)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-kept-all-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    const std::vector<Tree> vecWritten =
        WalkOnToThePlan(oFolder, "MAPKEY 201\nGROUND 50\nMOVE 2028.5 5022.7 100 1000\nF2\nWAIT 2000\n");
    const size_t nStill = HostJson::Find(vecWritten, "GROUND 50");
    ASSERT_LT(nStill + 3, vecWritten.size());
    std::set<std::string> setKinds;
    for (const auto& oLayer : vecWritten[nStill].get_child("screen.map.layers"))
        if (oLayer.second.get<bool>("visible"))
        {
            setKinds.insert(oLayer.second.get<std::string>("kind"));
            EXPECT_TRUE(oLayer.second.get<bool>("kept", false)) << oLayer.second.get<std::string>("kind");
        }
    EXPECT_TRUE(setKinds.count("lines") != 0 && setKinds.count("track") != 0) << "the road's lines and the prism shown";
    for (size_t nLine = nStill + 1; nLine <= nStill + 3; ++nLine)
    {
        SCOPED_TRACE(vecWritten[nLine].get<std::string>("command"));
        for (const auto& oLayer : vecWritten[nLine].get_child("screen.map.layers"))
        {
            const std::string strKind = oLayer.second.get<std::string>("kind");
            if (oLayer.second.get<bool>("visible") && (strKind == "lines" || strKind == "points"))
            {
                EXPECT_GT(oLayer.second.get<size_t>("drawn"), 0u) << strKind;
                EXPECT_TRUE(oLayer.second.get<bool>("kept", false)) << strKind;
            }
        }
    }
    EXPECT_GT(LayerPrimitives(vecWritten[nStill + 3], 4), 0u) << "the track of the prism measured written anew";
    fs::remove_all(oFolder);
}
} // namespace
