// The total station's stake-out controller: the keys that need a design point, the
// telescope turned to it, and the store: the measured point and its result all or
// nothing, stored once on the retry; a design point that cannot be marked leaves the
// point stored once and the surveyor told.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/ReflectorHeightLineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABL/PointStoreC.h"
#include "ABL/QuickCodeHandlerC.h"
#include "ABL/RecordingCommandFactoryC.h"
#include "ABL/SetupStateC.h"
#include "STO_DiffCheckController.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "TBL/BullsEyeDrawCtrlC.h"
#include "TBL/DistAvgDlgC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutDialog.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutController.h"
#include "STO_TPS_StakePageDialog.h"
#include "STO_TPS_StakeoutModel.h"
#include "StakeoutTestSupport.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace StakeoutTest
{
namespace
{
using SensorData::PositionC;
using STO::TPS::TpsStakeoutControllerC;

// Notes the exit code its controller closed with; it keeps the controller, so that the
// test may look at it afterwards.
class ClosingApplicationC : public GUI::ApplicationC
{
public:
    explicit ClosingApplicationC(long& lClosedWith) : m_lClosedWith(lClosedWith) {}
    void OnActiveControllerClosed(long, long lExitCode) override { m_lClosedWith = lExitCode; }

private:
    long& m_lClosedWith;
};

class TpsStakeoutControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::ClockC::Instance().SetVirtual(true);
        char szTemplate[] = "/tmp/sttpsstore-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        for (const auto& [poJob, lKind] : {std::pair{&m_oDesign, ABL::AppSystemInfoC::JM_DataJob},
                                           std::pair{&m_oMeas, ABL::AppSystemInfoC::JM_MeasJob}})
        {
            poJob->OpenJob(StringC(lKind == ABL::AppSystemInfoC::JM_DataJob ? L"Design" : L"Meas"),
                           ODM::DbDatabaseC::OM_OpenOrCreate);
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, poJob, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        }
        StoreDesignPoint(L"D1", 110.0);
        TPI::InstrumentSetupC::SetCurrent(PositionC(100.0, 200.0, 10.0, 3, PositionC::CK_Grid), 1.5F);
        m_poConfig->AddRef();
        m_poConfig->SetLoaded(true);
        auto* poApplication = new ClosingApplicationC(m_lClosedWith);
        m_poController = new TpsStakeoutControllerC(m_poConfig, nullptr, true, false);
        poApplication->AddController(1, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
        ASSERT_TRUE(m_poController->GetStakePage()->SelectPointId(StringC(L"D1"), false));
        m_poController->GetStakePage()->OnComboSelectionChanged();
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_oMeasuringBefore.Activate();
        TPI::SimulatedInstrumentC::Instance().RemovePrism();
        ODM::DbFaultC::Clear();
        TPI::InstrumentSetupC::ClearCurrent();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oDesign.Close();
        m_oMeas.Close();
        m_poConfig->Release();
        GUI::ClockC::Instance().SetVirtual(false);
        std::filesystem::remove_all(m_strRoot);
    }
    // A design point on the station's northing and height.
    void StoreDesignPoint(const wchar_t* pszId, double dEast)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = 200.0;
        oPoint.m_dHeight = 10.0;
        oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
        m_oDesign.StorePoint(oPoint);
    }
    // The next design point D2, 10 m due north of the station and 1.5 m above it, in the
    // page's list.
    void StoreNextPointNorth()
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"D2");
        oPoint.m_dEast = 100.0;
        oPoint.m_dNorth = 210.0;
        oPoint.m_dHeight = 11.5;
        oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
        m_oDesign.StorePoint(oPoint);
        m_poController->GetStakePage()->RefreshPointList();
    }
    // A measurement on the design point.
    void Measure()
    {
        m_poController->GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), PositionC(110.0, 200.0, 10.0, 3, PositionC::CK_Grid));
    }
    size_t Stored(const wchar_t* pszId)
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_strId = StringC(pszId);
        return m_oMeas.FindPoints(oFilter).size();
    }
    // The instrument tracks the prism on the design point; TearDown restores the measuring.
    void Track()
    {
        TPI::MeasConfigC oTracking;
        ASSERT_TRUE(oTracking.SetEDMMode(TPI::MeasDataC::EM_Tracking));
        ASSERT_TRUE(oTracking.Activate());
        TPI::SimulatedInstrumentC::Instance().SetPrism({110.0, 200.0, 10.0}, 0.0F);
    }
    std::wstring Caption(unsigned short unIndex)
    {
        GUI::FKeyDef oDef;
        return m_poController->GetFunctionKey(unIndex, oDef) ? oDef.strLable.Std() : std::wstring(L"-");
    }
    bool IsMarked()
    {
        ODM::DbPointS oPoint;
        return m_oDesign.LoadPoint(m_oDesign.FindPoint(StringC(L"D1")), oPoint) && (oPoint.m_ulFlags & 0x08) != 0;
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oDesign{&m_oConnection};
    ODM::DbDatabaseC m_oMeas{&m_oConnection};
    STO::TPS::TpsConfigModelC* m_poConfig = new STO::TPS::TpsConfigModelC();
    TpsStakeoutControllerC* m_poController = nullptr;
    long m_lClosedWith = 0;
    const TPI::MeasConfigC m_oMeasuringBefore;
};

// A failed write of the point or of its result leaves neither, reported; the
// retry stores the point once, with its result, and marks the design point.
TEST_F(TpsStakeoutControllerTest, AFailedWriteLeavesNothingAndTheRetryStoresOnce)
{
    // The point, its raw record, its result.
    for (const auto& [pszFailing, unOccurrence] : {std::pair{"StorePoint", 1u}, std::pair{"CreateRecord", 1u},
                                                   std::pair{"CreateRecord", 2u}})
    {
        SCOPED_TRACE(::testing::Message() << pszFailing << " " << unOccurrence);
        Measure();
        m_poController->GetStakeModel()->SetPointId(StringC(L"M1"));
        ODM::DbFaultC::FailAt(pszFailing, unOccurrence);
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        EXPECT_FALSE(m_poController->Store());
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "reported once";
        EXPECT_EQ(0u, Stored(L"M1"));
        EXPECT_FALSE(IsMarked());
        ODM::DbFaultC::Clear();
    }
    EXPECT_TRUE(m_poController->Store());
    EXPECT_EQ(1u, Stored(L"M1"));
    EXPECT_TRUE(IsMarked());
}

// The mark lies in the design job, after the point's commit: when it fails the point
// stays stored once and the surveyor is told.
TEST_F(TpsStakeoutControllerTest, AFailedMarkLeavesThePointStoredOnceAndSaysSo)
{
    Measure();
    m_poController->GetStakeModel()->SetPointId(StringC(L"M2"));
    ODM::DbFaultC::FailAt("SetPointFlags");
    EXPECT_TRUE(m_poController->Store());
    EXPECT_EQ(1u, Stored(L"M2"));
    EXPECT_FALSE(IsMarked());
    EXPECT_NE(std::wstring::npos, GUI::GetInfoMessage().Std().find(StringC(10005, TpsStakeoutControllerC::TOK_NotMarked).Std()));
}

