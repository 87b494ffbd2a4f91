// The stake-results viewer on a stored result of the reference line: its heights and their
// cut or fill, the point id, annotations and code stored from view mode, and a new design
// height stored from edit mode as a new point with a result of its own, whole or not at all.
#include "DefineLineFixture.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "REF_DbSurveyResultAccessor.h"
#include "SAO_CutSheetListController.h"
#include "SAO_CutSheetTabbedController.h"
#include "SAO_DeltaHeight.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListIterator.h"
#include "SAO_StakeResultsTabbedController.h"
#include "SAO_StakedResultsDetailsController.h"
#include "SAO_StakedResultsGeneralController.h"

#include "ABL/PointIdLineC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/KeyC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbVariantC.h"

#include <cmath>

namespace
{
using RefLineTest::DefineLineFixture;
using SAO::SaoStakeResultsTabbedControllerC;

constexpr long CTL_VIEWER = 40;
// The mode decides how StoreResult writes the height difference: stake-out as design minus
// measured, survey as measured minus design.
constexpr long MODE_SURVEY = 0;
constexpr long MODE_STAKEOUT = 1;

// The viewer under test is a child controller of the line step, kept under CTL_VIEWER. The helpers
// look it up anew on each call instead of holding a pointer, because F1 or RemoveController can
// take it away in the middle of a test.
class StakeResultsTest : public DefineLineFixture
{
protected:
    void SetUp() override
    {
        DefineLineFixture::SetUp();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poJob.get(), m_poJob->GetJobInfo(),
                                               ABL::AppSystemInfoC::eLocalMemory);
        // The line runs 50 east along north 0, so the point that StoreResult puts at 10/5 has its
        // foot at 10/0 and an offset of 5.
        const ODM::DbObjectC oLine = Store(L"L1", 4, {{0.0, 0.0}, {50.0, 0.0}});
        OpenLineStep(1);
        Model().SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(oLine.GetId()));
        Model().SetItemVal(REF::RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
        // Counts the broadcasts that tell of a stored point, so a test can check that a store is
        // announced once and a failed one not at all. The lambda captures this, so TearDown has to
        // remove it.
        m_lListener = GUI::AppManagerC::Instance().AddBroadcastListener(
            [this](const std::string& strEvent, short nClass, const std::wstring&) {
                if (strEvent == "POINT_STORED" && nClass == 6)
                {
                    ++m_nStored;
                }
            });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().RemoveBroadcastListener(m_lListener);
        // The configuration is a singleton and outlives the test, and the test of the coordinate
        // order leaves northing first behind.
        GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
        // A fault that was armed but not met would otherwise strike in a later test.
        ODM::DbFaultC::Clear();
        // The slot holds a plain pointer to the job, so it is emptied before the base class tears
        // down.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(),
                                               ABL::AppSystemInfoC::eLocalMemory);
        DefineLineFixture::TearDown();
    }

    // A point measured 0.20 below a design height of 100.00, its result as the survey (the
    // line's height, measured minus line) or the stake-out (design minus measured) stores it.
    ODM::DbGenericResultC StoreResult(long lMode, const wchar_t* pszId = L"P1", bool bFoot = true,
                                      double dChainage = 12.0)
    {
        Model().SetApplMode(lMode);
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = 10.0;
        oPoint.m_dNorth = 5.0;
        oPoint.m_dHeight = 99.8;
        oPoint.m_strCode = L"KERB";
        // The point and its result go into one transaction, so a viewer opened afterwards finds
        // both.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = m_poJob->StorePoint(oPoint);
        REF::ACS::DbStakeoutResultAccessorC oStake;
        REF::ACS::DbSurveyResultAccessorC oSurvey;
        // The stake-out accessor derives from the survey accessor, so one reference fills either
        // kind of record and the choice is made here once.
        REF::ACS::DbSurveyResultAccessorC& oResult = lMode == MODE_STAKEOUT ? oStake : oSurvey;
        oResult.Attach(oStored);
        oResult.InitDefaults();
        oResult.SetChainage(dChainage, false);
        oResult.SetChainage(dChainage, true);
        oResult.SetStakedOffset(5.0);
        oResult.SetOrthoHeight(99.8);
        oResult.SetEast(10.0, false);
        oResult.SetNorth(5.0, false);
        // Without the foot the base point stays as InitDefaults left it, which stands for a point
        // that could not be set against the line.
        if (bFoot)
        {
            oResult.SetBasePtEast(10.0);
            oResult.SetBasePtNorth(0.0);
        }
        if (lMode == MODE_STAKEOUT)
        {
            // Design minus measured: 100.0 - 99.8 = 0.2, with the design height stored beside it.
            oResult.SetRefOrthoHeight(100.0);
            oResult.SetDeltaHt(0.2);
        }
        else
        {
            // Measured minus line: 99.8 - 100.0 = -0.2. No reference height is stored here, so the
            // viewer has to work the design height out as 99.8 - (-0.2) = 100.0.
            oResult.SetDeltaHt(-0.2);
        }
        oTransaction.Commit();
        return *oResult.GetResult();
    }
    // Dispatch runs before the return so that the pages can be read at once. A test that opens a
    // second viewer removes the first one from CTL_VIEWER beforehand.
    SaoStakeResultsTabbedControllerC* Open(const ODM::DbGenericResultC& oRecord)
    {
        auto* poViewer = new SaoStakeResultsTabbedControllerC(&Model(), oRecord, nullptr);
        EXPECT_TRUE(LineStep()->AddController(CTL_VIEWER, poViewer, true));
        Dispatch();
        return poViewer;
    }
    // Null once the viewer is closed, which is how tests see that F1 or Esc closed it. General,
    // Coordinates and F1 use the result unchecked, so they may be called only while a viewer is
    // open.
    static SaoStakeResultsTabbedControllerC* Viewer()
    {
        return dynamic_cast<SaoStakeResultsTabbedControllerC*>(LineStep()->GetController(CTL_VIEWER));
    }
    static SAO::SaoStakedResultsGeneralDialogC& General()
    {
        return *dynamic_cast<SAO::SaoStakedResultsGeneralControllerC*>(Viewer()->GetPageController(0))->GetPageDialog();
    }
    static SAO::SaoStakedResultsDetailsDialogC& Coordinates()
    {
        return *dynamic_cast<SAO::SaoStakedResultsDetailsControllerC*>(Viewer()->GetPageController(1))->GetPageDialog();
    }
    static GUI::ComboLineCtrlC* Line(GUI::StandardDialogC& oDialog, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId));
    }
    // Enters the text as a user would and dispatches, so that values depending on it are up to
    // date on return. A failed ASSERT leaves only this helper; the calling test goes on.
    static void Type(GUI::StandardDialogC& oDialog, long lId, const wchar_t* pszText)
    {
        ASSERT_NE(nullptr, Line(oDialog, lId)) << lId;
        ASSERT_TRUE(Line(oDialog, lId)->OnTextEntered(StringC(pszText))) << lId;
        Dispatch();
    }
    // Reads the number at the start of the shown text. std::stod throws on empty text and would
    // read "0+012.000" as 0, so empty lines and chainages are compared as text instead.
    static double Shown(GUI::StandardDialogC& oDialog, long lId)
    {
        return std::stod(Line(oDialog, lId)->GetShownText().ToUtf8());
    }
    static StringC F1()
    {
        GUI::FKeyDef oKey;
        Viewer()->GetFunctionKey(GUI::FKEY_F1, oKey);
        return oKey.strLable;
    }
    // A missing field is reported with its key but does not stop the test, so a wrong value
    // reported right after it may be just a consequence.
    double Field(const ODM::DbGenericResultC& oRecord, const char* pszKey) const
    {
        ODM::DbVariantC oValue;
        EXPECT_TRUE(oRecord.GetField(pszKey, oValue)) << pszKey;
        return oValue.GetDouble();
    }
    // The viewer is built on the same model, so its heights can be checked here unrounded, apart
    // from what the page shows.
    SAO::SaoModelC& Sao() { return *Model().GetSaoModel(); }

    long m_lListener = 0;
    int m_nStored = 0;
};

