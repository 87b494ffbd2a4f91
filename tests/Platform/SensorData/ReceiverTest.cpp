// The simulated receiver: epochs on the framework's clock, fix kinds and qualities, the
// antenna set-up that raises the phase centre, initialisation.
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "Kesta/ReceiverC.h"
#include "OBS/SubjectC.h"
#include "SensorData/AntennaSetupC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Kesta::ReceiverC;
using SensorData::AntennaSetupC;
using SensorData::PositionC;

// Records the ids of the epoch events in the order they arrive and passes over other events. The
// id comes as a long and is narrowed to the unsigned short that epochs use.
struct EpochsS : OBS::CommandC
{
    void Execute(long lEvent, long lId) override
    {
        if (lEvent == ReceiverC::EVT_Epoch)
        {
            vecIds.push_back(static_cast<unsigned short>(lId));
        }
    }
    std::vector<unsigned short> vecIds;
};

// The receiver and the clock are singletons, so what one test sets would reach the next; the
// receiver is therefore reset both before and after. The virtual clock moves by AdvanceClock,
// which lets a test count epochs without waiting.
class ReceiverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::ClockC::Instance().SetVirtual(true);
        ReceiverC::Instance().Reset();
        ReceiverC::Instance().GetSubject().Attach(&m_oEpochs);
    }
    void TearDown() override
    {
        // The subject belongs to the singleton and outlives the fixture, so the observer must be
        // detached before m_oEpochs is destroyed.
        ReceiverC::Instance().GetSubject().Detach(&m_oEpochs);
        ReceiverC::Instance().Reset();
    }
    static int64_t Now() { return GUI::ClockC::Instance().GetMilliseconds(); }
    static ReceiverC::EpochS Current()
    {
        ReceiverC::EpochS oEpoch;
        // If the current id has no epoch the expectation fails, but a default epoch is still
        // returned and the test runs on.
        EXPECT_TRUE(ReceiverC::Instance().GetPosition(ReceiverC::Instance().GetCurrentPositionId(), oEpoch));
        return oEpoch;
    }
    EpochsS m_oEpochs;
    // The arguments are east, north and height, then the dimension. This is the foot of the
    // antenna set-up, so an observed phase centre lies above it by the antenna's vertical height.
    const PositionC m_oFoot{0.15, 0.87, 100.0, 3, PositionC::CK_Geodetic};
};

TEST_F(ReceiverTest, EpochsComeAtTheRateOnTheClockOnlyWhileSwitchedOn)
{
    ReceiverC& oReceiver = ReceiverC::Instance();
    oReceiver.SetRover(m_oFoot);
    GUI::AppManagerC::Instance().AdvanceClock(3000);
    EXPECT_TRUE(m_oEpochs.vecIds.empty()) << "switched off";
    oReceiver.SwitchOn();
    const int64_t llStart = Now();
    GUI::AppManagerC::Instance().AdvanceClock(2999);
    // Epochs fall on whole seconds: within 2999 ms after any start two or three of them.
    const size_t nCount = m_oEpochs.vecIds.size();
    // Started at 10000, the span reaches 12999 and holds 11000 and 12000, as the start itself does
    // not count; started at 10500 it reaches 13499 and holds 13000 too.
    EXPECT_TRUE(nCount == 2 || nCount == 3) << nCount;
    const ReceiverC::EpochS oEpoch = Current();
    EXPECT_EQ(0, oEpoch.llTimeMs % ReceiverC::EPOCH_INTERVAL_MS);
    EXPECT_GT(oEpoch.llTimeMs, llStart);
    // Ids count from 1 after a reset, so the latest id equals the number of epochs, and the time
    // spent switched off used up none.
    EXPECT_EQ(nCount, oEpoch.usId);
    for (size_t n = 0; n < nCount; ++n)
    {
        EXPECT_EQ(n + 1, m_oEpochs.vecIds[n]);
    }
    oReceiver.SwitchOff();
    GUI::AppManagerC::Instance().AdvanceClock(5000);
    EXPECT_EQ(nCount, m_oEpochs.vecIds.size());
    // An id that is no longer kept, or never was, has no position.
    ReceiverC::EpochS oNone;
    EXPECT_FALSE(oReceiver.GetPosition(static_cast<unsigned short>(nCount + 1), oNone));
}