// The store and the stake page's steps say so in the log at the debug level, and only
// there.
TEST_F(TpsStakeoutControllerTest, TheStoreAndThePageWriteTheirTraceLinesAtTheDebugLevel)
{
    std::vector<std::string> vstrLines;
    UTL::SetReportSink([&vstrLines](const std::string& strLine) { vstrLines.push_back(strLine); });
    const std::vector<std::string> vstrTraced = {
        "STO::TPS::TpsStakeoutControllerC::Store(void)\n",
        "STO::StakePageDialogC::OnComboSelectionChanged(void)\n",
        "STO::StakePageDialogC::OnPointIdChanged(int unMsg=1, int /*ulId*/), isAddingPrefixSuffixNecessary=true\n",
        "STO::StakePageDialogDataC::AppendPrefixSuffix(...) const\n",
        "STO::StakePageDialogC::OnDialogActivated(void)\n",
        "GetValue(IndivPrefix, ...)=false\n"};
    for (const UTL::LogLevelE eLevel : {UTL::LOG_Info, UTL::LOG_Debug})
    {
        SCOPED_TRACE(eLevel);
        vstrLines.clear();
        UTL::SetLogLevel(eLevel);
        Measure();
        m_poController->GetStakeModel()->SetPointId(StringC(eLevel == UTL::LOG_Debug ? L"T2" : L"T1"));
        EXPECT_TRUE(m_poController->Store());
        STO::StakePageDialogC* poPage = m_poController->GetStakePage();
        ASSERT_TRUE(poPage->SelectPointId(StringC(L"D1"), false));
        poPage->OnDialogDeactivated();
        poPage->OnDialogActivated();
        for (const std::string& strTraced : vstrTraced)
        {
            const bool bTraced = std::any_of(vstrLines.begin(), vstrLines.end(), [&strTraced](const std::string& strLine) {
                return strLine.find(strTraced.substr(0, strTraced.size() - 1)) != std::string::npos;
            });
            EXPECT_EQ(eLevel == UTL::LOG_Debug, bTraced) << strTraced;
        }
    }
    UTL::SetLogLevel(UTL::LOG_Info);
    UTL::SetReportSink(nullptr);
}

// A point entered by hand is stored as its design point under the measurement's point
// id, with a coordinate record of the design position, older than the measured point;
// a failure of any of its writes leaves none of them and says so.
TEST_F(TpsStakeoutControllerTest, APointEnteredByHandKeepsItsDesignPositionWithTheMeasuredPoint)
{
    const PositionC oDesign(110.0, 200.0, 10.0, 3, PositionC::CK_Grid);
    // The design point, its coordinate record, the measured point, its raw record, its result.
    const std::pair<const char*, unsigned> aFailing[] = {
        {"StorePoint", 1u}, {"CreateRecord", 1u}, {"StorePoint", 2u}, {"CreateRecord", 2u}, {"CreateRecord", 3u}};
    for (const auto& [pszFailing, unOccurrence] : aFailing)
    {
        SCOPED_TRACE(::testing::Message() << pszFailing << " " << unOccurrence);
        m_poController->SetManualStake(true);
        m_poController->GetStakeModel()->SetDesignPos(oDesign);
        Measure();
        m_poController->GetStakeModel()->SetPointId(StringC(L"M5"));
        ODM::DbFaultC::FailAt(pszFailing, unOccurrence);
        EXPECT_FALSE(m_poController->Store());
        EXPECT_EQ(0u, Stored(L"M5"));
        ODM::DbFaultC::Clear();
        UTL::ClearAssertionReports();
    }
    EXPECT_TRUE(m_poController->Store());
    ASSERT_EQ(2u, Stored(L"M5")) << "the design point and the measured point";
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = StringC(L"M5");
    const std::vector<ODM::DbObjectC> vPoints = m_oMeas.FindPoints(oFilter);
    size_t nRecords = 0;
    for (const ODM::DbObjectC& oPoint : vPoints)
    {
        for (const ODM::DbGenericResultC& oRecord : m_oMeas.ReadRecords(oPoint, TpsStakeoutControllerC::DESIGN_COORD_TABLE))
        {
            ++nRecords;
            EXPECT_FALSE(oPoint == m_oMeas.FindPoint(StringC(L"M5"))) << "the measured point is the newest";
            for (const auto& [pszKey, dExpected] : {std::pair{"East", 110.0}, std::pair{"North", 200.0}, std::pair{"Height", 10.0}})
            {
                ODM::DbVariantC oValue;
                ASSERT_TRUE(oRecord.GetField(pszKey, oValue)) << pszKey;
                EXPECT_DOUBLE_EQ(dExpected, oValue.GetDouble()) << pszKey;
            }
        }
    }
    EXPECT_EQ(1u, nRecords);
    EXPECT_FALSE(m_poController->IsManualStake());
}

