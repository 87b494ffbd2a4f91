// The total station's measuring of a rail task: its pages per application and method, the
// job record's number per method, the gauge device's methods measuring with the
// instrument's reflector height 0 and giving it back, and no point stored without both of
// the device's readings.
#include "RailFixture.h"

#include "CVL_RailGeneralMeasDialogDlg.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_TpsRailMeasController.h"
#include "TPI/InstrumentSetupC.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "CV_ModelManager.h"
#include "CV_RoadModel.h"
#include "TBL/SurveyModelC.h"

using namespace RailTest;

namespace
{
class RailMeasControllerTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        TPI::MeasConfigC::SetCurrent(0.12F);
    }
    void TearDown() override
    {
        TPI::MeasConfigC::ClearCurrent();
        RailFixture::TearDown();
    }
    static void UseMethod(long lMethod, bool bCheck)
    {
        Container()->SetCheckSetoutActive(bCheck);
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod));
    }
    static float InstrumentReflectorHeight() { return TPI::MeasConfigC().GetReflectorHeight(); }
};

TEST_F(RailMeasControllerTest, EachMethodHasItsPagesAndJobRecordNumber)
{
    struct CaseS
    {
        long lMethod;
        bool bCheck;
        std::vector<long> vlPages;
        long lApplId;
    };
    const std::vector<CaseS> vCases = {
        {101, false, {19, 20, 21, 22}, 12052}, {102, false, {19, 20, 21, 22}, 12052}, {601, true, {19, 20, 22}, 12051},
        {602, true, {19, 20, 22}, 12051},      {603, true, {19, 22}, 12053},
    };
    for (const CaseS& oCase : vCases)
    {
        UseMethod(oCase.lMethod, oCase.bCheck);
        CVL::TpsRailMeasControllerC oController(true);
        std::vector<long> vlPages;
        for (short n = 1;; ++n)
        {
            long lPage = 0;
            StringC strTitle;
            oController.GetPageInfo(n, lPage, strTitle);
            if (lPage == 0)
            {
                break;
            }
            EXPECT_FALSE(strTitle.IsEmpty());
            vlPages.push_back(lPage);
        }
        EXPECT_EQ(vlPages, oCase.vlPages) << oCase.lMethod;
        EXPECT_EQ(oController.GetSubApplicationId(), oCase.lApplId) << oCase.lMethod;
    }
}

TEST_F(RailMeasControllerTest, TheGaugeMethodsMeasureWithoutReflectorHeightAndGiveItBack)
{
    UseMethod(602, true);
    CVL::TpsRailMeasControllerC oController(true);
    ASSERT_TRUE(oController.SetPoleHeight(true));
    EXPECT_FLOAT_EQ(InstrumentReflectorHeight(), 0.0F);
    ASSERT_TRUE(oController.RestartPoleHeight());
    EXPECT_FLOAT_EQ(InstrumentReflectorHeight(), 0.12F);

    UseMethod(101, false);
    EXPECT_FALSE(oController.SetPoleHeight(true));
    EXPECT_FALSE(oController.RestartPoleHeight());
    EXPECT_FLOAT_EQ(InstrumentReflectorHeight(), 0.12F);
}

// An application closing ends the measuring without a deactivation: the instrument must
// not keep the height 0 for the points measured after it.
TEST_F(RailMeasControllerTest, AMeasuringDestroyedWithoutDeactivationGivesTheHeightBack)
{
    UseMethod(102, false);
    {
        CVL::TpsRailMeasControllerC oController(true);
        ASSERT_TRUE(oController.SetPoleHeight(true));
        EXPECT_FLOAT_EQ(InstrumentReflectorHeight(), 0.0F);
    }
    EXPECT_FLOAT_EQ(InstrumentReflectorHeight(), 0.12F);
}

TEST_F(RailMeasControllerTest, NoPointIsStoredWithoutBothGaugeReadings)
{
    struct CaseS
    {
        bool bGauge;
        bool bCant;
    };
    UseMethod(102, false);
    CVL::TpsRailMeasControllerC oController(true);
    CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    for (const CaseS& oCase : std::vector<CaseS>{{false, false}, {true, false}, {false, true}})
    {
        m_vecBoxes.clear();
        poSetoutModel->SetDouble(CVL::MVI_ActMeasGauge, oCase.bGauge ? KRT::ValueC(1.437) : KRT::ValueC());
        poSetoutModel->SetDouble(CVL::MVI_ActMeasCant, oCase.bCant ? KRT::ValueC(0.012) : KRT::ValueC());
        EXPECT_FALSE(oController.StoreMeasurement());
        ASSERT_EQ(m_vecBoxes.size(), 1U);
        EXPECT_EQ(m_vecBoxes[0].strText, "The gauge device has not delivered both its gauge and its cant: the point is not stored.");
        EXPECT_EQ(m_vecBoxes[0].lNumber, 1115);
    }
}

