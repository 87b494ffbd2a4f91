// The receiver's stake-out controller: the keys by the receiver's state and the settings,
// the keys that need a point or a position, leaving while occupying, the differences of
// an epoch, a changed antenna height, and the store: the occupied point with its result
// all or nothing, stored once on the retry, a design point that cannot be marked.
#include "ABL/AppSystemInfoC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "GBL/BullsEyeDrawCtrlC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ScreenC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"
#include "STO_DiffCheckController.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_StakePageDialog.h"
#include "STO_GPS_StakeoutController.h"
#include "STO_GPS_StakeoutModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>
#include <unistd.h>

namespace
{
using Kesta::ReceiverC;
using SensorData::PositionC;
using STO::GPS::GpsStakeoutControllerC;

class KeptApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_lClosedWith = lExitCode; }
    long m_lClosedWith = 0;
};

// A measurement job in UTM 32N, the design point D1 in the design job, the rover standing
// 1 m east and 2 m south of it, 0.5 m below; the receiver's stake-out runs on both.
class GpsStakeoutControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("stgpsctl-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        GUI::ClockC::Instance().SetVirtual(true);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        for (const wchar_t* pszJob : {L"Meas", L"Design"})
            m_oConnection.CreateJob(ODM::JobInfoC(StringC(pszJob), ODM::DEV_LocalMemory));
        m_oMeas.Attach(&m_oConnection);
        m_oMeas.OpenJob(StringC(L"Meas"));
        m_oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), "EPSG:32632");
        m_oDesign.Attach(&m_oConnection);
        m_oDesign.OpenJob(StringC(L"Design"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oMeas, m_oMeas.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oDesign, m_oDesign.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"D1");
        oPoint.m_dEast = DESIGN_E;
        oPoint.m_dNorth = DESIGN_N;
        oPoint.m_dHeight = DESIGN_H;
        oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
        m_oDesign.StorePoint(oPoint);
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        PlaceRover(DESIGN_E + 1.0, DESIGN_N - 2.0, DESIGN_H - 0.5);
        ReceiverC::Instance().SwitchOn();
        m_poConfig->AddRef();
        m_poConfig->SetLoaded(true);
        m_poConfig->SetStakeMode(1);
        m_poConfig->SetOrientation(0);
        m_poApplication = new KeptApplicationC();
        m_poController = new GpsStakeoutControllerC(m_poConfig, nullptr, true, false);
        m_poApplication->AddController(1, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4711);
        ASSERT_TRUE(m_poController->GetStakePage()->SelectPointId(StringC(L"D1"), false));
        m_poController->GetStakePage()->OnComboSelectionChanged();
        m_poController->GetStakeModel()->SetPointId(StringC(L"M1"));
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlQuestions.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_unAnswerKey));
        });
        Wait(1000);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().DeleteApplications();
        ODM::DbFaultC::Clear();
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oDesign.Close();
        m_oMeas.Close();
        m_oConnection.Close();
        m_poConfig->Release();
        GUI::ClockC::Instance().SetVirtual(false);
        std::filesystem::remove_all(m_oDir);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    static void PlaceRover(double dEast, double dNorth, double dHeight)
    {
        ReceiverC::Instance().SetRover(CVT::ConverterC().ToWgs84(PositionC(dEast, dNorth, dHeight, 3, PositionC::CK_Grid)));
    }
    void Occupy()
    {
        m_poController->OnF1Pressed();
        Wait(3000);
        m_poController->OnF1Pressed();
        ASSERT_EQ(GBL::MeasurementC::MS_Finished, m_poController->GetState());
    }
    std::wstring Caption(unsigned short unIndex, bool* pbEnabled = nullptr)
    {
        GUI::FKeyDef oDef;
        if (!m_poController->GetFunctionKey(unIndex, oDef))
            return L"-";
        if (pbEnabled != nullptr)
            *pbEnabled = oDef.bEnabled;
        return oDef.strLable.Std();
    }
    size_t Stored(const wchar_t* pszId)
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_strId = StringC(pszId);
        return m_oMeas.FindPoints(oFilter).size();
    }
    size_t Results()
    {
        size_t nCount = 0;
        for (const ODM::DbObjectC& oPoint : m_oMeas.FindPoints(ODM::DbPointFilterS()))
            nCount += m_oMeas.ReadRecords(oPoint, "StakeOutPointResult").size();
        return nCount;
    }
    bool IsMarked()
    {
        ODM::DbPointS oPoint;
        return m_oDesign.LoadPoint(m_oDesign.FindPoint(StringC(L"D1")), oPoint) && (oPoint.m_ulFlags & 0x08) != 0;
    }

    static constexpr double DESIGN_E = 500000.0;
    static constexpr double DESIGN_N = 5200000.0;
    static constexpr double DESIGN_H = 400.0;
    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oMeas;
    ODM::DbDatabaseC m_oDesign;
    STO::GPS::StoGpsConfigModelC* m_poConfig = new STO::GPS::StoGpsConfigModelC();
    KeptApplicationC* m_poApplication = nullptr;
    GpsStakeoutControllerC* m_poController = nullptr;
    std::vector<long> m_vlQuestions;
    unsigned short m_unAnswerKey = 5;
};