TEST_F(StakeResultsTest, TheHeightsReadAsDesignMinusMeasuredForBothApplications)
{
    // Both modes run through the same expectations: the 0.2 of the stake-out is taken as stored,
    // the -0.2 of the survey has to change its sign. The ids differ because the first point stays
    // in the job for the second round.
    for (const long lMode : {MODE_STAKEOUT, MODE_SURVEY})
    {
        const ODM::DbGenericResultC oRecord = StoreResult(lMode, lMode == MODE_SURVEY ? L"S1" : L"K1");
        Open(oRecord);
        EXPECT_TRUE(Sao().m_bDesignHeightAvailable);
        EXPECT_NEAR(100.0, Sao().m_dDesignHeight, 1e-9) << "a survey result has the line's height at the point";
        EXPECT_NEAR(99.8, Sao().m_dMeasHeight, 1e-9);
        EXPECT_NEAR(0.2, Sao().m_dDeltaHeight, 1e-9) << lMode;
        General().UpdateCtrls();
        EXPECT_NEAR(0.2, Shown(General(), SAO::SaoStakedResultsPageDialogC::LINE_DeltaHeight), 1e-9);
        long lModule = 0;
        unsigned long ulToken = 0;
        Line(General(), SAO::SaoStakedResultsPageDialogC::LINE_DeltaHeight)->GetLabel(lModule, ulToken);
        // The label follows the sign of design minus measured: 0.2 gives token 180 here, while
        // -0.3 gives 181 in the test of the new design height.
        EXPECT_EQ(180u, ulToken) << "the ground below the design is fill";
        EXPECT_EQ("0+012.000",
                  Line(General(), SAO::SaoStakedResultsGeneralDialogC::LINE_MeasChainage)->GetShownText().ToUtf8());
        EXPECT_NEAR(5.0, Shown(General(), SAO::SaoStakedResultsGeneralDialogC::LINE_MeasOffset), 1e-9);
        ASSERT_TRUE(LineStep()->RemoveController(CTL_VIEWER));
    }
    EXPECT_EQ("", RefLineTest::Reports());
}

