// The editors' map view: the job's layers behind the reference, the reference drawn element
// by element with the element under edit on top, the fit with its margins and square for a
// straight along an axis, plan and profile, and the map dialog of a profile.
#include "GtkTestSupport.h"

#include "GTK_Execute.h"
#include "GTK_MapViewController.h"
#include "GTK_MapViewDialog.h"
#include "GTK_Model.h"

#include "ABLMap/GraphicsLayerC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/ApplicationC.h"
#include "GUI/AppManagerC.h"

using namespace GtkTest;

namespace
{
// An editor's map page as the reference controllers make it: the dialog is theirs.
class EditorMapC : public GTK::GtkMapViewControllerC
{
public:
    static constexpr long DLG_MAP = 5;
    explicit EditorMapC(bool bProfile = false)
    {
        // GetMapDialog finds the dialog again under this same id, so the two must agree. The flag
        // decides whether the dialog is the one for a profile.
        AddDialog(DLG_MAP, new GTK::GtkMapViewDialogC(bProfile), true);
    }
    ABL::MapDialogC* GetMapDialog() override { return dynamic_cast<ABL::MapDialogC*>(GetDialog(DLG_MAP)); }
};

// Holds a model on the fixture's job and at most one map on that model. A test fills the model
// through Reference and its public fields, makes a map with Map, redraws or fits it, then reads
// the result back through Graphics and Filter.
class MapViewTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        // Ends the base fixture's transaction, so the map works without one already open. A test
        // that has to read the job itself opens its own, as the profile test does.
        m_poTransaction.reset();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob,
                                                ODM::JobInfoC(L"Job", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        m_poModel = new GTK::GtkModelC;
        m_poModel->AddRef();
        m_poModel->SetDatabase(&m_oJob);
        // Comes last so that reports raised while the model is set up do not count in tests that
        // expect none.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The map was given the model's pointer, so it goes before the model is released.
        m_poMap.reset();
        // Tests point this at a line on their own stack. A failed ASSERT leaves the test before it
        // resets the pointer, so it is cleared here too, ahead of the model's release.
        m_poModel->m_pSegmentCopy = nullptr;
        m_poModel->SetDatabase(nullptr);
        // Gives back the reference taken by AddRef in SetUp.
        m_poModel->Release();
        // The system info is a single shared instance and would otherwise keep a pointer to this
        // test's job.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        JobFixture::TearDown();
    }
    // Each call replaces the map of the call before, so a reference to an earlier map or its
    // dialog must not be used afterwards. The model's state should be set before the redraw that
    // is to show it.
    EditorMapC& Map(bool bProfile = false)
    {
        m_poMap = std::make_unique<EditorMapC>(bProfile);
        m_poMap->SetModel(m_poModel);
        m_poMap->Setup();
        return *m_poMap;
    }
    void Reference(std::unique_ptr<GTK::GtkReference2DC> poReference)
    {
        // The old reference has to go first, because the next line overwrites the only pointer to
        // it held here. After that the model holds the new one as a raw pointer.
        m_poModel->DeleteReferenceGeometry();
        m_poModel->m_poReference = poReference.release();
    }
    // Needs a map made by Map; the test of the fit command builds its own map and cannot use this.
    ABL::GraphicsLayerC& Graphics() const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(m_poMap->GetMapDialog()->GetLayer(EditorMapC::LID_Graphics));
    }
    // Gives the filter box as west, south, east, north, or an empty vector when no box is set.
    // Tests use the empty result to show that no fit took place.
    std::vector<double> Filter() const
    {
        const GMP::EnvelopeC& oExtent = m_poMap->GetMapDialog()->GetFilterExtent();
        if (oExtent.IsEmpty())
        {
            return {};
        }
        return {oExtent.GetXMin(), oExtent.GetYMin(), oExtent.GetXMax(), oExtent.GetYMax()};
    }

    GTK::GtkModelC* m_poModel = nullptr;
    std::unique_ptr<EditorMapC> m_poMap;
};

void ExpectBox(const std::vector<double>& vecExpected, const std::vector<double>& vecBox)
{
    // The sizes must match before the loop indexes both vectors. ASSERT leaves only this function,
    // so the calling test goes on after a mismatch.
    ASSERT_EQ(vecExpected.size(), vecBox.size());
    for (size_t n = 0; n < vecBox.size(); ++n)
    {
        EXPECT_NEAR(vecExpected[n], vecBox[n], 1e-6) << n;
    }
}

