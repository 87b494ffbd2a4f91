// The automatic face stake-out's map page: the holes at their offsets and the axes with the
// margin around the pattern (one hole; none), the map's choice following the use flags at
// the first display and after the points page switched one, taps and the clear command
// switching the use flags.
#include "TunnelMeasFixture.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "CVN_ShotDiagramContainer.h"
#include "CVN_StakeFaceAutoMap.h"
#include "ODM/DbApplicationC.h"
#include "UTL/ExecuteTesterI.h"

using namespace TunnelMeasTest;

namespace
{
using PointT = GMP::RefCountPtrC<CVN::ShotDiagramPointC>;

// These tests check that the map and the hole pattern stay in step. The pattern belongs to the
// stake model and is shared: tests add holes to it, and the map controller draws them and turns
// their use flags into its selection. Changes made on the map reach the flags at once, while
// changes made in the pattern reach the map only through UpdatePlot or UpdateView. Holes are
// therefore added before Open, or followed by one of these calls.
class FaceMapTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ASSERT_TRUE(TunnelMethods::Activate(51));
        m_spPattern = dynamic_cast<CVN::StakeModelC&>(Model()).GetShotDiagram();
        // Read before any hole is added. The axis test relies on the pattern being empty
        // afterwards, as it first expects nothing but the axes.
        m_spPattern->ReadPointsFromJbx();
        UTL::ClearAssertionReports();
    }
    // The two offsets become the drawing's horizontal and vertical coordinates, and the unique id
    // is what the map's selection reports as object id.
    void Add(const char* pszId, double dHz, double dVt, bool bUse, unsigned long ulUnique)
    {
        PointT spPoint(new CVN::ShotDiagramPointC(KRT::ValueC(dHz), KRT::ValueC(dVt), bUse));
        spPoint->m_strPointId = StringC::FromUtf8(pszId);
        spPoint->m_ulUniqueId = ulUnique;
        m_spPattern->AddPoint(spPoint);
    }
    CVN::StakeFaceAutoMapControllerC* Open()
    {
        auto* poApplication = new GUI::ApplicationC();
        auto* poMap = new CVN::StakeFaceAutoMapControllerC();
        EXPECT_TRUE(poApplication->AddController(2000, poMap, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10055);
        GUI::AppManagerC::Instance().DispatchEvents();
        // The explicit update brings the use flags into the map's selection, so tests can read the
        // first choice right after Open.
        poMap->UpdateView();
        return poMap;
    }
    static ABL::GraphicsLayerC& Layer(CVN::StakeFaceAutoMapControllerC& oMap)
    {
        auto* poMapDialog = dynamic_cast<ABL::MapDialogC*>(oMap.GetDialog(CVN::StakeFaceAutoMapControllerC::MAP_DLG_ID));
        return *dynamic_cast<ABL::GraphicsLayerC*>(poMapDialog->GetLayer(3));
    }
    // Returns the unique ids of the selected holes, sorted so that a comparison does not depend on
    // the order in which they were selected.
    static std::vector<unsigned long> Chosen(CVN::StakeFaceAutoMapControllerC& oMap)
    {
        std::vector<unsigned long> v;
        const GUI::MapItemCollectionC& oSelection = Layer(oMap).GetSelection();
        for (unsigned long n = 0; n < oSelection.GetItemCount(); ++n)
            v.push_back(oSelection.GetItem(n)->GetObjectId());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The flags come in the pattern's order, which in these tests is the order of the Add calls.
    std::vector<bool> Uses() const
    {
        std::vector<bool> v;
        for (uint32_t n = 0; n < m_spPattern->GetCount(); ++n)
            v.push_back(m_spPattern->GetPointAt(n)->m_bSelected);
        return v;
    }
    GMP::RefCountPtrC<CVN::ShotDiagramContainerC> m_spPattern;
};

TEST_F(FaceMapTest, TheAxesRunPastThePatternByItsMargin)
{
    using Coords = std::vector<std::pair<double, double>>;
    // Without holes both axes run from -1 to 1. With one hole at 2.0, 1.5 both run from -0.4 to
    // 2.4, which is 0.4 beyond the origin and beyond 2.0. The vertical axis has the same length as
    // the horizontal one and does not end at 1.5 plus 0.4.
    const struct
    {
        bool bHole;
        Coords oHorizontal;
        Coords oVertical;
    } aCases[] = {{false, {{-1.0, 0.0}, {1.0, 0.0}}, {{0.0, -1.0}, {0.0, 1.0}}},
                  {true, {{-0.4, 0.0}, {2.4, 0.0}}, {{0.0, -0.4}, {0.0, 2.4}}}};
    // Opened once, with no holes; the second case adds its hole to the map already shown.
    CVN::StakeFaceAutoMapControllerC* poMap = Open();
    ABL::GraphicsLayerC& oLayer = Layer(*poMap);
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.bHole);
        if (oCase.bHole)
        {
            Add("H1", 2.0, 1.5, true, 71);
            // The map is already drawn, so the new hole appears only after this call.
            ASSERT_TRUE(poMap->UpdatePlot());
        }
        // Holes are drawn before the axes, so one hole moves the first axis from index 0 to 1.
        const size_t nFirstAxis = oCase.bHole ? 1 : 0;
        // Four drawings follow the holes: two axis lines, then their two names. A total of 5 in
        // the second case also shows that the new plot replaced the old drawings and did not add
        // to them.
        ASSERT_EQ(nFirstAxis + 4, oLayer.GetDrawingCount());
        if (oCase.bHole)
        {
            EXPECT_EQ((Coords{{2.0, 1.5}}), oLayer.GetDrawing(0).vecCoords);
            EXPECT_EQ("H1", oLayer.GetDrawing(0).strLabel);
        }
        for (const auto& [nAt, oExpected] :
             {std::pair{nFirstAxis, oCase.oHorizontal}, std::pair{nFirstAxis + 1, oCase.oVertical}})
        {
            const Coords& oDrawn = oLayer.GetDrawing(nAt).vecCoords;
            // A fatal check, because the loop below reads both end points by index.
            ASSERT_EQ(2u, oDrawn.size());
            for (size_t n = 0; n < 2; ++n)
            {
                // Compared with a tolerance, since values such as -0.4 have no exact binary form
                // and may differ in the last digits when calculated.
                EXPECT_NEAR(oExpected[n].first, oDrawn[n].first, 1e-12);
                EXPECT_NEAR(oExpected[n].second, oDrawn[n].second, 1e-12);
            }
        }
        // The expected names are read from the application's own texts, so the test does not
        // depend on their wording.
        EXPECT_EQ(StringC(ODM::DbApplicationC::AT_Corvane, 722).ToUtf8(), oLayer.GetDrawing(nFirstAxis + 2).strLabel);
        EXPECT_EQ(StringC(ODM::DbApplicationC::AT_Corvane, 37).ToUtf8(), oLayer.GetDrawing(nFirstAxis + 3).strLabel);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The picture's plot names its axes by the offsets it shows, not by a profile's distance
// and height.
TEST_F(FaceMapTest, ThePicturesAxesAreTheOffsetsFromTheTunnelAxis)
{
    Add("H1", 2.0, 1.5, true, 71);
    CVN::StakeFaceAutoMapControllerC* poMap = Open();
    auto* poMapDialog = dynamic_cast<ABL::MapDialogC*>(poMap->GetDialog(CVN::StakeFaceAutoMapControllerC::MAP_DLG_ID));
    ASSERT_NE(nullptr, poMapDialog);
    ASSERT_TRUE(poMapDialog->IsPlotMode());
    const std::string strSvg = poMapDialog->ToSvg();
    for (const unsigned long ulToken : {722UL, 37UL})
    {
        // The name is searched between the tag's end and the closing tag, so it must be the whole
        // text and not a part of a longer one.
        const std::string strName = StringC(ODM::DbApplicationC::AT_Corvane, ulToken).ToUtf8() + " [m]";
        EXPECT_NE(std::string::npos, strSvg.find(">" + strName + "</text>")) << strName << "\n" << strSvg;
    }
    // The search stops at the opening bracket, so these names would be found with any unit.
    EXPECT_EQ(std::string::npos, strSvg.find(">distance [")) << strSvg;
    EXPECT_EQ(std::string::npos, strSvg.find(">height [")) << strSvg;
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(FaceMapTest, TheMapsChoiceAndTheUseFlagsFollowEachOther)
{
    // The middle hole starts unused, so the first choice has to be read from the flags and cannot
    // simply be every hole.
    Add("10", -2.0, 1.0, true, 71);
    Add("20", 2.0, 1.0, false, 72);
    Add("30", 0.0, 3.0, true, 73);
    CVN::StakeFaceAutoMapControllerC* poMap = Open();
    EXPECT_EQ((std::vector<unsigned long>{71, 73}), Chosen(*poMap));
    // The points page switched one: the map follows at its next update.
    ASSERT_TRUE(m_spPattern->SwitchSelectionCurrentPoint(m_spPattern->GetPointAt(1), true));
    // Switching the flag in the pattern does not notify the map, so hole 72 is still missing from
    // its choice until the update below.
    EXPECT_EQ((std::vector<unsigned long>{71, 73}), Chosen(*poMap));
    poMap->UpdateView();
    EXPECT_EQ((std::vector<unsigned long>{71, 72, 73}), Chosen(*poMap));
    // A tap on a hole takes it out, another tap in again.
    auto* poMapDialog = dynamic_cast<ABL::MapDialogC*>(poMap->GetDialog(CVN::StakeFaceAutoMapControllerC::MAP_DLG_ID));
    // A tap need not hit exactly: this one lies 0.05 beside the hole at 0.0, 3.0 and still finds
    // it.
    ASSERT_TRUE(poMapDialog->Tap(0.05, 3.0));
    // The flag follows the tap without any update call; only the third hole, the one tapped, has
    // changed.
    EXPECT_EQ((std::vector<bool>{true, true, false}), Uses());
    ASSERT_TRUE(poMapDialog->Tap(-2.0, 1.05));
    EXPECT_EQ((std::vector<bool>{false, true, false}), Uses());
    // The same hole again, now hit exactly, which returns its flag from false to true.
    ASSERT_TRUE(poMapDialog->Tap(-2.0, 1.0));
    EXPECT_EQ((std::vector<bool>{true, true, false}), Uses());
    // The context menu's one entry clears the choice: no hole is staked.
    ASSERT_NE(nullptr, poMapDialog->GetContextMenuItem(0));
    EXPECT_EQ(ABL::CMD_CLEAR_SELECTED_OBJECTS, poMapDialog->GetContextMenuItem(0)->lId);
    EXPECT_EQ("Clear selection", poMapDialog->GetContextMenuItem(0)->strText.ToUtf8());
    // Two holes are still in use at this point, so the command has something to clear; it is run
    // directly through the menu entry.
    poMapDialog->GetContextMenuItem(0)->spCommand->Execute();
    EXPECT_EQ((std::vector<bool>{false, false, false}), Uses());
    // The map's own selection has to be empty too, without an update in between, or it would no
    // longer match the flags.
    EXPECT_TRUE(Chosen(*poMap).empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