// The design point's write refused: the surveyor is told and nothing is stored.
TEST_F(TpsStakeoutControllerTest, ARefusedDesignPointOfAPointEnteredByHandSaysSo)
{
    m_poController->SetManualStake(true);
    m_poController->GetStakeModel()->SetPointId(StringC(L"M6"));
    ODM::DbFaultC::FailAt("StorePoint");
    std::vector<long> vlBoxes;
    GUI::AppManagerC::Instance().SetModalAnswer([&vlBoxes](const GUI::MessageDialogC& oBox) {
        vlBoxes.push_back(oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>();
    });
    EXPECT_FALSE(m_poController->StoreManualDesignPoint());
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    EXPECT_EQ(std::vector<long>{10005020}, vlBoxes) << "the numbered error report";
    EXPECT_EQ(0u, Stored(L"M6"));
    UTL::ClearAssertionReports();
}

// Without a design point the measuring and storing keys start nothing and say why.
TEST_F(TpsStakeoutControllerTest, KeysThatNeedAPointSayWhyWithoutOne)
{
    m_poController->GetStakeModel()->SetStakePtId(StringC());
    for (const auto fnKey : {&TpsStakeoutControllerC::OnF1Pressed, &TpsStakeoutControllerC::OnF3Pressed,
                             &TpsStakeoutControllerC::OnShiftF4Pressed})
    {
        GUI::ClearInfoMessage();
        Measure();
        (m_poController->*fnKey)();
        EXPECT_EQ(StringC(0, 5203), GUI::GetInfoMessage());
        EXPECT_FALSE(m_poController->IsMeasurementActive());
        EXPECT_EQ(nullptr, m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
    }
    EXPECT_EQ(0u, Stored(L"D1"));
}

// The positioning angles from the instrument's axis to the design point: both with a
// height, the horizontal one alone without (SHIFT F4 then turns horizontally), none
// without a station set up (message 471, nothing turned).
TEST_F(TpsStakeoutControllerTest, TheTelescopeTurnsToTheDesignPointAsFarAsItsAnglesGo)
{
    STO::TPS::TpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    struct CaseS
    {
        short nDimension;
        bool bSetUp;
        bool bHz;
        bool bV;
    };
    for (const CaseS& oCase : {CaseS{3, true, true, true}, CaseS{2, true, true, false}, CaseS{3, false, false, false}})
    {
        SCOPED_TRACE(::testing::Message() << oCase.nDimension << oCase.bSetUp);
        if (!oCase.bSetUp)
            TPI::InstrumentSetupC::ClearCurrent();
        oModel.SetDesignPos(PositionC(110.0, 210.0, 11.5, oCase.nDimension, PositionC::CK_Grid));
        GUI::ClearInfoMessage();
        m_poController->OnShiftF4Pressed();
        EXPECT_EQ(oCase.bHz, oModel.GetPositHz()->IsValid());
        EXPECT_EQ(oCase.bV, oModel.GetPositV()->IsValid());
        auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
        if (!oCase.bHz)
        {
            EXPECT_EQ(StringC(0, TpsStakeoutControllerC::MSG_NoPositAngle), GUI::GetInfoMessage());
            EXPECT_EQ(nullptr, poPosit);
            continue;
        }
        ASSERT_NE(nullptr, poPosit);
        EXPECT_NEAR(TBL::ConvertHzAngle(std::atan2(10.0, 10.0)), *poPosit->GetTargetHz(), 1e-12);
        EXPECT_EQ(oCase.bV, poPosit->GetTargetV().has_value());
        if (oCase.bV)
        {
            EXPECT_NEAR(std::atan2(std::hypot(10.0, 10.0), 11.5 - 11.5), *poPosit->GetTargetV(), 1e-12)
                << "from the axis 1.5 m above the station to the point";
        }
        m_poController->RemoveController(TpsStakeoutControllerC::CTL_POSIT);
    }
}

// A distance being taken is not spoilt: the positioning keys turn nothing meanwhile.
TEST_F(TpsStakeoutControllerTest, ThePositioningKeysWaitForADistanceBeingTaken)
{
    ASSERT_TRUE(m_poController->StartDist());
    ASSERT_TRUE(m_poController->IsBusy());
    for (const auto fnKey : {&TpsStakeoutControllerC::OnShiftF3Pressed, &TpsStakeoutControllerC::OnShiftF4Pressed})
    {
        (m_poController->*fnKey)();
        EXPECT_EQ(nullptr, m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
    }
    m_poController->StopMeasurement();
    m_poController->OnShiftF3Pressed();
    EXPECT_NE(nullptr, m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
}

// The station the application hands over ("StnPos" with its three coordinates) replaces
// the set-up's for the positioning, the message line and the way along the sight; one
// that lacks a coordinate, or is not asked for, leaves the set-up's.
TEST_F(TpsStakeoutControllerTest, AHandedOverStationReplacesTheSetUpsWhenComplete)
{
    STO::TPS::TpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    m_poConfig->SetMsgLineUse(STO::YES);
    m_poConfig->SetMsgLineInfo(0);
    Measure();
    struct CaseS
    {
        bool bAsked;
        bool bHeight;
        double dAzimuth;
        double dDistance;
    };
    // The set-up stands 10 m west of D1; the handed-over station 5 m south of it.
    for (const CaseS& oCase : {CaseS{true, true, 0.0, 5.0}, CaseS{true, false, std::numbers::pi / 2.0, 10.0},
                               CaseS{false, true, std::numbers::pi / 2.0, 10.0}})
    {
        SCOPED_TRACE(::testing::Message() << oCase.bAsked << oCase.bHeight);
        oModel.ClearValues();
        oModel.SetValue(StringC(L"StnPos"), oCase.bAsked);
        oModel.SetValue(StringC(L"StnPosE"), 110.0);
        oModel.SetValue(StringC(L"StnPosN"), 195.0);
        if (oCase.bHeight)
            oModel.SetValue(StringC(L"StnPosH"), 8.5);
        m_poController->OnShiftF4Pressed();
        auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
        ASSERT_NE(nullptr, poPosit);
        EXPECT_NEAR(TBL::ConvertHzAngle(oCase.dAzimuth), *poPosit->GetTargetHz(), 1e-12);
        m_poController->RemoveController(TpsStakeoutControllerC::CTL_POSIT);
        STO::DeltaValueC oAngle, oDistance;
        m_poController->ComputeMessageLineValues(oAngle, oDistance);
        EXPECT_NEAR(oCase.dDistance, oDistance.GetValue(), 1e-9);
        m_poController->UpdateBullsEye();
        EXPECT_NEAR(0.0, oModel.GetDeltaB().GetValue(), 1e-9) << "the prism stands on the point";
    }
}

// F4 turns the telescope in both directions only where the application offers it; SHIFT
// F5 enters a point by hand, and switches the laser pointer where there is none to enter
// (staking to the terrain, or a point entered already).
TEST_F(TpsStakeoutControllerTest, F4AndShiftF5FollowTheApplicationAndThePoint)
{
    STO::TPS::TpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    EXPECT_EQ(L"-", Caption(3));
    m_poController->OnF4Pressed();
    EXPECT_EQ(nullptr, m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
    oModel.SetValue(StringC(L"F4Pos3D"), true);
    m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    EXPECT_EQ(L"3D POS", Caption(3));
    m_poController->OnF4Pressed();
    auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
    ASSERT_NE(nullptr, poPosit);
    EXPECT_TRUE(poPosit->GetTargetV().has_value()) << "both directions";
    m_poController->RemoveController(TpsStakeoutControllerC::CTL_POSIT);

    TPI::OrlaCoreFacade::SetLaserPointer(false);
    EXPECT_EQ(L"MANUAL", Caption(10));
    m_poController->SetManualStake(true);
    m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    EXPECT_EQ(L"LASER", Caption(10));
    m_poController->OnShiftF5Pressed();
    EXPECT_TRUE(TPI::OrlaCoreFacade::IsLaserPointerOn());
    EXPECT_EQ(L"LASER OFF", Caption(10));
    EXPECT_EQ(nullptr, m_poController->GetActiveController()) << "no point to enter";
    m_poController->SetManualStake(false);
    m_poConfig->SetDtmUse(1);
    m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    EXPECT_EQ(L"LASER OFF", Caption(10));
    EXPECT_EQ(L"-", Caption(8)) << "no design point to turn to";
    EXPECT_EQ(L"-", Caption(9));
    m_poController->OnShiftF5Pressed();
    EXPECT_FALSE(TPI::OrlaCoreFacade::IsLaserPointerOn());
    m_poConfig->SetDtmUse(0);
    m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    m_poController->OnShiftF5Pressed();
    EXPECT_EQ(TpsStakeoutControllerC::CTL_MANUAL_ENTRY, m_poController->GetActiveControllerId());
}

// A quick code keyed in on the stake-out dialog measures by kinds 2 and 3 (F1, or F3
// storing while a measurement runs) and hands itself as the station to the framework's
// set-up steps by kinds 4 and 5; other kinds do nothing.
TEST_F(TpsStakeoutControllerTest, AQuickCodeMeasuresStoresOrContinuesTheSetUpByItsKind)
{
    const ABL::RecordingCommandFactoryC oStep4(ABL::SetupStateC::CMD_ContinueKind4);
    const ABL::RecordingCommandFactoryC oStep5(ABL::SetupStateC::CMD_ContinueKind5);
    TPI::SimulatedInstrumentC::Instance().SetPrism({110.0, 200.0, 10.0}, 0.0F);
    const auto Key = [](long lKind, const wchar_t* pszCode) {
        const bool bTaken = ABL::QuickCodeHandlerC::EnterCode(lKind, StringC(pszCode));
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    };
    ASSERT_TRUE(Key(7, L"Q0"));
    EXPECT_FALSE(m_poController->IsMeasurementActive());
    ASSERT_TRUE(Key(2, L"Q1"));
    EXPECT_TRUE(m_poController->IsMeasurementActive()) << "F1";
    Measure();
    m_poController->GetStakeModel()->SetPointId(StringC(L"M9"));
    ASSERT_TRUE(Key(3, L"Q2"));
    EXPECT_EQ(1u, Stored(L"M9")) << "F3 while measuring";
    m_poController->StopMeasurement();
    for (const auto& [lKind, pszStation] : {std::pair{4L, L"S4"}, std::pair{5L, L"S5"}})
    {
        ABL::SetupStateC::ResetCurrent();
        ASSERT_TRUE(Key(lKind, pszStation));
        ABL::SetupStateC oState;
        oState.Read();
        EXPECT_EQ(StringC(pszStation), lKind == 4 ? oState.GetKind4Station() : oState.GetKind5Station());
        EXPECT_FALSE(m_poController->IsMeasurementActive());
    }
    ABL::SetupStateC::ResetCurrent();
    TPI::SimulatedInstrumentC::Instance().RemovePrism();
}

// While the difference check is open the measurement it shows stays the current one; back
// from it the instrument's records are taken again.
TEST_F(TpsStakeoutControllerTest, TheDifferenceCheckKeepsTheMeasurementItShows)
{
    STO::TPS::TpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    m_poConfig->SetPosCheck(STO::YES);
    m_poConfig->SetPosLimit(0.05);
    oModel.OnSensorRecord(TPI::MeasDataC(), PositionC(109.0, 200.0, 10.0, 3, PositionC::CK_Grid));
    oModel.SetPointId(StringC(L"M5"));
    ASSERT_FALSE(m_poController->Store());
    ASSERT_EQ(TpsStakeoutControllerC::CTL_DIFF_CHECK, m_poController->GetActiveControllerId());
    TPI::SimulatedInstrumentC::Instance().SetPrism({110.0, 200.0, 10.0}, 0.0F);
    const auto Record = []() {
        return TPI::OrlaCoreFacade::AddRecord(*TPI::SimulatedInstrumentC::Instance().Measure(true, TPI::MeasDataC::MODE_Single, 0));
    };
    m_poController->OnSensorRecord(Record());
    EXPECT_NEAR(109.0, oModel.GetPositionRecord().GetEast(), 1e-9);
    m_poController->GetActiveController()->Close(STO::DiffCheckControllerC::EC_Back);
    GUI::AppManagerC::Instance().DispatchEvents();
    m_poController->OnSensorRecord(Record());
    EXPECT_NEAR(110.0, oModel.GetPositionRecord().GetEast(), 1e-3);
    TPI::SimulatedInstrumentC::Instance().RemovePrism();
}

// While the prism is measured F1 stops the measuring and F3 stores; nothing else is
// offered until the measuring ends.
TEST_F(TpsStakeoutControllerTest, WhileMeasuringOnlyStopAndStoreAreOffered)
{
    Track();
    m_poController->OnF1Pressed();
    ASSERT_EQ(TBL::MeasurementC::MS_Running, m_poController->GetState());
    const std::pair<unsigned short, const wchar_t*> aRunning[] = {{0, L"STOP"}, {1, L"-"}, {2, L"STORE"}, {3, L"-"}, {4, L"-"},
                                                                 {7, L"-"},    {8, L"-"}, {9, L"-"},     {10, L"-"}, {11, L"-"}};
    for (const auto& [unIndex, pszCaption] : aRunning)
        EXPECT_EQ(pszCaption, Caption(unIndex)) << unIndex;
    m_poController->OnF1Pressed();
    EXPECT_EQ(TBL::MeasurementC::MS_Idle, m_poController->GetState());
    EXPECT_EQ(L"MEAS", Caption(0));
    EXPECT_EQ(L"QUIT", Caption(11));
    // An instrument that measures no distance on a key gets no measuring keys.
    TPI::SimulatedInstrumentC::Instance().SetCapability(TPI::SimulatedInstrumentC::CAP_DistanceKeys, false);
    for (const unsigned short unIndex : {0, 1})
        m_poController->ClearFunctionKey(unIndex);
    m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    EXPECT_EQ(L"-", Caption(0));
    EXPECT_EQ(L"-", Caption(1));
    EXPECT_EQ(L"STORE", Caption(2));
    TPI::SimulatedInstrumentC::Instance().SetCapability(TPI::SimulatedInstrumentC::CAP_DistanceKeys, true);
}

// The instrument is held while the approach beep is silent; the beep lets it go only
// while a measurement runs.
TEST_F(TpsStakeoutControllerTest, TheBeepHoldsAndReleasesTheRunningMeasurement)
{
    Track();
    struct CaseS
    {
        bool bRunning;
        bool bSilent;
        bool bHeld;
    };
    for (const CaseS& oCase : {CaseS{false, false, true}, CaseS{true, false, false}, CaseS{true, true, true},
                               CaseS{true, false, false}, CaseS{false, true, true}, CaseS{false, false, true}})
    {
        SCOPED_TRACE(::testing::Message() << oCase.bRunning << oCase.bSilent);
        if (oCase.bRunning && !m_poController->IsMeasurementActive())
            ASSERT_TRUE(m_poController->StartMeasurement());
        else if (!oCase.bRunning)
            m_poController->StopMeasurement();
        m_poController->SetBeepSilent(oCase.bSilent);
        EXPECT_EQ(oCase.bHeld, m_poController->IsHoldMode());
    }
}

// What the application hands over: F1 ending the stake-out, a store without its result,
// and a store that ends the stake-out with the distance after it.
TEST_F(TpsStakeoutControllerTest, HandedOverValuesChangeTheKeysAndTheStore)
{
    STO::TPS::TpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    oModel.SetValue(StringC(L"NoResStore"), true);
    oModel.SetValue(StringC(L"StoreClose"), true);
    Measure();
    oModel.SetPointId(StringC(L"M3"));
    ASSERT_TRUE(m_poController->Store());
    const ODM::DbObjectC oStored = m_oMeas.FindPoint(StringC(L"M3"));
    ASSERT_FALSE(oStored.IsNull());
    EXPECT_TRUE(m_oMeas.ReadRecords(oStored, "StakeOutPointResult").empty());
    EXPECT_TRUE(IsMarked());
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(0, m_lClosedWith) << "open until the next distance";
    m_poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Completed, 0);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(TpsStakeoutControllerC::EC_StoredAndMeasured, m_lClosedWith);
}

TEST_F(TpsStakeoutControllerTest, F1EndsTheStakeOutWhenTheApplicationSaysSo)
{
    m_poController->GetStakeModel()->SetValue(StringC(L"F1Cont"), true);
    m_poController->OnF1Pressed();
    EXPECT_FALSE(m_poController->IsMeasurementActive());
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
}

// The measurement stops on the plain ends and on the ends after a store; closes it does
// not know (a sub-controller's own codes) leave it measuring.
TEST_F(TpsStakeoutControllerTest, TheMeasurementHearsOnlyTheEndsItKnows)
{
    const std::pair<long, bool> aCases[] = {{GUI::EC_KEY_CONT, true}, {GUI::EC_KEY_ESC, true}, {GUI::EC_KEY_QUIT, true},
                                            {1000, true}, {1003, true}, {1004, true},
                                            {0, false}, {1001, false}, {1002, false}};
    for (const auto& [lExitCode, bStops] : aCases)
    {
        SCOPED_TRACE(lExitCode);
        ASSERT_TRUE(m_poController->StartDist());
        m_poController->OnControllerExit(lExitCode);
        EXPECT_EQ(!bStops, m_poController->IsMeasurementActive());
        m_poController->StopMeasurement();
    }
}

// With the averaging EDM mode the distances are counted beside the stake page: F2 ends
// the averaging with its distance and the differences follow, back ends it without one;
// either way the stake page and its keys come back.
TEST_F(TpsStakeoutControllerTest, AnAveragedDistanceIsFinishedOrLeftWithoutOne)
{
    const TPI::MeasConfigC oBefore;
    TPI::MeasConfigC oAveraging;
    ASSERT_TRUE(oAveraging.SetEDMMode(TPI::MeasDataC::EM_Averaging));
    ASSERT_TRUE(oAveraging.Activate());
    TPI::SimulatedInstrumentC::Instance().SetPrism({110.0, 200.0, 10.0}, 0.0F);
    for (const bool bFinish : {true, false})
    {
        SCOPED_TRACE(bFinish ? "finished" : "back");
        m_poController->OnF1Pressed();
        ASSERT_EQ(TBL::MeasurementC::MS_UntilFinish, m_poController->GetState());
        EXPECT_EQ(TpsStakeoutControllerC::DLG_DIST_AVG, m_poController->GetActiveDialogId());
        EXPECT_EQ(L"STOP", Caption(0));
        EXPECT_EQ(L"FINISH", Caption(1));
        EXPECT_EQ(L"-", Caption(2)) << "nothing is stored before the averaging ends";
        for (int nStep = 0; nStep < 30; ++nStep)
        {
            GUI::ClockC::Instance().Advance(100);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        auto* poAveraging = dynamic_cast<TBL::DistAvgDlgC*>(m_poController->GetDialog(TpsStakeoutControllerC::DLG_DIST_AVG));
        ASSERT_NE(nullptr, poAveraging);
        EXPECT_GE(poAveraging->GetCount(), 2u);
        EXPECT_NEAR(std::hypot(10.0, 1.5), poAveraging->GetMean(), 0.01) << "from the telescope's axis to the prism";
        if (bFinish)
        {
            m_poController->OnF2Pressed();
            m_poController->UpdateBullsEye();
            const STO::DeltaValueC& oAlong = m_poController->GetStakeModel()->GetDeltaB();
            EXPECT_TRUE(oAlong.IsValid());
            EXPECT_NEAR(0.0, oAlong.GetValue(), 0.01) << "the prism stands on the design point";
        }
        else
        {
            poAveraging->Close(GUI::EC_KEY_ESC, 0);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        EXPECT_EQ(TBL::MeasurementC::MS_Idle, m_poController->GetState());
        EXPECT_EQ(STO::StakeoutControllerC::DLG_STAKEOUT, m_poController->GetActiveDialogId());
        EXPECT_EQ(L"STORE", Caption(2));
        EXPECT_EQ(L"DIST", Caption(1));
        EXPECT_EQ(0, m_lClosedWith) << "back leaves the averaging, not the stake-out";
    }
    oBefore.Activate();
    TPI::SimulatedInstrumentC::Instance().RemovePrism();
}

// With averaging on the measurements of one point id are averaged: after each store the
// surveyor is told how they fit by the mode, and beyond the limits the averaged point's
// view opens; the telescope turns to the next point only after it.
TEST_F(TpsStakeoutControllerTest, AnAveragedPointIsToldByModeCountAndLimit)
{
    m_poConfig->SetPosCheck(STO::NO);
    ABL::PointStoreC& oStore = *m_poController->GetPointStore();
    const auto Counted = [](unsigned long ulToken, int nCount) { return StringC::Format(StringC(0, ulToken).GetWStr(), nCount); };
    const struct
    {
        short nMode;
        int nMeasurements;
        double dSpread;
        StringC strMessage;
        const wchar_t* pszShiftF2;
    } aCases[] = {{0, 2, 0.2, StringC(0, 5408), L"MEAN"},
                  {0, 2, 0.01, Counted(5409, 2), L"MEAN"},
                  {1, 2, 0.2, StringC(0, 5318), L"AVG"},
                  {1, 2, 0.01, Counted(5409, 2), L"AVG"},
                  {1, 3, 0.01, Counted(5317, 3), L"AVG"},
                  {2, 2, 0.2, StringC(L""), L"CONF"}};
    int nCase = 0;
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(nCase);
        const StringC strId = StringC::Format(L"AV%d", nCase++);
        oStore.SetAveragingMode(oCase.nMode);
        for (int n = 0; n < oCase.nMeasurements; ++n)
        {
            m_poConfig->SetAutoPosUse(n + 1 == oCase.nMeasurements ? STO::YES : STO::NO);
            m_poController->GetStakeModel()->OnSensorRecord(
                TPI::MeasDataC(), PositionC(110.0 + n * oCase.dSpread, 200.0, 10.0, 3, PositionC::CK_Grid));
            m_poController->GetStakeModel()->SetPointId(strId);
            ASSERT_TRUE(m_poController->Store());
        }
        EXPECT_EQ(static_cast<size_t>(oCase.nMeasurements), Stored(strId.GetWStr()))
            << "the id given is the id stored, averaged or not";
        if (!oCase.strMessage.IsEmpty())
        {
            EXPECT_EQ(oCase.strMessage, GUI::GetInfoMessage());
        }
        const bool bView = oCase.nMode < 2 && oCase.dSpread > 0.1;
        EXPECT_EQ(bView, m_poController->GetActiveControllerId() == TpsStakeoutControllerC::CTL_AVERAGE);
        EXPECT_EQ(!bView, m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT) != nullptr)
            << "the telescope waits for the view";
        EXPECT_EQ(oCase.pszShiftF2, Caption(7));
        if (bView)
        {
            m_poController->GetActiveController()->Close(GUI::EC_KEY_ESC);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        m_poController->RemoveController(TpsStakeoutControllerC::CTL_POSIT);
    }
}

// SHIFT F2 opens the averaged point's view while averaging is on; closed with fewer than
// two measurements left, averaging ends and SHIFT F2 offers the settings again.
TEST_F(TpsStakeoutControllerTest, ShiftF2ShowsTheAveragedPointUntilItIsNoLongerAveraged)
{
    m_poConfig->SetPosCheck(STO::NO);
    ABL::PointStoreC& oStore = *m_poController->GetPointStore();
    oStore.SetAveragingMode(ABL::PointStoreC::AVG_Confirm);
    m_poController->GetStakeModel()->SetPointId(StringC(L"M1"));
    Measure();
    ASSERT_TRUE(m_poController->Store());
    m_poController->OnShiftF2Pressed();
    EXPECT_EQ(nullptr, m_poController->GetActiveController()) << "one measurement is not averaged";
    EXPECT_EQ(StringC::Format(StringC(0, 5317).GetWStr(), 1), GUI::GetInfoMessage());
    m_poController->GetStakeModel()->SetPointId(StringC(L"M1"));
    m_poController->GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), PositionC(110.01, 200.0, 10.0, 3, PositionC::CK_Grid));
    ASSERT_TRUE(m_poController->Store());
    m_poController->OnShiftF2Pressed();
    auto* poView = dynamic_cast<ABL::DMPointEditControllerC*>(m_poController->GetActiveController());
    ASSERT_NE(nullptr, poView);
    EXPECT_EQ(TpsStakeoutControllerC::CTL_AVERAGE, m_poController->GetActiveControllerId());
    EXPECT_TRUE(poView->GetEditModel()->IsPositionFixed());
    EXPECT_EQ(2u, poView->GetEditModel()->GetAveragedPoints().size());
    EXPECT_NEAR(110.005, poView->GetEditModel()->GetAveragedPosition().GetEast(), 1e-9) << "the mean";
    EXPECT_EQ(oStore.GetStoredPoint(), poView->GetEditModel()->GetPoint());
    EXPECT_FALSE(m_poController->Close(GUI::EC_KEY_QUIT)) << "the stake-out stays while the view is open";
    poView->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, m_poController->GetController(TpsStakeoutControllerC::CTL_AVERAGE)) << "the view goes";
    EXPECT_EQ(L"AVG", Caption(7));
    m_poController->OnShiftF2Pressed();
    ASSERT_NE(nullptr, m_poController->GetController(TpsStakeoutControllerC::CTL_AVERAGE));
    m_oMeas.DeletePoint(oStore.GetStoredPoint());
    m_poController->GetActiveController()->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(ABL::PointStoreC::AVG_Off, oStore.GetAveragingMode());
    EXPECT_EQ(L"CONF", Caption(7));
}

// With the automatic positioning on, a store turns the telescope to the next point.
TEST_F(TpsStakeoutControllerTest, AStoreTurnsTheTelescopeToTheNextPointWhenAsked)
{
    StoreNextPointNorth();
    m_poConfig->SetAutoPosUse(STO::YES);
    m_poConfig->SetAutoPosType(1);
    Measure();
    m_poController->GetStakeModel()->SetPointId(StringC(L"M4"));
    ASSERT_TRUE(m_poController->Store());
    EXPECT_EQ(StringC(L"D2"), m_poController->GetStakeModel()->GetStakePtId());
    auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
    ASSERT_NE(nullptr, poPosit);
    EXPECT_NEAR(TBL::ConvertHzAngle(0.0), *poPosit->GetTargetHz(), 1e-12) << "due north of the station";
    EXPECT_TRUE(poPosit->GetTargetV().has_value());
}

// NEXT of the difference check goes on as a store does: the next point, the telescope
// turned to it when the settings ask; a store made on the display-mask page brings the
// stake page forward.
TEST_F(TpsStakeoutControllerTest, NextFromTheCheckTurnsToTheNextPointAndAStoreShowsTheStakePage)
{
    StoreNextPointNorth();
    m_poConfig->SetAutoPosUse(STO::YES);
    m_poConfig->SetAutoPosType(0);
    m_poConfig->SetPosCheck(STO::YES);
    m_poConfig->SetPosLimit(0.05);
    m_poController->GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), PositionC(109.0, 200.0, 10.0, 3, PositionC::CK_Grid));
    m_poController->GetStakeModel()->SetPointId(StringC(L"M7"));
    ASSERT_FALSE(m_poController->Store());
    ASSERT_EQ(TpsStakeoutControllerC::CTL_DIFF_CHECK, m_poController->GetActiveControllerId());
    m_poController->GetActiveController()->Close(STO::DiffCheckControllerC::EC_Next);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(0u, Stored(L"M7"));
    EXPECT_EQ(StringC(L"D2"), m_poController->GetStakeModel()->GetStakePtId());
    auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT));
    ASSERT_NE(nullptr, poPosit) << "turned to the next point";
    EXPECT_NEAR(TBL::ConvertHzAngle(0.0), *poPosit->GetTargetHz(), 1e-12);
    poPosit->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();

    m_poConfig->SetAutoPosUse(STO::NO);
    m_poConfig->SetPosCheck(STO::NO);
    m_poConfig->SetUseDisplayMask(STO::YES);
    m_poConfig->SetDisplayMask(StringC(L"Mask 2"));
    ASSERT_TRUE(m_poController->ActivatePage(STO::StakeoutDialogC::PAGE_DspMask));
    Measure();
    m_poController->GetStakeModel()->SetPointId(StringC(L"M8"));
    ASSERT_TRUE(m_poController->Store());
    EXPECT_TRUE(m_poController->IsActivePage(TpsStakeoutControllerC::PAGE_Stake));
}