// F1 occupies, stops and stores; the keys that need no running occupation are shown
// disabled while one runs or waits; SHIFT F4 initialises only between occupations.
TEST_F(GpsStakeoutControllerTest, TheKeysFollowTheReceiversState)
{
    struct CaseS
    {
        int nState;
        const wchar_t* pszF1;
        bool bIdle;
    };
    for (const CaseS& oCase : {CaseS{1, L"OCCUPY", true}, CaseS{2, L"STOP", false}, CaseS{3, L"STORE", false}})
    {
        SCOPED_TRACE(oCase.nState);
        if (oCase.nState != 1)
            m_poController->OnF1Pressed();
        if (oCase.nState == 2)
            Wait(2000);
        ASSERT_EQ(oCase.nState, m_poController->GetState());
        EXPECT_EQ(oCase.pszF1, Caption(0));
        for (const unsigned short unIndex : {1, 4, 7})
        {
            bool bEnabled = !oCase.bIdle;
            Caption(unIndex, &bEnabled);
            EXPECT_EQ(oCase.bIdle, bEnabled) << unIndex;
        }
        bool bScale = false;
        EXPECT_EQ(L"SCALE", Caption(2, &bScale));
        EXPECT_TRUE(bScale);
        EXPECT_EQ(oCase.bIdle, Caption(9) != L"-") << "SHIFT F4";
    }
}

// Staking to the terrain there is no nearest point and no scale, and SHIFT F5 is the
// receiver's option; the walking direction has no scale either.
TEST_F(GpsStakeoutControllerTest, TheKeysFollowTheSettings)
{
    m_poConfig->SetDtmUse(1);
    m_poController->SetMeasFunctionKeys(1);
    EXPECT_EQ(L"-", Caption(1));
    EXPECT_EQ(L"-", Caption(2));
    EXPECT_EQ(StringC(0, GBL::OptionKeyC::TXT_OptionOff).Std(), Caption(10));
    m_poController->OnShiftF5Pressed();
    EXPECT_EQ(StringC(0, GBL::OptionKeyC::TXT_OptionOn).Std(), Caption(10));
    m_poConfig->SetDtmUse(0);
    m_poConfig->SetOrientation(1);
    EXPECT_EQ(L"NEAREST", Caption(1));
    EXPECT_EQ(L"-", Caption(2)) << "the walking direction";
    EXPECT_EQ(L"-", Caption(10));
}