TEST_F(MapViewTest, SetupPutsTheJobsLayersBehindTheGraphicsOnTheMeasurementJob)
{
    EditorMapC& oMap = Map();
    ABL::MapDialogC* poDialog = oMap.GetMapDialog();
    EXPECT_EQ(&m_oJob, poDialog->GetDatabase());
    // Collected by position, so the comparison checks the order of the layers as well as their ids
    // and kinds.
    std::vector<std::pair<long, std::string>> vecLayers;
    for (size_t n = 0; n < poDialog->GetLayerCount(); ++n)
    {
        vecLayers.emplace_back(poDialog->GetLayerAt(n)->GetId(), poDialog->GetLayerAt(n)->GetKind());
    }
    EXPECT_EQ((std::vector<std::pair<long, std::string>>{
                  {1, "points"}, {2, "lines"}, {3, "areas"}, {4, "graphics"}, {5, "track"}, {6, "cad"}}),
              vecLayers);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
    EXPECT_TRUE(oMap.TestControllerFlags(2));
    EXPECT_TRUE(oMap.TestControllerFlags(6));
    EXPECT_FALSE(oMap.TestControllerFlags(1));
}

TEST_F(MapViewTest, TheJobsLinesAndAreasGiveWayWhileAPlanIsEdited)
{
    struct CaseS
    {
        std::uint32_t eState;
        bool bShown;
    };
    Reference(Corner());
    for (const CaseS& oCase : {CaseS{GTK::DES_Horizontal, false}, CaseS{GTK::DES_Initial, true},
                               CaseS{GTK::DES_Import, true}})
    {
        SCOPED_TRACE(oCase.eState);
        // Set before the map is made, so both Setup and Redraw see the state of this case.
        m_poModel->m_eDesignState = oCase.eState;
        EditorMapC& oMap = Map();
        oMap.Redraw();
        ABL::MapDialogC* poDialog = oMap.GetMapDialog();
        EXPECT_FALSE(poDialog->GetLayer(EditorMapC::LID_DbPoint)->IsUsedForExtent());
        for (long lId : {2L, 3L})
        {
            const GUI::LayerC* poLayer = poDialog->GetLayer(lId);
            EXPECT_EQ(oCase.bShown, poLayer->IsVisible()) << lId;
            EXPECT_EQ(oCase.bShown, poLayer->IsSelectionEnabled()) << lId;
            // The extent flag runs opposite to the other two: in the horizontal state the layers 2
            // and 3 are hidden and cannot be selected, yet they count for the extent.
            EXPECT_EQ(!oCase.bShown, poLayer->IsUsedForExtent()) << lId;
        }
        // The corner's two elements are drawn in every state; only the job's own layers change.
        EXPECT_EQ(2U, Graphics().GetDrawingCount());
    }
}

TEST_F(MapViewTest, TheElementUnderEditIsDrawnLastInTheLayersColourTheOthersGrey)
{
    Reference(LineArcLine());
    EditorMapC& oMap = Map();
    // Read before the first redraw, so the expectations compare with the layer's own colour and
    // not with one set while drawing.
    const unsigned long ulColour = Graphics().GetColour();
    oMap.Redraw();
    ASSERT_EQ(3U, Graphics().GetDrawingCount());
    for (size_t n = 0; n < 3; ++n)
    {
        EXPECT_EQ(ulColour, Graphics().GetDrawing(n).ulColour);
        EXPECT_EQ(2, Graphics().GetDrawing(n).unWidth);
    }
    const GMP::LineC oEdited = Line(150.0, 150.0, 150.0, 200.0);
    // The model's field is a pointer to a non-const segment, hence the cast. It refers to a local
    // line and must be cleared before that line goes.
    m_poModel->m_pSegmentCopy = const_cast<GMP::LineC*>(&oEdited);
    oMap.Redraw();
    ASSERT_EQ(4U, Graphics().GetDrawingCount());
    for (size_t n = 0; n < 3; ++n)
    {
        EXPECT_EQ(GTK::GtkMapViewControllerC::GREY, Graphics().GetDrawing(n).ulColour);
    }
    EXPECT_EQ(ulColour, Graphics().GetDrawing(3).ulColour);
    // The north of 200 is the end of the edited line, which proves that the last drawing is that
    // line and not a recoloured element of the reference.
    EXPECT_EQ(200.0, Graphics().GetDrawing(3).vecCoords.back().second);
    // A redraw starts again from an empty layer.
    m_poModel->m_pSegmentCopy = nullptr;
    oMap.Redraw();
    EXPECT_EQ(3U, Graphics().GetDrawingCount());
}