// What the configuration or an extras command changed is taken once: the centreline's
// height computes the design point anew, the reflector's height mode is pointed out once
// per change, the chainage centreline's switch loads the track anew.
TEST_F(RailMeasControllerTest, ChangedRailSettingsAreTakenOnce)
{
    using RM = CVL::RailConfigModelC;
    UseRoadModel();
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track CL"));
    UseMethod(101, false);
    TaskModel()->SetSelectedRail(0);
    CVL::TpsRailMeasControllerC oController(true);
    CV::SetoutModelC& oModel = *Container()->GetActiveSetoutModel();
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
    ConfigModel()->UpdateChangeFlags(0, ~0UL);
    ConfigModel()->UpdateChangeFlags(RM::CF_CentreLineHeightMethod, 0);
    oController.OnExtrasCommandDone(5090);
    EXPECT_TRUE(oModel.GetDouble(CV::MVI_DefEst).IsValid()) << "the design point computed anew";
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), 0UL);

    GUI::ClearInfoMessage();
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nReflectorHeightMode, short(1)));
    ConfigModel()->UpdateChangeFlags(RM::CF_ReflectorHeightMode, 0);
    oController.OnExtrasCommandDone(5090);
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "The reflector height is taken perpendicular to the running plane of the rails.");
    GUI::ClearInfoMessage();
    oController.OnExtrasCommandDone(5090);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty()) << "once per change";
    ConfigModel()->SetDefaults();

    ConfigModel()->UpdateChangeFlags(RM::CF_DisableChainageCL, 0);
    oController.OnExtrasCommandDone(5090);
    EXPECT_FALSE(oModel.GetChainage(CV::MVI_DefSta).IsValid());
    EXPECT_FALSE(oModel.GetDouble(CV::MVI_DefEst).IsValid());
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), 0UL);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    TaskModel()->GetSelectedLayer(spLayer);
    EXPECT_TRUE(spLayer) << "the track loaded again";
}

// The second point of a two-point cant in the track check: the first request to close
// leaves that mode and keeps the measuring open, the next one closes.
TEST_F(RailMeasControllerTest, TheFirstCloseLeavesTheSecondCantPoint)
{
    UseMethod(601, true);
    CVL::TpsRailMeasControllerC oController(true);
    auto& oModel = *dynamic_cast<CVL::RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    oModel.SetMeasure2ndPtSuperElev(true);
    EXPECT_FALSE(oController.OnControllerEvent(true));
    EXPECT_FALSE(oModel.GetMeasure2ndPtSuperElev());
    EXPECT_TRUE(oController.OnControllerEvent(true));
    // Another method has no such mode.
    UseMethod(602, true);
    auto& oRuleModel = *dynamic_cast<CVL::RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    oRuleModel.SetMeasure2ndPtSuperElev(true);
    EXPECT_TRUE(oController.OnControllerEvent(true));
    oRuleModel.SetMeasure2ndPtSuperElev(false);
}

