// SHIFT F3 turns the telescope onto the design point: the directions, one positioning or,
// for the measuring types, positioning and measuring until the point lies within the limit.
#include "MeasFixture.h"

#include "CV_PositionTps.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MenuDialogC.h"

#include <cmath>

using namespace MeasTest;
using RoadTest::ConfigItemScopeC;
using TPI::SimulatedInstrumentC;

namespace
{
// Checks how the telescope is turned onto the design point held in the set-out model. Two tests
// call ComputeTargetDirections directly and compare the angles. The others press SHIFT F3 on the
// running controller, let time pass with Wait, and then read the simulated instrument, the info
// message and the observers of the positions. A positioning in progress shows as a child
// controller, so its disappearance marks the end. SetUp places the station and starts the
// controller before a test sets its design point.
constexpr double PI = 3.141592653589793;

class PositioningTest : public MeasFixture
{
protected:
    void SetUp() override
    {
        MeasFixture::SetUp();
        UseMethod(1);
        // The telescope axis lies at 100 + 1.5 = 101.5, the height from which the vertical angles
        // below are worked out.
        SetUpStation(0, 0, 100, 1.5F);
        StartController();
    }
    // A height of 0 stands for a point without height and is stored as an invalid value, so a
    // design height of exactly 0 cannot be set through this helper.
    void Design(double dE, double dN, double dH)
    {
        SetoutModel()->SetDouble(80, KRT::ValueC(dE));
        SetoutModel()->SetDouble(81, KRT::ValueC(dN));
        SetoutModel()->SetDouble(82, dH == 0.0 ? KRT::ValueC() : KRT::ValueC(dH));
    }
    // Looks the controller up afresh on each call. It is null once the positioning has ended, so a
    // pointer kept across a Wait may be stale.
    CV::PositTelescopeControllerC* Positioning() const
    {
        return dynamic_cast<CV::PositTelescopeControllerC*>(
            m_poController->GetController(CV::BaseMeasControllerC::CTL_ID_POS_TELESCOPE));
    }
};

TEST_F(PositioningTest, TheDirectionsRunFromTheStationToTheDesignPoint)
{
    // Horizontal directions run clockwise from north and vertical ones are zenith angles, both in
    // radians. In the first case the height difference is 100 - 101.5 = -1.5 over a distance of
    // 14.142. The arc tangent is then negative and PI is added, which gives about 1.676, slightly
    // more than the level PI / 2.
    CV::PositTelescopeControllerC oPositioning(CV::AUTOPOS_3D);
    const struct
    {
        const char* pszCase;
        double adPoint[3];  // height 0: none
        bool bAnswer;
        double dHz;
        double dV;  // -1: none
        // With this set, a point at 111.5 is still expected level: without a station height there
        // is no height difference to work with.
        bool bStationWithoutHeight = false;
    } aCases[] = {
        {"north-east, below the axis", {10, 10, 100}, true, PI / 4, PI + std::atan(std::hypot(10, 10) / -1.5)},
        {"south, level with the axis", {0, -20, 101.5}, true, PI, PI / 2},
        {"west, above", {-30, 0, 111.5}, true, 1.5 * PI, std::atan(30.0 / 10.0)},
        {"no height", {5, 0, 0}, true, PI / 2, -1},
        {"at the station", {0, 0, 100}, false, 0, -1},
        {"a station without height: level", {0, 20, 111.5}, true, 0, PI / 2, true},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Applied for each case, because the station's own height is part of what varies.
        TBL::StationSetupC::Apply(
            StringC(L"ST1"),
            SensorData::PositionC(0, 0, 100, oCase.bStationWithoutHeight ? 2 : 3, SensorData::PositionC::CK_Grid), 1.5F,
            0.0);
        Design(oCase.adPoint[0], oCase.adPoint[1], oCase.adPoint[2]);
        KRT::ValueC oHz;
        KRT::ValueC oV;
        ASSERT_EQ(oCase.bAnswer, oPositioning.ComputeTargetDirections(oHz, oV));
        if (!oCase.bAnswer)
        {
            // A point at the station has no direction, so only the refusal is checked and the
            // angles are left alone.
            continue;
        }
        EXPECT_NEAR(oCase.dHz, oHz.GetDbl(), 1e-12);
        EXPECT_EQ(oCase.dV >= 0, oV.IsValid());
        if (oCase.dV >= 0)
        {
            EXPECT_NEAR(oCase.dV, oV.GetDbl(), 1e-12);
        }
    }
}

// A method's correction carries a measured reflector to its plumb point (a pole
// perpendicular to a canted track): the telescope aims at the reflector, the point less
// the correction.
TEST_F(PositioningTest, TheTelescopeAimsAtTheReflectorAwayFromItsPlumbPosition)
{
    CV::PositTelescopeControllerC oPositioning(CV::AUTOPOS_3D);
    // The lambda returns a value, so it cannot use ASSERT_TRUE, which needs a void function. A
    // failed computation is reported and the test goes on.
    const auto Directions = [&oPositioning, this](double dE, double dN, double dH) {
        Design(dE, dN, dH);
        KRT::ValueC oHz;
        KRT::ValueC oV;
        EXPECT_TRUE(oPositioning.ComputeTargetDirections(oHz, oV));
        return std::make_pair(oHz.GetDbl(), oV.GetDbl());
    };
    // The expected aim is worked out by hand from the second point and the correction: 10 - 0.1 =
    // 9.9, 0 - (-0.2) = 0.2 and 100 - 0.02 = 99.98.
    const std::pair<double, double> oPlumb = Directions(9.9, 0.2, 99.98);
    UseMethod(1)->m_oCorrection = GMP::Point3DC(0.1, -0.2, 0.02);
    const std::pair<double, double> oCorrected = Directions(10.0, 0.0, 100.0);
    // Both pairs of directions are already held as numbers, so dropping the correction here does
    // not affect the comparison.
    UseMethod(1)->m_oCorrection.reset();
    EXPECT_NEAR(oCorrected.first, oPlumb.first, 1e-12);
    EXPECT_NEAR(oCorrected.second, oPlumb.second, 1e-12);
}

TEST_F(PositioningTest, ShiftF3TurnsTheTelescopeOntoTheDesignPointAtTheInstrumentsSpeed)
{
    Design(10, 10, 100);
    m_poController->OnShiftF3Pressed();
    ASSERT_NE(nullptr, Positioning());
    // A quarter turn at 100 gon a second: half a second.
    Wait(400);
    // PI / 4 is 50 gon, which takes 500 ms at 100 gon a second: the controller must still be there
    // after 400 ms and be gone after 600 ms.
    EXPECT_NE(nullptr, Positioning());
    Wait(200);
    EXPECT_EQ(nullptr, Positioning());
    EXPECT_NEAR(PI / 4, SimulatedInstrumentC::Instance().GetHz(), 1e-9);
    EXPECT_NEAR(PI + std::atan(std::hypot(10, 10) / -1.5), SimulatedInstrumentC::Instance().GetV(), 1e-9);
    EXPECT_EQ("The telescope points at the design point.", GUI::GetInfoMessage().ToUtf8());
    // The road model follows the positions again.
    EXPECT_EQ(1u, m_poController->Survey()->GetPositionSubject().GetObserverCount());
}

TEST_F(PositioningTest, AFailedPositioningEndsWithoutTheMessage)
{
    Design(10, 10, 100);
    SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Position);
    // Cleared first, so that the empty text at the end proves that this positioning wrote no
    // message.
    GUI::ClearInfoMessage();
    m_poController->OnShiftF3Pressed();
    Wait(1000);
    EXPECT_EQ(nullptr, Positioning());
    EXPECT_EQ("", GUI::GetInfoMessage().ToUtf8());
}