// The id generator's notice of its keys sets the keys again; its other notices do not.
TEST_F(GpsStakeoutControllerTest, TheIdGeneratorsNoticeOfItsKeysSetsTheKeysAgain)
{
    const std::wstring strOccupy = Caption(GUI::FKEY_F1);
    ASSERT_NE(L"-", strOccupy);
    OBS::SubjectC& oIds = m_poController->GetIdGenerator()->GetSubject();
    m_poController->ClearFunctionKey(GUI::FKEY_F1);
    oIds.Notify(ABL::IdGeneratorC::NTF_Keys ^ 0x7);
    EXPECT_EQ(L"-", Caption(GUI::FKEY_F1));
    oIds.Notify(ABL::IdGeneratorC::NTF_Keys | 0x1);
    EXPECT_EQ(strOccupy, Caption(GUI::FKEY_F1));
}

// The receiver's status shows on the stake-out screen from the start, not under a screen
// of its own (the receiver's initialisation); SHIFT F3 hides it and shows it again.
TEST_F(GpsStakeoutControllerTest, ShiftF3HidesAndShowsTheReceiversStatus)
{
    const std::wstring strHide = StringC(0, GBL::StatusToggleC::TXT_Hide).Std();
    EXPECT_EQ(strHide, Caption(GUI::FKEY_SHIFT_F3));
    const auto Status = [] {
        const std::string strScreen = GUI::ScreenC::ToText();
        const size_t nAt = strScreen.find("| status: ");
        return nAt == std::string::npos ? std::string("-") : strScreen.substr(nAt + 10, strScreen.find('\n', nAt) - nAt - 10);
    };
    EXPECT_EQ("Fixed  3D CQ 0.020 m", Status());
    ReceiverC::Instance().SetFix(ReceiverC::FIX_None);
    Wait(1000);
    EXPECT_EQ("No position  3D CQ -----", Status()) << "the last epoch had no position";
    m_poController->OnShiftF3Pressed();
    EXPECT_EQ("-", Status());
    EXPECT_EQ(StringC(0, GBL::StatusToggleC::TXT_Show).Std(), Caption(GUI::FKEY_SHIFT_F3));
    m_poController->OnShiftF3Pressed();
    EXPECT_EQ(strHide, Caption(GUI::FKEY_SHIFT_F3));
    EXPECT_NE("-", Status());
    m_poController->OnShiftF4Pressed();
    ASSERT_NE(nullptr, m_poController->GetActiveController());
    EXPECT_EQ("-", Status()) << "under the initialisation";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// F1 without a design point occupies nothing (5203), F2 without a position chooses
// nothing (5201); with the receiver's position F2 chooses the nearest design point.
TEST_F(GpsStakeoutControllerTest, KeysThatNeedAPointOrAPositionSayWhyWithoutOne)
{
    m_poController->GetStakeModel()->SetStakePtId(StringC());
    GUI::ClearInfoMessage();
    m_poController->OnF1Pressed();
    EXPECT_EQ(StringC(0, GpsStakeoutControllerC::MSG_NoPoint), GUI::GetInfoMessage());
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
    m_poController->OnF2Pressed();
    EXPECT_EQ(StringC(L"D1"), m_poController->GetStakeModel()->GetStakePtId()) << "the nearest point";
    ReceiverC::Instance().SetFix(ReceiverC::FIX_None);
    Wait(1000);
    GUI::ClearInfoMessage();
    m_poController->OnF2Pressed();
    EXPECT_EQ(StringC(0, GpsStakeoutControllerC::MSG_NoPosition), GUI::GetInfoMessage());
    // An occupation without an epoch that had a position stores nothing and says so.
    m_poController->OnF1Pressed();
    Wait(2000);
    GUI::ClearInfoMessage();
    m_poController->OnF1Pressed();
    EXPECT_EQ(StringC(0, GpsStakeoutControllerC::MSG_NoPosition), GUI::GetInfoMessage());
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
}

// Leaving while occupying is refused; with a finished occupation question 1650 decides:
// yes stores, no drops; any other end drops a running occupation.
TEST_F(GpsStakeoutControllerTest, LeavingWithAnOccupationAsksOrRefuses)
{
    m_poController->OnF1Pressed();
    GUI::ClearInfoMessage();
    EXPECT_FALSE(m_poController->OnControllerEvent(true));
    EXPECT_TRUE(m_vlQuestions.empty());
    EXPECT_EQ(StringC(0, 7519), GUI::GetInfoMessage()) << "the surveyor is told why";
    EXPECT_TRUE(m_poController->OnControllerEvent(false));
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
    for (const auto& [unKey, bStored] : {std::pair{0, false}, std::pair{5, true}})
    {
        SCOPED_TRACE(unKey);
        Occupy();
        m_unAnswerKey = static_cast<unsigned short>(unKey);
        EXPECT_FALSE(m_poController->OnControllerEvent(true));
        EXPECT_EQ(GpsStakeoutControllerC::MSG_NotStored, m_vlQuestions.back());
        EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
        EXPECT_EQ(bStored ? 1u : 0u, Stored(L"M1"));
    }
    EXPECT_TRUE(m_poController->OnControllerEvent(true));
}

// The differences of the rover 1 m east, 2 m south and 0.5 m below the design point: by
// the stake mode, north up.
TEST_F(GpsStakeoutControllerTest, TheDifferencesOfAnEpochByTheStakeMode)
{
    const STO::GPS::StoGpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    m_poController->UpdateBullsEye();
    ASSERT_TRUE(oModel.GetDeltaInOut().IsValid());
    EXPECT_NEAR(2.0, oModel.GetDeltaInOut().GetValue(), 1e-3) << "out, to the north";
    EXPECT_NEAR(-1.0, oModel.GetDeltaLeftRight().GetValue(), 1e-3) << "left, to the west";
    EXPECT_NEAR(0.5, oModel.GetDeltaHeight().GetValue(), 1e-3) << "fill";
    EXPECT_NEAR(std::sqrt(5.0), oModel.GetDeltaB().GetValue(), 1e-3);
    EXPECT_NEAR(-std::atan2(1.0, 2.0), oModel.GetDeltaA().GetValue(), 1e-3) << "the direction from north";
    m_poConfig->SetUseHeightOffset(STO::YES);
    m_poConfig->SetHeightOffset(0.25);
    m_poController->UpdateBullsEye();
    EXPECT_NEAR(0.75, oModel.GetDeltaHeight().GetValue(), 1e-3);
}

// An antenna height changed after the occupation lowers the occupied ground point by the
// difference before it is stored.
TEST_F(GpsStakeoutControllerTest, AnAntennaHeightChangedAfterTheOccupationIsStoredWithIt)
{
    Occupy();
    const double dBefore = m_poController->GetStakeModel()->GetPositionRecord().GetHeight();
    SensorData::AntennaSetupC oAntenna;
    oAntenna.SetMeasuredHeight(oAntenna.GetMeasuredHeight() + 0.1);
    oAntenna.Set(SensorData::AntennaSetupC::SET_Current);
    m_poController->ApplyAntennaHeight();
    EXPECT_NEAR(dBefore - 0.1, m_poController->GetStakeModel()->GetPositionRecord().GetHeight(), 1e-4);
    EXPECT_NEAR(0.6, m_poController->GetStakeModel()->GetDeltaHeight().GetValue(), 1e-3);
}

// A failed write of the point, its WGS84 record or its result leaves none of them and the
// occupation waits; the retry stores the point once with its result and marks D1.
TEST_F(GpsStakeoutControllerTest, AFailedWriteLeavesNothingAndTheRetryStoresOnce)
{
    Occupy();
    for (const auto& [pszFailing, unOccurrence] :
         {std::pair{"StorePoint", 1u}, std::pair{"CreateRecord", 1u}, std::pair{"CreateRecord", 2u}})
    {
        SCOPED_TRACE(::testing::Message() << pszFailing << " " << unOccurrence);
        ODM::DbFaultC::FailAt(pszFailing, unOccurrence);
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        EXPECT_FALSE(m_poController->StoreMeasurement());
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "reported once";
        EXPECT_EQ(0u, Stored(L"M1"));
        EXPECT_EQ(0u, Results());
        EXPECT_FALSE(IsMarked());
        EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_poController->GetState());
        ODM::DbFaultC::Clear();
    }
    m_poController->OnF1Pressed();
    EXPECT_EQ(1u, Stored(L"M1"));
    EXPECT_EQ(1u, Results());
    EXPECT_TRUE(IsMarked());
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
    EXPECT_EQ(StringC(L"Point M1 stored."), GUI::GetInfoMessage());
}

