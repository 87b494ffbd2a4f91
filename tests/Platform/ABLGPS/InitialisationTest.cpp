// The receiver initialisation panel and the measurement's initialisations: the way chosen,
// a known point of the measurement job with its accuracy, and what the receiver then has.
#include "ABL/AppSystemInfoC.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GBL/MeasurementC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MenuDialogC.h"
#include "Common/TextDatabaseC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using GBL::InitMenuPanelControllerC;
using Kesta::ReceiverC;

// Drives the receiver initialisation panel by key presses, as a user would, and calls the
// measurement's initialisations directly. The fixture stores K1 in a measurement job and registers
// that job with the application's system information, where the panel can find it. Start shows a
// panel under an application of its own, Press sends a key and delivers the events it posted, and
// when the panel closes the application copies its results for the test to compare. Receiver,
// information message, current job and antenna set-up are shared by the whole process, so they are
// reset around the tests.
constexpr long PANEL_ID = 2007;

// Keeps how its controller closed.
class PanelApplicationC : public GUI::ApplicationC
{
public:
    // Copies everything from the panel before RemoveController, after which the panel is no longer
    // touched. A result of -1 means that the controller was no initialisation panel; 0 is what a
    // panel left with Esc gives.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        auto* poPanel = dynamic_cast<InitMenuPanelControllerC*>(GetController(lCtrlId));
        m_lExitCode = lExitCode;
        m_lResult = poPanel == nullptr ? -1 : poPanel->GetResult();
        if (poPanel != nullptr)
        {
            m_oPosition = poPanel->GetKnownPosition();
            m_dAccuracy = poPanel->GetKnownAccuracy();
            m_dAntennaHeight = poPanel->GetKnownAntennaHeight();
        }
        RemoveController(lCtrlId);
    }
    // Stays 0 until the panel has closed, which is how the tests tell that it is still open.
    long m_lExitCode = 0;
    long m_lResult = 0;
    SensorData::PositionC m_oPosition;
    double m_dAccuracy = 0.0;
    double m_dAntennaHeight = 0.0;
};

class InitialisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare messages and titles word for word, so the texts must be loaded first.
        // If this fails, the test body is skipped but TearDown still runs.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oDir = std::filesystem::temp_directory_path() / ("ablgps-init-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"K1";
        oPoint.m_dEast = 1000.0;
        oPoint.m_dNorth = 2000.0;
        oPoint.m_dHeight = 300.0;
        m_oJob.StorePoint(oPoint);
        // Hands over the address of the fixture's own job, which is why TearDown takes it back
        // with ClearJob before the job is closed.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        UTL::ClearAssertionReports();
        ReceiverC::Instance().Reset();
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        // The applications go first, while the job and the connection their panels may use are
        // still open.
        GUI::AppManagerC::Instance().DeleteApplications();
        ReceiverC::Instance().Reset();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // The panel shown under an application of its own.
    InitMenuPanelControllerC* Start()
    {
        // The manager disposes of the application in DeleteApplications, so the test never deletes
        // it. The returned panel is good only while it is open: what it yields is read from
        // m_poApplication afterwards.
        m_poApplication = new PanelApplicationC();
        auto* poPanel = new InitMenuPanelControllerC();
        EXPECT_TRUE(m_poApplication->AddController(PANEL_ID, poPanel, true));
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4712);
        return poPanel;
    }
    // The key, and what it posted.
    static bool Press(const GUI::KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        // Closing the panel is only posted by the key, and OnActiveControllerClosed runs when the
        // events are dispatched. Without this call the results would still be the initial ones.
        // The return value tells only whether the key was taken.
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    PanelApplicationC* m_poApplication = nullptr;
};

