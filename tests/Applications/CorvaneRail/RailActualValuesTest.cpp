// The values of a measured position on a track: the point against the chosen rail and
// against each rail, the way still to go, the lower rail and the design cant, the cant
// line with the point along and across it; a track method writes no gauge-device values.
#include "RailFixture.h"

#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_SetoutValueItems.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

using namespace RailTest;
using namespace CVL;

namespace
{
constexpr double HALF_GAUGE = 0.7175;
constexpr double START_DIR = 20.0 * M_PI / 180.0;
// The track centreline at chainage 50 on the first straight, as the demo track's generator
// lays it out: from (3000, 6000) at 20 degrees, rising 0.004 from 50.0.
const GMP::Point3DC TC_50(3000.0 + 50.0 * std::cos(START_DIR), 6000.0 + 50.0 * std::sin(START_DIR), 50.2);

GMP::Point3DC Across(const GMP::Point3DC& oPoint, double dOffset, double dUp)
{
    return GMP::Point3DC(oPoint.GetX() + dOffset * std::sin(START_DIR), oPoint.GetY() - dOffset * std::cos(START_DIR),
                         oPoint.GetZ() + dUp);
}

class RailActualValuesTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track CL"));
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
        TaskModel()->SetSelectedRail(0);
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
        ASSERT_EQ(Container()->GetActiveSetoutMethod()->OnChainageChanged(true), 0);
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static double Item(int nId) { return Model().GetDouble(nId).GetDbl(); }
    static void MeasureAt(const GMP::Point3DC& oPoint)
    {
        Model().SetPoint(CV::MVI_ActPnt, oPoint);
        Container()->GetActiveSetoutMethod()->UpdatePosition();
    }
};

TEST_F(RailActualValuesTest, ThePointIsSetAgainstTheChosenRailAndBothRails)
{
    // 5 mm right of the left rail's head and 3 mm above it.
    MeasureAt(Across(TC_50, -HALF_GAUGE + 0.005, 0.003));
    EXPECT_EQ(Model().GetStr(MVI_NameSelectedRail).ToUtf8(), "Left rail");
    const double dTolerance = 0.0002;
    EXPECT_NEAR(Item(MVI_ActRailOffset), 0.005, dTolerance);
    EXPECT_NEAR(Item(MVI_ActRailHtDiff), 0.003, dTolerance);
    EXPECT_NEAR(Item(MVI_ActLeftRailOffset), 0.005, dTolerance);
    EXPECT_NEAR(Item(MVI_ActLeftRailHtDiff), 0.003, dTolerance);
    EXPECT_NEAR(Item(MVI_ActRightRailOffset), 0.005 - 2.0 * HALF_GAUGE, dTolerance);
    EXPECT_NEAR(Item(MVI_ActRightRailHtDiff), 0.003, dTolerance);
    // The way to go is back onto the rail.
    EXPECT_NEAR(Item(CV::MVI_DelHosPntStk), -0.005, dTolerance);
    EXPECT_NEAR(Item(CV::MVI_DelVosPntStk), -0.003, dTolerance);
    // Level rails: either is the lower one, the point 3 mm above it; no design cant.
    EXPECT_NEAR(Item(MVI_ActHgtLowerRail), 50.2, dTolerance);
    EXPECT_NEAR(Item(MVI_ActDiffHgtLowerRail), 0.003, dTolerance);
    EXPECT_NEAR(Item(MVI_ActSuperElvDesign), 0.0, dTolerance);
    // The cant line runs between the rail heads, the gauge point 0.0325 in from its left end.
    EXPECT_FALSE(Model().GetLine(MVI_ActRuleLine).IsEmpty());
    EXPECT_NEAR(Item(MVI_ActCantOffset), 0.005, dTolerance);
    EXPECT_NEAR(Item(MVI_ActCantHtDiff), 0.003, dTolerance);
    // A track method has no gauge device to guide.
    for (int nItem : {int(MVI_DelLeftRailOffset), int(MVI_DelRightRailOffset), int(MVI_DelRefRailOffset)})
    {
        EXPECT_FALSE(Model().GetDouble(nItem).IsValid()) << nItem;
    }
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}