// The staked chainage reads in the station notation, unit and decimals the cut sheet is
// written in, for a result of either application.
TEST_F(StakeResultsTest, TheStakedChainageReadsInTheCutSheetsStationNotation)
{
    struct CaseS
    {
        short nNotation;
        GUI::DistanceUnitE eUnit;
        unsigned short unDecimals;
        const char* pszShown;
    };
    // All rows show the chainage 1234.5678. Three decimals round it to 1234.568 and two to
    // 1234.57; in feet it is 1234.5678 / 0.3048 = 4050.419. Notations 1 and 2 split off three
    // digits before the decimal point, 3 and 4 split off two.
    const CaseS aCases[] = {{0, GUI::DU_Metre, 3, "1234.568"},         {1, GUI::DU_Metre, 3, "1 234.568"},
                            {2, GUI::DU_Metre, 3, "1+234.568"},        {3, GUI::DU_Metre, 3, "12+34.568"},
                            {4, GUI::DU_Metre, 3, "1.2+34.568"},       {2, GUI::DU_Metre, 2, "1+234.57"},
                            {2, GUI::DU_InternationalFoot, 3, "4+050.419"}};
    GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    // Format, decimals and unit are settings of the whole process, so they are kept here and put
    // back after the loop; otherwise later tests would read other texts.
    const short nNotation = poConfig->GetStationFormat();
    const unsigned short unDecimals = poConfig->GetDecimalPlacesDistance();
    const GUI::DistanceUnitE eUnit = GUI::GetDistanceUnit();
    int nPoint = 0;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszShown);
        poConfig->SetStationFormat(oCase.nNotation);
        poConfig->SetDecimalPlacesDistance(oCase.unDecimals);
        GUI::SetDistanceUnit(oCase.eUnit);
        // nPoint still counts the rounds before this one, so P1 is a stake-out result, P2 a survey
        // result, and so on in turn. The increment comes with the id on the next line.
        const long lMode = nPoint % 2 == 0 ? MODE_STAKEOUT : MODE_SURVEY;
        const std::wstring strId = L"P" + std::to_wstring(++nPoint);
        Open(StoreResult(lMode, strId.c_str(), true, 1234.5678));
        General().UpdateCtrls();
        EXPECT_EQ(oCase.pszShown,
                  Line(General(), SAO::SaoStakedResultsGeneralDialogC::LINE_MeasChainage)->GetShownText().ToUtf8());
        ASSERT_TRUE(LineStep()->RemoveController(CTL_VIEWER));
    }
    poConfig->SetStationFormat(nNotation);
    poConfig->SetDecimalPlacesDistance(unDecimals);
    GUI::SetDistanceUnit(eUnit);
    EXPECT_EQ("", RefLineTest::Reports());
}