// NEXT from the check on the terrain alone skips the measurement: the next stake gets the
// id after the skipped one, not the skipped one again.
TEST_F(TpsStakeoutControllerTest, NextFromTheCheckOnTheTerrainAloneMovesThePointIdOn)
{
    m_poConfig->SetDtmUse(1);
    m_poController->GetStakeModel()->SetPointId(StringC(L"M7"));
    m_poController->OnActiveControllerClosed(TpsStakeoutControllerC::CTL_DIFF_CHECK, STO::DiffCheckControllerC::EC_Next);
    EXPECT_EQ(StringC(L"M8"), m_poController->GetStakeModel()->GetPointId());
    EXPECT_EQ(0u, Stored(L"M7"));
    EXPECT_TRUE(m_poController->IsActivePage(TpsStakeoutControllerC::PAGE_Stake));
    m_poConfig->SetDtmUse(0);
}

// Only BACK from the difference check keeps a point entered by hand; NEXT and ESC give the
// page its chosen design point again, with its keys.
TEST_F(TpsStakeoutControllerTest, OnlyBackFromTheCheckKeepsAPointEnteredByHand)
{
    m_poConfig->SetPosCheck(STO::YES);
    m_poConfig->SetPosLimit(0.05);
    for (const auto& [lCode, bKept] : {std::pair{STO::DiffCheckControllerC::EC_Back, true},
                                       std::pair{long{GUI::EC_KEY_ESC}, false},
                                       std::pair{STO::DiffCheckControllerC::EC_Next, false}})
    {
        SCOPED_TRACE(lCode);
        m_poController->SetManualStake(true);
        m_poController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
        m_poController->GetStakeModel()->SetDesignPos(PositionC(110.0, 200.0, 10.0, 3, PositionC::CK_Grid));
        m_poController->GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), PositionC(109.0, 200.0, 10.0, 3, PositionC::CK_Grid));
        m_poController->GetStakeModel()->SetPointId(StringC(L"M5"));
        ASSERT_FALSE(m_poController->Store());
        ASSERT_EQ(TpsStakeoutControllerC::CTL_DIFF_CHECK, m_poController->GetActiveControllerId());
        m_poController->GetActiveController()->Close(lCode);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(bKept, m_poController->IsManualStake());
        EXPECT_EQ(bKept ? L"LASER" : L"MANUAL", Caption(10));
        EXPECT_EQ(0u, Stored(L"M5"));
    }
}

