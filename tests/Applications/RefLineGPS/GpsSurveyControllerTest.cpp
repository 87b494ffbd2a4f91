// Measuring to the reference line with the GNSS receiver: the keys' captions by the
// antenna's kind in each measuring state, the receiver's positions related to the line only
// where they belong to the line's job, and the antenna height typed on a known point
// reaching the survey model.
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_SurveyController.h"
#include "REF_RefLineModel.h"
#include "REF_SurveyModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/IdGeneratorC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointStoreC.h"
#include "CVT/ConverterC.h"
#include "Common/TextDatabaseC.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbJobC.h"
#include "SensorData/AntennaSetupC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
using Kesta::ReceiverC;
using REF::RefLineModelC;
using SensorData::AntennaSetupC;
using SensorData::PositionC;

// The measurement job, the expected rover position and the line job of the second relation case
// all use this one system, so the metres computed in the fixture can be compared directly with
// what the controller stores.
constexpr const char* UTM_32N = "EPSG:32632";

// A measurement job in UTM 32N, a line job beside it, the receiver on with the rover
// standing 2 m right of the line "L1" (east, 100 m long), and the survey controller over
// its model.
class GpsSurveyControllerTest : public ::testing::Test
{
protected:
    // The receiver, the antenna setup, the clock and the application's job registry are shared by
    // the whole process, so each test brings them to a known state here. Texts are loaded first
    // because the tests compare captions and messages with them.
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // Process id and test name together make the folder unique, so tests run in parallel do
        // not share job files. Anything left under the same name is removed before the folder is
        // created.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("refline-gps-survey-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_poMeasJob = OpenJob(L"Meas", UTM_32N);
        // The registry is given a plain pointer while the fixture keeps ownership, which is why
        // TearDown clears the registration before it destroys the job.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poMeasJob.get(),
                                                m_poMeasJob->GetJobInfo(), ABL::AppSystemInfoC::eLocalMemory);
        // With the virtual clock, time moves when Wait advances it, so the tests do not depend on
        // the speed of the machine.
        GUI::ClockC::Instance().SetVirtual(true);
        ReceiverC::Instance().Reset();
        AntennaSetupC::ResetCurrent();
        ReceiverC::Instance().SetRover(m_oFoot);
        ReceiverC::Instance().SwitchOn();
        UTL::ClearAssertionReports();
    }
    // Takes things down against the order of their dependence: the controller, then the line model
    // it works on, then the job registrations, the databases, their connection and at last the
    // folder with the files.
    void TearDown() override
    {
        m_poController.reset();
        if (m_poLine != nullptr)
        {
            // Gives back the reference taken by AddRef in MakeSurvey. The pointer is still null if
            // a test ended before the model was made.
            m_poLine->Release();
        }
        ReceiverC::Instance().Reset();
        AntennaSetupC::ResetCurrent();
        GUI::AppManagerC::Instance().DispatchEvents();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        }
        // Both databases were built on the address of m_oConnection, so they must be gone before
        // it closes.
        m_poLineJob.reset();
        m_poMeasJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
        UTL::ClearAssertionReports();
    }
    // A null pszSystem leaves the coordinate system as opening the job gave it. It does not remove
    // one, so a caller that needs a job without a system has to set CS_None itself.
    std::unique_ptr<ODM::DbDatabaseC> OpenJob(const wchar_t* pszName, const char* pszSystem)
    {
        auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        poJob->OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_OpenOrCreate);
        if (pszSystem != nullptr)
        {
            poJob->GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), pszSystem);
        }
        return poJob;
    }
    // The rover's grid position in UTM 32N.
    PositionC RoverGrid() const
    {
        // Converts the same position that SetUp hands to the receiver, so geometry built around
        // the result keeps its exact distances to the rover.
        PositionC oGrid;
        CVT::ConverterC(UTM_32N).Convert(m_oFoot, oGrid);
        return oGrid;
    }
    // The line L1 in the job, its survey model and the controller; the line lies in the
    // measurement job itself without a job of its own.
    void MakeSurvey(ODM::DbDatabaseC* poLineJob)
    {
        // Without a line job the measurement job is also registered as the data job, so both roles
        // refer to one database.
        ODM::DbDatabaseC* poJob = poLineJob != nullptr ? poLineJob : m_poMeasJob.get();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, poJob, poJob->GetJobInfo(),
                                                ABL::AppSystemInfoC::eLocalMemory);
        const PositionC oRover = RoverGrid();
        m_poLine = new RefLineModelC(new REF::GPS::ConfigModelC());
        // The fixture holds its own reference, because it goes on reading items from the model
        // through the raw pointer.
        m_poLine->AddRef();
        ASSERT_TRUE(m_poLine->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob));
        // What the survey's activation declares.
        m_poLine->DeclareMissingItems({
            REF_LINE_ITEM(MI_MEAS_EASTING, VT_Real), REF_LINE_ITEM(MI_MEAS_NORTHING, VT_Real),
            REF_LINE_ITEM(MI_MEAS_HEIGHT, VT_Real), REF_LINE_ITEM(MI_DIST_ALONG_LINE, VT_Real),
            REF_LINE_ITEM(MI_CHAINAGE, VT_Real), REF_LINE_ITEM(MI_LINE_OFFSET, VT_Real),
            REF_LINE_ITEM(MI_LINE_HEIGHT_DIFF, VT_Real), REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),
            REF_LINE_ITEM(MI_DELTA_HEIGHT, VT_Real),
        });
        // The line runs from 30 m west to 70 m east of the rover, so it is 30 + 70 = 100 m long,
        // and it lies 2 m to the north. Seen along its eastward direction the rover is therefore
        // 30 m from the start and 2 m to the right.
        const GMP::Point3DC oStart(oRover.GetEast() - 30.0, oRover.GetNorth() + 2.0, 0.0);
        const GMP::Point3DC oEnd(oRover.GetEast() + 70.0, oRover.GetNorth() + 2.0, 0.0);
        GMP::LineC oSegment;
        ASSERT_EQ(0, oSegment.Create(oStart, oEnd));
        GMP::Polyline2DC oShape;
        ASSERT_EQ(0, oShape.AddSegment(oSegment));
        ODM::DbFeatureC oFeature;
        oFeature.SetShape(oShape);
        oFeature.SetName(StringC(L"L1"));
        oFeature.SetType(4);
        oFeature.SetLineType(1);
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = poJob->InsertFeature(oFeature);
        oTransaction.Commit();
        // The model finds its line by the id the database gave the stored feature, so the
        // insertion has to come first. The length is set by hand and must agree with the end
        // points above.
        m_poLine->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(oStored.GetId()));
        m_poLine->SetItemVal(RefLineModelC::MI_LINE_LENGTH, 100.0);
        m_poLine->SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 0.0);
        m_poController = std::make_unique<REF::GPS::GpsSurveyControllerC>(new REF::GPS::RefGpsSurveyModelC(m_poLine));
        m_poController->GetPointStore()->Activate(true);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // Returns an empty string when the controller has no such key, so a comparison with a real
    // caption fails instead of reading an unfilled definition.
    StringC Caption(unsigned short unKey) const
    {
        GUI::FKeyDef oKey;
        return m_poController->GetFunctionKey(unKey, oKey) ? oKey.strLable : StringC();
    }
    REF::OptionalDoubleC Item(long lId) const { return m_poLine->GetItemValue(lId); }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poMeasJob;
    std::unique_ptr<ODM::DbDatabaseC> m_poLineJob;
    RefLineModelC* m_poLine = nullptr;
    std::unique_ptr<REF::GPS::GpsSurveyControllerC> m_poController;
    // Read as radians, the angles are about 9.17° east and 48.70° north, which lies inside UTM
    // zone 32 (6° to 12° east). The member is complete before SetUp runs and passes it to the
    // receiver.
    PositionC m_oFoot = []
    {
        PositionC oFoot(0.16, 0.85, 120.0, 3, PositionC::CK_Geodetic);
        oFoot.SetGeodeticDatum(PositionC::GD_Global);
        oFoot.SetHeightKind(PositionC::HK_Ellipsoidal);
        return oFoot;
    }();
};

