// The profile scan before it runs: the profile through the station that confirming the
// definition prepares (or the message when the station lies off the centreline), and the
// scan-area page's F2, offered on an area limit line of a ready scan, which marks that
// limit as the one the next distance gives.
#include "TunnelMeasFixture.h"

#include "CVN_ScanMeasCtrl.h"
#include "CVN_ScanModel.h"
#include "CVN_ScanProfileMethod.h"
#include "CVN_TunnelDefineController.h"
#include "CVN_TunnelGeneralMeasDialog.h"

#include <numbers>

namespace
{
using TGD = CVN::TunnelGeneralMeasDialogC;
using SMC = CVN::ScanModelC;

class TunnelScanAreaTest : public TunnelMeasTest::TunnelMeasFixture
{
protected:
    static SMC& Scan() { return dynamic_cast<SMC&>(Model()); }
    // A new point each time: a known station keeps the coordinates it has.
    static void PlaceStation(const wchar_t* pszName, double dEast, double dNorth, double dHeight)
    {
        TBL::StationSetupC::Apply(StringC(pszName), SensorData::PositionC(dEast, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid),
                                  0.0F, 0.0);
    }
    TGD& AreaPage() const
    {
        auto* poPage = dynamic_cast<TGD*>(m_poController->GetDialogForPage(CV::BaseMeasControllerC::PAGE_General));
        EXPECT_NE(nullptr, poPage);
        return *poPage;
    }
    // F2 of the page: its caption, "-" appended while disabled; nothing when it has none.
    static std::optional<std::string> PageKey(const TGD& oPage)
    {
        GUI::FKeyDef oDef;
        if (!oPage.GetFunctionKey(GUI::FKEY_F2, oDef))
        {
            return std::nullopt;
        }
        return oDef.strLable.ToUtf8() + (oDef.bEnabled ? "" : "-");
    }
};

TEST_F(TunnelScanAreaTest, ConfirmingTheDefinitionPutsTheScanProfileThroughTheStation)
{
    Start(552, true);
    // 3 m left of the centreline and 1.5 m above it: offsets are positive to the right.
    PlaceStation(L"ST2", 42.0, 3.0, TunnelMeasTest::CENTRE_HEIGHT + 1.5);
    CVN::TunnelDefineControllerC().UpdateFromConfig();
    for (const int nId : {303, static_cast<int>(CV::MVI_DefSta), 304})
    {
        ASSERT_TRUE(Scan().GetChainage(nId).IsValid()) << nId;
        EXPECT_NEAR(42.0, Scan().GetChainage(nId).GetDbl(), 1e-9) << nId;
    }
    EXPECT_NEAR(-3.0, Scan().GetDouble(316).GetDbl(), 1e-9);
    EXPECT_NEAR(1.5, Scan().GetDouble(317).GetDbl(), 1e-9);
    // The profile plane of a centreline running east is square to it: a bearing of 200 gon.
    EXPECT_NEAR(std::numbers::pi, Scan().GetDouble(315).GetDbl(), 1e-9);
    EXPECT_TRUE(Scan().IsScanAreaEnabled());
    EXPECT_TRUE(m_vBoxes.empty());

    // Before the centreline's start the station cannot be related: everything goes, and the
    // surveyor is told so.
    PlaceStation(L"ST3", -50.0, 0.0, TunnelMeasTest::CENTRE_HEIGHT);
    auto* poMethod = dynamic_cast<CVN::ScanProfileMethodC*>(TunnelMethods::Container()->GetActiveSetoutMethod());
    ASSERT_NE(nullptr, poMethod);
    EXPECT_FALSE(poMethod->ComputeStationInProfile());
    for (const int nId : {303, static_cast<int>(CV::MVI_DefSta), 304})
    {
        EXPECT_FALSE(Scan().GetChainage(nId).IsValid()) << nId;
    }
    for (const int nId : {315, 316, 317})
    {
        EXPECT_FALSE(Scan().GetDouble(nId).IsValid()) << nId;
    }
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(7014, m_vBoxes[0].lNumber);
    EXPECT_EQ("The station cannot be related to the centreline.", m_vBoxes[0].strText);
}

TEST_F(TunnelScanAreaTest, F2MeasuresTheAreaLimitWhoseLineHasTheFocusWhileTheScanIsReady)
{
    Start(552, true);
    Scan().SetChainage(303, KRT::ChainageC(60.0));
    Scan().SetScanAreaEnabled(true);
    TGD& oPage = AreaPage();
    oPage.UpdateCtrls();
    struct CaseS
    {
        long lFocus;
        bool bAreaOpen;
        std::optional<std::string> oKey;
    };
    const CaseS aoCases[] = {
        {TGD::LINE_BackChainage, true, "LIMIT"},
        {TGD::LINE_BackInterval, true, "-"},
        {TGD::LINE_ForwardChainage, true, "LIMIT"},
        {TGD::LINE_ForwardChainage, false, "-"},
    };
    for (const CaseS& oCase : aoCases)
    {
        Scan().SetScanAreaEnabled(true);
        oPage.UpdateCtrls();
        ASSERT_TRUE(oPage.SetFocus(oCase.lFocus)) << oCase.lFocus;
        // The area closed under the focus, as when the station leaves the centreline.
        Scan().SetScanAreaEnabled(oCase.bAreaOpen);
        oPage.SetCurrentLine(oCase.lFocus);
        EXPECT_EQ(oCase.oKey, PageKey(oPage)) << oCase.lFocus << " " << oCase.bAreaOpen;
    }

    Scan().SetScanAreaEnabled(true);
    oPage.UpdateCtrls();
    ASSERT_TRUE(oPage.SetFocus(TGD::LINE_ForwardChainage));
    oPage.SetCurrentLine(TGD::LINE_ForwardChainage);
    oPage.OnF2Pressed();
    EXPECT_EQ(SMC::SCAN_Ready | SMC::SCAN_WaitFwdPoint, Scan().GetScanState());
    // The measured point is the forward limit, in both forms, and the request is answered.
    Wait(5000);
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_TRUE(Scan().GetChainage(306).IsValid());
    ASSERT_TRUE(Scan().GetChainage(CV::MVI_ActSta).IsValid());
    EXPECT_NEAR(Scan().GetChainage(CV::MVI_ActSta).GetDbl(), Scan().GetChainage(306).GetDbl(), 1e-9);
    EXPECT_NEAR(Scan().GetChainage(306).GetDbl() - 60.0, Scan().GetDouble(311).GetDbl(), 1e-9);
    EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());