TEST_F(RailActualValuesTest, OnTheArcTheOuterRailIsRaisedByTheCant)
{
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(200.0, 0));
    ASSERT_EQ(Container()->GetActiveSetoutMethod()->OnChainageChanged(true), 0);
    MeasureAt(GMP::Point3DC(Item(CV::MVI_DefEst), Item(CV::MVI_DefNor), Item(CV::MVI_DefHgt)));
    EXPECT_NEAR(Item(MVI_ActSuperElvDesign), -0.1, 0.001);
    EXPECT_NEAR(Item(MVI_ActRailOffset), 0.0, 0.0005);
    EXPECT_NEAR(Item(MVI_ActRailHtDiff), 0.0, 0.0005);
    // The left rail is the inner, lower one.
    EXPECT_NEAR(Item(MVI_ActDiffHgtLowerRail), 0.0, 0.0005);
    EXPECT_NEAR(Item(MVI_ActRightRailHtDiff), -0.1, 0.001);
}
// The rails are level on the first straight: the plan element beside it, the transition
// curve rising to the arc whose left rail is the inner one, tells which rail is the lower.
// That element is found along the track, also where the chainages count along a chainage
// centreline of their own (Track: CH from 1000), for a measured position and a given point.
TEST_F(RailActualValuesTest, OnLevelRailsTheNeighbouringElementNamesTheReferenceRail)
{
    const GMP::Point3DC oPoint = Across(TC_50, 0.004, 0.1);
    const std::function<void()> afnComputes[] = {[&oPoint] { MeasureAt(oPoint); },
                                                 [&oPoint] {
                                                     Model().ResetItem(MVI_ActStaChainCL);
                                                     Container()->GetActiveSetoutMethod()->ComputeForPoint(oPoint, Model());
                                                 }};
    const struct
    {
        const char* pszLayer;
        double dDefined;
    } aLayers[] = {{"Track CL", 50.0}, {"Track", 1050.0}};
    const struct
    {
        int nDirector;
        int nSameAs;
    } aCases[] = {{2, MVI_DelLeftRailOffset}, {3, MVI_DelRightRailOffset}};
    for (const auto& oLayer : aLayers)
    {
        SCOPED_TRACE(oLayer.pszLayer);
        ASSERT_TRUE(LoadLayer(oLayer.pszLayer));
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(102));
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(oLayer.dDefined, 0));
        Model().SetDouble(MVI_ActMeasGauge, KRT::ValueC(1.437));
        Model().SetDouble(MVI_ActMeasCant, KRT::ValueC(0.0));
        Model().SetDouble(MVI_ActMeasInclination, KRT::ValueC(0.0));
        for (const auto& oCase : aCases)
        {
            TaskModel()->SetRailDirector(oCase.nDirector);
            for (size_t nHow = 0; nHow < std::size(afnComputes); ++nHow)
            {
                SCOPED_TRACE(nHow == 0 ? "measured" : "given");
                afnComputes[nHow]();
                ASSERT_TRUE(Model().GetDouble(oCase.nSameAs).IsValid()) << oCase.nDirector;
                ASSERT_TRUE(Model().GetDouble(MVI_DelRefRailOffset).IsValid()) << oCase.nDirector;
                EXPECT_NEAR(Item(MVI_DelRefRailOffset), Item(oCase.nSameAs), 1e-9) << oCase.nDirector;
            }
        }
        EXPECT_NE(Item(MVI_DelLeftRailOffset), Item(MVI_DelRightRailOffset)) << "the case tells the rails apart";
    }
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}
// The demo track with its right rail raised as its left one is everywhere: level rails on
// every element, the neighbours' too. Level there as well, the right rail counts as the
// lower one; "lower" and "higher" still name a rail.
class LevelTrackTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        std::ifstream oIn(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-rail.xml");
        std::string strXml((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        const std::string strRight = "<ProfAlign name=\"RR\">";
        const size_t nFrom = strXml.find(strRight);
        ASSERT_NE(std::string::npos, nFrom);
        const size_t nTo = strXml.find("</ProfAlign>", nFrom);
        strXml.replace(nFrom, nTo - nFrom,
                       strRight + "<PVI>0.000000 50.000000</PVI><PVI>99.985655 50.400000</PVI><PVI>140.014343 50.560000</PVI>"
                                  "<PVI>260.215255 51.040000</PVI><PVI>300.243943 51.200000</PVI>"
                                  "<PVI>400.229598 51.600000</PVI>");
        const std::filesystem::path oFile = m_oDir / "level-rail.xml";
        std::ofstream(oFile) << strXml;
        UseDemoRail(oFile.string());
        ASSERT_TRUE(LoadLayer("Track CL"));
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(102));
        TaskModel()->SetSelectedRail(0);
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(200.0, 0));
        ASSERT_EQ(Container()->GetActiveSetoutMethod()->OnChainageChanged(true), 0);
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
};