// The mark lies in the design job, after the point's commit: when it fails the point
// stays stored once and the surveyor is told.
TEST_F(GpsStakeoutControllerTest, AFailedMarkLeavesThePointStoredOnceAndSaysSo)
{
    Occupy();
    ODM::DbFaultC::FailAt("SetPointFlags");
    EXPECT_TRUE(m_poController->StoreMeasurement());
    EXPECT_EQ(1u, Stored(L"M1"));
    EXPECT_FALSE(IsMarked());
    EXPECT_NE(std::wstring::npos,
              GUI::GetInfoMessage().Std().find(StringC(10005, GpsStakeoutControllerC::TOK_NotMarked).Std()));
}

// Beyond the position limit the store opens the difference check and stores nothing; its
// store key stores once without checking again, its back key drops the occupation.
TEST_F(GpsStakeoutControllerTest, BeyondALimitTheDifferenceCheckDecides)
{
    m_poConfig->SetPosCheck(STO::YES);
    m_poConfig->SetPosLimit(0.05);
    for (const auto& [lExit, nStored] : {std::pair{STO::DiffCheckControllerC::EC_Back, 0u},
                                         std::pair{STO::DiffCheckControllerC::EC_Store, 1u}})
    {
        SCOPED_TRACE(lExit);
        Occupy();
        EXPECT_FALSE(m_poController->StoreMeasurement());
        ASSERT_NE(nullptr, m_poController->GetController(GpsStakeoutControllerC::CTL_DIFF_CHECK));
        EXPECT_EQ(0u, Stored(L"M1"));
        m_poController->GetController(GpsStakeoutControllerC::CTL_DIFF_CHECK)->Close(lExit);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(nStored, Stored(L"M1"));
        EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
    }
}

