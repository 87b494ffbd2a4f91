// The tunnel map page: the design point the cross section draws per method and guidance,
// none for the scan, the delta values' box by method and layer; and the controllers the
// tunnel configuration makes for measuring and for the second define panel.
#include "TunnelMeasFixture.h"

#include "CVN_AngularLimitisCtrl.h"
#include "CVN_ScanMeasCtrl.h"
#include "CVN_StakeFaceMeasCtrl.h"
#include "CVN_TunnelMapMeasController.h"
#include "CVN_TunnelPlotDeltaValueCtrl.h"
#include "CV_PlotDeltaValueCtrl.h"

#include <memory>
#include <typeinfo>

using namespace TunnelMeasTest;

namespace
{
// Each test walks a table of cases: it activates a tunnel method through the fixture, changes the
// shared configuration, task or model, and then asks the code under test for a design point, a
// plot control or a controller. The map controller and the configuration take their choice from
// that shared state, so the state has to be in place before the object is made or the question is
// put. What a row changes stays changed unless the test resets it, which is why the resets and the
// order of the rows matter.
class TunnelMapMeasTest : public TunnelMeasFixture
{
protected:
    // The design point the map draws in the view; empty as (NaN-free) nullopt.
    static std::optional<std::pair<double, double>> DesignPoint(CVN::TunnelMapMeasControllerC& oMap, int nView)
    {
        // The view is chosen first because the point handed out depends on it: view 4 yields none,
        // whatever the model holds.
        EXPECT_TRUE(oMap.SetPlotViewType(nView, false));
        GMP::RefCountPtrC<GMP::Point3DC> spPoint;
        oMap.GetDefinedPoint(spPoint);
        // A null pointer and an empty point both count as nothing drawn.
        if (spPoint.IsNull() || spPoint->IsEmpty())
        {
            return std::nullopt;
        }
        return std::make_pair(spPoint->GetX(), spPoint->GetY());
    }
};

TEST_F(TunnelMapMeasTest, TheCrossSectionDrawsTheDesignPointOfTheStakeOutsOnly)
{
    const auto no = std::optional<std::pair<double, double>>();
    const struct
    {
        const char* pszCase;
        long lMethod;
        short nGuidance;
        bool bJumbo;
        bool bValidChainage;
        std::optional<std::pair<double, double>> oPoint;
    } aCases[] = {
        {"profile stake-out", 52, 0, false, true, std::make_pair(1.5, CENTRE_HEIGHT + 2.0)},
        {"face parallel to the alignment", 51, 0, true, true, std::make_pair(1.5, CENTRE_HEIGHT + 2.0)},
        {"face by its drilling pattern", 51, 1, true, true, std::make_pair(0.75, CENTRE_HEIGHT + 2.0)},
        {"face by the pattern without jumbo guidance", 51, 1, false, true, std::make_pair(1.5, CENTRE_HEIGHT + 2.0)},
        {"check", 551, 0, false, true, no},
        {"scan", 552, 0, false, true, no},
        {"no design chainage", 52, 0, false, false, no},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Splits the table's methods: 551 and 552 run as checks, 51 and 52 as stake-outs.
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(oCase.lMethod > 100);
        ASSERT_TRUE(TunnelMethods::Activate(oCase.lMethod));
        ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nJumboGuidanceType, oCase.nGuidance));
        Task()->GetTunnelTask().bApplyJumboGuidance = oCase.bJumbo;
        Task()->GetTunnelTask().bDrillPatternOption = true;
        CVN::TunnelMapMeasControllerC oMap(nullptr);
        // The lock is read straight after construction, before a view is set; the scan's map alone
        // starts without it.
        EXPECT_EQ(oCase.lMethod != 552, oMap.GetRedrawLock());
        // In the last row a default chainage stands for none, while shift and height are still
        // set, so the chainage alone accounts for the missing point.
        Model().SetChainage(CV::MVI_DefSta, oCase.bValidChainage ? KRT::ChainageC(70.0) : KRT::ChainageC());
        Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.0));
        Model().SetDouble(CV::MVI_DesHosShf, KRT::ValueC(0.5));
        Model().SetDouble(CV::MVI_DefHgt, KRT::ValueC(CENTRE_HEIGHT + 2.0));
        if (oCase.lMethod == 51)
        {
            // Item 348 counts only when guidance 1 and the jumbo flag come together: that row
            // expects 0.75, the other drawn rows 1.0 + 0.5 = 1.5.
            Model().SetDouble(348, KRT::ValueC(0.25));
        }
        // The doubles are compared exactly, which works because 1.0, 0.5 and 0.25 and their sums
        // have exact binary forms.
        EXPECT_EQ(oCase.oPoint, DesignPoint(oMap, 2));
        // The plan shows the road's design peg where the road places one.
        EXPECT_EQ(0u, UTL::GetAssertionCount());
        Task()->GetTunnelTask() = CVN::TunnelTaskDataS();
    }
    // Without a height or a shift there is nothing to draw.
    ASSERT_TRUE(TunnelMethods::Activate(52));
    CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
    CVN::TunnelMapMeasControllerC oMap(nullptr);
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(70.0));
    // The chainage is valid this time, so the empty shift is what leaves view 2 without a point.
    Model().SetDouble(CV::MVI_DesHosShf, KRT::ValueC());
    EXPECT_EQ(no, DesignPoint(oMap, 2));
    EXPECT_EQ(no, DesignPoint(oMap, 4));
    // One report for two calls: a missing shift is an ordinary state and stays silent, while
    // asking in view 4 asserts.
    EXPECT_EQ(1u, UTL::GetAssertionCount()) << "the third view has no tunnel design point";
}