// The reference is named as the job's lines are on every map, once: on its middle element,
// with an element under edit as well.
TEST_F(MapViewTest, TheReferenceCarriesItsNameOnItsMiddleElement)
{
    auto poReference = LineArcLine();
    poReference->SetName(StringC(L"CL1000"));
    Reference(std::move(poReference));
    EditorMapC& oMap = Map();
    const GMP::LineC oEdited = Line(150.0, 150.0, 150.0, 200.0);
    // The first pass has no element under edit, the second has one. The name must sit on the same
    // drawing both times.
    for (const GMP::LineC* poEdited : {static_cast<const GMP::LineC*>(nullptr), &oEdited})
    {
        m_poModel->m_pSegmentCopy = const_cast<GMP::LineC*>(poEdited);
        oMap.Redraw();
        std::vector<std::string> vecLabels;
        for (size_t n = 0; n < Graphics().GetDrawingCount(); ++n)
        {
            vecLabels.push_back(Graphics().GetDrawing(n).strLabel);
        }
        // Three elements give the middle index 1. The name depends on the reference's own
        // elements, not on the number of drawings.
        std::vector<std::string> vecExpected{"", "CL1000", ""};
        if (poEdited != nullptr)
        {
            // The edited line is drawn fourth and carries no name, so the expected list grows by
            // an empty label.
            vecExpected.emplace_back();
        }
        EXPECT_EQ(vecExpected, vecLabels);
    }
    m_poModel->m_pSegmentCopy = nullptr;
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(MapViewTest, TheFitTakesTheDrawingWithAMarginAcrossAndASquareForAStraightAlongAnAxis)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vecVertices;
        bool bUnderEdit;
        // West, south, east, north, in the order Filter returns them.
        std::vector<double> vecFilter;
    };
    // The margin widens the box across only. The corner is 50 wide and gets 5 on either side, so
    // -5 to 55, while its north stays 0 to 100. The line under edit is 20 wide and gets 4, so -4
    // to 24, with 100 to 114 unchanged.
    const CaseS aCases[] = {
        // 10 north: a 10 x 10 square, then 1 on either side across.
        {"straight north", {{5.0, 0.0}, {5.0, 10.0}}, false, {-1.0, 0.0, 11.0, 10.0}},
        // 20 east, 0 high: 20 x 20, widened by 2.
        {"straight east", {{0.0, 0.0}, {20.0, 0.0}}, false, {-2.0, -10.0, 22.0, 10.0}},
        {"corner", {{0.0, 0.0}, {0.0, 100.0}, {50.0, 100.0}}, false, {-5.0, 0.0, 55.0, 100.0}},
        // The element under edit alone, with 0.2 of its width.
        {"element under edit", {{0.0, 0.0}, {0.0, 100.0}, {50.0, 100.0}}, true, {-4.0, 100.0, 24.0, 114.0}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
        // Starts at 1 because each line joins a vertex to the one before it: two vertices give one
        // line, three give two.
        for (size_t n = 1; n < oCase.vecVertices.size(); ++n)
        {
            const GMP::LineC oLine = Line(oCase.vecVertices[n - 1].first, oCase.vecVertices[n - 1].second,
                                          oCase.vecVertices[n].first, oCase.vecVertices[n].second);
            ASSERT_EQ(GTK::RES_OK, poReference->AppendSegment(&oLine));
        }
        Reference(std::move(poReference));
        const GMP::LineC oEdited = Line(0.0, 100.0, 20.0, 114.0);
        // The whole reference is still in the model in the last case, so a fit that took it in
        // would reach down to 0 instead of starting at 100.
        m_poModel->m_pSegmentCopy = oCase.bUnderEdit ? const_cast<GMP::LineC*>(&oEdited) : nullptr;
        EditorMapC& oMap = Map();
        oMap.RedrawAndFit();
        ExpectBox(oCase.vecFilter, Filter());
        // The map shows the whole box.
        const GUI::MapExtentC& oWindow = oMap.GetMapDialog()->GetWindow();
        // The window may be larger than the filter box, so the west and north edges are checked as
        // bounds and not as equal values.
        EXPECT_LE(oWindow.GetMinX(), oCase.vecFilter[0] + 1e-6);
        EXPECT_GE(oWindow.GetMaxY(), oCase.vecFilter[3] - 1e-6);
    }
    m_poModel->m_pSegmentCopy = nullptr;
}