// NEXT from the check on the terrain alone skips the occupation: the next stake gets the
// id after the skipped one, not the skipped one again.
TEST_F(GpsStakeoutControllerTest, NextFromTheCheckOnTheTerrainAloneMovesThePointIdOn)
{
    m_poConfig->SetDtmUse(1);
    m_poController->GetStakeModel()->SetPointId(StringC(L"M7"));
    m_poController->OnActiveControllerClosed(GpsStakeoutControllerC::CTL_DIFF_CHECK, STO::DiffCheckControllerC::EC_Next);
    EXPECT_EQ(StringC(L"M8"), m_poController->GetStakeModel()->GetPointId());
    EXPECT_EQ(0u, Stored(L"M7"));
    EXPECT_TRUE(m_poController->IsActivePage(GpsStakeoutControllerC::PAGE_Stake));
    m_poConfig->SetDtmUse(0);
}

// Each store says so in the log at the debug level, and only there.
TEST_F(GpsStakeoutControllerTest, AStoreWritesItsTraceLineAtTheDebugLevel)
{
    std::vector<std::string> vstrLines;
    UTL::SetReportSink([&vstrLines](const std::string& strLine) { vstrLines.push_back(strLine); });
    for (const UTL::LogLevelE eLevel : {UTL::LOG_Info, UTL::LOG_Debug})
    {
        SCOPED_TRACE(eLevel);
        vstrLines.clear();
        UTL::SetLogLevel(eLevel);
    Occupy();
        EXPECT_TRUE(m_poController->StoreMeasurement());
        const size_t nTraced = std::count_if(vstrLines.begin(), vstrLines.end(), [](const std::string& strLine) {
            return strLine.find("STO::GPS::GpsStakeoutControllerC::Store(void)") != std::string::npos;
        });
        EXPECT_EQ(eLevel == UTL::LOG_Debug ? 1u : 0u, nTraced);
    }
    UTL::SetLogLevel(UTL::LOG_Info);
    UTL::SetReportSink(nullptr);
}