// The message line: the angle from the last sight (north, Hz 0 with orientation 0) to the
// design point due east, and the distance from the station or from the last stored point,
// "-----" without one; the way from the last stored point needs no station. Nothing unless
// the settings show it.
TEST_F(TpsStakeoutControllerTest, TheMessageLineShowsTheAngleAndTheDistanceTheSettingsName)
{
    Measure();
    // Past the wait after the page came up.
    GUI::AppManagerC::Instance().AdvanceClock(STO::TPS::TpsStakePageDialogC::MESSAGE_DELAY_MS);
    STO::StakePageDialogC* poPage = m_poController->GetStakePage();
    poPage->UpdateCtrls();
    EXPECT_TRUE(poPage->GetMessageLine().IsEmpty());
    m_poConfig->SetMsgLineUse(STO::YES);
    struct CaseS
    {
        long lInfo;
        bool bStation;
        bool bLastStored;
        const wchar_t* pszShown;
    };
    // The last stored point stands 4 m south of D1.
    for (const CaseS& oCase : {CaseS{0, true, false, L"Hz=100.0000 Dist=10.000 m"},
                               CaseS{1, true, false, L"Hz=100.0000 Dist=-----"},
                               CaseS{1, true, true, L"Hz=100.0000 Dist=4.000 m"},
                               CaseS{1, false, true, L"Hz=----- Dist=4.000 m"},
                               CaseS{0, false, true, L"Hz=----- Dist=-----"}})
    {
        SCOPED_TRACE(::testing::Message() << oCase.lInfo << oCase.bStation << oCase.bLastStored);
        if (oCase.bStation)
            TPI::InstrumentSetupC::SetCurrent(PositionC(100.0, 200.0, 10.0, 3, PositionC::CK_Grid), 1.5F);
        else
            TPI::InstrumentSetupC::ClearCurrent();
        m_poController->GetStakeModel()->SetLastPos(
            oCase.bLastStored ? PositionC(110.0, 196.0, 10.0, 3, PositionC::CK_Grid) : PositionC());
        m_poConfig->SetMsgLineInfo(oCase.lInfo);
        poPage->UpdateCtrls();
        EXPECT_EQ(StringC(oCase.pszShown), poPage->GetMessageLine());
    }
}