TEST_F(MapViewTest, NothingToFitLeavesTheMapAlone)
{
    EditorMapC& oMap = Map();
    // No reference at all, and a reference without elements.
    oMap.FitToDrawing(true);
    EXPECT_TRUE(Filter().empty());
    Reference(std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false));
    oMap.RedrawAndFit();
    EXPECT_TRUE(Filter().empty());
    EXPECT_EQ(0U, Graphics().GetDrawingCount());
    // A point has a box of no size: no zoom.
    GMP::EnvelopeC oPoint(3.0, 4.0, 3.0, 4.0);
    const GUI::MapExtentC oBefore = oMap.GetMapDialog()->GetWindow();
    m_poModel->m_pSegmentCopy = nullptr;
    oMap.ZoomToExtent(oPoint);
    EXPECT_TRUE(Filter().empty());
    // Only the emptiness is compared: a refused zoom must not give a window to a map that had
    // none.
    EXPECT_EQ(oBefore.IsEmpty(), oMap.GetMapDialog()->GetWindow().IsEmpty());
}

TEST_F(MapViewTest, AProfileIsShownAsAPlotAndItsDialogOffersNoConfiguration)
{
    GMP::Polyline2DC oCurve;
    oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, 10.0), GMP::Point3DC(0.0, 30.0, 12.0)));
    // This element goes 40 east and 30 north, so it is 50 long in plan. With the 30 of the first
    // element the chainage at its end is 80.
    oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 30.0, 12.0), GMP::Point3DC(40.0, 60.0, 11.0)));
    GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
    {
        // SetUp ended the fixture's transaction, so the load from the job gets one of its own. It
        // is closed before any map is made.
        ODM::DbTransactionC oRead;
        oRead.Begin(1, 0);
        ASSERT_EQ(GTK::RES_OK, oPlan.LoadFromCurve(&oCurve, &m_oJob, false));
        oRead.Commit();
    }
    auto* po3D = new GTK::GtkReference3DC(GTK::RT_Line3D);
    ASSERT_EQ(GTK::RES_OK, po3D->CreateFrom2D(&oPlan));
    m_poModel->DeleteReferenceGeometry();
    m_poModel->m_poReference = po3D;
    struct CaseS
    {
        std::uint32_t eState;
        // Mode 2 goes with the plot of the profile and mode 1 with the plan. The same value also
        // selects the kind of dialog for the case.
        int nMapMode;
    };
    for (const CaseS& oCase : {CaseS{GTK::DES_Vertical, 2}, CaseS{GTK::DES_Initial, 1}})
    {
        SCOPED_TRACE(oCase.eState);
        m_poModel->m_eDesignState = oCase.eState;
        EditorMapC& oMap = Map(oCase.nMapMode == 2);
        oMap.RedrawAndFit();
        EXPECT_EQ(oCase.nMapMode, oMap.GetMapDialog()->GetMapMode());
        EXPECT_EQ(oCase.nMapMode == 2, oMap.GetMapDialog()->IsPlotMode());
        ASSERT_EQ(2U, Graphics().GetDrawingCount());
        // The profile runs along the chainage: 30 then 50 more, at heights 10 to 12.
        const auto& vecLast = Graphics().GetDrawing(1).vecCoords;
        // The same last vertex is read in both views: as chainage 80 and height 11 in the plot, as
        // east 40 and north 60 in the plan.
        if (oCase.nMapMode == 2)
        {
            EXPECT_NEAR(80.0, vecLast.back().first, 1e-9);
            EXPECT_NEAR(11.0, vecLast.back().second, 1e-9);
        }
        else
        {
            EXPECT_NEAR(40.0, vecLast.back().first, 1e-9);
            EXPECT_NEAR(60.0, vecLast.back().second, 1e-9);
        }
    }
    // The profile's dialog has no configuration key, and SHIFT F2 does nothing there.
    for (bool bProfile : {false, true})
    {
        GTK::GtkMapViewDialogC oDialog(bProfile);
        oDialog.OnDialogActivated();
        GUI::FKeyDef oKey;
        // The key has a definition in both dialogs; what marks the profile is its empty label.
        ASSERT_TRUE(oDialog.GetFunctionKey(GUI::FKEY_SHIFT_F2, oKey));
        EXPECT_EQ(bProfile ? StringC() : StringC(0, 5116), oKey.strLable);
    }
}