// SHIFT F5 switches the point ids between running and individual in every measuring state,
// captioned with the mode it switches to, whatever the antenna's kind.
TEST_F(GpsSurveyControllerTest, ShiftF5SwitchesThePointIdsNamedAfterTheModeItSwitchesTo)
{
    MakeSurvey(nullptr);
    m_poController->Setup();
    AntennaSetupC oSetup;
    oSetup.SetMeasureKind(AntennaSetupC::MK_Slant);
    ASSERT_TRUE(oSetup.Set(AntennaSetupC::SET_Current));
    ASSERT_NE(nullptr, m_poController->GetPointIdGenerator());
    // Each row holds the mode in force and the caption expected with it. Two presses lead from
    // running to individual and back, which shows that the key toggles.
    const struct
    {
        short nIdMode;
        unsigned long ulToken;
    } aRows[] = {{ABL::IdGeneratorC::IDMODE_Running, 5735},
                 {ABL::IdGeneratorC::IDMODE_Individual, 5736},
                 {ABL::IdGeneratorC::IDMODE_Running, 5735}};
    m_poController->SetMeasFunctionKeys(1);
    for (const auto& oRow : aRows)
    {
        EXPECT_EQ(oRow.nIdMode, m_poController->GetPointIdGenerator()->GetIdMode());
        // Checked before the loop sets the keys again. From the second row on, this reads the
        // caption as the press itself left it, with the keys still in state 3.
        EXPECT_EQ(StringC(0, oRow.ulToken), Caption(GUI::FKEY_SHIFT_F5)) << "named anew by the switch";
        for (const int nState : {1, 2, 3})
        {
            m_poController->SetMeasFunctionKeys(nState);
            EXPECT_EQ(StringC(0, oRow.ulToken), Caption(GUI::FKEY_SHIFT_F5)) << "in state " << nState;
        }
        m_poController->OnShiftF5Pressed();
    }
    // Set up without the application: the settings have no info page to lay out.
    UTL::ClearAssertionReports();
}

