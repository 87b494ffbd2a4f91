// The framework's GNSS survey made by its type number: F1 occupies, stops and stores the
// occupied point under the next id with the typed code; a position without grid
// coordinates stores nothing and says so; the survey model's end key closes it.
#include "ABL/AppSystemInfoC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "CVT/ConverterC.h"
#include "Common/TextDatabaseC.h"
#include "GBL/SurveyControllerC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using Kesta::ReceiverC;
using SensorData::PositionC;

// The id under which the application holds the survey, and which comes back when the survey
// closes.
constexpr long SURVEY_ID = 4;

// Keeps how the survey closed.
class SurveyApplicationC : public GUI::ApplicationC
{
public:
    // The exit code is kept in the application because the tests read it after the survey has been
    // removed.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_lExitCode = lExitCode;
        RemoveController(lCtrlId);
    }
    long m_lExitCode = 0;
};

// Drives the survey as a user does, by key presses through the application manager, and reads back
// the texts shown on the keys and lines.
class GpsSurveyControllerTest : public ::testing::Test
{
protected:
    // The texts are loaded first, because the tests compare labels and messages as they are shown.
    // The factory must be registered before Start can make the survey by its number.
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The tests of one process share this directory, so each one empties it before use.
        m_oDir = std::filesystem::temp_directory_path() / ("ablgps-survey-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), "EPSG:32632");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        GUI::ClockC::Instance().SetVirtual(true);
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        ReceiverC::Instance().SetRover(m_oFoot);
        ReceiverC::Instance().SwitchOn();
        GBL::SurveyControllerC::RegisterFactory();
        // Reports and messages are kept for the whole process. Clearing them makes the later
        // checks speak for this test alone.
        UTL::ClearAssertionReports();
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        // The applications go first, since the survey they hold works on the fixture's job and
        // must not outlive it.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        ReceiverC::Instance().Reset();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // The survey the framework makes by its number, shown under an application of its own.
    GBL::SurveyControllerC* Start()
    {
        GUI::ControllerC* poMade = ABL::ControllerFactoryContainerC::Instance()->CreateController(115, 0, 0);
        auto* poSurvey = dynamic_cast<GBL::SurveyControllerC*>(poMade);
        // An ASSERT cannot be used in a function that returns a value, so Start reports the
        // failure and returns null, which each test then asserts on.
        EXPECT_NE(nullptr, poSurvey);
        if (poSurvey == nullptr)
        {
            // No application has taken the controller yet, so one of the wrong type has to be
            // deleted here.
            delete poMade;
            return nullptr;
        }
        // Not deleted by the fixture: the application manager gets it below, and TearDown has the
        // manager delete its applications.
        m_poApplication = new SurveyApplicationC();
        EXPECT_TRUE(m_poApplication->AddController(SURVEY_ID, poSurvey, true));
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4713);
        return poSurvey;
    }
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        // Events caused by the key are handled before the test goes on, so the next check sees
        // their effect.
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // Function keys count from 0, so index 0 is F1. A key that is not set gives an empty label.
    static std::string F1(const GBL::SurveyControllerC& oSurvey)
    {
        GUI::FKeyDef oKey;
        return oSurvey.GetFunctionKey(0, oKey) ? oKey.strLable.ToUtf8() : std::string();
    }
    // A missing line gives "no line" and an empty one gives "", so a check for an empty line
    // cannot pass because the line is absent.
    static std::string Line(const GBL::SurveyControllerC& oSurvey, long lId)
    {
        const auto* poDialog = dynamic_cast<const GUI::StandardDialogC*>(oSurvey.GetActiveDialog());
        const auto* poLine = poDialog == nullptr ? nullptr : dynamic_cast<const GUI::ComboLineCtrlC*>(poDialog->GetCtrl(lId));
        return poLine == nullptr ? std::string("no line") : poLine->GetShownText().ToUtf8();
    }
    std::vector<ODM::DbObjectC> Points() const { return m_oJob.FindPoints(ODM::DbPointFilterS()); }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    SurveyApplicationC* m_poApplication = nullptr;
    PositionC m_oFoot = []
    {
        PositionC oFoot(0.16, 0.85, 420.0, 3, PositionC::CK_Geodetic);
        oFoot.SetGeodeticDatum(PositionC::GD_Global);
        oFoot.SetHeightKind(PositionC::HK_Ellipsoidal);
        return oFoot;
    }();
};