// The design-height line follows the height measured unless the surveyor types it in; the
// reflector height is the framework's line under its own caption.
TEST_F(TpsStakeoutControllerTest, TheStakePageShowsTheDesignHeightAsTheSettingsSayAndTheReflectorHeight)
{
    using Page = STO::TPS::TpsStakePageDialogC;
    auto* poPage = dynamic_cast<Page*>(m_poController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(Page::LINE_DesignHeight));
    ASSERT_NE(nullptr, poHeight);
    GUI::ComboLineNumberInputC* poInput = poHeight->GetDistanceInputCtrl();
    m_poConfig->SetUseDesignHeight(STO::NO);
    // The line keeps its value while the height reads the same to the millimetre.
    const struct
    {
        PositionC oMeasured;
        std::optional<double> oShown;
    } aCases[] = {{PositionC(110.0, 200.0, 10.25, 3, PositionC::CK_Grid), 10.25},
                  {PositionC(110.0, 200.0, 10.2504, 3, PositionC::CK_Grid), 10.25},
                  {PositionC(110.0, 200.0, 10.2511, 3, PositionC::CK_Grid), 10.2511},
                  {PositionC(110.0, 200.0, 0.0, 2, PositionC::CK_Grid), std::nullopt}};
    for (const auto& oCase : aCases)
    {
        m_poController->GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), oCase.oMeasured);
        poPage->UpdateCtrls();
        EXPECT_EQ("Height", poHeight->GetLabel().ToUtf8());
        EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poHeight->GetCtrlState());
        ASSERT_EQ(!oCase.oShown.has_value(), poInput->IsEmpty());
        if (oCase.oShown)
        {
            EXPECT_DOUBLE_EQ(*oCase.oShown, poInput->GetValue());
        }
    }
    m_poConfig->SetUseDesignHeight(STO::YES);
    poPage->UpdateCtrls();
    EXPECT_EQ("Typed design height", poHeight->GetLabel().ToUtf8());
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, poHeight->GetCtrlState());
    EXPECT_DOUBLE_EQ(-20000.0, poInput->GetRangeMin());
    EXPECT_DOUBLE_EQ(20000.0, poInput->GetRangeMax());

    const GUI::BaseCtrlC* poReflector = poPage->GetCtrl(ABL::ReflectorHeightLineC::LINE_ID);
    ASSERT_NE(nullptr, poReflector);
    EXPECT_EQ("Refl. height", poReflector->GetLabel().ToUtf8());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The point line takes no focus when the application that started the stake-out chooses