TEST_F(LevelTrackTest, OnLevelRailsWithLevelNeighboursTheRightRailIsTheLower)
{
    Model().SetDouble(MVI_ActMeasGauge, KRT::ValueC(1.437));
    Model().SetDouble(MVI_ActMeasCant, KRT::ValueC(0.0));
    Model().SetDouble(MVI_ActMeasInclination, KRT::ValueC(0.0));
    const struct
    {
        int nDirector;
        int nSameAs;
    } aCases[] = {{2, MVI_DelRightRailOffset}, {3, MVI_DelLeftRailOffset}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nDirector);
        TaskModel()->SetRailDirector(oCase.nDirector);
        Model().SetPoint(CV::MVI_ActPnt, GMP::Point3DC(Model().GetDouble(CV::MVI_DefEst).GetDbl() + 0.004,
                                                       Model().GetDouble(CV::MVI_DefNor).GetDbl(),
                                                       Model().GetDouble(CV::MVI_DefHgt).GetDbl() + 0.1));
        Container()->GetActiveSetoutMethod()->UpdatePosition();
        EXPECT_NEAR(0.0, Model().GetDouble(MVI_ActSuperElvDesign).GetDbl(), 0.0001) << "level here";
        ASSERT_TRUE(Model().GetDouble(oCase.nSameAs).IsValid());
        ASSERT_TRUE(Model().GetDouble(MVI_DelRefRailOffset).IsValid()) << "a reference rail";
        EXPECT_NEAR(Model().GetDouble(oCase.nSameAs).GetDbl(), Model().GetDouble(MVI_DelRefRailOffset).GetDbl(), 1e-9);
    }
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}

