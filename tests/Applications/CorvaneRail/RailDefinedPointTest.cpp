// A point given by its coordinates made a rail stake point: its chainage and its offset to
// the task's rail, from the rails' stringlines or from the nominal gauge, the chainage on
// a chainage centreline of the track's own by the point's foot or by the point itself, and
// a point the track cannot place that changes nothing.
#include "DemoRailPoints.h"
#include "RailFixture.h"

#include "CVL_RailDefinedPoint.h"
#include "CVL_RailCalculations.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"

#include <algorithm>
#include <cmath>

using namespace RailTest;
using RM = CVL::RailConfigModelC;
using DemoRail::GeneratorPoint;

namespace
{
constexpr double START_DIR = 20.0 * M_PI / 180.0;

class RailDefinedPointTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
        // A gauge that the rails' stringlines do not have: which of both gave the offset shows.
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dNominalGauge, 1.5));
    }
    void TearDown() override
    {
        ConfigModel()->SetDefaults();
        RailFixture::TearDown();
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static long FromPoint(const GMP::Point3DC& oPoint)
    {
        Model().SetDouble(CV::MVI_DefEst, oPoint.GetX());
        Model().SetDouble(CV::MVI_DefNor, oPoint.GetY());
        Model().SetDouble(CV::MVI_DefHgt, oPoint.GetZ());
        return Container()->GetActiveSetoutMethod()->ComputeFromDefinedPoint();
    }
    // On the first straight, dOffset right of the track centreline at a station.
    static GMP::Point3DC OnStraight(double dStation, double dOffset)
    {
        const GMP::Point3DC oTc = GeneratorPoint("TC", dStation);
        return GMP::Point3DC(oTc.GetX() + dOffset * std::sin(START_DIR), oTc.GetY() - dOffset * std::cos(START_DIR),
                             oTc.GetZ());
    }
};

// 0.7175 m right of the track centreline: to the left rail 1.435 m by the rails'
// stringlines, half the gauge more than the track centreline by the nominal gauge.
TEST_F(RailDefinedPointTest, TheOffsetIsTakenToTheTasksRail)
{
    const struct
    {
        bool bRails;
        int nRail;
        double dOffset;
    } aCases[] = {
        {true, 0, 1.435}, {true, 1, 0.7175}, {true, 2, 0.0},
        {false, 0, 1.4675}, {false, 1, 0.7175}, {false, 2, -0.0325},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.nRail) + (oCase.bRails ? " rails" : " gauge"));
        if (oCase.bRails)
        {
            ASSERT_TRUE(LoadLayer("Track CL"));
        }
        else
        {
            UseTrackWithoutRails();
        }
        TaskModel()->SetSelectedRail(oCase.nRail);
        Model().SetLong(CVL::MVI_OffsetType, 1);
        Model().SetBool(CV::MVI_ApplyDefOff, false);
        ItemsHeardC oHeard;
        Model().GetNotifier().Attach(&oHeard);
        ASSERT_EQ(FromPoint(OnStraight(50.0, 0.7175)), CVL::RailDefinedPointC::RESULT_Ok);
        Model().GetNotifier().Detach(&oHeard);
        EXPECT_NEAR(Model().GetChainage(CV::MVI_DefSta).GetValue().GetDbl(), 50.0, 1e-6);
        EXPECT_NEAR(Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl(), oCase.dOffset, 1e-6);
        EXPECT_EQ(Model().GetLong(CVL::MVI_OffsetType), 0);
        EXPECT_TRUE(Model().GetBool(CV::MVI_ApplyDefOff));
        for (const long lItem : {long(CV::MVI_DefSta), long(CV::MVI_DefHosPntStk), long(CV::MVI_ApplyDefOff)})
        {
            EXPECT_NE(std::find(oHeard.m_vlHeard.begin(), oHeard.m_vlHeard.end(), lItem), oHeard.m_vlHeard.end()) << lItem;
        }
    }
    EXPECT_TRUE(Assertions().empty());
}