// "StoreClose" handed over: the stake-out ends after the store, once the surveyor has
// been told how an averaged point fits.
TEST_F(GpsStakeoutControllerTest, AStoreTheApplicationAskedToCloseWithEndsTheStakeout)
{
    m_poController->GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    Occupy();
    ASSERT_TRUE(m_poController->StoreMeasurement());
    m_poController->GetStakeModel()->SetValue(StringC(L"StoreClose"), true);
    m_poController->GetStakeModel()->SetPointId(StringC(L"M1"));
    Occupy();
    EXPECT_TRUE(m_poController->StoreMeasurement());
    EXPECT_EQ(StringC::Format(StringC(0, 5409).GetWStr(), 2), GUI::GetInfoMessage());
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GpsStakeoutControllerC::EC_StoredAndClosed, m_poApplication->m_lClosedWith);
    EXPECT_EQ(2u, Stored(L"M1"));
}

// An averaged point beyond its limits opens its view over a store that asked to close the
// stake-out: the stake-out ends once the surveyor has seen the view.
TEST_F(GpsStakeoutControllerTest, AStoreThatAsksToCloseWaitsForTheAveragedPointsView)
{
    m_poController->GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    Occupy();
    ASSERT_TRUE(m_poController->StoreMeasurement());
    m_poController->GetStakeModel()->SetValue(StringC(L"StoreClose"), true);
    m_poController->GetStakeModel()->SetPointId(StringC(L"M1"));
    PlaceRover(DESIGN_E + 1.5, DESIGN_N - 2.0, DESIGN_H - 0.5);
    Wait(1000);
    Occupy();
    EXPECT_TRUE(m_poController->StoreMeasurement());
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_EQ(GpsStakeoutControllerC::CTL_AVERAGE, m_poController->GetActiveControllerId());
    EXPECT_EQ(0, m_poApplication->m_lClosedWith) << "the view first";
    m_poController->GetActiveController()->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GpsStakeoutControllerC::EC_StoredAndClosed, m_poApplication->m_lClosedWith);
    EXPECT_EQ(2u, Stored(L"M1"));
}

// The bull's-eye's orientation by the settings', and its scale one switch of the process
// that the walking direction ignores.
TEST(GpsStakePageTest, TheBullsEyesModeAndScale)
{
    const std::pair<long, int> aModes[] = {{0, 2}, {1, 6}, {2, 4}, {3, 4}, {4, 4}, {5, 5}, {6, 5}, {10, 7}};
    for (const auto& [lOrientation, nMode] : aModes)
        EXPECT_EQ(nMode, STO::GPS::GpsStakePageDialogC::GetBullsEyeMode(lOrientation)) << lOrientation;
    UTL::ClearAssertionReports();
    EXPECT_EQ(2, STO::GPS::GpsStakePageDialogC::GetBullsEyeMode(7));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    UTL::ClearAssertionReports();
    const bool bBefore = STO::GPS::GpsStakePageDialogC::IsScaleToggled();
    EXPECT_EQ(bBefore, STO::GPS::GpsStakePageDialogC::GetBullsEyeScaleMode(0));
    EXPECT_FALSE(STO::GPS::GpsStakePageDialogC::GetBullsEyeScaleMode(1));
}
} // namespace