TEST_F(InitialisationTest, TheFirstTwoWaysCloseThePanelWithTheirResult)
{
    for (long lWay : {1L, 2L})
    {
        SCOPED_TRACE(lWay);
        InitMenuPanelControllerC* poPanel = Start();
        auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(poPanel->GetActiveDialog());
        ASSERT_NE(nullptr, poMenu);
        EXPECT_EQ(StringC(L"Receiver initialisation"), poMenu->GetTitle());
        ASSERT_TRUE(Press(GUI::KeyC::Select(lWay)));
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
        EXPECT_EQ(GUI::EC_KEY_CONT, m_poApplication->m_lExitCode);
        EXPECT_EQ(lWay, m_poApplication->m_lResult);
        // Clears the application away so that the next round starts a new one under the same id,
        // with its results back at 0.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    InitMenuPanelControllerC* poPanel = Start();
    ASSERT_NE(nullptr, poPanel);
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    EXPECT_EQ(GUI::EC_KEY_ESC, m_poApplication->m_lExitCode);
    EXPECT_EQ(0, m_poApplication->m_lResult);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(InitialisationTest, OnAKnownPointThePanelTakesOnlyAPointOfTheMeasurementJob)
{
    InitMenuPanelControllerC* poPanel = Start();
    ASSERT_TRUE(Press(GUI::KeyC::Select(3)));
    // Unlike ways 1 and 2, the third doesn't close the panel but leads on to the page for the
    // known point.
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    ASSERT_EQ(InitMenuPanelControllerC::DLG_KnownPoint, poPanel->GetActiveDialogId());
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"K9"))));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ("Point K9 is not in the measurement job.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(0, m_poApplication->m_lExitCode) << "the panel stays";
    // Typed text replaces what the field held: appended to the refused entry it would read K9K1
    // and not be found either.
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"K1"))));
    // The page's fields follow each other as point, accuracy and antenna height; each Down moves
    // on by one.
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"0.005"))));
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"1.85"))));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(GUI::EC_KEY_CONT, m_poApplication->m_lExitCode);
    EXPECT_EQ(3, m_poApplication->m_lResult);
    // The coordinates were never typed in; they are those SetUp stored for K1 in the job.
    EXPECT_DOUBLE_EQ(1000.0, m_poApplication->m_oPosition.GetEast());
    EXPECT_DOUBLE_EQ(300.0, m_poApplication->m_oPosition.GetHeight());
    EXPECT_DOUBLE_EQ(0.005, m_poApplication->m_dAccuracy);
    EXPECT_DOUBLE_EQ(1.85, m_poApplication->m_dAntennaHeight);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(InitialisationTest, TheKnownPointsAntennaHeightStartsAsTheSetUpsAndMayBeLeftEmpty)
{
    SensorData::AntennaSetupC oSetup;
    oSetup.SetMeasuredHeight(1.6);
    // Must come before Start, as the panel takes the height to begin with from the current set-up.
    ASSERT_TRUE(oSetup.Set(SensorData::AntennaSetupC::SET_Current));
    const struct
    {
        const char* pszName;
        bool bEmpty;
        double dHeight;
    } aRows[] = {{"untouched", false, 1.6}, {"emptied", true, GMP::UNDEFINED_DOUBLE}};
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.pszName);
        InitMenuPanelControllerC* poPanel = Start();
        ASSERT_TRUE(Press(GUI::KeyC::Select(3)));
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
        ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"K1"))));
        if (oRow.bEmpty)
        {
            auto* poPage = dynamic_cast<GUI::StandardDialogC*>(poPanel->GetActiveDialog());
            ASSERT_NE(nullptr, poPage);
            auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(InitMenuPanelControllerC::LINE_AntennaHeight));
            ASSERT_NE(nullptr, poLine);
            // Emptying the field means "no height given", which is passed on as UNDEFINED_DOUBLE
            // and neither as 0 nor as the 1.6 of the set-up.
            poLine->GetDistanceInputCtrl()->SetEmpty();
        }
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
        EXPECT_EQ(3, m_poApplication->m_lResult);
        // Compared exactly, as the mark for an undefined height has to arrive unchanged.
        EXPECT_EQ(oRow.dHeight, m_poApplication->m_dAntennaHeight);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // The current set-up belongs to the process and TearDown doesn't reset it, so the test does.
    SensorData::AntennaSetupC::ResetCurrent();
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(InitialisationTest, ASlantAntennaHeightShorterThanTheRadiusIsNotTaken)
{
    SensorData::AntennaSetupC oSetup;
    oSetup.SetMeasureKind(SensorData::AntennaSetupC::MK_Slant);
    // The vertical height follows from the slant one s and the radius r as the root of s² - r².
    // For 0.1 that is 0.01 - 0.0225, below zero, so there is no height; for 0.25 it is 0.0625 -
    // 0.0225 = 0.04 and thus 0.2 m.
    oSetup.SetRadius(0.15);
    ASSERT_TRUE(oSetup.Set(SensorData::AntennaSetupC::SET_Current));
    InitMenuPanelControllerC* poPanel = Start();
    ASSERT_TRUE(Press(GUI::KeyC::Select(3)));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"K1"))));
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    // The second Down passes over the accuracy, which keeps its initial value.
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"0.1"))));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ("A slant height shorter than the antenna's radius gives the antenna no height: it is not taken.",
              GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(0, m_poApplication->m_lExitCode) << "the panel stays";
    EXPECT_EQ(InitMenuPanelControllerC::DLG_KnownPoint, poPanel->GetActiveDialogId());
    // Goes straight into the antenna height: the refusal left the focus on that field.
    ASSERT_TRUE(Press(GUI::KeyC::Text(StringC(L"0.25"))));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(GUI::EC_KEY_CONT, m_poApplication->m_lExitCode);
    // The panel hands on the slant height as it was typed, not the 0.2 m that follows from it.
    EXPECT_DOUBLE_EQ(0.25, m_poApplication->m_dAntennaHeight);
    SensorData::AntennaSetupC::ResetCurrent();
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(InitialisationTest, EachInitialisationFixesTheSolutionAndAFailedOneLeavesNone)
{
    GBL::MeasurementC oMeasurement;
    const SensorData::PositionC oKnown(1000.0, 2000.0, 300.0, 3, SensorData::PositionC::CK_Grid);
    struct CaseS
    {
        const char* pszName;
        bool bFail;
        // Plain function pointers are enough, as the lambdas capture nothing and get the
        // measurement and the known position as arguments.
        bool (*pfnInit)(GBL::MeasurementC&, const SensorData::PositionC&);
        ReceiverC::FixKindE eFix;
        // After an initialisation on a known point the quality is the accuracy given with it,
        // 0.004; the other two successful ways give 0.02.
        double dQuality;
        const char* pszInfo;
    } const aCases[] = {
        {"on the move", false, [](GBL::MeasurementC& oM, const SensorData::PositionC&) { return oM.InitialiseOnTheMove(); },
         ReceiverC::FIX_Fixed, 0.02, "Receiver initialised: fixed solution."},
        {"static", false, [](GBL::MeasurementC& oM, const SensorData::PositionC&) { return oM.InitialiseStatic(); },
         ReceiverC::FIX_Fixed, 0.02, "Receiver initialised: fixed solution."},
        {"known point", false,
         [](GBL::MeasurementC& oM, const SensorData::PositionC& oP) { return oM.InitialiseOnKnownPoint(oP, 0.004); },
         ReceiverC::FIX_Fixed, 0.004, "Receiver initialised: fixed solution."},
        {"failed", true, [](GBL::MeasurementC& oM, const SensorData::PositionC&) { return oM.InitialiseStatic(); },
         ReceiverC::FIX_None, 0.0, "Initialisation failed: the receiver has no solution."},
        {"known point without a position", false,
         [](GBL::MeasurementC& oM, const SensorData::PositionC&)
         { return oM.InitialiseOnKnownPoint(SensorData::PositionC(), 0.004); },
         ReceiverC::FIX_Float, 0.2, "Initialisation failed: the receiver has no solution."},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Each case starts from a float solution, which tells the two failures apart. A failed
        // initialisation loses it and ends at FIX_None, while a known point without a position is
        // refused with the solution left as it was, at 0.2.
        ReceiverC::Instance().SetFix(ReceiverC::FIX_Float);
        if (oCase.bFail)
        {
            // Asked for just before the call it is meant for, so that no other case meets it.
            ReceiverC::Instance().FailNextInit();
        }
        GUI::ClearInfoMessage();
        // The return value must be true exactly when a fixed solution is expected.
        EXPECT_EQ(oCase.eFix == ReceiverC::FIX_Fixed, oCase.pfnInit(oMeasurement, oKnown));
        EXPECT_EQ(oCase.eFix, ReceiverC::Instance().GetFix());
        // Without a solution the quality isn't compared, so the 0.0 in that row is only a filler.
        if (oCase.eFix != ReceiverC::FIX_None)
        {
            EXPECT_DOUBLE_EQ(oCase.dQuality, ReceiverC::Instance().Get3DQuality());
        }
        EXPECT_EQ(oCase.pszInfo, GUI::GetInfoMessage().ToUtf8());
    }
}
} // namespace