// the points itself.
TEST_F(TpsStakeoutControllerTest, APointChosenOutsideLeavesThePointLineWithoutFocus)
{
    STO::StakePageDialogC* poPage = m_poController->GetStakePage();
    const GUI::BaseCtrlC* poPointLine = poPage->GetCtrl(STO::TPS::TpsStakePageDialogC::LINE_PointId);
    ASSERT_NE(nullptr, poPointLine);
    poPage->UpdateCtrls();
    EXPECT_NE(GUI::BaseCtrlC::CS_FocusUnable, poPointLine->GetCtrlState());
    m_poController->GetStakeModel()->SetValue(StringC(L"PtOutFld"), true);
    poPage->UpdateCtrls();
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poPointLine->GetCtrlState());
}

// The message line comes half a second after the page is shown; a design point on the
// station says so in its place.
TEST_F(TpsStakeoutControllerTest, TheMessageLineWaitsHalfASecondAndNamesADesignPointOnTheStation)
{
    m_poConfig->SetMsgLineUse(STO::YES);
    m_poConfig->SetMsgLineInfo(0);
    Measure();
    STO::StakePageDialogC* poPage = m_poController->GetStakePage();
    poPage->OnDialogDeactivated();
    poPage->SetMessageLine(StringC());
    poPage->OnDialogActivated();
    poPage->UpdateCtrls();
    EXPECT_TRUE(poPage->GetMessageLine().IsEmpty());
    GUI::AppManagerC::Instance().AdvanceClock(490);
    EXPECT_TRUE(poPage->GetMessageLine().IsEmpty());
    GUI::AppManagerC::Instance().AdvanceClock(20);
    EXPECT_EQ("Hz=100.0000 Dist=10.000 m", poPage->GetMessageLine().ToUtf8());

    StoreDesignPoint(L"S0", 100.00005);
    poPage->RefreshPointList();
    ASSERT_TRUE(poPage->SelectPointId(StringC(L"S0"), false));
    poPage->OnComboSelectionChanged();
    poPage->UpdateCtrls();
    EXPECT_EQ("The design point is the station point.", poPage->GetMessageLine().ToUtf8());
}