namespace
{
// The page's design height is the one the differences run to: the point's own, none for
// a point the terrain model that gives the heights does not cover.
TEST_F(GpsStakeoutControllerTest, ThePagesDesignHeightIsTheOneStakedTo)
{
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(
        m_poController->GetStakePage()->GetCtrl(STO::GPS::GpsStakePageDialogC::LINE_DesignHeight));
    ASSERT_NE(nullptr, poHeight);
    m_poController->GetStakePage()->UpdateCtrls();
    EXPECT_DOUBLE_EQ(DESIGN_H, poHeight->GetDistanceInputCtrl()->GetValue());
    m_poConfig->SetDtmUse(2);
    m_poController->UpdateBullsEye();
    m_poController->GetStakePage()->UpdateCtrls();
    EXPECT_TRUE(poHeight->GetDistanceInputCtrl()->IsEmpty()) << "no terrain model under the point";
    EXPECT_FALSE(m_poController->GetStakeModel()->GetDeltaHeight().IsValid());
    UTL::ClearAssertionReports();
}
} // namespace

namespace
{
// On a wide display the lines stand left of the bull's-eye, their values under their
// captions; on a high one they take the full width, one row each, above the bull's-eye.
TEST_F(GpsStakeoutControllerTest, TheStakePageSetsItsLinesByTheShapeOfTheDisplay)
{
    using Page = STO::GPS::GpsStakePageDialogC;
    using Line = GUI::ComboLineCtrlC;
    const struct
    {
        bool bWide;
        Line::ViewFormatE eFormat;
        short nHeightY;
        short nAntennaY;
        short nBullsEyeX;
        short nBullsEyeY;
    } aCases[] = {{true, Line::VF_Portrait, 82, 210, 480, 0}, {false, Line::VF_Landscape, 39, 76, 160, 113}};
    for (const auto& oCase : aCases)
    {
        GUI::AppManagerC::Instance().SetLandscapeDisplay(oCase.bWide);
        Page oPage(m_poController, m_poController->GetStakeModel(), &m_oDesign);
        const std::pair<long, short> aLines[] = {{Page::LINE_PointId, 2},
                                                 {Page::LINE_ManualPoint, 2},
                                                 {Page::LINE_DesignHeight, oCase.nHeightY},
                                                 {Page::LINE_AntennaHeight, oCase.nAntennaY}};
        for (const auto& [lId, nY] : aLines)
        {
            const auto* poLine = dynamic_cast<const Line*>(oPage.GetCtrl(lId));
            ASSERT_NE(nullptr, poLine) << lId;
            EXPECT_EQ(oCase.eFormat, poLine->GetViewFormat()) << lId;
            EXPECT_EQ(460, poLine->GetWidth()) << lId;
            EXPECT_EQ(10, poLine->GetPosX()) << lId;
            EXPECT_EQ(nY, poLine->GetPosY()) << lId;
        }
        ASSERT_NE(nullptr, oPage.GetBullsEyeCtrl());
        EXPECT_EQ(oCase.nBullsEyeX, oPage.GetBullsEyeCtrl()->GetPosX()) << oCase.bWide;
        EXPECT_EQ(oCase.nBullsEyeY, oPage.GetBullsEyeCtrl()->GetPosY()) << oCase.bWide;
    }
    GUI::AppManagerC::Instance().SetLandscapeDisplay(true);
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// The settings' bull's-eye switch shows or hides the page's bull's-eye.
TEST_F(GpsStakeoutControllerTest, TheBullsEyeFollowsItsSwitchInTheSettings)
{
    auto* poPage = dynamic_cast<STO::GPS::GpsStakePageDialogC*>(m_poController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    ASSERT_NE(nullptr, poPage->GetBullsEyeCtrl());
    for (const long lOption : {STO::NO, STO::YES})
    {
        m_poConfig->SetBullsEyeOption(lOption);
        poPage->UpdateCtrls();
        EXPECT_EQ(lOption == STO::YES, poPage->GetBullsEyeCtrl()->GetOption()) << lOption;
    }
}
} // namespace