TEST_F(StakeResultsTest, ACorrectionOrANewDesignHeightGivesTheOtherAndTheDifference)
{
    Open(StoreResult(MODE_STAKEOUT));
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    ASSERT_TRUE(Viewer()->IsEditMode());
    EXPECT_NE(nullptr, General().GetCtrl(SAO::SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection));
    EXPECT_TRUE(Line(General(), SAO::SaoStakedResultsGeneralDialogC::CMD_NewDesignHeight)->GetShownText().IsEmpty())
        << "the edit lines come empty";
    struct CaseS
    {
        long lLine;
        const wchar_t* pszTyped;
        double dCorrection;
        double dNewDesign;
        double dDelta;
    };
    // The measured 99.8 and the record's design height 100.0 stay fixed. Typing 0.25 gives 100.0 +
    // 0.25 = 100.25 and a difference of 100.25 - 99.8 = 0.45. Typing 99.5 next gives a correction
    // of -0.5, counted from the record's 100.0 and not from the 100.25 before it, and a difference
    // of 99.5 - 99.8 = -0.3.
    for (const CaseS& oCase : {CaseS{SAO::SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection, L"0.25", 0.25, 100.25, 0.45},
                               CaseS{SAO::SaoStakedResultsGeneralDialogC::CMD_NewDesignHeight, L"99.5", -0.5, 99.5, -0.3}})
    {
        Type(General(), oCase.lLine, oCase.pszTyped);
        EXPECT_NEAR(oCase.dCorrection, Sao().m_dVertOffsetCorrection, 1e-9);
        EXPECT_NEAR(oCase.dNewDesign, Sao().m_dNewDesignHeight, 1e-9);
        EXPECT_NEAR(oCase.dDelta, Sao().m_dDeltaHeight, 1e-9);
        EXPECT_NEAR(oCase.dNewDesign, Shown(General(), SAO::SaoStakedResultsGeneralDialogC::CMD_NewDesignHeight), 1e-9);
    }
    long lModule = 0;
    unsigned long ulToken = 0;
    Line(General(), SAO::SaoStakedResultsPageDialogC::LINE_DeltaHeight)->GetLabel(lModule, ulToken);
    EXPECT_EQ(181u, ulToken) << "a new design below the ground is cut";
    // Position 0 means that the text begins with STA; the " C" looked for next goes with the cut
    // of the last case.
    EXPECT_EQ(0, Sao().m_strAnnotation0.ToUtf8().find("STA")) << "the annotation is composed anew";
    EXPECT_NE(std::string::npos, Sao().m_strAnnotation0.ToUtf8().find(" C")) << Sao().m_strAnnotation0.ToUtf8();
}

TEST_F(StakeResultsTest, ANewDesignHeightIsANewPointWithItsResultAndTheSignOfItsApplication)
{
    struct CaseS
    {
        long lMode;
        const wchar_t* pszNewDesign;
        double dStoredDelta;
        double dHeightOffset;
        const char* pszCutFill;
    };
    // The stake-out stores new design minus measured, 100.25 - 99.8 = 0.45, and the staked height
    // offset with the opposite sign. The survey stores measured minus new design in both, 99.8 -
    // 99.5 = 0.3. The last case puts the design exactly on the measured height: a difference of
    // zero counts as fill.
    for (const CaseS& oCase : {CaseS{MODE_STAKEOUT, L"100.25", 0.45, -0.45, "Fill"},
                               CaseS{MODE_SURVEY, L"99.5", 0.3, 0.3, "Cut"},
                               CaseS{MODE_STAKEOUT, L"99.8", 0.0, 0.0, "Fill"}})
    {
        const ODM::DbGenericResultC oOriginal = StoreResult(oCase.lMode, L"P1");
        const ODM::DbObjectC oOriginalPoint = oOriginal.GetOwner();
        Open(oOriginal);
        // Reset after the original is stored and shown, so that the count covers just the store by
        // F1.
        m_nStored = 0;
        Press(GUI::KeyC::Function(GUI::FKEY_F3));
        Type(General(), SAO::SaoStakedResultsGeneralDialogC::CMD_NewDesignHeight, oCase.pszNewDesign);
        Press(GUI::KeyC::Function(GUI::FKEY_F1));
        EXPECT_FALSE(Viewer()->IsEditMode());
        EXPECT_EQ(1, m_nStored);
        const ODM::DbObjectC oNew = m_poJob->FindPoint(StringC(L"P2"));
        ASSERT_FALSE(oNew.IsNull()) << "the new point takes the id after the point's own";
        const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(oNew, "RefLineSurveyResult");
        ASSERT_FALSE(oRecord.IsNull());
        EXPECT_EQ(oRecord, Viewer()->GetResultKey()) << "the viewer shows the new result";
        EXPECT_NEAR(std::stod(StringC(oCase.pszNewDesign).ToUtf8()), Field(oRecord, "_SAO_DOrthoHt"), 1e-9);
        EXPECT_NEAR(oCase.dStoredDelta, Field(oRecord, "_SAO_DeltaHt"), 1e-9) << oCase.lMode;
        EXPECT_NEAR(oCase.dHeightOffset, Field(oRecord, "_StakedHtOffset"), 1e-9) << oCase.lMode;
        // A second record on the same new point carries the design height and the cut or fill as a
        // word, so both records have to agree with the typed height.
        const ODM::DbGenericResultC oPointResult = m_poJob->FindRecord(oNew, "StakeOutPointResult");
        ASSERT_FALSE(oPointResult.IsNull());
        ODM::DbVariantC oCutFill;
        ASSERT_TRUE(oPointResult.GetField("_CutFill", oCutFill));
        EXPECT_EQ(std::string(oCase.pszCutFill), oCutFill.GetText());
        EXPECT_NEAR(std::stod(StringC(oCase.pszNewDesign).ToUtf8()), Field(oPointResult, "_DesignPtOrthoHt"), 1e-9);
        EXPECT_NEAR(oCase.lMode == MODE_STAKEOUT ? 0.2 : -0.2, Field(oOriginal, "_SAO_DeltaHt"), 1e-9) << "the original stays";
        // With nothing left to store, F1 has the label it shows when the next press closes the
        // viewer.
        EXPECT_EQ(StringC(0, 5459), F1());
        ASSERT_TRUE(LineStep()->RemoveController(CTL_VIEWER));
        // Every round starts from P1 and expects P2. If these points stayed in the job, P2 would
        // be taken and the next proposed id would move on.
        ABL::DbTransactionGuardC oClean(1, 0);
        m_poJob->DeletePoint(oNew);
        m_poJob->DeletePoint(oOriginalPoint);
        oClean.Commit();
    }
    EXPECT_EQ("", RefLineTest::Reports());
}