TEST_F(ReceiverTest, TheFixKindGivesTheQualityUnlessTheWorldSetsOne)
{
    ReceiverC& oReceiver = ReceiverC::Instance();
    oReceiver.SetRover(m_oFoot);
    struct CaseS
    {
        ReceiverC::FixKindE eFix;
        std::optional<double> oQuality;
        double d3D;
    };
    // The quality is optional because 0.0 is a real setting: the last case must give 0.0, not the
    // 0.2 that a float solution has by default.
    const CaseS aCases[] = {{ReceiverC::FIX_Autonomous, std::nullopt, 3.0}, {ReceiverC::FIX_CodeDifferential, std::nullopt, 0.5},
                            {ReceiverC::FIX_Float, std::nullopt, 0.2},      {ReceiverC::FIX_Fixed, std::nullopt, 0.02},
                            {ReceiverC::FIX_Fixed, 0.005, 0.005},          {ReceiverC::FIX_Float, 0.0, 0.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.eFix);
        oReceiver.SetFix(oCase.eFix, oCase.oQuality);
        // Observe makes an epoch for the time given, so this test needs neither a switched-on
        // receiver nor a moving clock.
        const ReceiverC::EpochS oEpoch = oReceiver.Observe(Now());
        EXPECT_EQ(oCase.eFix, oEpoch.eFix);
        EXPECT_EQ(3, oEpoch.oPhaseCentre.GetDimension());
        EXPECT_DOUBLE_EQ(oCase.d3D, oEpoch.d3DQuality);
        // Plan and height share the 3D quality.
        EXPECT_NEAR(oCase.d3D * oCase.d3D, oEpoch.dPlanQuality * oEpoch.dPlanQuality + oEpoch.dHeightQuality * oEpoch.dHeightQuality,
                    1e-12);
    }
    oReceiver.SetFix(ReceiverC::FIX_None);
    const ReceiverC::EpochS oNone = oReceiver.Observe(Now());
    EXPECT_EQ(ReceiverC::FIX_None, oNone.eFix);
    EXPECT_EQ(0, oNone.oPhaseCentre.GetDimension());
    oReceiver.SetFix(ReceiverC::FIX_Fixed);
    oReceiver.SetRover(m_oFoot);
    // The reset drops the rover set just before, and without one an epoch has no position.
    ReceiverC::Instance().Reset();
    EXPECT_EQ(0, oReceiver.Observe(Now()).oPhaseCentre.GetDimension()) << "no rover";
}