// A point line left without a point holds the message line for a second while the
// surveyor chooses the next one; a point chosen shows its values at once, hold or not.
TEST_F(TpsStakeoutControllerTest, APointLineLeftEmptyHoldsTheMessageLineForASecond)
{
    m_poConfig->SetMsgLineUse(STO::YES);
    m_poConfig->SetMsgLineInfo(0);
    Measure();
    GUI::AppManagerC::Instance().AdvanceClock(STO::TPS::TpsStakePageDialogC::MESSAGE_DELAY_MS);
    STO::StakePageDialogC* poPage = m_poController->GetStakePage();
    ABL::DataManagementPointCtrlC* poPointCtrl = poPage->GetPointCtrl();
    ASSERT_NE(nullptr, poPointCtrl);
    ASSERT_TRUE(poPointCtrl->OnTextEntered(StringC()));
    EXPECT_EQ("Hz=----- Dist=-----", poPage->GetMessageLine().ToUtf8());
    // The line stays as it is while held, whatever the page shows meanwhile.
    m_poConfig->SetMsgLineUse(STO::NO);
    GUI::AppManagerC::Instance().AdvanceClock(990);
    poPage->UpdateCtrls();
    EXPECT_EQ("Hz=----- Dist=-----", poPage->GetMessageLine().ToUtf8()) << "still held";
    GUI::AppManagerC::Instance().AdvanceClock(20);
    EXPECT_TRUE(poPage->GetMessageLine().IsEmpty()) << "the hold over";

    m_poConfig->SetMsgLineUse(STO::YES);
    ASSERT_TRUE(poPointCtrl->OnTextEntered(StringC()));
    poPage->SetMessageLine(StringC());
    ASSERT_TRUE(poPointCtrl->OnTextEntered(StringC(L"D1")));
    EXPECT_EQ("Hz=100.0000 Dist=10.000 m", poPage->GetMessageLine().ToUtf8()) << "a chosen point waits for nothing";
}

// With the automatic positioning on, the telescope follows the point the surveyor chooses
// on the page; with it off, or a line left empty, it stays.
TEST_F(TpsStakeoutControllerTest, ThePointChosenOnThePageIsPositionedToWhenTheSettingsAsk)
{
    ABL::DataManagementPointCtrlC* poPointCtrl = m_poController->GetStakePage()->GetPointCtrl();
    ASSERT_NE(nullptr, poPointCtrl);
    m_poConfig->SetAutoPosType(0);
    const struct
    {
        long lAutoPos;
        const wchar_t* pszId;
        bool bTurns;
    } aCases[] = {{STO::YES, L"D1", true}, {STO::NO, L"D1", false}, {STO::YES, L"", false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(::testing::Message() << oCase.lAutoPos << " " << StringC(oCase.pszId).ToUtf8());
        m_poConfig->SetAutoPosUse(oCase.lAutoPos);
        m_poController->RemoveController(TpsStakeoutControllerC::CTL_POSIT);
        ASSERT_TRUE(poPointCtrl->OnTextEntered(StringC(oCase.pszId)));
        EXPECT_EQ(oCase.bTurns, m_poController->GetController(TpsStakeoutControllerC::CTL_POSIT) != nullptr);
    }
    m_poController->RemoveController(TpsStakeoutControllerC::CTL_POSIT);
}

// On a wide display the lines stand left of the bull's-eye, their values under their
// captions; on a high one they take the full width, one row each, above the bull's-eye.
TEST_F(TpsStakeoutControllerTest, TheStakePageSetsItsLinesByTheShapeOfTheDisplay)
{
    using Page = STO::TPS::TpsStakePageDialogC;
    using Line = GUI::ComboLineCtrlC;
    const struct
    {
        bool bWide;
        Line::ViewFormatE eFormat;
        short nHeightY;
        short nReflectorY;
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
                                                 {ABL::ReflectorHeightLineC::LINE_ID, oCase.nReflectorY}};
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

// With the update on distances only a position alone changes no difference; the distance
// after it does.
TEST_F(TpsStakeoutControllerTest, WithTheUpdateOnDistancesOnlyTheDistanceBringsTheDifferences)
{
    m_poConfig->SetDistOnlyUpdate(1);
    m_poController->GetStakeModel()->SetDeltaEast(STO::DeltaValueC());
    Measure();
    m_poController->OnPositionUpdate(STO::StakeoutControllerC::EVT_Position);
    EXPECT_FALSE(m_poController->GetStakeModel()->GetDeltaEast().IsValid());
    m_poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Completed, 0);
    EXPECT_TRUE(m_poController->GetStakeModel()->GetDeltaEast().IsValid());
}

// The height difference runs to the design height raised by the settings' offset; the
// way in plan stays.
TEST_F(TpsStakeoutControllerTest, TheHeightOffsetRaisesTheDesignHeight)
{
    STO::TPS::TpsStakeoutModelC& oModel = *m_poController->GetStakeModel();
    m_poController->GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), PositionC(109.0, 200.0, 10.0, 3, PositionC::CK_Grid));
    for (const auto& [lUse, dHeight] : {std::pair{STO::NO, 0.0}, std::pair{STO::YES, 0.25}})
    {
        m_poConfig->SetUseHeightOffset(lUse);
        m_poConfig->SetHeightOffset(0.25);
        m_poController->UpdateBullsEye();
        EXPECT_NEAR(dHeight, oModel.GetDeltaHeight().GetValue(), 1e-12);
        EXPECT_NEAR(1.0, oModel.GetDeltaEast().GetValue(), 1e-12);
    }
}

// The framework makes the stake-out by its number, with models of its own, while the
// library is loaded.
TEST(TpsStakeoutFactoryTest, TheFrameworkMakesTheStakeoutByItsNumber)
{
    std::unique_ptr<GUI::ControllerC> poMade(
        ABL::ControllerFactoryContainerC::Instance()->CreateController(TpsStakeoutControllerC::CONTROLLER_ID, 0, 0));
    auto* poStakeout = dynamic_cast<TpsStakeoutControllerC*>(poMade.get());
    ASSERT_NE(nullptr, poStakeout);
    ASSERT_NE(nullptr, poStakeout->GetStakeModel());
    EXPECT_NE(nullptr, poStakeout->GetStakeModel()->GetTpsConfigModel());
    EXPECT_NE(nullptr, poStakeout->GetStakePage());
}

// The bull's-eye turns as the orientation of the settings says; a kind it does not know
// is reported and shows the view from the station.
TEST(TpsStakePageTest, TheBullsEyeTurnsByTheOrientation)
{
    using Page = STO::TPS::TpsStakePageDialogC;
    UTL::ClearAssertionReports();
    const std::pair<long, int> aCases[] = {{0, 2}, {1, 6}, {2, 4}, {3, 4}, {4, 4}, {5, 5}, {6, 5}, {11, 5}, {7, 0}, {8, 1}, {9, 3}};
    for (const auto& [lOrientation, nMode] : aCases)
        EXPECT_EQ(nMode, Page::GetBullsEyeMode(lOrientation)) << lOrientation;
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
    EXPECT_EQ(0, Page::GetBullsEyeMode(10));
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}
} // namespace
} // namespace StakeoutTest