TEST_F(StakeResultsTest, AStoreThatFailsKeepsNothingAndStaysInEditMode)
{
    Open(StoreResult(MODE_STAKEOUT));
    // Counted after the original is stored, so any difference later comes from the failed store.
    const unsigned long ulPoints = m_poJob->GetPointCount();
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    Type(General(), SAO::SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection, L"0.25");
    m_nStored = 0;
    // Armed last, so that it meets the store and not the steps leading up to it. It strikes once:
    // the second F1 below succeeds without the fault being cleared.
    ODM::DbFaultC::FailAt("CopyRecord");
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(ulPoints, m_poJob->GetPointCount()) << "no new point without its result";
    EXPECT_TRUE(Viewer()->IsEditMode()) << "the typed height stays for another try";
    EXPECT_NEAR(0.25, Sao().m_dVertOffsetCorrection, 1e-9);
    EXPECT_EQ(0, m_nStored);
    EXPECT_FALSE(m_vecBoxes.empty()) << "the job error is shown";
    // Nothing is typed again, so this store works with the 0.25 kept from the failed try.
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_FALSE(m_poJob->FindPoint(StringC(L"P2")).IsNull()) << "the second try stores it";
}

TEST_F(StakeResultsTest, AnIdTheJobHoldsOrNoHeightChangedIsRefused)
{
    // P2 is taken before the viewer opens on P1, so the proposal has to skip it and arrive at P3.
    StoreResult(MODE_STAKEOUT, L"P2");
    Open(StoreResult(MODE_STAKEOUT, L"P1"));
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(std::vector<long>{SaoStakeResultsTabbedControllerC::MSG_NO_HEIGHT_CHANGED}, m_vecBoxes);
    EXPECT_TRUE(Viewer()->IsEditMode());
    EXPECT_EQ(StringC(L"P3"), General().GetPointIdText()) << "the proposed id is one the job does not hold";
    // An unchanged height is refused as well, so a correction has to be typed first for the
    // refusal below to be about the id.
    Type(General(), SAO::SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection, L"0.1");
    Type(General(), ABL::PointIdLineC::LINE_ID, L"P2");
    // The box of the first refusal is dropped, because the comparison below expects exactly one
    // number.
    m_vecBoxes.clear();
    const unsigned long ulPoints = m_poJob->GetPointCount();
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(std::vector<long>{SaoStakeResultsTabbedControllerC::MSG_ID_EXISTS}, m_vecBoxes);
    EXPECT_TRUE(Viewer()->IsEditMode());
    EXPECT_EQ(ulPoints, m_poJob->GetPointCount());
}

