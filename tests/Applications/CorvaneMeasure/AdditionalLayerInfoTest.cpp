// The additional layer information map of the extras menu: the edge picked at first and
// kept for the next use, F2 and F3 at the ends, taps, and the slope and differences its
// three lines show.
#include "ExtrasFixture.h"

#include "ABLMap/MapDialogC.h"
#include "CV_AdditionalLayerInfo.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "KRT/Types.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace ExtrasTest
{
namespace
{
using Map = CV::AdditionalLayerInfoMapControllerC;
using NamesT = std::pair<std::string, std::string>;

GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

class AdditionalLayerInfoTest : public ExtrasFixture
{
protected:
    // Lines L1 ... L4 across the road, and L11 ... L14 that no other test picks; the slope
    // method's section through the first four.
    void SetUp() override
    {
        ExtrasFixture::SetUp();
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines;
        for (const std::uint32_t ulId : {1, 2, 3, 4, 11, 12, 13, 14})
        {
            vecLines.push_back(RoadTest::MakeLine(ulId, -6.0 + 4.0 * (ulId % 10), 100.0, 100.0));
        }
        m_spLines = RoadTest::MakeLayer(vecLines, 2);
        auto& oLayers = ObjectWizard()->GetData()->m_oLayerCollection;
        oLayers.Clear();
        oLayers.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLines.Get()));
        UseExtrasMethod(2);
        UseSection({{-2.0, 100.0}, {2.0, 100.2}, {6.0, 99.8}, {10.0, 99.8}});
        // The prism 1 m right of L2, 0.5 m above the design height there.
        SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(3.0));
        SetoutModel()->SetDouble(CV::MVI_ActHgt, KRT::ValueC(100.6));
    }
    void TearDown() override
    {
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ExtrasFixture::TearDown();
    }
    void UseSection(const std::vector<std::pair<double, double>>& vecNodes, std::uint32_t ulFirstId = 1)
    {
        CV::CrossSectionsT& oSections = *SetoutModel()->GetCrossSections();
        oSections.Clear();
        oSections.AddItem(MakeSection(*m_spLines, vecNodes, ulFirstId));
    }
    // The map opened and stepped to the first edge, whichever edge it kept from before.
    Map* OpenOnFirstEdge()
    {
        Map* poMap = Open();
        for (int nStep = 0; nStep < 4 && StepKeys().first; ++nStep)
        {
            poMap->OnF2Pressed();
        }
        return poMap;
    }
    Map* Open()
    {
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        auto* poApplication = new GUI::ApplicationC();
        m_poMap = new Map();
        EXPECT_TRUE(poApplication->AddController(1, m_poMap, true));
        Manager().StartApplication(poApplication, 5011);
        Manager().DispatchEvents();
        return m_poMap;
    }
    ABL::MapDialogC* MapDialog() const
    {
        return dynamic_cast<ABL::MapDialogC*>(m_poMap->GetDialog(CV::RoadMapMeasControllerC::MAP_DLG_ID));
    }
    const GUI::MultiTextValueCtrlC& InfoLine(long lId) const
    {
        return *dynamic_cast<GUI::MultiTextValueCtrlC*>(MapDialog()->GetCtrl(lId));
    }
    // The lines of the edge shown: the names of lines 2 and 3.
    NamesT Shown() const
    {
        return {InfoLine(Map::CTRL_LeftNode).GetItem(1)->strValue.ToUtf8(),
                InfoLine(Map::CTRL_RightNode).GetItem(1)->strValue.ToUtf8()};
    }
    double Value(long lLine, short nItem) const { return InfoLine(lLine).GetItem(nItem)->dValue; }
    bool HasValue(long lLine, short nItem) const { return InfoLine(lLine).GetItem(nItem)->bNumber; }
    std::pair<bool, bool> StepKeys() const
    {
        GUI::FKeyDef oF2;
        GUI::FKeyDef oF3;
        EXPECT_TRUE(m_poMap->GetFunctionKey(GUI::FKEY_F2, oF2));
        EXPECT_TRUE(m_poMap->GetFunctionKey(GUI::FKEY_F3, oF3));
        return {oF2.bEnabled, oF3.bEnabled};
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLines;
    Map* m_poMap = nullptr;
};

TEST_F(AdditionalLayerInfoTest, TheLeftmostEdgeComesFirstAndTheEdgePickedLastIsKeptForTheNextUse)
{
    // Lines no edge was picked on before, listed right to left: the leftmost edge is the last.
    UseSection({{10.0, 99.8}, {6.0, 99.8}, {2.0, 100.2}, {-2.0, 100.0}}, 11);
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(NamesT("L13", "L14"), Shown());
    EXPECT_EQ(std::make_pair(true, false), StepKeys());
    m_poMap->OnF2Pressed();
    m_poMap->OnF2Pressed();
    EXPECT_EQ(NamesT("L11", "L12"), Shown());
    EXPECT_EQ(std::make_pair(false, true), StepKeys());
    m_poMap->OnF2Pressed();
    EXPECT_EQ(NamesT("L11", "L12"), Shown());
    m_poMap->OnF3Pressed();
    EXPECT_EQ(NamesT("L12", "L13"), Shown());
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(NamesT("L12", "L13"), Shown());
    // Another layer's section without those lines: its leftmost edge.
    UseSection({{-2.0, 100.0}, {2.0, 100.2}});
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(NamesT("L1", "L2"), Shown());
    EXPECT_EQ(std::make_pair(false, false), StepKeys());
}