// One key does three jobs in turn, and its label always names the next step: OCCUP when idle, STOP
// while occupying, STORE when finished.
TEST_F(GpsSurveyControllerTest, F1OccupiesStopsAndStoresTheGroundPointUnderTheNextIdWithTheTypedCode)
{
    GBL::SurveyControllerC* poSurvey = Start();
    ASSERT_NE(nullptr, poSurvey);
    EXPECT_EQ(poSurvey->GetGpsSurveyModel(), poSurvey->GetModel()) << "its model is its survey model";
    EXPECT_EQ("1", Line(*poSurvey, 1)) << "the next free id of the empty job";
    // The id line has the focus at the start, and typing replaces the proposed "1". Down then
    // moves on to the code.
    Press(GUI::KeyC::Text(StringC(L"G7")));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Text(StringC(L"TREE")));
    // The easting can be shown only after an epoch has brought a position.
    Wait(1000);
    PositionC oGrid;
    CVT::ConverterC().Convert(m_oFoot, oGrid);
    EXPECT_NE("", Line(*poSurvey, 3)) << "the current position's easting";

    EXPECT_EQ("OCCUP", F1(*poSurvey));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(GBL::MeasurementC::MS_Occupying, poSurvey->GetState());
    EXPECT_EQ("STOP", F1(*poSurvey));
    Wait(3000);
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(GBL::MeasurementC::MS_Finished, poSurvey->GetState());
    EXPECT_EQ("STORE", F1(*poSurvey));
    EXPECT_TRUE(Points().empty()) << "stopping stores nothing";
    Press(GUI::KeyC::Function(0));

    const std::vector<ODM::DbObjectC> vPoints = Points();
    ASSERT_EQ(1U, vPoints.size());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(vPoints[0], oPoint));
    EXPECT_EQ(StringC(L"G7"), oPoint.m_strId);
    EXPECT_EQ(StringC(L"TREE"), oPoint.m_strCode);
    EXPECT_NEAR(oGrid.GetEast(), oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(oGrid.GetNorth(), oPoint.m_dNorth, 1e-4);
    // The model keeps a reference to the record just written, which must be the same point the job
    // lists.
    EXPECT_EQ(vPoints[0].GetId(), poSurvey->GetGpsSurveyModel()->GetStoredPoint().GetId());
    // The message names the stored id although the line has already moved on to G8.
    EXPECT_EQ("Point G7 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, poSurvey->GetState());
    EXPECT_EQ("OCCUP", F1(*poSurvey));
    EXPECT_EQ("G8", Line(*poSurvey, 1)) << "the next id";
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(GpsSurveyControllerTest, APositionWithoutGridCoordinatesStoresNothingAndSaysSo)
{
    // Set before the survey starts, so it never has a system to convert into.
    m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_None, StringC(), "");
    GBL::SurveyControllerC* poSurvey = Start();
    ASSERT_NE(nullptr, poSurvey);
    Wait(1000);
    EXPECT_EQ("", Line(*poSurvey, 3));
    // Occupying needs only the receiver's own position, so start and stop work as usual. The
    // missing grid matters only when the point is to be stored.
    Press(GUI::KeyC::Function(0));
    Wait(3000);
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(GBL::MeasurementC::MS_Finished, poSurvey->GetState());
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(Points().empty());
    EXPECT_EQ("The occupied position has no grid coordinates: no point stored.", GUI::GetInfoMessage().ToUtf8());
    // The refused store drops nothing: the averaged position is still held.
    EXPECT_EQ(GBL::MeasurementC::MS_Finished, poSurvey->GetState()) << "the occupation waits";
}

TEST_F(GpsSurveyControllerTest, TheSurveyModelsEndKeyClosesTheSurveyWithItsId)
{
    GBL::SurveyControllerC* poSurvey = Start();
    ASSERT_NE(nullptr, poSurvey);
    GUI::FKeyDef oNoKey;
    EXPECT_FALSE(poSurvey->GetFunctionKey(5, oNoKey)) << "no end key set";
    GUI::FKeyDef oEnd;
    oEnd.strLable = StringC(L"END");
    // The number given with the key is what the survey closes with, so the application can tell
    // this end from others.
    poSurvey->GetGpsSurveyModel()->SetEndKey(oEnd, 77);
    // The end key was added after the survey had opened, so the keys are set again for the present
    // state before it is pressed.
    poSurvey->SetMeasFunctionKeys(poSurvey->GetState());
    Press(GUI::KeyC::Function(5));
    // The 77 has travelled from the model through the closing survey into the application's
    // callback.
    EXPECT_EQ(77, m_poApplication->m_lExitCode);
}
} // namespace