TEST_F(StakeResultsTest, LeavingEditModeAsksOnlyAfterAChangeAndOnlyYesDropsIt)
{
    Open(StoreResult(MODE_STAKEOUT));
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_TRUE(m_vecBoxes.empty()) << "nothing typed, nothing asked";
    ASSERT_NE(nullptr, Viewer());
    EXPECT_FALSE(Viewer()->IsEditMode());
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    Type(General(), SAO::SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection, L"0.25");
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(std::vector<long>{SaoStakeResultsTabbedControllerC::MSG_DROP_CHANGES}, m_vecBoxes);
    EXPECT_TRUE(Viewer()->IsEditMode()) << "F1 is NO: the typed values stay";
    EXPECT_NEAR(0.25, Sao().m_dVertOffsetCorrection, 1e-9);
    // F1 answers NO in this box and F6 answers YES. This replaces the answer used so far, so boxes
    // from here on no longer reach m_vecBoxes.
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F6)); });
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    ASSERT_NE(nullptr, Viewer());
    EXPECT_FALSE(Viewer()->IsEditMode());
    // The correction had raised the difference to 0.45; dropping it brings back 100.0 - 99.8 =
    // 0.2, and the id returns from the proposal to the point's own.
    EXPECT_NEAR(0.2, Sao().m_dDeltaHeight, 1e-9) << "the heights of the record again";
    EXPECT_EQ(StringC(L"P1"), General().GetPointIdText());
}

TEST_F(StakeResultsTest, ViewModeStoresTheIdTheAnnotationAndTheCodeAndStaysOpenOnce)
{
    // The general page has annotation lines only with a survey model, so the model is set before
    // the viewer opens; without it the line typed into below would not exist.
    Sao().SetSurveyModel(new ABL::SurveyModelC());
    const ODM::DbGenericResultC oRecord = StoreResult(MODE_STAKEOUT);
    Open(oRecord);
    Type(General(), ABL::PointIdLineC::LINE_ID, L"P1A");
    Type(General(), SAO::SaoStakedResultsGeneralDialogC::LINE_Annotation1, L"kerb face");
    // The code page is the third page, after the general and the coordinate page, and its dialog
    // is reached by id through the page's controller.
    auto* poCodePage = dynamic_cast<GUI::StandardDialogC*>(Viewer()->GetPageController(2)->GetDialog(ABL::CodePageConfigC::DLG_Code));
    ASSERT_NE(nullptr, poCodePage);
    EXPECT_EQ(StringC(L"KERB"), Line(*poCodePage, ABL::CodePageConfigC::LINE_Code)->GetShownText());
    Type(*poCodePage, ABL::CodePageConfigC::LINE_Code, L"KERB2");
    // While changes wait to be stored, F1 carries another label than after the store, and pressing
    // it stores instead of closing.
    EXPECT_EQ(StringC(0, 5645), F1());
    m_nStored = 0;
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    ASSERT_NE(nullptr, Viewer()) << "stored, and still open";
    EXPECT_EQ(1, m_nStored);
    EXPECT_EQ(StringC(0, 5459), F1());
    ODM::DbPointS oPoint;
    // View mode changes the point itself: the record's owner is loaded again and has the new id
    // and code, whereas edit mode would have made a second point.
    ASSERT_TRUE(m_poJob->LoadPoint(oRecord.GetOwner(), oPoint));
    EXPECT_EQ(StringC(L"P1A"), oPoint.m_strId);
    EXPECT_EQ(StringC(L"KERB2"), oPoint.m_strCode);
    // Annotations are not part of the loaded point; they are read through an accessor of their
    // own, where index 1 belongs to LINE_Annotation1.
    ODM::DbTechnicalPointGenResultAccessorC oAnnotations(m_poJob.get());
    oAnnotations.AttachPoint(oRecord.GetOwner());
    StringC strAnnotation;
    oAnnotations.GetPointAnnotation(1, strAnnotation);
    EXPECT_EQ(StringC(L"kerb face"), strAnnotation);
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(nullptr, Viewer()) << "a second F1 goes on";
    EXPECT_EQ("", RefLineTest::Reports());
}

TEST_F(StakeResultsTest, WithoutASurveyModelThePageHasNoAnnotationLines)
{
    Open(StoreResult(MODE_STAKEOUT));
    EXPECT_EQ(nullptr, General().GetCtrl(SAO::SaoStakedResultsGeneralDialogC::LINE_Annotation0));
    // Asking for the text of a line that the page does not have gives an empty string, so callers
    // need not check for the line first.
    EXPECT_EQ(StringC(), General().GetAnnotationText(0));
}