// The prism stays beside the design point by dOff, so repeating cannot bring it closer. An offset
// of 0.019 is accepted after one positioning, while 0.03 is never accepted and runs through all 6
// before the question comes.
TEST_F(PositioningTest, MeasuringPositioningRepeatsUntilThePointIsWithinTheLimit)
{
    ConfigItemScopeC<short> oType(RoadConfig(), CV::RoadConfigModelC::MI_nAutoPositionType, short(CV::AUTOPOS_2DMeas));
    const struct
    {
        double dOff;           // of the prism from the design point
        long lPositionings;    // before the end
        bool bAsked;           // the question after the last allowed positioning
    } aCases[] = {{0.019, 1, false}, {0.03, 6, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dOff);
        Design(20, 5, 100);
        SimulatedInstrumentC::Instance().SetPrism({20 + oCase.dOff, 5, 100}, 1.5F);
        m_vecBoxes.clear();
        // The answer has to be in place before the key is pressed, as the question comes up while
        // Wait runs.
        m_vecAnswers = {0};  // F1: no more
        m_poController->OnShiftF3Pressed();
        CV::PositTelescopeControllerC* poPositioning = Positioning();
        ASSERT_NE(nullptr, poPositioning);
        short nCount = 0;
        for (int n = 0; n < 40 && Positioning() != nullptr; ++n)
        {
            // The count is read before each wait, because the controller that holds it may be gone
            // afterwards. What remains is the last count seen while it was alive. The bound of 40
            // rounds, 20 seconds, keeps a positioning that does not end from hanging the test.
            nCount = Positioning()->GetIterationCount();
            Wait(500);
        }
        EXPECT_EQ(nullptr, Positioning());
        EXPECT_EQ(oCase.lPositionings, nCount);
        EXPECT_EQ(oCase.bAsked, !m_vecBoxes.empty());
        // The instrument measures with its own configuration again.
        EXPECT_EQ(TPI::MeasDataC::EK_Prism, TPI::MeasConfigC().GetEDMKind());
    }
}
TEST_F(PositioningTest, TheMenuTypePositionsAsTheSurveyorPicksAndStartsOnThePickNextTime)
{
    ConfigItemScopeC<short> oType(RoadConfig(), CV::RoadConfigModelC::MI_nAutoPositionType, short(CV::AUTOPOS_Advanced));
    Design(10, 10, 100);
    const auto MenuController = [this]() {
        return m_poController->GetController(CV::BaseMeasControllerC::CTL_ID_AUTOPOS_ADVANCED);
    };
    // Fetched anew on every call, since the menu goes away with its controller. Null means that no
    // menu is open.
    const auto Menu = [&]() {
        GUI::ControllerC* poMenuController = MenuController();
        return poMenuController == nullptr
                   ? nullptr
                   : dynamic_cast<GUI::MenuDialogC*>(poMenuController->GetDialog(CV::BaseMeasControllerC::CTL_ID_AUTOPOS_ADVANCED));
    };
    m_poController->OnShiftF3Pressed();
    GUI::MenuDialogC* poMenu = Menu();
    ASSERT_NE(nullptr, poMenu);
    EXPECT_EQ(15, poMenu->GetDialogNumber());
    EXPECT_EQ("Positioning", poMenu->GetTitle().ToUtf8());
    std::vector<std::pair<long, std::string>> vecEntries;
    for (size_t n = 0; n < poMenu->GetCtrlCount(); ++n)
    {
        vecEntries.emplace_back(poMenu->GetCtrlAt(n)->GetId(), poMenu->GetCtrlAt(n)->GetLabel().ToUtf8());
    }
    // Ids, labels and order are compared at once. The ids have a gap, as there is no entry 3, so
    // an entry's id must not be taken for its index.
    EXPECT_EQ((std::vector<std::pair<long, std::string>>{{0, "Position 2D"},
                                                          {1, "Position 3D"},
                                                          {2, "Position and measure 2D"},
                                                          {4, "Position to the height"}}),
              vecEntries);
    // Nothing turns while the surveyor chooses; the updates wait for the positioning.
    EXPECT_EQ(nullptr, MenuController()->GetController(CV::BaseMeasControllerC::CTL_ID_POS_TELESCOPE));
    EXPECT_EQ(0u, m_poController->Survey()->GetPositionSubject().GetObserverCount());

    // ENTER on the 2D entry turns the telescope horizontally only.
    const double dV = SimulatedInstrumentC::Instance().GetV();
    ASSERT_TRUE(poMenu->SelectValue(CV::AUTOPOS_2D));
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    // Here the positioning is a child of the menu controller, not of the measuring controller, so
    // Positioning() would not find it.
    EXPECT_NE(nullptr, dynamic_cast<CV::PositTelescopeControllerC*>(
                           MenuController()->GetController(CV::BaseMeasControllerC::CTL_ID_POS_TELESCOPE)));
    Wait(1000);
    EXPECT_EQ(nullptr, Menu());
    EXPECT_NEAR(PI / 4, SimulatedInstrumentC::Instance().GetHz(), 1e-9);
    // Compared exactly, because a 2D positioning must leave the vertical angle untouched rather
    // than return to it.
    EXPECT_EQ(dV, SimulatedInstrumentC::Instance().GetV());
    EXPECT_EQ(1u, m_poController->Survey()->GetPositionSubject().GetObserverCount());

    // The next menu starts on the type picked last; ESC leaves it without turning.
    m_poController->OnShiftF3Pressed();
    ASSERT_NE(nullptr, Menu());
    EXPECT_EQ(CV::AUTOPOS_2D, Menu()->GetSelectedValue());
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, Menu());
    EXPECT_EQ(1u, m_poController->Survey()->GetPositionSubject().GetObserverCount());
}
} // namespace