    // A scan under way keeps the key it had, whatever line the focus moves to.
    Scan().SetState(SMC::SCAN_Paused, 0);
    ASSERT_TRUE(oPage.SetFocus(TGD::LINE_BackInterval));
    oPage.SetCurrentLine(TGD::LINE_BackInterval);
    EXPECT_EQ(std::optional<std::string>("LIMIT"), PageKey(oPage));
}

TEST_F(TunnelScanAreaTest, TheOtherMethodsGeneralPageLeavesF2ToTheController)
{
    Start(551, true);
    auto* poPage = dynamic_cast<TGD*>(m_poController->GetDialogForPage(CV::BaseMeasControllerC::PAGE_General));
    ASSERT_NE(nullptr, poPage);
    poPage->SetCurrentLine(CV::GeneralMeasDialogC::LINE_PointId);
    EXPECT_EQ(std::nullopt, PageKey(*poPage));
    EXPECT_TRUE(Key(1).has_value()) << "the controller's distance key";
}
} // namespace

// The page shown again (back from the map) puts the scan chainage it shows into the defined
// chainage only while no run is under way: a run's defined chainage is the profile it
// measures, whose target would else be aimed at the station's profile and stored there.
TEST_F(TunnelScanAreaTest, ThePageShownAgainLeavesTheProfileOfARunUnderWay)
{
    Start(552, true);
    TGD& oPage = AreaPage();
    const struct
    {
        const char* pszCase;
        unsigned long ulState;
        double dDefined;
    } aCases[] = {
        {"ready", SMC::SCAN_Ready, 60.0},
        {"scanning the design's targets", SMC::SCAN_TargetProfile, 55.0},
        {"paused", SMC::SCAN_TargetProfile | SMC::SCAN_Paused, 55.0},
        {"running free", SMC::SCAN_FreeProfile, 55.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Scan().SetChainage(303, KRT::ChainageC(60.0));
        Scan().SetChainage(CV::MVI_DefSta, KRT::ChainageC(55.0));
        Scan().SetState(oCase.ulState, ~oCase.ulState);
        oPage.UpdateCtrls();
        ASSERT_TRUE(Scan().GetChainage(CV::MVI_DefSta).IsValid());
        EXPECT_NEAR(oCase.dDefined, Scan().GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    }
}