// A chainage centreline that runs askew to the track: the chainage of a point 10 m beside
// the track is the one of its foot on the track unless the configuration counts the point
// itself.
TEST_F(RailDefinedPointTest, TheChainageCentrelineCountsTheFootOrThePoint)
{
    const GMP::RefCountPtrC<CVL::RailLayerC> spLoaded = LoadLayer("Track CL");
    ASSERT_TRUE(spLoaded);
    GMP::RefCountPtrC<CVL::RailLayerC> spLayer(new CVL::RailLayerC());
    for (size_t n = 0; n < spLoaded->GetStringlineCount(); ++n)
    {
        spLayer->AddStringline(spLoaded->GetStringline(n));
    }
    GMP::RefCountPtrC<CV::RoadStringlineC> spAskew(new CV::RoadStringlineC());
    spAskew->SetUniqueId(9001);
    spAskew->SetStringlineName("ASKEW");
    const double dDirection = START_DIR + 10.0 * M_PI / 180.0;
    const GMP::Point3DC oFrom = GeneratorPoint("TC", 0.0);
    ASSERT_TRUE(spAskew->AddHorizontalElement(GMP::LineC(
        oFrom, GMP::Point3DC(oFrom.GetX() + 100.0 * std::cos(dDirection), oFrom.GetY() + 100.0 * std::sin(dDirection)))));
    ASSERT_TRUE(spAskew->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 50.0), GMP::Point3DC(100.0, 50.0))));
    spAskew->SetInLayerSurface(false);
    spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spAskew.Get()));
    spLayer->SetCentrelineId(spLoaded->GetCentrelineId());
    ASSERT_TRUE(spLayer->CheckTrackDefinition(spLayer));
    ASSERT_TRUE(spLayer->HasFlags(CVL::RailLayerC::ST_ChainageCentreline | CVL::RailLayerC::ST_RailsSorted));
    // As the rail loader does: chainages count along the chainage centreline.
    spLayer->SetCentreline(CV::ElementIdentityC(spLayer->GetChainageCentrelineId(), CV::ElementIdentityC::SD_RoadJob));
    CV::LayerCollectionT& oLayers = TaskModel()->GetData()->m_oLayerCollection;
    const auto nIndex = static_cast<size_t>(TaskModel()->GetSelectedLayerIndex());
    ASSERT_TRUE(oLayers.InsertItem(nIndex, GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get())));
    ASSERT_TRUE(oLayers.RemoveItem(nIndex + 1));
    ASSERT_TRUE(TaskModel()->SetSelectedLayer(static_cast<int>(nIndex)));
    TaskModel()->SetSelectedRail(0);

    const GMP::Point3DC oPoint = OnStraight(50.0, -10.0);
    KRT::ChainageC oByPoint;
    KRT::ChainageC oByFoot;
    ASSERT_EQ(CVL::RailCalculationsC().ComputeChainage(oPoint, oByPoint), 0);
    ASSERT_EQ(CVL::RailCalculationsC().ComputeChainage(GeneratorPoint("TC", 50.0), oByFoot), 0);
    ASSERT_GT(std::abs(oByPoint.GetValue().GetDbl() - oByFoot.GetValue().GetDbl()), 1.0);
    for (const bool bDirect : {false, true})
    {
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_bCalcDirectChainage, bDirect));
        ASSERT_EQ(FromPoint(oPoint), CVL::RailDefinedPointC::RESULT_Ok);
        EXPECT_NEAR(Model().GetChainage(CV::MVI_DefSta).GetValue().GetDbl(),
                    (bDirect ? oByPoint : oByFoot).GetValue().GetDbl(), 1e-4)
            << bDirect;
        EXPECT_NEAR(Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl(), -10.0 + 0.7175, 1e-4);
    }
}

TEST_F(RailDefinedPointTest, APointTheTrackCannotPlaceChangesNothing)
{
    ASSERT_TRUE(LoadLayer("Track CL"));
    TaskModel()->SetSelectedRail(0);
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0, 0));
    Model().SetBool(CV::MVI_ApplyDefOff, true);
    Model().SetDouble(CV::MVI_DefHosPntStk, 0.25);
    Model().SetLong(CVL::MVI_OffsetType, 1);
    // Behind the start of the track.
    EXPECT_EQ(FromPoint(GMP::Point3DC(2900.0, 5950.0, 50.0)), CVL::RailDefinedPointC::RESULT_NotOnTrack);
    EXPECT_DOUBLE_EQ(Model().GetChainage(CV::MVI_DefSta).GetValue().GetDbl(), 20.0);
    EXPECT_DOUBLE_EQ(Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl(), 0.25);
    EXPECT_EQ(Model().GetLong(CVL::MVI_OffsetType), 1);
}
} // namespace
