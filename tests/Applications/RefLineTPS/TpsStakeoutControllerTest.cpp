// Staking to the line with the total station: the store keeps the point, its stake-out
// result, its reference-line result and its annotation together or nothing of them, under
// the "ApplRefLine" record of its task; the stake page turns its bull's-eye by the
// settings' orientation and, along the line, shows the line's own differences.
#include "StakeCoreFixture.h"

#include "REF_TPS_BullsEye.h"
#include "REF_TPS_StakePageDialog.h"
#include "REF_TPS_StakeoutController.h"
#include "SAO_ResultRecord.h"
#include "SAO_StakeResultsTabbedController.h"

#include "ABL/DMPointEditControllerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "STO_DiffCheckController.h"
#include "STO_StakeoutDialog.h"
#include "TPI/SimulatedInstrumentC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <cmath>
#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace StakeCoreTest
{
namespace
{
using REF::TPS::RefTpsStakeoutControllerC;
using SensorData::PositionC;

class TpsStakeoutControllerTest : public StakeCoreFixture
{
protected:
    void SetUp() override
    {
        StakeCoreFixture::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        TPI::InstrumentSetupC::SetCurrent(PositionC(1020.0, 1980.0, 100.0, 3, PositionC::CK_Grid), 1.5F);
        Define(20.0, 1.5);
        m_poStakeoutController = new RefTpsStakeoutControllerC(m_poModel, m_poConfig, m_poStake);
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(8, m_poStakeoutController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10012);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        TPI::InstrumentSetupC::ClearCurrent();
        GUI::ClockC::Instance().SetVirtual(false);
        StakeCoreFixture::TearDown();
    }
    // A distance to the prism standing beside the design point.
    void Measure(double dEast, double dNorth)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance | TPI::MeasDataC::FLAG_Position;
        m_poStake->OnSensorRecord(oRecord, PositionC(dEast, dNorth, 100.0, 3, PositionC::CK_Grid));
        m_poStakeoutController->UpdateBullsEye();
    }
    size_t Count(const char* pszTable) const
    {
        size_t nCount = 0;
        for (const ODM::DbObjectC& oPoint : m_poJob->FindPoints(ODM::DbPointFilterS()))
            nCount += m_poJob->ReadRecords(oPoint, pszTable).size();
        return nCount;
    }
    size_t Points() const { return m_poJob->FindPoints(ODM::DbPointFilterS()).size(); }
    // The task's records with their line settings and their points: none is ever without
    // the other two.
    void ExpectNoRecordWithoutSettingsAndPoint() const
    {
        for (const ODM::DbObjectC& oRecord : m_poJob->FindApplications(RefTpsStakeoutControllerC::APPL_ID_POINT))
        {
            EXPECT_FALSE(m_poJob->FindRecord(oRecord, "RefLineApplSettings").IsNull()) << "the line's settings";
            EXPECT_FALSE(m_poJob->ReadRecords(oRecord, ABL::PointStoreC::JOB_POINT_TABLE).empty()) << "a point";
        }
    }
    size_t Records() const { return m_poJob->FindApplications(RefTpsStakeoutControllerC::APPL_ID_POINT).size(); }

    RefTpsStakeoutControllerC* m_poStakeoutController = nullptr;
};

// The point, its raw record, its stake-out result, its reference-line result and its
// annotation: any failing write leaves none of them, reported once; the same point id
// is offered again and the retry stores the point once with all its records.
TEST_F(TpsStakeoutControllerTest, AFailingWriteLeavesNothingAndTheRetryStoresOnce)
{
    Measure(1020.0, 2001.53);
    m_poStake->SetPointId(StringC(L"S1"));
    for (const auto& [pszFailing, unOccurrence] : {std::pair{"StorePoint", 1u}, std::pair{"CreateRecord", 1u},
                                                   std::pair{"CreateRecord", 2u}, std::pair{"CreateRecord", 3u},
                                                   std::pair{"SetField", 40u}})
    {
        SCOPED_TRACE(::testing::Message() << pszFailing << " " << unOccurrence);
        ODM::DbFaultC::FailAt(pszFailing, unOccurrence);
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        EXPECT_FALSE(m_poStakeoutController->Store());
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "reported once";
        EXPECT_EQ(0u, Points());
        EXPECT_EQ(0u, Count("RefLineSurveyResult"));
        EXPECT_EQ(StringC(L"S1"), m_poStake->GetPointId()) << "the same id offered again";
        EXPECT_EQ(0u, Records()) << "no record of the task without its point";
        ODM::DbFaultC::Clear();
        UTL::ClearAssertionReports();
    }
    ASSERT_TRUE(m_poStakeoutController->Store());
    EXPECT_EQ(1u, Points());
    EXPECT_EQ(1u, Count("StakeOutPointResult"));
    EXPECT_EQ(1u, Count("RefLineSurveyResult"));
    // The record of the task refers to the point, so that the cut sheet lists it.
    const ODM::DbObjectC& oRecord = m_poStakeoutController->GetPointStore()->GetJobRecord();
    ASSERT_FALSE(oRecord.IsNull());
    const std::vector<ODM::DbGenericResultC> vecRefs = m_poJob->ReadRecords(oRecord, ABL::PointStoreC::JOB_POINT_TABLE);
    ASSERT_EQ(1u, vecRefs.size());
    ODM::DbVariantC oRef;
    ASSERT_TRUE(vecRefs.front().GetField(ODM::DbGenericResultC::POINT_REF_KEY, oRef));
    EXPECT_EQ(m_poJob->FindPoint(StringC(L"S1")).GetId(), oRef.GetULong());
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// A point stored again under its id with the averaging on is averaged: the averaging says
// so, and beyond its limit opens the averaged point's view, as the point stake-out does.
TEST_F(TpsStakeoutControllerTest, APointStoredAgainUnderItsIdReportsItsAveraging)
{
    ABL::PointStoreC& oStore = *m_poStakeoutController->GetPointStore();
    const auto Counted = [](unsigned long ulToken, int nCount) {
        return StringC::Format(StringC(0, ulToken).GetWStr(), nCount);
    };
    const struct
    {
        short nMode;
        double dSpread;
        StringC strMessage;
    } aoCases[] = {{ABL::PointStoreC::AVG_Automatic, 0.2, StringC(0, 5408)},
                   {ABL::PointStoreC::AVG_Automatic, 0.005, Counted(5409, 2)}};
    int nCase = 0;
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(nCase);
        const StringC strId = StringC::Format(L"AV%d", nCase++);
        oStore.SetAveragingMode(oCase.nMode);
        for (const double dNorth : {2001.53, 2001.53 + oCase.dSpread})
        {
            Measure(1020.0, dNorth);
            m_poStake->SetPointId(strId);
            ASSERT_TRUE(m_poStakeoutController->Store());
        }
        EXPECT_EQ(oCase.strMessage, GUI::GetInfoMessage());
        auto* poView = dynamic_cast<ABL::DMPointEditControllerC*>(m_poStakeoutController->GetActiveController());
        EXPECT_EQ(oCase.dSpread > 0.1, poView != nullptr) << "the averaged point's view";
        if (poView != nullptr)
        {
            poView->Close(GUI::EC_KEY_ESC);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// A host killed anywhere in the store of the first point leaves the task's record, its
// line settings, the point and its results all in the job or none of them.
TEST_F(TpsStakeoutControllerTest, AKilledStoreLeavesNoRecordWithoutItsSettingsAndPoint)
{
    Measure(1020.0, 2001.53);
    m_poStake->SetPointId(StringC(L"S1"));
    const struct
    {
        const char* pszOperation;
        unsigned nOccurrence;
    } aKills[] = {{"CreateApplication", 1}, {"CreateRecord", 1}, {"SetField", 5}, {"Commit", 1},
                  {"StorePoint", 1},        {"CreateRecord", 4}, {"Commit", 2}};
    for (const auto& oKill : aKills)
    {
        SCOPED_TRACE(std::string(oKill.pszOperation) + " " + std::to_string(oKill.nOccurrence));
        m_poJob->Close();
        const pid_t nChild = fork();
        if (nChild == 0)
        {
            m_poJob->OpenJob(StringC(L"Stake"));
            ODM::DbFaultC::KillAt(oKill.pszOperation, oKill.nOccurrence);
            m_poStakeoutController->Store();
            _exit(0);
        }
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << nStatus;
        m_poJob->OpenJob(StringC(L"Stake"));
        EXPECT_EQ(0u, Points());
        EXPECT_EQ(0u, Records());
    }
    ASSERT_TRUE(m_poStakeoutController->Store());
    EXPECT_EQ(1u, Records());
    ExpectNoRecordWithoutSettingsAndPoint();
}

// The record of a staked point: "ApplRefLine", version 2, 10012 staking points and 10013
// staking the grid, the measurement of kind 12 and 13.
TEST_F(TpsStakeoutControllerTest, TheApplicationRecordByTask)
{
    struct CaseS
    {
        long lTask;
        long lApplication;
        short nKind;
    };
    for (const CaseS& oCase : {CaseS{REF::ConfigModelC::TSK_STAKE_TO_LINE, 10012, 12},
                               CaseS{REF::ConfigModelC::TSK_GRIDSTAKE_LINE, 10013, 13}})
    {
        SCOPED_TRACE(oCase.lTask);
        m_poModel->SetTask(oCase.lTask);
        m_poStakeoutController->CreateApplicationRecord();
        const ABL::PointStoreC* poStore = m_poStakeoutController->GetPointStore();
        EXPECT_EQ(oCase.nKind, poStore->GetRecordKind());
        ASSERT_FALSE(poStore->GetJobRecord().IsNull());
        bool bFound = false;
        for (const ODM::DbObjectC& oApplication : m_poJob->FindApplications(oCase.lApplication))
            bFound = bFound || oApplication == poStore->GetJobRecord();
        EXPECT_TRUE(bFound);
    }
}

// The orientation of the settings turns the bull's-eye: to the reference line (11) it is
// turned along the line; kinds the line has no use for give 0, reported.
TEST_F(TpsStakeoutControllerTest, TheBullsEyesModeByOrientation)
{
    using PageT = REF::TPS::RefTpsStakePageDialogC;
    const std::pair<long, int> aModes[] = {{0, 2}, {1, 6}, {2, 4}, {3, 4}, {4, 4}, {7, 0}, {8, 1}, {9, 3}, {11, 5}};
    for (const auto& [lOrientation, nMode] : aModes)
        EXPECT_EQ(nMode, PageT::GetBullsEyeMode(lOrientation)) << lOrientation;
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
    for (const long lOrientation : {5L, 6L, 10L})
    {
        UTL::ClearAssertionReports();
        EXPECT_EQ(0, PageT::GetBullsEyeMode(lOrientation)) << lOrientation;
        EXPECT_EQ(1u, UTL::GetAssertionReports().size()) << lOrientation;
    }
    UTL::ClearAssertionReports();
}

// Turned along the line the bull's-eye shows the line's differences in place of in/out
// and left/right, each with its own validity; turned otherwise its own stay.
TEST_F(TpsStakeoutControllerTest, AlongTheLineTheBullsEyeShowsTheLinesDifferences)
{
    using BullsEyeT = REF::TPS::BullsEyeC;
    BullsEyeT oBullsEye(m_poStake);
    oBullsEye.SetStation(PositionC(1020.0, 1980.0, 100.0, 3, PositionC::CK_Grid));
    const PositionC oDesign(1020.0, 2001.5, 100.0, 3, PositionC::CK_Grid);
    const PositionC oCurrent(1020.03, 2001.0, 100.0, 3, PositionC::CK_Grid);
    m_poStake->SetDeltaDistAlongLine({false, 0.0});
    m_poStake->SetDeltaOffset({true, -0.5});
    oBullsEye.SetOrientationMode(BullsEyeT::OM_Alignment);
    oBullsEye.UpdateValues(oDesign, oCurrent);
    EXPECT_FALSE(oBullsEye.GetDifferences()[BullsEyeT::DIF_InOut].bValid) << "invalid along the line";
    EXPECT_TRUE(oBullsEye.GetDifferences()[BullsEyeT::DIF_LeftRight].bValid);
    EXPECT_DOUBLE_EQ(-0.5, oBullsEye.GetDifferences()[BullsEyeT::DIF_LeftRight].dValue);
    oBullsEye.SetOrientationMode(BullsEyeT::OM_FromStation);
    oBullsEye.UpdateValues(oDesign, oCurrent);
    EXPECT_TRUE(oBullsEye.GetDifferences()[BullsEyeT::DIF_InOut].bValid);
    EXPECT_NEAR(0.5, oBullsEye.GetDifferences()[BullsEyeT::DIF_InOut].dValue, 0.01);
}
// The design height staked by the page's height mode: a defined height not given yet keeps
// the design position's own (the receiver's stake-out stakes the position only then).
TEST_F(TpsStakeoutControllerTest, TheDesignHeightByThePagesHeightMode)
{
    Measure(1020.03, 2001.5);
    m_poStake->SetDesignPos(PositionC(1020.0, 2001.5, 100.5, 3, PositionC::CK_Grid));
    const auto fnDelta = [this](long lMode, std::optional<double> oDefined) {
        m_poStakeoutController->SetHeightMode(lMode);
        m_poStake->SetDefinedHeight({oDefined.has_value(), oDefined.value_or(0.0)});
        m_poStakeoutController->UpdateBullsEye();
        const STO::DeltaValueC& oDelta = m_poStake->STO::StakeoutModelDelegatorC::GetDeltaHeight();
        return oDelta.IsValid() ? std::optional<double>(oDelta.GetValue()) : std::nullopt;
    };
    const std::optional<double> oDesign = fnDelta(1, 100.2);
    ASSERT_TRUE(oDesign.has_value()) << "the design position's height";
    EXPECT_NEAR(0.5, std::fabs(*oDesign), 1e-9);
    const std::optional<double> oDefined = fnDelta(2, 100.2);
    ASSERT_TRUE(oDefined.has_value());
    EXPECT_NEAR(0.2, std::fabs(*oDefined), 1e-9) << "against the defined height";
    const std::optional<double> oNoneGiven = fnDelta(2, std::nullopt);
    ASSERT_TRUE(oNoneGiven.has_value()) << "a defined height not given keeps the design height";
    EXPECT_DOUBLE_EQ(*oDesign, *oNoneGiven);
    EXPECT_FALSE(fnDelta(0, 100.2).has_value()) << "the position only";
    UTL::ClearAssertionReports();
}

// The stake page by the settings: the definition's lines only when the surveyor defines
// the point on it (not in the grid), the distance or the chainage as the settings show the
// line, swapped at the next refresh when they change; a value typed is taken into the
// definition, one left as it was changes nothing.
TEST_F(TpsStakeoutControllerTest, TheStakePagesLinesBySettingsAndTheValuesTaken)
{
    using PageT = REF::TPS::RefTpsStakePageDialogC;
    auto* poPage = dynamic_cast<PageT*>(m_poStakeoutController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    struct CaseS
    {
        const char* pszName;
        long lTask;
        short sPointInput;
        short sChainageMode;
        bool bDistance, bChainage, bOffset;
    };
    const CaseS aCases[] = {
        {"defined on the page, as a distance", REF::ConfigModelC::TSK_STAKE_TO_LINE, 0, 1, true, false, true},
        {"defined on the page, as a chainage", REF::ConfigModelC::TSK_STAKE_TO_LINE, 0, 0, false, true, true},
        {"defined on the point page", REF::ConfigModelC::TSK_STAKE_TO_LINE, 1, 1, false, false, false},
        {"the grid", REF::ConfigModelC::TSK_GRIDSTAKE_LINE, 0, 1, false, false, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetTask(oCase.lTask);
        m_poConfig->SetGeneralFlag2(oCase.sPointInput);
        m_poConfig->SetChainageMode(oCase.sChainageMode);
        poPage->LayoutControls();
        EXPECT_EQ(oCase.bDistance, poPage->GetCtrl(PageT::LINE_Distance) != nullptr);
        EXPECT_EQ(oCase.bChainage, poPage->GetCtrl(PageT::LINE_Chainage) != nullptr);
        EXPECT_EQ(oCase.bOffset, poPage->GetCtrl(PageT::LINE_Offset) != nullptr);
        EXPECT_NE(nullptr, poPage->GetCtrl(PageT::LINE_MeasHeight));
    }
    // Laid out again, the page carries its own help, in either stake mode.
    for (const long lStakeMode : {0L, 1L})
    {
        SCOPED_TRACE(lStakeMode);
        m_poConfig->SetStakeMode(lStakeMode);
        poPage->SetHelpId(STO::StakeoutDialogC::HELP_StakePage);
        poPage->LayoutControls();
        EXPECT_EQ(448, poPage->GetHelpId());
    }
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
    m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_TO_LINE);
    // The design height of height mode 2 shown, not typed, with the framework told to use it.
    m_poConfig->SetHeightMode(2);
    poPage->LayoutControls();
    EXPECT_NE(nullptr, poPage->GetCtrl(PageT::LINE_DefinedHeight));
    EXPECT_EQ(STO::YES, m_poStake->GetConfigModel()->GetUseDesignHeight());
    m_poConfig->SetHeightMode(1);
    poPage->LayoutControls();
    EXPECT_EQ(nullptr, poPage->GetCtrl(PageT::LINE_DefinedHeight));
    EXPECT_EQ(STO::NO, m_poStake->GetConfigModel()->GetUseDesignHeight());
    m_poConfig->SetGeneralFlag2(0);
    m_poConfig->SetChainageMode(1);
    poPage->LayoutControls();
    poPage->UpdateCtrls();
    auto* poDistance = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(PageT::LINE_Distance));
    ASSERT_NE(nullptr, poDistance);
    EXPECT_DOUBLE_EQ(20.0, poDistance->GetDistanceInputCtrl()->GetValue());
    // The chainage shown from the next refresh on, without a new layout.
    m_poConfig->SetChainageMode(0);
    poPage->UpdateCtrls();
    EXPECT_EQ(nullptr, poPage->GetCtrl(PageT::LINE_Distance));
    auto* poChainage = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(PageT::LINE_Chainage));
    ASSERT_NE(nullptr, poChainage);
    EXPECT_DOUBLE_EQ(520.0, poChainage->GetChainageInputCtrl()->GetValue());
    // A chainage typed becomes the distance along the line; the offset left alone stays.
    poChainage->GetChainageInputCtrl()->SetValue(532.5);
    poPage->OnDefinitionChanged(PageT::EVT_HeightTyped);
    EXPECT_EQ("32.500", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    EXPECT_EQ("532.500", Shown(Item(RefLineModelC::MI_DEFINED_CHAINAGE)));
    EXPECT_EQ("1.500", Shown(Item(RefLineModelC::MI_DEFINED_OFFSET)));
    // The point to stake follows at once: 1.5 m right of the eastward line.
    EXPECT_EQ("1032.500", Shown(Design().GetEast()));
    EXPECT_EQ("1998.500", Shown(Design().GetNorth()));
    UTL::ClearAssertionReports();
}

// The stake page helps as staking to the line from the stake dialog's activation on, the
// first screen of the stake-out, not as the point stake-out's.
TEST_F(TpsStakeoutControllerTest, TheStakePageCarriesTheLinesHelpFromTheDialogsActivation)
{
    GUI::BaseDialogC* poPage = m_poStakeoutController->GetStakePage();
    ASSERT_NE(nullptr, poPage);
    poPage->SetHelpId(STO::StakeoutDialogC::HELP_StakePage);
    m_poStakeoutController->GetDialog(RefTpsStakeoutControllerC::DLG_STAKEOUT)->OnDialogActivated();
    EXPECT_EQ(448, poPage->GetHelpId());
    // The fixture's settings have no info page to lay out.
    UTL::ClearAssertionReports();
}

// Seen from the station the bull's-eye's range follows the line's differences, and falls
// back to 10000 m when either is unknown.
TEST_F(TpsStakeoutControllerTest, TheBullsEyesRangeFallsBackWithoutTheLinesDifferences)
{
    using PageT = REF::TPS::RefTpsStakePageDialogC;
    auto* poPage = dynamic_cast<PageT*>(m_poStakeoutController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    m_poConfig->SetOrientation(7);
    poPage->LayoutControls();
    m_poStake->SetDeltaDistAlongLine({true, 0.4});
    m_poStake->SetDeltaOffset({true, -0.2});
    poPage->UpdateCtrls();
    EXPECT_DOUBLE_EQ(0.4, poPage->GetBullsEyeCtrl()->GetRangeAlong());
    EXPECT_DOUBLE_EQ(-0.2, poPage->GetBullsEyeCtrl()->GetRangeAcross());
    m_poStake->SetDeltaOffset({false, 0.0});
    poPage->UpdateCtrls();
    EXPECT_DOUBLE_EQ(10000.0, poPage->GetBullsEyeCtrl()->GetRangeAlong());
    EXPECT_DOUBLE_EQ(10000.0, poPage->GetBullsEyeCtrl()->GetRangeAcross());
    UTL::ClearAssertionReports();
}
// The map's differences: along the line (or in chainage, switched when the settings close),
// across it and the cut or fill: 0 is fill, -0.012 a cut of 0.012, an unknown height an
// empty value under the last label.
TEST_F(TpsStakeoutControllerTest, TheMapsDifferencesWithTheirCutOrFill)
{
    GUI::MultiTextValueCtrlC* poDistCut = m_poStakeoutController->GetDistCutCtrl();
    ASSERT_NE(nullptr, poDistCut);
    const auto fnShown = [poDistCut](short nId) {
        const GUI::MultiTextValueCtrlC::ItemS* poItem = poDistCut->GetItem(nId);
        return poItem == nullptr ? std::string("?")
                                 : poItem->strText.ToUtf8() + " " + GUI::MultiTextValueCtrlC::GetValueText(*poItem).ToUtf8();
    };
    struct CaseS
    {
        const char* pszName;
        std::optional<double> oDelta;
        const char* pszShown;
    };
    const CaseS aCases[] = {{"on the design height", 0.0, "F 0.000"},
                            {"above it", -0.012, "C 0.012"},
                            {"unknown", std::nullopt, "C "},
                            {"below it", 0.25, "F 0.250"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetItemValue(RefLineModelC::MI_DELTA_HEIGHT, REF::OptionalDoubleC{oCase.oDelta.has_value(),
                                                                                      oCase.oDelta.value_or(0.0)});
        m_poModel->SetItemValue(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, REF::OptionalDoubleC{true, -0.4});
        m_poModel->SetItemValue(RefLineModelC::MI_DELTA_CHAINAGE, REF::OptionalDoubleC{true, -0.4});
        m_poModel->SetItemValue(RefLineModelC::MI_DELTA_OFFSET, REF::OptionalDoubleC{true, 0.03});
        m_poStakeoutController->UpdateMap();
        EXPECT_EQ(oCase.pszShown, fnShown(REF::StakeMapC::nMTVCUTFILLID));
    }
    EXPECT_EQ("ΔDist -0.400", fnShown(REF::StakeMapC::nMTVCHLINEID));
    EXPECT_EQ("ΔOffs 0.030", fnShown(REF::StakeMapC::nMTVOFFSETID));
    // The chainages switched on in the settings: the first line from their closing on.
    m_poConfig->SetChainageMode(0);
    m_poStakeoutController->OnActiveControllerClosed(RefTpsStakeoutControllerC::CTL_CONFIG, GUI::EC_KEY_CONT);
    EXPECT_EQ(GUI::MultiTextValueCtrlC::VT_ChainageDistance, poDistCut->GetItem(REF::StakeMapC::nMTVCHLINEID)->eType);
    EXPECT_EQ("ΔCh", poDistCut->GetItem(REF::StakeMapC::nMTVCHLINEID)->strText.ToUtf8());
    UTL::ClearAssertionReports();
}
// What is not stored: without a measured distance (said so), while a distance is still on
// its way, and a point beyond the tolerances that the question does not let through.
TEST_F(TpsStakeoutControllerTest, NothingIsStoredWithoutADistanceWhileOneComesOrWhenTheQuestionRefuses)
{
    m_poStake->SetPointId(StringC(L"S2"));
    EXPECT_FALSE(m_poStakeoutController->Store());
    EXPECT_EQ(StringC(0, TBL::MeasurementC::TXT_NoDistance), GUI::GetInfoMessage());
    TPI::SimulatedInstrumentC::Instance().SetPrism({1020.0, 2001.53, 100.0}, 0.0F);
    ASSERT_TRUE(m_poStakeoutController->StartDist());
    Measure(1020.0, 2001.53);
    EXPECT_TRUE(m_poStakeoutController->IsBusy());
    EXPECT_FALSE(m_poStakeoutController->Store()) << "a distance on its way";
    m_poStakeoutController->StopMeasurement();
    m_poConfig->m_bCheckActive = true;
    m_poConfig->m_sCheckType = 3;
    AnswerWith(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    Measure(1020.0, 2001.53);
    EXPECT_FALSE(m_poStakeoutController->Store()) << "the question left";
    EXPECT_EQ(1u, m_vecQuestions.size());
    EXPECT_EQ(0u, Points());
    TPI::SimulatedInstrumentC::Instance().RemovePrism();
    UTL::ClearAssertionReports();
}

// The difference check's ends: F3 (1001) stores without asking again, F4 (1002) in the grid
// goes on to the next grid point, F1 (1000) changes nothing.
TEST_F(TpsStakeoutControllerTest, TheDifferenceChecksEnds)
{
    m_poConfig->m_bCheckActive = true;
    m_poConfig->m_sCheckType = 3;
    AnswerWith(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    Measure(1020.0, 2001.53);
    m_poStake->SetPointId(StringC(L"S3"));
    m_poStakeoutController->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_DIFF_CHECK,
                                                     STO::DiffCheckControllerC::EC_Back);
    EXPECT_EQ(0u, Points());
    m_poConfig->SetGeneralFlag4(1);
    m_poStakeoutController->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_DIFF_CHECK,
                                                     STO::DiffCheckControllerC::EC_Store);
    EXPECT_EQ(1u, Points());
    EXPECT_TRUE(m_vecQuestions.empty()) << "no second question";
    // As after any store, the stored point's results come up.
    EXPECT_EQ(RefTpsStakeoutControllerC::CTL_Results, m_poStakeoutController->GetActiveControllerId());
    EXPECT_EQ(SAO::FindResultRecord(m_poJob->FindPoint(StringC(L"S3"))),
              dynamic_cast<SAO::SaoStakeResultsTabbedControllerC*>(
                  m_poStakeoutController->GetController(RefTpsStakeoutControllerC::CTL_Results))
                  ->GetResultKey());
    m_poStakeoutController->GetController(RefTpsStakeoutControllerC::CTL_Results)->Close(GUI::EC_KEY_CONT);
    GUI::AppManagerC::Instance().DispatchEvents();
    m_poModel->SetTask(REF::ConfigModelC::TSK_GRIDSTAKE_LINE);
    m_poStakeoutController->SetGridPosition(0, 0, 1);
    m_poStakeoutController->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_DIFF_CHECK,
                                                     STO::DiffCheckControllerC::EC_Next);
    EXPECT_EQ(1, m_poStakeoutController->GetGridPointIndex());
    EXPECT_EQ(1u, Points());
    UTL::ClearAssertionReports();
}
// F4 and F5 step the grid (next point, next row) or, while stepping is on, the point along
// the line as distance or chainage; else they are hidden.
TEST_F(TpsStakeoutControllerTest, TheSteppingKeysByTaskAndStepping)
{
    struct CaseS
    {
        const char* pszName;
        long lTask;
        bool bStepping;
        short sChainageMode;
        const char* pszF4;
        const char* pszF5;
    };
    const CaseS aCases[] = {
        {"stepping off", REF::ConfigModelC::TSK_STAKE_TO_LINE, false, 1, "", ""},
        {"stepping by distance", REF::ConfigModelC::TSK_STAKE_TO_LINE, true, 1, "DIST-", "DIST+"},
        {"stepping by chainage", REF::ConfigModelC::TSK_STAKE_TO_LINE, true, 0, "CH-", "CH+"},
        {"the grid", REF::ConfigModelC::TSK_GRIDSTAKE_LINE, false, 1, "PT+", "LINE+"},
    };
    const auto fnCaption = [this](unsigned short unIndex) {
        GUI::FKeyDef oDef;
        return m_poStakeoutController->GetFunctionKey(unIndex, oDef) ? oDef.strLable.ToUtf8() : std::string();
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetTask(oCase.lTask);
        m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, oCase.bStepping);
        m_poConfig->SetChainageMode(oCase.sChainageMode);
        m_poStakeoutController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
        EXPECT_EQ(oCase.pszF4, fnCaption(GUI::FKEY_F4));
        EXPECT_EQ(oCase.pszF5, fnCaption(GUI::FKEY_F5));
        EXPECT_EQ("STORE", fnCaption(GUI::FKEY_F3));
    }
    // An instrument without measuring by the keys: F1 and F2 hidden.
    EXPECT_EQ("MEAS", fnCaption(GUI::FKEY_F1));
    TPI::SimulatedInstrumentC::Instance().SetCapability(TPI::SimulatedInstrumentC::CAP_DistanceKeys, false);
    m_poStakeoutController->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    EXPECT_EQ("", fnCaption(GUI::FKEY_F1));
    EXPECT_EQ("", fnCaption(GUI::FKEY_F2));
    TPI::SimulatedInstrumentC::Instance().SetCapability(TPI::SimulatedInstrumentC::CAP_DistanceKeys, true);
    UTL::ClearAssertionReports();
}
// A point stored, by F3 or by F1 measuring and storing in one go, moves the point on by one
// step when the point page asks for it: once, whichever key stored it. With the results
// view skipped it moves at once; else the stored point's results come first and the point
// moves when they close.
TEST_F(TpsStakeoutControllerTest, AStoredPointShowsItsResultsAndMovesThePointOnOnce)
{
    m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, true);
    m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, 10.0);
    m_poModel->SetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, static_cast<short>(1));
    m_poConfig->SetGeneralFlag4(0);
    Measure(1020.0, 2001.53);
    m_poStake->SetPointId(StringC(L"S4"));
    m_poStakeoutController->OnF3Pressed();
    EXPECT_EQ(1u, Points());
    EXPECT_EQ("30.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    EXPECT_EQ(nullptr, m_poStakeoutController->GetController(RefTpsStakeoutControllerC::CTL_Results));
    m_poConfig->SetOption132(STO::YES);
    TPI::SimulatedInstrumentC::Instance().SetPrism({1030.0, 2001.5, 100.0}, 0.0F);
    m_poStakeoutController->OnF1Pressed();
    GUI::AppManagerC::Instance().AdvanceClock(10000);
    EXPECT_EQ(2u, Points());
    EXPECT_EQ("40.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    TPI::SimulatedInstrumentC::Instance().RemovePrism();
    m_poConfig->SetOption132(STO::NO);

    m_poConfig->SetGeneralFlag4(1);
    Measure(1040.0, 2001.5);
    m_poStake->SetPointId(StringC(L"S6"));
    m_poStakeoutController->OnF3Pressed();
    ASSERT_EQ(3u, Points());
    auto* poResults = dynamic_cast<SAO::SaoStakeResultsTabbedControllerC*>(
        m_poStakeoutController->GetController(RefTpsStakeoutControllerC::CTL_Results));
    ASSERT_NE(nullptr, poResults);
    EXPECT_TRUE(poResults->IsActive());
    const ODM::DbGenericResultC oStored = SAO::FindResultRecord(m_poJob->FindPoint(StringC(L"S6")));
    ASSERT_FALSE(oStored.IsNull());
    EXPECT_EQ(oStored, poResults->GetResultKey()) << "the stored point's result";
    EXPECT_EQ("40.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE))) << "until the results close";
    ASSERT_TRUE(poResults->Close(GUI::EC_KEY_CONT));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, m_poStakeoutController->GetController(RefTpsStakeoutControllerC::CTL_Results));
    EXPECT_TRUE(m_poStakeoutController->IsActive());
    EXPECT_EQ("50.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    EXPECT_EQ(3u, Points());
    EXPECT_FALSE(m_poStakeoutController->ShowStakeResults()) << "shown once";
    UTL::ClearAssertionReports();
}
// The line's measuring option (text 132), not the stake-out's own measuring sequence, which
// the line's settings never show: with it F1 measures and stores in one go, and so does F3
// while no distance waits to be stored.
TEST_F(TpsStakeoutControllerTest, TheLinesMeasuringOptionMakesF1AndF3MeasureAndStore)
{
    m_poConfig->SetGeneralFlag4(0);
    TPI::SimulatedInstrumentC::Instance().SetPrism({1020.0, 2001.53, 100.0}, 0.0F);
    m_poStake->SetPointId(StringC(L"S7"));
    m_poConfig->SetMeasSequenceUse(STO::YES);
    m_poStakeoutController->OnF1Pressed();
    GUI::AppManagerC::Instance().AdvanceClock(10000);
    EXPECT_EQ(0u, Points()) << "F1 measures only";
    m_poStakeoutController->StopMeasurement();
    m_poConfig->SetMeasSequenceUse(STO::NO);
    m_poConfig->SetOption132(STO::YES);
    m_poStakeoutController->OnF1Pressed();
    GUI::AppManagerC::Instance().AdvanceClock(10000);
    EXPECT_EQ(1u, Points());
    m_poStakeoutController->OnF3Pressed();
    EXPECT_EQ(1u, Points()) << "measured first";
    GUI::AppManagerC::Instance().AdvanceClock(10000);
    ASSERT_EQ(2u, Points());
    // Both with their places on the line, 20 m along and 1.53 m left of it.
    EXPECT_EQ(2u, Count("RefLineSurveyResult"));
    for (const ODM::DbObjectC& oStored : m_poJob->FindPoints(ODM::DbPointFilterS()))
    {
        ODM::DbPointS oPoint;
        ASSERT_TRUE(m_poJob->LoadPoint(oStored, oPoint));
        EXPECT_EQ("STA0+520.000 L1.530", oPoint.m_strAnnotation.ToUtf8());
    }
    m_poConfig->SetOption132(STO::NO);
    TPI::SimulatedInstrumentC::Instance().RemovePrism();
    UTL::ClearAssertionReports();
}

// The map shows the job's points without letting one be chosen, no CAD drawing, and no
// menu for a tapped point: the point staked is the one defined on the line.
TEST_F(TpsStakeoutControllerTest, TheMapShowsTheJobsPointsButOffersNoneToStake)
{
    ABL::MapDialogC* poMap = m_poStakeoutController->GetMapDialog();
    ASSERT_NE(nullptr, poMap);
    const GUI::LayerC* poPoints = poMap->GetLayer(RefTpsStakeoutControllerC::LID_Points);
    ASSERT_NE(nullptr, poPoints);
    EXPECT_TRUE(poPoints->IsVisible());
    EXPECT_FALSE(poPoints->IsSelectionEnabled());
    const GUI::LayerC* poCad = poMap->GetLayer(RefTpsStakeoutControllerC::LID_Cad);
    ASSERT_NE(nullptr, poCad);
    EXPECT_FALSE(poCad->IsVisible());
    ASSERT_NE(nullptr, poMap->GetLayer(RefTpsStakeoutControllerC::LID_Graphics));
    EXPECT_TRUE(poMap->GetLayer(RefTpsStakeoutControllerC::LID_Graphics)->IsVisible());
    EXPECT_EQ(0u, poMap->GetContextMenuItemCount());
}

// With automatic positioning the telescope turns to the point the store moved on to
// (horizontally and vertically by the settings' type); without it, it stays.
TEST_F(TpsStakeoutControllerTest, AfterAStoreTheTelescopeTurnsToTheNextPointWhenTheSettingsAsk)
{
    m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, true);
    m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, 10.0);
    m_poModel->SetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, static_cast<short>(1));
    m_poConfig->SetGeneralFlag4(0);
    for (const long lUse : {STO::NO, STO::YES})
    {
        SCOPED_TRACE(lUse);
        m_poConfig->SetAutoPosUse(lUse);
        m_poConfig->SetAutoPosType(1);
        Measure(1020.0, 2001.53);
        m_poStake->SetPointId(StringC(lUse == STO::YES ? L"P2" : L"P1"));
        m_poStakeoutController->OnF3Pressed();
        EXPECT_EQ(lUse == STO::YES, m_poStakeoutController->GetController(RefTpsStakeoutControllerC::CTL_POSIT) != nullptr);
    }
    EXPECT_EQ("40.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    UTL::ClearAssertionReports();
}

// The instrument's positions refresh the stake page at most every 500 ms; the one held
// back shows when the time is up, and a key's refresh is never held back.
TEST_F(TpsStakeoutControllerTest, PositionsRefreshTheStakePageAtMostEveryHalfSecond)
{
    using PageT = REF::TPS::RefTpsStakePageDialogC;
    auto* poPage = dynamic_cast<PageT*>(m_poStakeoutController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    const auto fnHeight = [poPage] {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(PageT::LINE_MeasHeight));
        return poLine == nullptr ? -1.0 : poLine->GetDistanceInputCtrl()->GetValue();
    };
    const auto fnPosition = [this](double dHeight) {
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance | TPI::MeasDataC::FLAG_Position;
        m_poStake->OnSensorRecord(oRecord, PositionC(1020.0, 2001.53, dHeight, 3, PositionC::CK_Grid));
        m_poStakeoutController->OnPositionUpdate(STO::StakeoutControllerC::EVT_Position);
    };
    GUI::AppManagerC::Instance().AdvanceClock(1000);
    fnPosition(100.0);
    EXPECT_DOUBLE_EQ(100.0, fnHeight());
    GUI::AppManagerC::Instance().AdvanceClock(250);
    fnPosition(100.5);
    EXPECT_DOUBLE_EQ(100.0, fnHeight()) << "within 500 ms";
    GUI::AppManagerC::Instance().AdvanceClock(260);
    EXPECT_DOUBLE_EQ(100.5, fnHeight()) << "the position held back, once the time is up";
    GUI::AppManagerC::Instance().AdvanceClock(250);
    fnPosition(101.0);
    EXPECT_DOUBLE_EQ(100.5, fnHeight());
    m_poStakeoutController->UpdateDisplay();
    EXPECT_DOUBLE_EQ(101.0, fnHeight()) << "a key's refresh";
    UTL::ClearAssertionReports();
}

// The bull's-eye's place by the screen: at the right edge of a landscape page, centred
// below the lines of a portrait one.
TEST_F(TpsStakeoutControllerTest, TheBullsEyesPlaceByTheScreen)
{
    using PageT = REF::TPS::RefTpsStakePageDialogC;
    auto* poPage = dynamic_cast<PageT*>(m_poStakeoutController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    m_poConfig->SetGeneralFlag2(1);
    poPage->LayoutControls();
    EXPECT_EQ(480, poPage->GetBullsEyeCtrl()->GetPosX());
    EXPECT_EQ(2, poPage->GetBullsEyeCtrl()->GetPosY());
    GUI::AppManagerC::Instance().SetLandscapeDisplay(false);
    poPage->LayoutControls();
    EXPECT_EQ(160, poPage->GetBullsEyeCtrl()->GetPosX());
    // The stake point, the measured height and the three differences.
    EXPECT_EQ(5 * 37, poPage->GetBullsEyeCtrl()->GetPosY());
    GUI::AppManagerC::Instance().SetLandscapeDisplay(true);
    UTL::ClearAssertionReports();
}

// Defined on a landscape page the lines are compact (short labels, narrow values); on a
// portrait page they keep their long labels and the width of a distance line.
TEST_F(TpsStakeoutControllerTest, TheDefinitionsLinesAreCompactOnALandscapePage)
{
    using PageT = REF::TPS::RefTpsStakePageDialogC;
    auto* poPage = dynamic_cast<PageT*>(m_poStakeoutController->GetStakePage());
    ASSERT_NE(nullptr, poPage);
    m_poConfig->SetGeneralFlag2(0);
    m_poConfig->SetChainageMode(1);
    for (const bool bLandscape : {true, false})
    {
        SCOPED_TRACE(bLandscape);
        GUI::AppManagerC::Instance().SetLandscapeDisplay(bLandscape);
        poPage->LayoutControls();
        auto* poDistance = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(PageT::LINE_Distance));
        ASSERT_NE(nullptr, poDistance);
        long lModule = 0;
        unsigned long ulToken = 0;
        ASSERT_TRUE(poDistance->GetLabel(lModule, ulToken));
        EXPECT_EQ(bLandscape ? 369u : 358u, ulToken);
        EXPECT_EQ(bLandscape ? 60 : 9, poDistance->GetWidth());
        EXPECT_EQ(bLandscape ? GUI::ComboLineCtrlC::VF_Landscape : GUI::ComboLineCtrlC::VF_Portrait,
                  poDistance->GetViewFormat());
        // The stake point's line: short beside the bull's-eye, the framework's own else.
        auto* poPoint = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(PageT::LINE_ManualPoint));
        ASSERT_NE(nullptr, poPoint);
        ASSERT_TRUE(poPoint->GetLabel(lModule, ulToken));
        EXPECT_EQ(bLandscape ? 10010 : 10005, lModule);
        EXPECT_EQ(bLandscape ? "Pt ID" : "Stake point", poPoint->GetLabel().ToUtf8());
        if (bLandscape)
        {
            EXPECT_EQ(60, poPoint->GetWidth());
        }
    }
    GUI::AppManagerC::Instance().SetLandscapeDisplay(true);
    UTL::ClearAssertionReports();
}
} // namespace
} // namespace StakeCoreTest
