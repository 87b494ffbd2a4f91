// The rail method frame: the rail events of a position the track cannot place, the gauge
// reading's difference to the nominal gauge (command 5150), the chainage check through the
// selected rail layer, and what the rails-position check does with a defined chainage.
#include "RailFixture.h"

#include "CVL_RailData.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_ModelManager.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsRoadModel.h"

#include <memory>

using namespace RailTest;
using namespace CVL;

namespace
{
class RailMethodTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        // The road commands recompute from the road model's position, as in a running application.
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) == nullptr)
        {
            CV::ModelManagerC::Instance()->AddModel(new CV::TpsRoadModelC(), CV::MODEL_Road);
        }
    }
    static RailSetoutMethodI& UseMethod(long lMethodId)
    {
        EXPECT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethodId));
        return *dynamic_cast<RailSetoutMethodI*>(Container()->GetActiveSetoutMethod());
    }
    static RailSetoutModelC& Model() { return *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel()); }
    std::vector<long> Shown() const
    {
        std::vector<long> vlShown;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vlShown.push_back(oBox.lNumber);
        }
        return vlShown;
    }
};

TEST_F(RailMethodTest, AnOffTrackPositionIsToldWhileArmedAndItsRailResultsGo)
{
    RailSetoutMethodI& oMethod = UseMethod(601);
    EXPECT_EQ(oMethod.OnRailEvent(RailSetoutMethodI::RE_None), 1);
    EXPECT_TRUE(m_vecBoxes.empty());
    for (const int nItem : {MVI_ActRailOffset, MVI_ActCantDiff, MVI_DelRightRailHtDiff, MVI_ActMeasGauge})
    {
        Model().SetDouble(nItem, KRT::ValueC(0.5));
    }
    Model().SetChainage(CV::MVI_ActSta, KRT::ChainageC(1050.0));
    Model().SetChainage(MVI_ActStaTrackCL, KRT::ChainageC(50.0));
    EXPECT_EQ(oMethod.OnRailEvent(RailSetoutMethodI::RE_OffTrack), 0);
    EXPECT_FALSE(Model().GetDouble(MVI_ActRailOffset).IsValid());
    EXPECT_FALSE(Model().GetDouble(MVI_ActCantDiff).IsValid());
    EXPECT_FALSE(Model().GetDouble(MVI_DelRightRailHtDiff).IsValid());
    EXPECT_FALSE(Model().GetChainage(CV::MVI_ActSta).IsValid());
    // Not a result of the position: the gauge reading and the track chainage stay.
    EXPECT_TRUE(Model().GetDouble(MVI_ActMeasGauge).IsValid());
    EXPECT_TRUE(Model().GetChainage(MVI_ActStaTrackCL).IsValid());
    // Told each time while armed; the caller disarms it.
    EXPECT_EQ(oMethod.OnRailEvent(RailSetoutMethodI::RE_OffTrack), 0);
    oMethod.SetOffTrackWarningArmed(false);
    EXPECT_EQ(oMethod.OnRailEvent(RailSetoutMethodI::RE_OffTrack), 0);
    EXPECT_EQ(Shown(), (std::vector<long>{7201, 7201}));
    oMethod.Reset();
    EXPECT_TRUE(oMethod.IsOffTrackWarningArmed());

    m_vecBoxes.clear();
    EXPECT_EQ(oMethod.OnRailEvent(RailSetoutMethodI::RE_OutsideTrack), 0);
    EXPECT_FALSE(Model().GetChainage(MVI_ActStaTrackCL).IsValid());
    EXPECT_EQ(Shown(), (std::vector<long>{7203}));
    EXPECT_FALSE(m_vecBoxes[0].strText.empty());
    EXPECT_EQ(oMethod.OnRailEvent(77), 0);
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(RailMethodTest, AGaugeReadingGivesItsDifferenceToTheNominalGauge)
{
    RailSetoutMethodI& oMethod = UseMethod(602);
    Model().SetDouble(MVI_DelMeasGauge, KRT::ValueC(0.1));
    oMethod.OnCommand(RailSetoutMethodI::CMD_GaugeReading, 0);
    EXPECT_FALSE(Model().GetDouble(MVI_DelMeasGauge).IsValid());
    Model().SetDouble(MVI_ActMeasGauge, KRT::ValueC(1.437));
    oMethod.OnCommand(RailSetoutMethodI::CMD_GaugeReading, 0);
    EXPECT_NEAR(Model().GetDouble(MVI_DelMeasGauge).GetDbl(), -0.002, 1e-9);
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(RailMethodTest, ChainagesAreCheckedOnTheSelectedRailLayer)
{
    UseDemoRail();
    LoadLayer("Track");
    const RailSetoutMethodI& oMethod = UseMethod(101);
    EXPECT_TRUE(oMethod.IsValidChainage(KRT::ChainageC(1050.0)));
    EXPECT_FALSE(oMethod.IsValidChainage(KRT::ChainageC(900.0)));
    EXPECT_TRUE(oMethod.IsStringlineMethod());
    const std::unique_ptr<CV::SetoutDataI> poFirst(UseMethod(603).CreateSetoutModel());
    const std::unique_ptr<CV::SetoutDataI> poSecond(UseMethod(603).CreateSetoutModel());
    ASSERT_NE(dynamic_cast<RailDataC*>(poFirst.get()), nullptr);
    EXPECT_NE(poFirst.get(), poSecond.get());
    // The rails-position check has no design point at a defined chainage.
    EXPECT_EQ(UseMethod(603).OnChainageChanged(true), 2);
}
} // namespace