TEST_F(AdditionalLayerInfoTest, TheLinesShowTheSlopeTheHeightToTheEdgeAndTheDifferencesToItsLines)
{
    ASSERT_NE(nullptr, OpenOnFirstEdge());
    m_poMap->OnF3Pressed();
    ASSERT_EQ(NamesT("L2", "L3"), Shown());
    // L2 (2, 100.2), L3 (6, 99.8): falling 10 %; at the prism's offset 3 the edge is at
    // 100.1, the prism 0.5 above it.
    EXPECT_NEAR(std::numbers::pi / 2.0 + std::atan(0.1), Value(Map::CTRL_Edge, 2), 1e-9);
    EXPECT_NEAR(-0.5, Value(Map::CTRL_Edge, 3), 1e-9);
    EXPECT_NEAR(-1.0, Value(Map::CTRL_LeftNode, 2), 1e-9);
    EXPECT_NEAR(-0.4, Value(Map::CTRL_LeftNode, 3), 1e-9);
    EXPECT_NEAR(3.0, Value(Map::CTRL_RightNode, 2), 1e-9);
    EXPECT_NEAR(-0.8, Value(Map::CTRL_RightNode, 3), 1e-9);
}

TEST_F(AdditionalLayerInfoTest, TheVerticalShiftAndTheDefinedHeightOffsetRaiseTheEdge)
{
    struct CaseS
    {
        const char* pszCase;
        bool bApplyShift;
        KRT::ValueC oShift;
        KRT::ValueC oDefined;
        double dLift;
    } aCases[] = {
        {"nothing", false, KRT::ValueC(0.3), KRT::ValueC(), 0.0},
        {"the shift", true, KRT::ValueC(0.3), KRT::ValueC(), 0.3},
        {"the shift undefined", true, KRT::ValueC(), KRT::ValueC(0.0), 0.0},
        {"the shift and the defined offset", true, KRT::ValueC(0.3), KRT::ValueC(0.05), 0.35},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        ObjectWizard()->SetApplyShiftVert(oCase.bApplyShift);
        SetoutModel()->SetDouble(CV::MVI_DesVosShf, oCase.oShift);
        SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, oCase.oDefined);
        ASSERT_NE(nullptr, OpenOnFirstEdge());
        ASSERT_EQ(NamesT("L1", "L2"), Shown());
        // L1 (-2, 100.0), L2 (2, 100.2); the prism (3, 100.6).
        EXPECT_NEAR(-0.6 + oCase.dLift, Value(Map::CTRL_LeftNode, 3), 1e-9);
        EXPECT_NEAR(-0.4 + oCase.dLift, Value(Map::CTRL_RightNode, 3), 1e-9);
        EXPECT_NEAR(-0.35 + oCase.dLift, Value(Map::CTRL_Edge, 3), 1e-9);
        EXPECT_NEAR(-5.0, Value(Map::CTRL_LeftNode, 2), 1e-9);
    }
}

TEST_F(AdditionalLayerInfoTest, AVerticalEdgeHasNeitherSlopeNorHeightToIt)
{
    UseSection({{2.0, 100.0}, {2.0, 101.0}});
    ASSERT_NE(nullptr, Open());
    ASSERT_EQ(NamesT("L1", "L2"), Shown());
    EXPECT_FALSE(HasValue(Map::CTRL_Edge, 2));
    EXPECT_FALSE(HasValue(Map::CTRL_Edge, 3));
    EXPECT_TRUE(HasValue(Map::CTRL_LeftNode, 3));
}

TEST_F(AdditionalLayerInfoTest, ATapOnTheSectionPicksTheEdgeThereAndNothingElseDoes)
{
    ASSERT_NE(nullptr, OpenOnFirstEdge());
    ASSERT_TRUE(MapDialog()->Tap(8.0, 99.8));
    Manager().DispatchEvents();
    EXPECT_EQ(NamesT("L3", "L4"), Shown());
    // The same edge again: still picked, the lines shown anew.
    ASSERT_TRUE(MapDialog()->Tap(8.0, 99.8));
    Manager().DispatchEvents();
    EXPECT_EQ(NamesT("L3", "L4"), Shown());
    // Announcements of a layer or with a flag are no taps on the section.
    MapDialog()->SetTappedPosition(0.0F, 0.0F);
    m_poMap->OnMapEvent(0, 2);
    m_poMap->OnMapEvent(1, 0);
    EXPECT_EQ(NamesT("L3", "L4"), Shown());
}

TEST_F(AdditionalLayerInfoTest, ANewPositionUpdatesTheLines)
{
    ASSERT_NE(nullptr, OpenOnFirstEdge());
    const unsigned long ulReports = UTL::GetAssertionCount();
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(0.0));
    m_poMap->OnModelItemChanged(5001, 0);
    EXPECT_NEAR(-2.0, Value(Map::CTRL_LeftNode, 2), 1e-9);
    EXPECT_EQ(ulReports, UTL::GetAssertionCount());
}
} // namespace
} // namespace ExtrasTest