// The general page by method, and the cants to type in where the configuration takes the
// cants from the defined ones.
TEST_F(RailMeasControllerTest, TheGeneralPageHasTheLinesOfTheMethod)
{
    struct CaseS
    {
        long lMethod;
        bool bCheck;
        short nSem;
        std::vector<long> vlLines;
    };
    const std::vector<CaseS> vCases = {
        {101, false, 0, {3, 4, 5, 6, 2, 7, 8}},  {102, false, 0, {3, 4, 5, 6, 2}},
        {601, true, 0, {3, 4, 13, 14, 15, 7, 8}}, {602, true, 0, {3, 4, 15}},
        {603, true, 0, {3, 4, 15}},               {101, false, 1, {3, 4, 5, 6, 2, 12, 9, 10, 11}},
        {602, true, 1, {3, 4, 12, 9, 10, 11}},
    };
    for (const CaseS& oCase : vCases)
    {
        UseMethod(oCase.lMethod, oCase.bCheck);
        ASSERT_TRUE(ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_nSuperElevationMode, oCase.nSem));
        CVL::RailGeneralMeasDialogDlgC oPage;
        std::vector<long> vlLines;
        for (long l = 1; oPage.GetCtrlLineId(l) != 0; ++l)
        {
            vlLines.push_back(oPage.GetCtrlLineId(l));
        }
        EXPECT_EQ(vlLines, oCase.vlLines) << oCase.lMethod << " " << oCase.nSem;
    }
    ConfigModel()->SetDefaults();
}
// The cants' source switched in the configuration while the page is open: the page takes
// the lines of the new source, none twice, and what a removed line typed in goes with it;
// the reflector's height across the rails has its own prompt.
TEST_F(RailMeasControllerTest, TheGeneralPageFollowsASwitchWhileOpen)
{
    using RM = CVL::RailConfigModelC;
    using Page = CVL::RailGeneralMeasDialogDlgC;
    UseRoadModel();
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track"));
    UseMethod(101, false);
    // The page stands in a measuring controller, whose road model has its survey model: a
    // switch computes the design point again through it. Never destroyed, as the road model
    // lets go of it only when it goes.
    static TBL::SurveyModelC* s_poSurvey = new TBL::SurveyModelC();
    UseRoadModel();
    auto* poRoadModel = dynamic_cast<CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    ASSERT_NE(poRoadModel, nullptr);
    poRoadModel->SetSurveyModel(s_poSurvey);
    Page oPage;
    oPage.OnDialogCreated();
    const auto Lines = [&oPage] {
        std::vector<long> vlLines;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            if (oPage.GetCtrlAt(n)->GetId() > 2)
            {
                vlLines.push_back(oPage.GetCtrlAt(n)->GetId());
            }
        }
        return vlLines;
    };
    const StringC strPlumb = oPage.GetCtrl(Page::LINE_Height)->GetLabel();
    ASSERT_EQ(Lines(), (std::vector<long>{3, 4, 5, 6, 7, 8}));
    CV::SetoutModelC& oModel = *Container()->GetActiveSetoutModel();
    oModel.SetBool(CV::MVI_ApplyDefHgt, true);
    struct CaseS
    {
        short nSem;
        short nReflector;
        std::vector<long> vlLines;
        const char* pszHeight;
    };
    const std::vector<CaseS> vCases = {
        {1, 0, {3, 4, 5, 6, 12, 9, 10, 11}, nullptr},
        {1, 0, {3, 4, 5, 6, 12, 9, 10, 11}, nullptr},
        {0, 1, {3, 4, 5, 6, 7, 8}, "Perp. refl. height"},
        {2, 0, {3, 4, 5, 6, 7, 8}, nullptr},
    };
    for (const CaseS& oCase : vCases)
    {
        oModel.SetDouble(CVL::MVI_DefSuperElvLeft, 0.01);
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, oCase.nSem));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nReflectorHeightMode, oCase.nReflector));
        ConfigModel()->NotifyConfigChange(CV::RCC_ConfigClosed);
        EXPECT_EQ(Lines(), oCase.vlLines) << oCase.nSem;
        EXPECT_EQ(oPage.GetCtrl(Page::LINE_Height)->GetLabel().ToUtf8(), oCase.pszHeight ? oCase.pszHeight : strPlumb.ToUtf8());
        EXPECT_DOUBLE_EQ(oModel.GetDouble(CVL::MVI_DefSuperElvLeft).GetDbl(), oCase.nSem == 1 ? 0.01 : 0.0)
            << "the typed cant goes with its line";
        if (oCase.nSem == 1)
        {
            EXPECT_FALSE(oModel.GetBool(CV::MVI_ApplyDefHgt)) << "the manual height goes with its switch";
            EXPECT_FALSE(oPage.GetComboLineCtrl(Page::LINE_LeftCant)->GetShownText().IsEmpty()) << "the cant shown";
        }
    }
    ConfigModel()->SetDefaults();
    EXPECT_TRUE(Assertions().empty());
}

// With the defined cants: each cant starts at 0 and takes no more than 0.999 either way,
// and an emptied lower-rail height is no longer a defined one.
TEST_F(RailMeasControllerTest, TheDefinedCantLinesTakeWhatATrackCanHave)
{
    using RM = CVL::RailConfigModelC;
    using Page = CVL::RailGeneralMeasDialogDlgC;
    UseRoadModel();
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track"));
    UseMethod(101, false);
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, short(1)));
    CV::SetoutModelC& oModel = *Container()->GetActiveSetoutModel();
    oModel.ResetItem(CVL::MVI_DefSuperElvLeft);
    oModel.ResetItem(CVL::MVI_DefSuperElvRight);
    Page oPage;
    oPage.OnDialogCreated();
    for (const long lLine : {Page::LINE_LeftCant, Page::LINE_RightCant})
    {
        SCOPED_TRACE(lLine);
        GUI::ComboLineCtrlC* poLine = oPage.GetComboLineCtrl(lLine);
        ASSERT_NE(poLine, nullptr);
        EXPECT_EQ(poLine->GetShownText().ToUtf8(), "0.000");
        EXPECT_FALSE(poLine->OnTextEntered(StringC(L"1.2")));
        EXPECT_FALSE(poLine->OnTextEntered(StringC(L"-1.0")));
        EXPECT_TRUE(poLine->OnTextEntered(StringC(L"-0.150")));
    }
    EXPECT_NEAR(oModel.GetDouble(CVL::MVI_DefSuperElvLeft).GetDbl(), -0.150, 1e-9);
    EXPECT_NEAR(oModel.GetDouble(CVL::MVI_DefSuperElvRight).GetDbl(), -0.150, 1e-9);
    GUI::ComboLineCtrlC* poLower = oPage.GetComboLineCtrl(Page::LINE_LowerRailHeight);
    ASSERT_NE(poLower, nullptr);
    ASSERT_TRUE(poLower->OnTextEntered(StringC(L"50.300")));
    EXPECT_NEAR(oModel.GetDouble(CVL::MVI_DefHgtLowerRail).GetDbl(), 50.3, 1e-9);
    EXPECT_TRUE(poLower->OnTextEntered(StringC()));
    EXPECT_FALSE(oModel.GetDouble(CVL::MVI_DefHgtLowerRail).IsValid()) << "emptied: none defined";
    ConfigModel()->SetDefaults();
}
} // namespace