TEST_F(MapViewTest, TheFitCommandFitsTheActiveEditorsDrawing)
{
    Reference(Corner());
    auto* poApplication = new GUI::ApplicationC();
    // Not made through Map, because this map is handed to an application. The command is then
    // tested on a controller of a started application.
    auto* poMap = new EditorMapC();
    poMap->SetModel(m_poModel);
    poApplication->AddController(1, poMap, true);
    GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
    poMap->Redraw();
    auto* poDialog = dynamic_cast<GTK::GtkMapViewDialogC*>(poMap->GetMapDialog());
    ASSERT_NE(nullptr, poDialog);
    // Taken after the first redraw, so the count can grow only through the command, which must
    // redraw exactly once.
    const unsigned long ulRedraws = poDialog->GetRedrawCount();
    poDialog->OnFitCommand();
    const GMP::EnvelopeC& oFilter = poDialog->GetFilterExtent();
    // A margin of a tenth on each side of a corner 100 wide: 0 to 100 becomes -10 to 110.
    EXPECT_NEAR(-10.0, oFilter.GetXMin(), 1e-9);
    EXPECT_NEAR(110.0, oFilter.GetXMax(), 1e-9);
    EXPECT_EQ(ulRedraws + 1, poDialog->GetRedrawCount());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
    // Done inside the test because the map still uses the model, which TearDown releases. The
    // dialog and the filter box must not be touched after this.
    GUI::AppManagerC::Instance().DeleteApplications();
}

TEST(CommandDispatchTest, TheFirstCallbackWinsOverTheSecond)
{
    struct OwnerC : public GUI::ControllerC, public OBS::CommandC
    {
        // Does nothing and records nothing, so a dispatch that ended here would show as a missing
        // call.
        void Execute(long, long) override {}
        void Two(long lArg1, long lArg2) { vecCalls.push_back({2, lArg1, lArg2, 0}); }
        void Three(long lArg1, long lArg2, long lArg3) { vecCalls.push_back({3, lArg1, lArg2, lArg3}); }
        // Each entry starts with the number of arguments the callback takes, which tells the two
        // apart. Two never sees a third argument and records 0 in its place.
        std::vector<std::vector<long>> vecCalls;
    };
    // The callback receives the command by its base type and casts it back to the owner; a
    // reference cast to a wrong type would throw.
    auto fnThree = [](OBS::CommandC& oCommand, long lArg1, long lArg2, long lArg3) {
        dynamic_cast<OwnerC&>(oCommand).Three(lArg1, lArg2, lArg3);
    };
    struct CaseS
    {
        bool bTwo;
        bool bThree;
        std::vector<std::vector<long>> vecCalls;
    };
    // With both callbacks set only Two runs and the 9 is dropped, giving 2, 7, 8, 0. With Three
    // alone the 9 arrives. With neither set, nothing is called.
    for (const CaseS& oCase : {CaseS{true, true, {{2, 7, 8, 0}}}, CaseS{false, true, {{3, 7, 8, 9}}},
                               CaseS{true, false, {{2, 7, 8, 0}}}, CaseS{false, false, {}}})
    {
        OwnerC oOwner;
        GTK::CommandCallbacksS oCallbacks;
        if (oCase.bTwo)
        {
            // This assigns the whole structure, so it has to come before fnThree is filled in; the
            // other way round it would overwrite that callback.
            oCallbacks = GTK::BindCommand(&OwnerC::Two);
        }
        if (oCase.bThree)
        {
            oCallbacks.fnThree = fnThree;
        }
        GTK::Execute(oOwner, oCallbacks, 7, 8, 9);
        EXPECT_EQ(oCase.vecCalls, oOwner.vecCalls);
    }
}
} // namespace
