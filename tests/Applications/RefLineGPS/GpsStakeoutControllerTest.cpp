// Staking to the line with the GNSS receiver: the occupied point, its stake-out result, its
// reference-line result and its annotation stored together or nothing of them, under the
// "ApplRefLine" record of the task; the differences of an epoch (converted to the grid,
// with the antenna held now, to the design height the page uses); the keys by the
// receiver's state; the bull's-eye turned by the settings; the closing sub-controllers.
#include "../RefLine/StakeJobFixture.h"

#include "REF_GPS_BullsEye.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakePageDialog.h"
#include "REF_GPS_StakeoutController.h"

#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/MenuDialogC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"
#include "STO_DiffCheckController.h"
#include "STO_StakeoutDialog.h"

namespace
{
using Kesta::ReceiverC;
using REF::GPS::RefGpsStakeoutControllerC;
using REF::RefLineModelC;
using SensorData::PositionC;

// The job in a local transverse Mercator system whose origin lies at the line's start; the
// point to stake 20 m along the eastward line and 1.5 m right of it.
class GpsStakeoutControllerTest
    : public RefLineTest::StakeJobFixture<REF::GPS::ConfigModelC, REF::GPS::RefGpsStakeoutModelC, GBL::SurveyModelC>
{
protected:
    void SetUp() override
    {
        StakeJobFixture::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_poJob->GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"),
                                         "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=1000 +y_0=2000 "
                                         "+datum=WGS84 +units=m");
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        PlaceRover(1020.0, 1998.53, 100.0);
        ReceiverC::Instance().SwitchOn();
        Define(20.0, 1.5);
        m_poStakeout = new RefGpsStakeoutControllerC(m_poModel, m_poConfig, m_poStake);
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(8, m_poStakeout, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10012);
        Wait(1000);
        m_poStake->SetPointId(StringC(L"S1"));
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        GUI::ClockC::Instance().SetVirtual(false);
        StakeJobFixture::TearDown();
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    static void PlaceRover(double dEast, double dNorth, double dHeight)
    {
        ReceiverC::Instance().SetRover(CVT::ConverterC().ToWgs84(PositionC(dEast, dNorth, dHeight, 3, PositionC::CK_Grid)));
    }
    void Occupy()
    {
        m_poStakeout->OnF1Pressed();
        Wait(3000);
        m_poStakeout->OnF1Pressed();
        ASSERT_EQ(GBL::MeasurementC::MS_Finished, m_poStakeout->GetState());
    }
    size_t Count(const char* pszTable) const
    {
        size_t nCount = 0;
        for (const ODM::DbObjectC& oPoint : m_poJob->FindPoints(ODM::DbPointFilterS()))
            nCount += m_poJob->ReadRecords(oPoint, pszTable).size();
        return nCount;
    }
    size_t Points() const { return m_poJob->FindPoints(ODM::DbPointFilterS()).size(); }
    std::string Caption(unsigned short unIndex) const
    {
        GUI::FKeyDef oDef;
        return m_poStakeout->GetFunctionKey(unIndex, oDef) ? oDef.strLable.ToUtf8() : std::string("-");
    }
    REF::GPS::RefGpsStakePageDialogC* Page() const
    {
        return dynamic_cast<REF::GPS::RefGpsStakePageDialogC*>(m_poStakeout->GetStakePage());
    }

    RefGpsStakeoutControllerC* m_poStakeout = nullptr;
};

// The point, its WGS84 position, its stake-out result, its reference-line result and its
// annotation: any failing write leaves none of them, reported once; the occupation waits
// finished under the same point id and the retry stores the point once with all its records.
TEST_F(GpsStakeoutControllerTest, AFailingWriteLeavesNothingAndTheRetryStoresOnce)
{
    Occupy();
    for (const auto& [pszFailing, unOccurrence] : {std::pair{"StorePoint", 1u}, std::pair{"CreateRecord", 1u},
                                                   std::pair{"CreateRecord", 2u}, std::pair{"CreateRecord", 3u},
                                                   std::pair{"SetField", 40u}})
    {
        SCOPED_TRACE(::testing::Message() << pszFailing << " " << unOccurrence);
        ODM::DbFaultC::FailAt(pszFailing, unOccurrence);
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        EXPECT_FALSE(m_poStakeout->StoreMeasurement());
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "reported once";
        EXPECT_EQ(0u, Points());
        EXPECT_EQ(StringC(L"S1"), m_poStake->GetPointId()) << "the same id offered again";
        EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_poStakeout->GetState()) << "the occupation waits";
        ODM::DbFaultC::Clear();
        UTL::ClearAssertionReports();
    }
    m_poStakeout->OnF1Pressed();
    EXPECT_EQ(1u, Points());
    EXPECT_EQ(1u, Count("StakeOutPointResult"));
    EXPECT_EQ(1u, Count("RefLineSurveyResult"));
    EXPECT_EQ(1u, Count(GBL::SurveyModelC::WGS84_TABLE));
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poStakeout->GetState());
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// The line's record refused by the job: the point is not stored without it (the surveyor
// told so), the occupation waits under the same id and the retry stores the point under it.
TEST_F(GpsStakeoutControllerTest, NoPointIsStoredWithoutTheLinesRecord)
{
    Occupy();
    ODM::DbFaultC::FailAt("FindApplications", 1);
    EXPECT_FALSE(m_poStakeout->StoreMeasurement());
    ODM::DbFaultC::Clear();
    EXPECT_EQ(0u, Points());
    EXPECT_EQ(StringC(10010, 368), GUI::GetInfoMessage());
    EXPECT_EQ(StringC(L"S1"), m_poStake->GetPointId()) << "the same id offered again";
    EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_poStakeout->GetState()) << "the occupation waits";
    UTL::ClearAssertionReports();
    m_poStakeout->OnF1Pressed();
    ASSERT_EQ(1u, Points());
    const ODM::DbObjectC oRecord = m_poStakeout->GetPointStore()->GetJobRecord();
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_FALSE(m_poJob->FindRecord(oRecord, "RefLineApplSettings").IsNull()) << "the line's settings";
    EXPECT_EQ(1u, m_poJob->ReadRecords(oRecord, ABL::PointStoreC::JOB_POINT_TABLE).size()) << "the point";
}