TEST_F(StakeResultsTest, TheCoordinatePairsFollowTheCoordinateOrder)
{
    Open(StoreResult(MODE_STAKEOUT));
    // Reads the ids in the order the controls have at the time of the call, so calling it again
    // shows whether the page has been arranged anew.
    auto fnOrder = []() {
        std::vector<long> vecIds;
        for (size_t n = 0; n < Coordinates().GetCtrlCount(); ++n)
        {
            vecIds.push_back(Coordinates().GetCtrlAt(n)->GetId());
        }
        return vecIds;
    };
    using D = SAO::SaoStakedResultsDetailsDialogC;
    EXPECT_EQ((std::vector<long>{150, D::LINE_DesignEast, D::LINE_DesignNorth, D::LINE_DesignHeight, D::LINE_MeasEast,
                                 D::LINE_MeasNorth, D::LINE_MeasHeight, D::LINE_DeltaEast, D::LINE_DeltaNorth,
                                 D::LINE_DeltaHeight}),
              fnOrder());
    // The page is already open and is not opened again, so it has to follow a change of the
    // setting by itself. East and north swap within each group, while the height stays last.
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    EXPECT_EQ((std::vector<long>{150, D::LINE_DesignNorth, D::LINE_DesignEast, D::LINE_DesignHeight, D::LINE_MeasNorth,
                                 D::LINE_MeasEast, D::LINE_MeasHeight, D::LINE_DeltaNorth, D::LINE_DeltaEast,
                                 D::LINE_DeltaHeight}),
              fnOrder());
    // Edit mode puts its two lines directly after the design height they change and keeps the
    // northing first.
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    EXPECT_EQ((std::vector<long>{150, D::LINE_DesignNorth, D::LINE_DesignEast, D::LINE_DesignHeight,
                                 D::CMD_VertOffsetCorrection, D::CMD_NewDesignHeight, D::LINE_MeasNorth, D::LINE_MeasEast,
                                 D::LINE_MeasHeight, D::LINE_DeltaNorth, D::LINE_DeltaEast, D::LINE_DeltaHeight}),
              fnOrder());
}
} // namespace