// A given point (not a measured position) is set against the task's own rail, with no
// design shift and no way to go; the rail the measuring follows stays selected.
TEST_F(RailActualValuesTest, AGivenPointIsSetAgainstTheTasksRail)
{
    TaskModel()->SetUserSelectedRail(2);
    Model().SetDouble(CV::MVI_DesHosShf, KRT::ValueC(0.2));
    Container()->GetActiveSetoutMethod()->ComputeForPoint(Across(TC_50, HALF_GAUGE + 0.005, 0.003), Model());
    const double dTolerance = 0.0002;
    EXPECT_EQ(Model().GetStr(MVI_NameSelectedRail).ToUtf8(), "Right rail");
    EXPECT_NEAR(Item(MVI_ActRailOffset), 0.005, dTolerance);
    EXPECT_NEAR(Item(MVI_ActRailHtDiff), 0.003, dTolerance);
    EXPECT_DOUBLE_EQ(Item(CV::MVI_StlActHosPntRef), Item(MVI_ActRailOffset));
    EXPECT_DOUBLE_EQ(Item(CV::MVI_StlActVosPntRef), Item(MVI_ActRailHtDiff));
    EXPECT_DOUBLE_EQ(Item(CV::MVI_DesHosShf), 0.0);
    EXPECT_DOUBLE_EQ(Item(CV::MVI_DesVosShf), 0.0);
    for (int nItem : {int(CV::MVI_DelHosPntStk), int(CV::MVI_DelVosPntStk), int(CV::MVI_DelSta), int(MVI_ActHgtLowerRail),
                      int(MVI_ActDiffHgtLowerRail), int(CV::MVI_DefEst), int(CV::MVI_DefNor), int(CV::MVI_DefHgt)})
    {
        EXPECT_FALSE(Model().GetDouble(nItem).IsValid()) << nItem;
    }
    EXPECT_EQ(TaskModel()->GetSelectedRail(), 0);
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}
// A gauge device whose prism stands off the rail it sits on: the measured rails lie the
// prism's offset away from the reflector, and the way to go on the rule counts it along the
// canted device, on whichever side the device faces.
TEST_F(RailActualValuesTest, TheDevicesPrismOffsetMovesTheRailsAndTheWayToGo)
{
    using RM = RailConfigModelC;
    ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(102));
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, short(0)));
    Model().SetDouble(MVI_ActMeasGauge, KRT::ValueC(1.437));
    Model().SetDouble(MVI_ActMeasCant, KRT::ValueC(0.0));
    Model().SetDouble(MVI_ActMeasInclination, KRT::ValueC(0.0));
    const double dPrismOffset = 0.05;
    const struct
    {
        double dChainage;
        int nSensor;
        int nDirection;
        double dTowards;  // +1: the prism counts from the left rail, so the way to go grows by it
    } aCases[] = {{50.0, 1, 0, 1.0}, {50.0, 0, 0, -1.0}, {50.0, 0, 1, 1.0}, {200.0, 1, 0, 1.0}, {200.0, 1, 1, -1.0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.dChainage << " sensor " << oCase.nSensor << " direction " << oCase.nDirection);
        TaskModel()->SetRuleSensorPosition(oCase.nSensor);
        TaskModel()->SetChainageIncrement(oCase.nDirection);
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(oCase.dChainage, 0));
        ASSERT_EQ(Container()->GetActiveSetoutMethod()->OnChainageChanged(true), 0);
        const GMP::Point3DC oReflector(Item(CV::MVI_DefEst) + 0.01, Item(CV::MVI_DefNor), Item(CV::MVI_DefHgt) + 0.1);
        std::map<int, double> mapOnHead;
        std::map<int, double> mapOff;
        for (const double dOffset : {0.0, dPrismOffset})
        {
            ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, dOffset));
            MeasureAt(oReflector);
            for (const int nItem : {int(CV::MVI_DelHosPntStk), int(CV::MVI_DelVosPntStk), int(MVI_ActLeftRailOffset),
                                    int(MVI_ActRightRailOffset)})
            {
                ASSERT_TRUE(Model().GetDouble(nItem).IsValid()) << nItem;
                (dOffset == 0.0 ? mapOnHead : mapOff)[nItem] = Item(nItem);
            }
        }
        const double dAngle = std::asin(Item(MVI_ActSuperElvDesign) / 1.5);
        EXPECT_NEAR(mapOff[CV::MVI_DelHosPntStk] - mapOnHead[CV::MVI_DelHosPntStk],
                    oCase.dTowards * std::cos(dAngle) * dPrismOffset, 1e-9);
        EXPECT_NEAR(mapOff[CV::MVI_DelVosPntStk] - mapOnHead[CV::MVI_DelVosPntStk],
                    -oCase.dTowards * std::sin(dAngle) * dPrismOffset, 1e-9);
        // Both rails move the other way, by the offset itself.
        EXPECT_NEAR(mapOff[MVI_ActLeftRailOffset] - mapOnHead[MVI_ActLeftRailOffset], -oCase.dTowards * dPrismOffset, 1e-9);
        EXPECT_NEAR(mapOff[MVI_ActRightRailOffset] - mapOnHead[MVI_ActRightRailOffset], -oCase.dTowards * dPrismOffset, 1e-9);
    }
    ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.0);
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}
} // namespace