// The record of a staked point: "ApplRefLine", version 2, 10012 staking points and 10013
// staking the grid (not the receiver's stake-out record).
TEST_F(GpsStakeoutControllerTest, TheApplicationRecordByTask)
{
    for (const auto& [lTask, lApplication] :
         {std::pair{REF::ConfigModelC::TSK_STAKE_TO_LINE, 10012L}, std::pair{REF::ConfigModelC::TSK_GRIDSTAKE_LINE, 10013L}})
    {
        SCOPED_TRACE(lTask);
        m_poModel->SetTask(lTask);
        m_poStakeout->CreateApplicationRecord();
        const ODM::DbObjectC oRecord = m_poStakeout->GetPointStore()->GetJobRecord();
        ASSERT_FALSE(oRecord.IsNull());
        ODM::DbApplicationC oApplication;
        ASSERT_TRUE(m_poJob->LoadApplication(oRecord, oApplication));
        EXPECT_EQ("ApplRefLine", oApplication.GetName().ToUtf8());
        EXPECT_EQ(2, oApplication.GetVersion());
        EXPECT_EQ(lApplication, oApplication.GetType());
    }
}

// An epoch's differences: the rover's position in the grid against the design point; a
// position that does not convert relates nothing to the line while the design point is
// still handed on; an antenna raised since the epoch lowers the position by the difference;
// the design height by the page's height mode (a defined height unknown stakes the
// position only).
TEST_F(GpsStakeoutControllerTest, AnEpochsDifferencesByConversionAntennaAndHeightMode)
{
    m_poStakeout->UpdateBullsEye();
    EXPECT_EQ("0.030", Shown(Item(RefLineModelC::MI_DELTA_OFFSET)));
    EXPECT_TRUE(m_poStake->GetDeltaInOut().IsValid());
    EXPECT_NEAR(-0.03, m_poStake->GetDeltaNorth().GetValue(), 0.005);

    // The antenna set up 0.5 m higher than the epoch was raised by.
    SensorData::AntennaSetupC oHigher;
    oHigher.SetMeasuredHeight(2.5);
    ASSERT_TRUE(oHigher.Set(SensorData::AntennaSetupC::SET_Current));
    struct CaseS
    {
        const char* pszName;
        long lHeightMode;
        std::optional<double> oDefined;
        const char* pszDelta;
    };
    const CaseS aCases[] = {{"the defined height", 2, 100.2, "0.700"},
                            {"a defined height unknown", 2, std::nullopt, "-"},
                            {"the position only", 0, 100.2, "-"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poStakeout->SetHeightMode(oCase.lHeightMode);
        m_poStake->SetDefinedHeight({oCase.oDefined.has_value(), oCase.oDefined.value_or(0.0)});
        m_poStakeout->UpdateBullsEye();
        const STO::DeltaValueC& oDelta = m_poStake->STO::StakeoutModelDelegatorC::GetDeltaHeight();
        EXPECT_EQ(oCase.pszDelta, oDelta.IsValid() ? Shown(oDelta.GetValue()) : std::string("-"));
    }

    // No grid position: no measured point for the line, the design point stays.
    m_poStake->SetPositionRecord(PositionC());
    m_poStakeout->UpdateBullsEye();
    EXPECT_EQ("-", Shown(Item(RefLineModelC::MI_DELTA_OFFSET)));
    EXPECT_FALSE(m_poStake->GetDeltaInOut().IsValid());
    EXPECT_EQ("1020.000", Shown(Item(RefLineModelC::MI_DESIGN_EASTING)));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// The receiver's page has a design-height line of its own: where the line's design height
// is used (height mode 2) it gives way to the line's, which the framework is told to use.
TEST_F(GpsStakeoutControllerTest, TheReceiversDesignHeightLineGivesWayToTheLines)
{
    using PageT = REF::GPS::RefGpsStakePageDialogC;
    for (const auto& [lHeightMode, bLines] : {std::pair{2L, true}, std::pair{1L, false}})
    {
        SCOPED_TRACE(lHeightMode);
        m_poConfig->SetHeightMode(lHeightMode);
        Page()->LayoutControls();
        EXPECT_EQ(bLines, Page()->GetCtrl(PageT::LINE_DefinedHeight) != nullptr);
        EXPECT_EQ(!bLines, Page()->GetCtrl(STO::GPS::GpsStakePageDialogC::LINE_DesignHeight)->IsVisible());
        EXPECT_EQ(bLines ? STO::YES : STO::NO, m_poConfig->GetUseDesignHeight());
        const long lHeightLine = bLines ? static_cast<long>(PageT::LINE_DefinedHeight)
                                        : static_cast<long>(STO::GPS::GpsStakePageDialogC::LINE_DesignHeight);
        EXPECT_EQ(Page()->GetCtrl(lHeightLine), static_cast<GUI::BaseCtrlC*>(Page()->GetDesignHeightCtrl()));
    }
    UTL::ClearAssertionReports();
}

// The stake page helps as staking to the line from the stake dialog's activation on, not as
// the point stake-out's.
TEST_F(GpsStakeoutControllerTest, TheStakePageCarriesTheLinesHelpFromTheDialogsActivation)
{
    Page()->SetHelpId(STO::StakeoutDialogC::HELP_StakePage);
    m_poStakeout->GetDialog(REF::GPS::RefGpsStakeoutControllerC::DLG_STAKEOUT)->OnDialogActivated();
    EXPECT_EQ(448, Page()->GetHelpId());
}

// Beside the bull's-eye of a landscape page with the definition the antenna height is short
// and narrow; on a portrait page it keeps the receiver page's own label.
TEST_F(GpsStakeoutControllerTest, TheAntennaHeightIsShortOnACompactPage)
{
    m_poConfig->SetGeneralFlag2(0);
    for (const bool bLandscape : {true, false, true})
    {
        SCOPED_TRACE(bLandscape);
        GUI::AppManagerC::Instance().SetLandscapeDisplay(bLandscape);
        Page()->LayoutControls();
        auto* poAntenna =
            dynamic_cast<GUI::ComboLineCtrlC*>(Page()->GetCtrl(STO::GPS::GpsStakePageDialogC::LINE_AntennaHeight));
        ASSERT_NE(nullptr, poAntenna);
        EXPECT_EQ(bLandscape ? "Ant. ht" : "Antenna height", poAntenna->GetLabel().ToUtf8());
        if (bLandscape)
        {
            EXPECT_EQ(60, poAntenna->GetWidth());
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// Turned to the sun (mode 7) the receiver's bull's-eye takes the rover's grid position
// with each epoch; in the other modes the page hands it over when it is redrawn.
TEST_F(GpsStakeoutControllerTest, TurnedToTheSunTheBullsEyeTakesTheConvertedPosition)
{
    for (const auto& [lOrientation, bTaken] : {std::pair{10L, true}, std::pair{0L, false}})
    {
        SCOPED_TRACE(lOrientation);
        m_poConfig->SetOrientation(static_cast<short>(lOrientation));
        Page()->UpdateCtrls();
        m_poStake->SetPositionRecord(PositionC(1021.0, 1997.0, 100.0, 3, PositionC::CK_Grid));
        m_poStakeout->UpdateBullsEye();
        const GMP::Point3DC& oCurrent = Page()->GetBullsEyeCtrl()->GetCurrentPoint().oPoint;
        EXPECT_EQ(bTaken, std::fabs(oCurrent.GetX() - 1021.0) < 1e-6 && std::fabs(oCurrent.GetY() - 1997.0) < 1e-6);
        m_poStake->SetPositionRecord(PositionC(1020.0, 1998.53, 100.0, 3, PositionC::CK_Grid));
        Page()->UpdateCtrls();
    }
    UTL::ClearAssertionReports();
}

// F1 occupies, stops and stores; F3 (the bull's-eye's scale) not for the walking direction;
// F4 and F5 step the grid or the point along the line between occupations only; SHIFT F4
// is not offered.
TEST_F(GpsStakeoutControllerTest, TheKeysByStateTaskAndOrientation)
{
    struct CaseS
    {
        const char* pszName;
        long lTask;
        bool bStepping;
        long lOrientation;
        int nState;
        const char* pszKeys;
    };
    const CaseS aCases[] = {
        {"idle, stepping", REF::ConfigModelC::TSK_STAKE_TO_LINE, true, 0, 1, "OCCUPY - SCALE DIST- DIST+ -"},
        {"idle, the grid", REF::ConfigModelC::TSK_GRIDSTAKE_LINE, false, 0, 1, "OCCUPY - SCALE PT+ LINE+ -"},
        {"idle, the walking direction", REF::ConfigModelC::TSK_STAKE_TO_LINE, false, 1, 1, "OCCUPY - - - - -"},
        {"occupying", REF::ConfigModelC::TSK_STAKE_TO_LINE, true, 0, 2, "STOP - SCALE - - -"},
        {"finished", REF::ConfigModelC::TSK_GRIDSTAKE_LINE, false, 0, 3, "STORE - SCALE - - -"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetTask(oCase.lTask);
        m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, oCase.bStepping);
        m_poConfig->SetOrientation(static_cast<short>(oCase.lOrientation));
        m_poStakeout->SetMeasFunctionKeys(oCase.nState);
        std::string strKeys;
        for (unsigned short unIndex = GUI::FKEY_F1; unIndex <= GUI::FKEY_F6; ++unIndex)
            strKeys += (unIndex == GUI::FKEY_F1 ? "" : " ") + Caption(unIndex);
        EXPECT_EQ(oCase.pszKeys, strKeys);
        EXPECT_EQ("-", Caption(GUI::FKEY_SHIFT_F4)) << "no initialisation from the stake-out's keys";
    }
    UTL::ClearAssertionReports();
}

// SHIFT F2 opens the settings and names the point averaging's mode, in every state.
TEST_F(GpsStakeoutControllerTest, TheSettingsKeyNamesThePointAveraging)
{
    const std::pair<short, const char*> aModes[] = {
        {ABL::PointStoreC::AVG_Automatic, "MEAN"}, {ABL::PointStoreC::AVG_Confirm, "AVG"}, {ABL::PointStoreC::AVG_Off, "CONF"}};
    for (const auto& [nMode, pszCaption] : aModes)
    {
        m_poStakeout->GetPointStore()->SetAveragingMode(nMode);
        for (const int nState : {1, 2, 3})
        {
            m_poStakeout->SetMeasFunctionKeys(nState);
            EXPECT_EQ(pszCaption, Caption(GUI::FKEY_SHIFT_F2)) << nMode << " in state " << nState;
        }
    }
    UTL::ClearAssertionReports();
}

// The orientation of the settings turns the bull's-eye: to the line (6) along the line,
// to the sun (10); kinds the receiver does not offer (11 included) give north up, reported.
TEST_F(GpsStakeoutControllerTest, TheBullsEyesModeByOrientation)
{
    using PageT = REF::GPS::RefGpsStakePageDialogC;
    const std::pair<long, int> aModes[] = {{0, 2}, {1, 6}, {2, 4}, {3, 4}, {4, 4}, {6, 5}, {10, 7}};
    for (const auto& [lOrientation, nMode] : aModes)
        EXPECT_EQ(nMode, PageT::GetBullsEyeMode(lOrientation)) << lOrientation;
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
    for (const long lOrientation : {5L, 7L, 8L, 11L})
    {
        UTL::ClearAssertionReports();
        EXPECT_EQ(2, PageT::GetBullsEyeMode(lOrientation)) << lOrientation;
        EXPECT_EQ(1u, UTL::GetAssertionReports().size()) << lOrientation;
    }
    // The page turns its bull's-eye by the settings on the next refresh.
    m_poConfig->SetOrientation(6);
    Page()->UpdateCtrls();
    EXPECT_EQ(5, Page()->GetBullsEyeCtrl()->GetOrientationMode());
    UTL::ClearAssertionReports();
}

// Turned along the line the bull's-eye shows the line's differences in place of in/out
// and left/right, each with its own validity; turned otherwise its own stay.
TEST_F(GpsStakeoutControllerTest, AlongTheLineTheBullsEyeShowsTheLinesDifferences)
{
    using BullsEyeT = REF::GPS::BullsEyeC;
    BullsEyeT oBullsEye(m_poStake);
    const PositionC oDesign(1020.0, 1998.5, 100.0, 3, PositionC::CK_Grid);
    const PositionC oCurrent(1020.5, 1998.53, 100.0, 3, PositionC::CK_Grid);
    m_poStake->SetDeltaDistAlongLine({false, 0.0});
    m_poStake->SetDeltaOffset({true, -0.03});
    oBullsEye.SetOrientationMode(BullsEyeT::OM_Alignment);
    oBullsEye.UpdateValues(oDesign, oCurrent);
    EXPECT_FALSE(oBullsEye.GetDifferences()[BullsEyeT::DIF_InOut].bValid) << "invalid along the line";
    EXPECT_TRUE(oBullsEye.GetDifferences()[BullsEyeT::DIF_LeftRight].bValid);
    EXPECT_DOUBLE_EQ(-0.03, oBullsEye.GetDifferences()[BullsEyeT::DIF_LeftRight].dValue);
    oBullsEye.SetOrientationMode(BullsEyeT::OM_North);
    oBullsEye.UpdateValues(oDesign, oCurrent);
    EXPECT_TRUE(oBullsEye.GetDifferences()[BullsEyeT::DIF_InOut].bValid);
}

// F1 on a finished occupation stores it and shows its stake results; once they are
// closed the point defined moves on by one step (stepping on). In the grid no results
// come up: the grid moves on to its next point at once.
TEST_F(GpsStakeoutControllerTest, F1StoresShowsTheResultsAndThePointMovesOnByTask)
{
    m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, true);
    m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, 10.0);
    m_poModel->SetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, static_cast<short>(1));
    Occupy();
    m_poStakeout->OnF1Pressed();
    EXPECT_EQ(1u, Points());
    GUI::ControllerC* poResults = m_poStakeout->GetController(RefGpsStakeoutControllerC::CTL_Results);
    ASSERT_NE(nullptr, poResults);
    EXPECT_EQ(RefGpsStakeoutControllerC::CTL_Results, m_poStakeout->GetActiveControllerId());
    EXPECT_EQ("20.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE))) << "while the results are shown";
    poResults->Close(GUI::EC_KEY_CONT);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, m_poStakeout->GetController(RefGpsStakeoutControllerC::CTL_Results));
    EXPECT_EQ("30.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));

    m_poModel->SetTask(REF::ConfigModelC::TSK_GRIDSTAKE_LINE);
    m_poStakeout->SetGridPosition(0, 0, 1);
    m_poStake->SetPointId(StringC(L"G1"));
    Occupy();
    m_poStakeout->OnF1Pressed();
    EXPECT_EQ(2u, Points());
    EXPECT_EQ(1, m_poStakeout->GetGridPointIndex());
    EXPECT_EQ(nullptr, m_poStakeout->GetController(RefGpsStakeoutControllerC::CTL_Results));
    UTL::ClearAssertionReports();
}

// The receiver initialisation panel closed: each way it chose initialises the receiver
// (the information line says so), ESC initialises nothing, a result of no way is reported;
// the panel goes in every case.
TEST_F(GpsStakeoutControllerTest, TheInitialisationPanelsResults)
{
    using PanelT = GBL::InitMenuPanelControllerC;
    const long lInit = RefGpsStakeoutControllerC::CTL_INIT;
    for (const long lWay : {1L, 2L, 0L})
    {
        SCOPED_TRACE(lWay);
        GUI::ClearInfoMessage();
        auto* poPanel = new PanelT();
        ASSERT_TRUE(m_poStakeout->AddController(lInit, poPanel, true));
        auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(poPanel->GetDialog(PanelT::DLG_Menu));
        ASSERT_NE(nullptr, poMenu);
        if (lWay != 0)
        {
            ASSERT_TRUE(poMenu->SelectValue(lWay));
            ASSERT_TRUE(poMenu->ChooseSelected());
        }
        else
        {
            poPanel->Close(GUI::EC_KEY_ESC);
        }
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(nullptr, m_poStakeout->GetController(lInit));
        EXPECT_EQ(lWay != 0 ? "Receiver initialised: fixed solution." : "", GUI::GetInfoMessage().ToUtf8());
    }
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
    ASSERT_TRUE(m_poStakeout->AddController(lInit, new PanelT(), false));
    m_poStakeout->OnActiveControllerClosed(lInit, GUI::EC_KEY_CONT);
    EXPECT_EQ(1u, UTL::GetAssertionReports().size()) << "no way chosen";
    EXPECT_EQ(nullptr, m_poStakeout->GetController(lInit));
    UTL::ClearAssertionReports();
}

// The difference check's ends: F3 (1001) stores without the line's question, F4 (1002) in
// the grid drops the occupation and goes on to the next grid point, F1 (1000) changes
// nothing.
TEST_F(GpsStakeoutControllerTest, TheDifferenceChecksEnds)
{
    m_poConfig->m_bCheckActive = true;
    m_poConfig->m_sCheckType = 3;
    AnswerWith(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    Occupy();
    m_poStakeout->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_DIFF_CHECK, STO::DiffCheckControllerC::EC_Back);
    EXPECT_EQ(0u, Points());
    EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_poStakeout->GetState());
    m_poStakeout->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_DIFF_CHECK, STO::DiffCheckControllerC::EC_Store);
    EXPECT_EQ(1u, Points());
    EXPECT_TRUE(m_vecQuestions.empty()) << "no second question";
    // As after any store, the stored point's results come up.
    EXPECT_EQ(RefGpsStakeoutControllerC::CTL_Results, m_poStakeout->GetActiveControllerId());
    m_poStakeout->GetController(RefGpsStakeoutControllerC::CTL_Results)->Close(GUI::EC_KEY_CONT);
    GUI::AppManagerC::Instance().DispatchEvents();
    m_poModel->SetTask(REF::ConfigModelC::TSK_GRIDSTAKE_LINE);
    m_poStakeout->SetGridPosition(0, 0, 1);
    Occupy();
    m_poStakeout->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_DIFF_CHECK, STO::DiffCheckControllerC::EC_Next);
    EXPECT_EQ(1, m_poStakeout->GetGridPointIndex());
    EXPECT_EQ(1u, Points());
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poStakeout->GetState());
    UTL::ClearAssertionReports();
}
} // namespace