TEST_F(ReceiverTest, TheAntennaRaisesThePhaseCentreByItsVerticalHeight)
{
    ReceiverC& oReceiver = ReceiverC::Instance();
    oReceiver.SetRover(m_oFoot);
    struct CaseS
    {
        const char* pszName;
        double dMeasured;
        AntennaSetupC::MeasureKindE eKind;
        double dOffset;
        double dRadius;
        double dVertical;
    };
    // The offset is added after a slant is reduced to the vertical: the root of 1.5² - 0.9² is
    // 1.2, plus 0.06 gives 1.26. A vertical measurement ignores the radius: 1.8 + 0.06 = 1.86.
    const CaseS aCases[] = {
        {"vertical", 1.8, AntennaSetupC::MK_Vertical, 0.0, 0.0, 1.8},
        {"vertical with a phase centre offset", 1.8, AntennaSetupC::MK_Vertical, 0.06, 0.13, 1.86},
        {"slant to the rim", 1.5, AntennaSetupC::MK_Slant, 0.06, 0.9, 1.26},
        {"height 0", 0.0, AntennaSetupC::MK_Vertical, 0.0, 0.0, 0.0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        AntennaSetupC oSetup;
        oSetup.SetMeasuredHeight(oCase.dMeasured);
        oSetup.SetMeasureKind(oCase.eKind);
        oSetup.SetOffset(oCase.dOffset);
        oSetup.SetRadius(oCase.dRadius);
        ASSERT_TRUE(oSetup.Set(AntennaSetupC::SET_Current));
        // A newly constructed set-up reads the one held as current, which is how the stored values
        // are checked. It also means oSetup starts from the previous case, so each case sets all
        // four values.
        const AntennaSetupC oRead;
        EXPECT_EQ(oCase.dMeasured, oRead.GetMeasuredHeight());
        EXPECT_EQ(oCase.eKind, oRead.GetMeasureKind());
        EXPECT_FLOAT_EQ(static_cast<float>(oCase.dVertical), oRead.GetVerticalHeight());
        const ReceiverC::EpochS oEpoch = oReceiver.Observe(Now());
        EXPECT_EQ(oRead.GetVerticalHeight(), oEpoch.fAntennaHeight);
        // The height is a float and is widened before the sum; adding the unrounded 1.86 instead
        // would miss this exact comparison.
        EXPECT_EQ(100.0 + static_cast<double>(oRead.GetVerticalHeight()), oEpoch.oPhaseCentre.GetHeight());
        EXPECT_EQ(m_oFoot.GetEast(), oEpoch.oPhaseCentre.GetEast());
    }
    // A set-up that gives no height is refused and the one held stays.
    AntennaSetupC oShort;
    // A slant of 0.1 is shorter than the radius of 0.2, so 0.01 - 0.04 is negative and has no
    // root.
    oShort.SetMeasureKind(AntennaSetupC::MK_Slant);
    oShort.SetRadius(0.2);
    oShort.SetMeasuredHeight(0.1);
    EXPECT_FALSE(oShort.Set(AntennaSetupC::SET_Current));
    AntennaSetupC oNegative;
    oNegative.SetMeasuredHeight(-0.5);
    EXPECT_FALSE(oNegative.Set(AntennaSetupC::SET_Current));
    EXPECT_FALSE(AntennaSetupC().Set(2)) << "only mode 1 sets";
    // The last accepted case had height 0, and the three refused calls have left it in place.
    EXPECT_EQ(0.0, AntennaSetupC().GetMeasuredHeight());
}

TEST_F(ReceiverTest, ARoverWalksInAStraightLineAndStaysAtItsEnd)
{
    ReceiverC& oReceiver = ReceiverC::Instance();
    oReceiver.SetRover(m_oFoot);
    const int64_t llStart = Now();
    // The walk takes a target, a start time and a duration. After 2000 of 4000 ms half of each
    // difference is covered: height 100 + 0.5 * 2 = 101. Past the end the rover stays at the
    // target.
    oReceiver.MoveRover(PositionC(0.15 + 2e-6, 0.87 - 1e-6, 102.0, 3, PositionC::CK_Geodetic), llStart, 4000);
    const std::optional<PositionC> oHalf = oReceiver.GetRoverFoot(llStart + 2000);
    ASSERT_TRUE(oHalf);
    EXPECT_DOUBLE_EQ(0.15 + 1e-6, oHalf->GetEast());
    EXPECT_DOUBLE_EQ(0.87 - 0.5e-6, oHalf->GetNorth());
    EXPECT_DOUBLE_EQ(101.0, oHalf->GetHeight());
    EXPECT_DOUBLE_EQ(102.0, oReceiver.GetRoverFoot(llStart + 9000)->GetHeight());
    // A walk started midway goes on from where the rover is.
    oReceiver.MoveRover(m_oFoot, llStart + 2000, 2000);
    // The second walk begins at the 101 reached by then, not at the first walk's target of 102, so
    // the rover makes no jump.
    EXPECT_DOUBLE_EQ(101.0, oReceiver.GetRoverFoot(llStart + 2000)->GetHeight());
    EXPECT_DOUBLE_EQ(100.0, oReceiver.GetRoverFoot(llStart + 4000)->GetHeight());
}

TEST_F(ReceiverTest, AnInitialisationFixesTheSolutionUnlessItIsMadeToFail)
{
    ReceiverC& oReceiver = ReceiverC::Instance();
    struct CaseS
    {
        ReceiverC::InitWayE eWay;
        bool bFail;
        ReceiverC::FixKindE eFix;
        double dQuality;
    };
    // The 0.007 passed to every call counts for the known point only; the other ways that succeed
    // take the fixed solution's usual 0.02. A failure leaves no fix at all, not the float solution
    // held before.
    const CaseS aCases[] = {{ReceiverC::INIT_OnTheMove, false, ReceiverC::FIX_Fixed, 0.02},
                            {ReceiverC::INIT_Static, false, ReceiverC::FIX_Fixed, 0.02},
                            {ReceiverC::INIT_KnownPoint, false, ReceiverC::FIX_Fixed, 0.007},
                            {ReceiverC::INIT_Static, true, ReceiverC::FIX_None, 0.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.eWay);
        // Starting each case from a float solution keeps the fix left by the case before from
        // passing as this one's result.
        oReceiver.SetFix(ReceiverC::FIX_Float);
        if (oCase.bFail)
        {
            oReceiver.FailNextInit();
        }
        EXPECT_EQ(!oCase.bFail, oReceiver.Initialise(oCase.eWay, 0.007));
        EXPECT_EQ(oCase.eFix, oReceiver.GetFix());
        EXPECT_DOUBLE_EQ(oCase.dQuality, oReceiver.Get3DQuality());
    }
    EXPECT_TRUE(oReceiver.Initialise(ReceiverC::INIT_Static)) << "the failure came once";
    EXPECT_FALSE(oReceiver.IsOptionOn());
    oReceiver.ToggleOption();
    EXPECT_TRUE(oReceiver.IsOptionOn());
}
} // namespace