TEST_F(TunnelMapMeasTest, TheDeltaValuesAreTheTunnelsWhereTheLayerHasProfilesButForTheFace)
{
    // The row without profiles comes last because it replaces the task's layer and the loop does
    // not put the old one back.
    const struct
    {
        long lMethod;
        bool bProfiles;
        bool bTunnelBox;
    } aCases[] = {{52, true, true}, {551, true, true}, {552, true, true}, {51, true, false}, {52, false, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        ASSERT_TRUE(TunnelMethods::Activate(oCase.lMethod));
        if (!oCase.bProfiles)
        {
            GMP::RefCountPtrC<CVN::TunnelLayerC> spBare(new CVN::TunnelLayerC());
            // The bare layer shares the fixture's centreline but is given no profiles, so only
            // their absence differs from the first row.
            spBare->AddStringline(m_spLayer->GetCentreline());
            Task()->GetData()->m_oLayerCollection.Clear();
            Task()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spBare.Get()));
            ASSERT_TRUE(Task()->SetSelectedLayer(0));
        }
        std::unique_ptr<GUI::BaseCtrlC> poCtrl(CVN::TunnelMapMeasControllerC::CreatePlotCtrl(1));
        ASSERT_NE(nullptr, poCtrl);
        EXPECT_EQ(oCase.bTunnelBox, dynamic_cast<CVN::TunnelPlotDeltaValueCtrlC*>(poCtrl.get()) != nullptr);
        // Checked both ways, the control must be exactly one of the two boxes; a tunnel box
        // derived from the road's would fail here.
        EXPECT_EQ(!oCase.bTunnelBox, dynamic_cast<CV::PlotDeltaValueCtrlC*>(poCtrl.get()) != nullptr);
    }
    EXPECT_EQ(nullptr, CVN::TunnelMapMeasControllerC::CreatePlotCtrl(2));
}

TEST_F(TunnelMapMeasTest, TheConfigurationMakesEachMethodsMeasuringControllerAndTheScansLimitsPanel)
{
    // Fetched once for all methods: the same configuration object decides at each call by the
    // method active then.
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
    const struct
    {
        long lMethod;
        const char* pszKind;
    } aCases[] = {{51, "face"}, {52, "tunnel"}, {551, "tunnel"}, {552, "scan"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        ASSERT_TRUE(TunnelMethods::Activate(oCase.lMethod));
        std::unique_ptr<GUI::ControllerC> poController(poConfig->CreateMeasController());
        ASSERT_NE(nullptr, poController);
        // "tunnel" is what remains when neither cast succeeds, so it stands for a controller that
        // is neither face nor scan.
        const std::string strKind = dynamic_cast<CVN::StakeFaceMeasCtrlC*>(poController.get()) != nullptr ? "face"
                                    : dynamic_cast<CVN::ScanMeasCtrlC*>(poController.get()) != nullptr   ? "scan"
                                                                                                          : "tunnel";
        EXPECT_EQ(oCase.pszKind, strKind);
        // Only a scan within angular limits has a second define panel.
        for (const long lScanTask : {0L, 1L})
        {
            Task()->GetTunnelTask().lScanTask = lScanTask;
            std::unique_ptr<GUI::ControllerC> poPanel(poConfig->CreateDefine2ndPanelController());
            // The cast gives null both for no panel and for a panel of another kind, so the other
            // cases may return either.
            EXPECT_EQ(oCase.lMethod == 552 && lScanTask == 1, dynamic_cast<CVN::AngularLimitisCtrlC*>(poPanel.get()) != nullptr);
        }
    }
    Task()->GetTunnelTask().lScanTask = 0;
    TunnelMethods::Container()->SetActiveSetoutMethod(0);
    // Cleared after the method is set to 0, so that the count below covers the failed creation
    // alone.
    UTL::ClearAssertionReports();
    EXPECT_EQ(nullptr, poConfig->CreateMeasController());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}
} // namespace