namespace
{
TEST_F(StakeResultsTest, APointMeasuredToTheLineShowsItsFootOnTheLineAsItsDesignPosition)
{
    // Measured at 10/5, its foot on the line at 10/0: the design position is the foot, the
    // differences the way to it; a point the survey could not set against the line has
    // none to show.
    using D = SAO::SaoStakedResultsDetailsDialogC;
    Open(StoreResult(MODE_SURVEY));
    Coordinates().UpdateCtrls();
    EXPECT_NEAR(10.0, Shown(Coordinates(), D::LINE_DesignEast), 1e-9);
    EXPECT_NEAR(0.0, Shown(Coordinates(), D::LINE_DesignNorth), 1e-9);
    EXPECT_NEAR(0.0, Shown(Coordinates(), D::LINE_DeltaEast), 1e-9);
    // Design minus measured, as with the heights: 0.0 - 5.0 = -5.0 in north, and 10.0 - 10.0 = 0
    // in east.
    EXPECT_NEAR(-5.0, Shown(Coordinates(), D::LINE_DeltaNorth), 1e-9);
    EXPECT_NEAR(10.0, Shown(Coordinates(), D::LINE_MeasEast), 1e-9);
    EXPECT_NEAR(5.0, Shown(Coordinates(), D::LINE_MeasNorth), 1e-9);
    EXPECT_NEAR(0.2, Shown(Coordinates(), D::LINE_DeltaHeight), 1e-9) << "design minus measured";
    ASSERT_TRUE(LineStep()->RemoveController(CTL_VIEWER));

    // Stored without a foot, so the design and difference lines in east and north have to be empty
    // instead of showing zero, which would read as a real position. The measured position does not
    // depend on the foot and still shows.
    Open(StoreResult(MODE_SURVEY, L"P2", false));
    Coordinates().UpdateCtrls();
    for (const long lLine : {D::LINE_DesignEast, D::LINE_DesignNorth, D::LINE_DeltaEast, D::LINE_DeltaNorth})
    {
        EXPECT_TRUE(Line(Coordinates(), lLine)->GetShownText().IsEmpty()) << lLine;
    }
    EXPECT_NEAR(5.0, Shown(Coordinates(), D::LINE_MeasNorth), 1e-9);
}

// A record the job cannot read is reported (7777) and ends the page's update: each page
// keeps what it showed, the measured position and the staked chainage and offset included.
TEST_F(StakeResultsTest, ARecordTheJobCannotReadLeavesEachPageAsItWas)
{
    using G = SAO::SaoStakedResultsGeneralDialogC;
    using D = SAO::SaoStakedResultsDetailsDialogC;
    Open(StoreResult(MODE_SURVEY));
    General().UpdateCtrls();
    Coordinates().UpdateCtrls();
    // Both pages belong to the one open viewer, so the references hold for the whole loop.
    const struct
    {
        GUI::StandardDialogC& oPage;
        std::vector<long> vecLines;
    } aoPages[] = {{General(), {G::LINE_MeasChainage, G::LINE_MeasOffset}},
                   {Coordinates(), {D::LINE_MeasNorth, D::LINE_MeasEast, D::LINE_DesignNorth, D::LINE_DesignEast,
                                    D::LINE_DeltaNorth, D::LINE_DeltaEast}}};
    for (const auto& oCase : aoPages)
    {
        std::vector<StringC> vecShown;
        for (const long lLine : oCase.vecLines)
        {
            // The text must not be empty before the fault; otherwise finding it unchanged
            // afterwards would prove nothing.
            vecShown.push_back(Line(oCase.oPage, lLine)->GetShownText());
            EXPECT_FALSE(vecShown.back().IsEmpty()) << lLine;
        }
        m_vecBoxes.clear();
        // Armed anew for each page, just before its update. Exactly one 7777 is expected, so the
        // update must stop at the first failed read and not go on to report further ones.
        ODM::DbFaultC::FailAt("GetField");
        oCase.oPage.UpdateCtrls();
        EXPECT_EQ(std::vector<long>{7777}, m_vecBoxes);
        for (size_t n = 0; n < oCase.vecLines.size(); ++n)
        {
            EXPECT_EQ(vecShown[n], Line(oCase.oPage, oCase.vecLines[n])->GetShownText()) << oCase.vecLines[n];
        }
    }
    // The failed read is told to the user in a box and must not raise an assertion report as well.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace

namespace
{
// The cut sheet of the Line page's line over the survey's result: F3 shows the result in
// a viewer made for it, and after it closed the next F3 makes a new one.
TEST_F(StakeResultsTest, TheCutSheetBuildsTheResultViewerAnewAfterEachClosing)
{
    const ODM::DbGenericResultC oRecord = StoreResult(MODE_SURVEY);
    {
        // Stores what the cut sheet builds its list from: a survey application, its settings with
        // the job and the line, and a record that refers to the measured point. The block ends the
        // transaction before the cut sheet is opened.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oApplication =
            m_poJob->CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 2, SAO::APPL_SURVEY));
        REF::ACS::DbApplSettingsAccessorC oSettings(m_poJob.get());
        oSettings.Attach(oApplication);
        oSettings.SetCtrlJobName(m_poJob->GetJobInfo().GetName());
        // The same name as the line that SetUp chose in the model, which ties the application to
        // the line whose cut sheet is asked for.
        oSettings.SetRefLineID(StringC(L"L1"));
        m_poJob->CreateRecord(oApplication, ABL::PointStoreC::JOB_POINT_TABLE).SetPointRef(oRecord.GetOwner());
        oTransaction.Commit();
    }
    Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F3));
    auto* poCutSheet = dynamic_cast<SAO::SaoCutSheetTabbedControllerC*>(
        LineStep()->GetController(REF::DefineLineTabControllerC::CTL_CutSheet));
    ASSERT_NE(nullptr, poCutSheet);
    // Here the viewer is a child of the list and not of the line step, so Viewer and the helpers
    // built on it do not find it; it is looked up under CSC_Results.
    SAO::SaoCutSheetListControllerC* poList = poCutSheet->GetListController();
    ASSERT_EQ(1, Model().GetSaoModel()->m_poStakedPointsListIter->GetItemCount());
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    auto* poFirst = dynamic_cast<SaoStakeResultsTabbedControllerC*>(poList->GetController(SAO::SaoCutSheetListControllerC::CSC_Results));
    ASSERT_NE(nullptr, poFirst);
    EXPECT_EQ(oRecord, poFirst->GetResultKey());
    // Nothing was changed, so F1 closes the viewer at once. poFirst must not be used after this
    // line.
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(nullptr, poList->GetController(SAO::SaoCutSheetListControllerC::CSC_Results)) << "closed, and gone";
    EXPECT_EQ(1, Model().GetSaoModel()->m_poStakedPointsListIter->GetItemCount()) << "the list read again";
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    // Comparing with poFirst would prove nothing, since a new viewer may get the address of the
    // old one. That the slot was empty before F3 is what shows this one to be new.
    EXPECT_NE(nullptr, poList->GetController(SAO::SaoCutSheetListControllerC::CSC_Results)) << "a new one";
    EXPECT_EQ("", RefLineTest::Reports());
}
} // namespace