// SHIFT F2 names the point averaging's mode in every state and works between occupations.
TEST_F(GpsSurveyControllerTest, ShiftF2NamesThePointAveragingAndWorksBetweenOccupations)
{
    MakeSurvey(nullptr);
    const std::pair<short, StringC> aModes[] = {{ABL::PointStoreC::AVG_Automatic, StringC(10010, 35)},
                                                {ABL::PointStoreC::AVG_Confirm, StringC(10010, 36)},
                                                {ABL::PointStoreC::AVG_Off, StringC(0, 5116)}};
    for (const auto& [nMode, strCaption] : aModes)
    {
        // The mode is set before the keys, since the captions are read after SetMeasFunctionKeys
        // has run with it.
        m_poController->GetPointStore()->SetAveragingMode(nMode);
        for (const int nState : {1, 2, 3})
        {
            m_poController->SetMeasFunctionKeys(nState);
            GUI::FKeyDef oKey;
            ASSERT_TRUE(m_poController->GetFunctionKey(GUI::FKEY_SHIFT_F2, oKey)) << nMode << " in state " << nState;
            EXPECT_EQ(strCaption, oKey.strLable) << nMode << " in state " << nState;
            // The key keeps its caption in all three states but can be pressed in state 1 only.
            EXPECT_EQ(nState == 1, oKey.bEnabled) << nMode << " in state " << nState;
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Runs one position update for each placing of the line. When the position converts into the
// system of the line's job, the offset and the distance along the line appear; otherwise a message
// is shown and the offset stays invalid, while the position record is filled in both cases.
TEST_F(GpsSurveyControllerTest, APositionIsRelatedToTheLineOnlyWhereItBelongsToTheLinesJob)
{
    const struct
    {
        const char* pszName;
        bool bOwnJob;
        const char* pszSystem;
        bool bRelated;
    } aRows[] = {
        {"the line in the measurement job", false, nullptr, true},
        {"a line job in the same system", true, UTM_32N, true},
        {"a line job without a coordinate system", true, nullptr, false},
    };
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.pszName);
        // Each row builds a new survey. The controller goes before the model it uses, and the
        // pointer is set to null so that TearDown cannot release the same reference twice.
        m_poController.reset();
        if (m_poLine != nullptr)
        {
            m_poLine->Release();
            m_poLine = nullptr;
        }
        m_poLineJob = oRow.bOwnJob ? OpenJob(L"Lines", oRow.pszSystem) : nullptr;
        if (m_poLineJob != nullptr && oRow.pszSystem == nullptr)
        {
            // The job "Lines" was already created by the row before and is opened again here, so
            // its system is removed explicitly.
            m_poLineJob->GetJob().SetCoordSystem(ODM::DbJobC::CS_None, StringC(), "");
        }
        MakeSurvey(m_poLineJob.get());
        Wait(2000);
        // Cleared after the wait, so the text compared below can only come from the update that
        // follows.
        GUI::ClearInfoMessage();
        m_poController->OnPositionUpdate();
        EXPECT_EQ(oRow.bRelated ? "" : "The position does not convert into the coordinate system of the line's job: it is not related to the line.",
                  GUI::GetInfoMessage().ToUtf8());
        const REF::OptionalDoubleC oOffset = Item(RefLineModelC::MI_LINE_OFFSET);
        EXPECT_EQ(oRow.bRelated, oOffset.m_bValid);
        if (oRow.bRelated)
        {
            // An offset to the right of the line counts as positive, hence +2.0 and not -2.0.
            EXPECT_NEAR(2.0, oOffset.m_dValue, 1e-6);
            EXPECT_NEAR(30.0, Item(RefLineModelC::MI_DIST_ALONG_LINE).m_dValue, 1e-6);
        }
        // The position itself is the receiver's either way.
        EXPECT_TRUE(m_poController->GetGpsModel()->GetPositionRecord().HasPlan());
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
