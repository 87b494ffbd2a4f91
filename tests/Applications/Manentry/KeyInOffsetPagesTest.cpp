// The offset line's input page and map page on the key-in model: the lines by mode, the
// settings written with their tolerances and change rules, the checks before a store, and
// the map drawing the chosen line, the result and the construction lines, reversed on F3.
#include "DDN_OffsetLineInputDlg.h"
#include "DDN_OffsetLineMapDlg.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"

#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbPointS.h"

#include "KeyInOffsetFixture.h"

#include <memory>

namespace
{
using Input = DDN::OffsetLineInputDialogC;
using Map = DDN::OffsetLineMapDialogC;

// Makes the two pages directly on the fixture's model, with no application, menu or tab
// controller. What a page writes can therefore be read at once through Settings(), and a test
// calls StoreCtrls, CheckInput or Execute itself.
class KeyInOffsetPagesTest : public KeyInOffsetFixture
{
protected:
    // The lines are created first and then filled from the model. The caller owns the page; as a
    // local of the test it goes before the fixture's model that it works on.
    std::unique_ptr<Input> MakeInput()
    {
        auto poInput = std::make_unique<Input>(m_poModel);
        poInput->OnDialogCreated();
        poInput->UpdateCtrls();
        return poInput;
    }
    // The ids in the order of the page, so that a comparison also catches a line that is extra,
    // missing or in the wrong place.
    static std::vector<long> Lines(const Input& oInput)
    {
        std::vector<long> vecIds;
        for (size_t n = 0; n < oInput.GetCtrlCount(); ++n)
            vecIds.push_back(oInput.GetCtrlAt(n)->GetId());
        return vecIds;
    }
    // ASSERT needs a function that returns void. A failure leaves only this helper; the test
    // itself goes on.
    static void ChooseMode(Input& oInput, short nMode)
    {
        ASSERT_TRUE(oInput.Line(Input::LINE_Mode)->OnSelect(nMode));
    }
    // Enters the name as the surveyor would, so the rules for a choice by hand apply unless
    // m_bUserSelection was cleared before.
    static void ChooseLine(Input& oInput, const wchar_t* pszName)
    {
        ASSERT_TRUE(oInput.GetLineList()->OnTextEntered(StringC(pszName)));
    }
    // Sets the number itself and not a typed text, so that the cases can use values such as
    // 0.00005.
    static void TypeOffset(Input& oInput, double dOffset)
    {
        oInput.Line(Input::LINE_Offset)->GetDistanceInputCtrl()->SetValue(dOffset);
    }
    // The caller sets the offset, mode and chainage in Settings() before it selects a line,
    // because the selection draws with them.
    std::unique_ptr<Map> MakeMap()
    {
        auto poMap = std::make_unique<Map>(m_poModel);
        poMap->OnDialogCreated();
        return poMap;
    }
    // A copy in drawing order, to be fetched again after each change. The chosen line comes first,
    // then its offset or the design point, then the construction lines.
    static std::vector<GUI::MapPrimitiveS> Drawn(const Map& oMap)
    {
        std::vector<GUI::MapPrimitiveS> vecDrawn;
        for (size_t n = 0; n < oMap.GetGraphicsLayer()->GetDrawingCount(); ++n)
            vecDrawn.push_back(oMap.GetGraphicsLayer()->GetDrawing(n));
        return vecDrawn;
    }
};

TEST_F(KeyInOffsetPagesTest, TheModeChosenBringsItsLinesAndCaptions)
{
    std::unique_ptr<Input> poInput = MakeInput();
    using L = Input;
    EXPECT_EQ((std::vector<long>{L::LINE_Line, L::LINE_Mode, L::LINE_Offset, L::LINE_Name, L::LINE_PointId}),
              Lines(*poInput))
        << "a fresh model: line and points";
    ChooseMode(*poInput, DDN::OOM_Line);
    EXPECT_EQ((std::vector<long>{L::LINE_Line, L::LINE_Mode, L::LINE_Offset, L::LINE_Name}), Lines(*poInput));
    ChooseMode(*poInput, DDN::OOM_Points);
    EXPECT_EQ((std::vector<long>{L::LINE_Line, L::LINE_Mode, L::LINE_Offset, L::LINE_PointId}), Lines(*poInput));
    EXPECT_EQ(L"First point id", poInput->Line(L::LINE_PointId)->GetLabel().Std());
    ChooseMode(*poInput, DDN::OOM_DesignPoint);
    // One point at a chainage needs no line name, but it does need the two chainage lines.
    EXPECT_EQ((std::vector<long>{L::LINE_Line, L::LINE_Mode, L::LINE_Offset, L::LINE_StartChainage, L::LINE_Chainage,
                                 L::LINE_PointId}),
              Lines(*poInput));
    EXPECT_EQ(L"Point ID", poInput->Line(L::LINE_PointId)->GetLabel().Std());
    // The start chainage is shown only and cannot take the focus.
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poInput->Line(L::LINE_StartChainage)->GetCtrlState());
    // Three other modes were chosen on the page since it was made, and the model still holds the
    // first one.
    EXPECT_EQ(DDN::OOM_LineAndPoints, Settings().eOffsetObjectMode) << "the settings are written on store only";
    // The lines out of the dialog go with it.
    poInput.reset();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInOffsetPagesTest, StoringWritesTheSettingsByTheirTolerancesAndTheModeRule)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    std::unique_ptr<Input> poInput = MakeInput();
    ChooseLine(*poInput, L"N");
    TypeOffset(*poInput, 2.5);
    poInput->StoreCtrls();
    EXPECT_EQ(L"N", Settings().m_strLineName.Std());
    EXPECT_DOUBLE_EQ(2.5, Settings().m_dOffset);
    // A difference within the tolerance counts as no change, and the old value stays: 2.50005
    // leaves 2.5, while 2.501 is written. Line, points, and both share one computed offset, so
    // changing among them leaves m_bChanged alone. The design point is computed differently, so
    // going to it or back sets the flag.
    struct CaseS
    {
        const char* pszCase;
        double dOffset;
        short nMode;
        bool bChanged;
    };
    // From line and points at 2.5 each time.
    const CaseS aoCases[] = {{"an offset 0.00005 off", 2.50005, DDN::OOM_LineAndPoints, false},
                             {"an offset 0.001 off", 2.501, DDN::OOM_LineAndPoints, true},
                             {"to the line", 2.5, DDN::OOM_Line, false},
                             {"to the points", 2.5, DDN::OOM_Points, false},
                             {"to the design point", 2.5, DDN::OOM_DesignPoint, true}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Puts the settings back to the common start. The page still shows the previous case, so
        // its offset and mode are both entered again below.
        Settings().m_dOffset = 2.5;
        Settings().eOffsetObjectMode = DDN::OOM_LineAndPoints;
        Settings().m_bChanged = false;
        TypeOffset(*poInput, oCase.dOffset);
        ChooseMode(*poInput, oCase.nMode);
        poInput->StoreCtrls();
        EXPECT_EQ(oCase.bChanged, Settings().m_bChanged);
        EXPECT_EQ(oCase.nMode, Settings().eOffsetObjectMode);
        // The typed offset is expected only in the case 2.501; the others keep 2.5, either within
        // the tolerance or because only the mode changed.
        EXPECT_DOUBLE_EQ(oCase.bChanged && oCase.nMode == DDN::OOM_LineAndPoints ? oCase.dOffset : 2.5,
                         Settings().m_dOffset);
    }
    // Back from the design point is a change too.
    Settings().m_bChanged = false;
    // The last case left the design point in the settings, so this is the way back from it.
    ChooseMode(*poInput, DDN::OOM_Points);
    poInput->StoreCtrls();
    EXPECT_TRUE(Settings().m_bChanged);
}

TEST_F(KeyInOffsetPagesTest, OnlyTheSurveyorsChoiceOfAnotherLineStartsItInItsOwnDirection)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    Store(L"E", GTK::RT_Line2D, {{0, 0}, {100, 0}});
    std::unique_ptr<Input> poInput = MakeInput();
    ChooseLine(*poInput, L"N");
    EXPECT_EQ(L"N", poInput->m_strSelectedLine.Std());
    // Set after N was chosen, because that choice would have cleared it. Entering N again must
    // leave it alone.
    Settings().m_bReverse = true;
    ChooseLine(*poInput, L"N");
    EXPECT_TRUE(Settings().m_bReverse) << "the same line again";
    // Marks the next choice as the program's. The mark holds for one choice: the flag is true
    // again after E.
    poInput->m_bUserSelection = false;
    ChooseLine(*poInput, L"E");
    EXPECT_TRUE(Settings().m_bReverse) << "chosen by the program";
    EXPECT_TRUE(poInput->m_bUserSelection);
    // E was the last line, so N is now another line chosen by hand, and the direction falls back.
    ChooseLine(*poInput, L"N");
    EXPECT_FALSE(Settings().m_bReverse) << "another line chosen by the surveyor";
}

// In a job without lines or areas nothing can be chosen: that is said before anything else.
TEST_F(KeyInOffsetPagesTest, WithoutALineChosenEveryModeSaysSoFirst)
{
    for (short nMode : {DDN::OOM_Line, DDN::OOM_Points, DDN::OOM_LineAndPoints, DDN::OOM_DesignPoint})
    {
        SCOPED_TRACE(nMode);
        std::unique_ptr<Input> poInput = MakeInput();
        ChooseMode(*poInput, nMode);
        // An offset of 0.0 would raise the question 5413 by itself. The single box 5411 shows that
        // the missing line is checked first and ends the check.
        TypeOffset(*poInput, 0.0);
        m_vecBoxes.clear();
        GUI::BaseCtrlC* poFocus = nullptr;
        EXPECT_FALSE(poInput->CheckInput(poFocus));
        EXPECT_EQ(std::vector<long>{5411}, m_vecBoxes);
        EXPECT_EQ(poInput->GetLineList(), poFocus);
    }
}

TEST_F(KeyInOffsetPagesTest, TheChecksBeforeAStoreInTheirOrder)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    // Occupies a feature name, as P1 below occupies a point id.
    Store(L"Taken", GTK::RT_Line2D, {{0, 0}, {100, 0}});
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P1";
    m_poDb->StorePoint(oPoint);
    // vecBoxes holds exactly the boxes expected, and lFocus the line that gets the focus, with 0
    // for none.
    struct CaseS
    {
        const char* pszCase;
        short nMode;
        const wchar_t* pszName;
        const wchar_t* pszPointId;
        double dOffset;
        unsigned short unAnswer;
        bool bValid;
        std::vector<long> vecBoxes;
        long lFocus;
    };
    // 66 reports an empty id, 65 a taken one, and 5413 asks about an offset that is almost zero on
    // either side. A failing case shows one box, as the check ends there. Only ids that the mode
    // shows are checked: points accept an empty line name. The design point accepts the taken P1,
    // since a store on an existing id adds a measurement to that point.
    const std::vector<CaseS> vecCases{
        {"no name", DDN::OOM_Line, L"", L"", 2.0, 0, false, {66}, Input::LINE_Name},
        {"a taken name", DDN::OOM_LineAndPoints, L"Taken", L"1", 2.0, 0, false, {65}, Input::LINE_Name},
        {"no point id", DDN::OOM_Points, L"", L"", 2.0, 0, false, {66}, Input::LINE_PointId},
        {"a taken point id", DDN::OOM_LineAndPoints, L"O1", L"P1", 2.0, 0, false, {65}, Input::LINE_PointId},
        {"0.00005 asks, F1 declines", DDN::OOM_Line, L"O1", L"", 0.00005, 0, false, {5413}, Input::LINE_Offset},
        {"-0.00005 asks, F6 goes on", DDN::OOM_Line, L"O1", L"", -0.00005, 5, true, {5413}, 0},
        {"0.001 does not ask", DDN::OOM_LineAndPoints, L"O1", L"1", 0.001, 0, true, {}, 0},
        {"mode 3 checks no id", DDN::OOM_DesignPoint, L"", L"P1", 2.0, 0, true, {}, 0},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        std::unique_ptr<Input> poInput = MakeInput();
        ChooseLine(*poInput, L"N");
        ChooseMode(*poInput, oCase.nMode);
        m_poModel->GetLineIdModel()->SetPointId(StringC(oCase.pszName));
        // The ids go into the models, and UpdateCtrls then brings them onto the page.
        m_poModel->GetPointIdModel()->SetPointId(StringC(oCase.pszPointId));
        poInput->UpdateCtrls();
        // Chosen again because UpdateCtrls fills the page from the settings, which still hold the
        // mode of a fresh model.
        ChooseMode(*poInput, oCase.nMode);
        TypeOffset(*poInput, oCase.dOffset);
        // Cleared last, so that only the boxes of CheckInput are compared.
        m_vecBoxes.clear();
        m_unAnswer = oCase.unAnswer;
        GUI::BaseCtrlC* poFocus = nullptr;
        EXPECT_EQ(oCase.bValid, poInput->CheckInput(poFocus));
        EXPECT_EQ(oCase.vecBoxes, m_vecBoxes);
        // poFocus stays null when the check passes, which the table writes as 0.
        EXPECT_EQ(oCase.lFocus, poFocus == nullptr ? 0 : poFocus->GetId());
    }
}

TEST_F(KeyInOffsetPagesTest, TheMapDrawsTheChosenLineWithItsOffsetAndReversesIt)
{
    const ODM::DbObjectC oLine = Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    const ODM::DbObjectC oArea = Store(L"A", GTK::RT_Area2D, {{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 0}});
    // Set before the line is selected, so that the first drawing already has the offset.
    Settings().m_dOffset = 2.0;
    std::unique_ptr<Map> poMap = MakeMap();
    poMap->SelectLine(static_cast<long>(oLine.GetId()));
    EXPECT_EQ(L"N", Settings().m_strLineName.Std());
    EXPECT_EQ(L"N", poMap->GetSelectedLineName().Std());
    std::vector<GUI::MapPrimitiveS> vecDrawn = Drawn(*poMap);
    ASSERT_EQ(2u, vecDrawn.size()) << "the line and its offset";
    EXPECT_TRUE(vecDrawn[0].bArrow);
    EXPECT_EQ(3, vecDrawn[0].unWidth);
    // The arrow sits at the last coordinate, so the order of the coordinates shows the direction
    // of the line.
    EXPECT_EQ(std::make_pair(0.0, 100.0), vecDrawn[0].vecCoords.back()) << "the arrow at the end";
    EXPECT_EQ(GUI::GREEN, vecDrawn[1].ulColour);
    EXPECT_NEAR(2.0, vecDrawn[1].vecCoords.front().first, 1e-9) << "right of a line north";
    // Reversed: the arrow at the start, the offset on the other side; twice: as before.
    poMap->OnF3Pressed();
    vecDrawn = Drawn(*poMap);
    ASSERT_EQ(2u, vecDrawn.size());
    EXPECT_TRUE(Settings().m_bReverse);
    EXPECT_EQ(std::make_pair(0.0, 0.0), vecDrawn[0].vecCoords.back());
    // The offset keeps its value of 2; only the direction turns. Right of a line going south is
    // west, hence -2.
    EXPECT_NEAR(-2.0, vecDrawn[1].vecCoords.front().first, 1e-9);
    ASSERT_EQ(1u, poMap->GetContextMenuItemCount());
    // The menu's only item does the same as F3, so this second reversal restores the first
    // drawing.
    EXPECT_TRUE(poMap->ChooseContextMenuItem(0)) << "the menu reverses too";
    vecDrawn = Drawn(*poMap);
    EXPECT_FALSE(Settings().m_bReverse);
    EXPECT_EQ(std::make_pair(0.0, 100.0), vecDrawn[0].vecCoords.back());
    EXPECT_NEAR(2.0, vecDrawn[1].vecCoords.front().first, 1e-9);

    // An area picked clears the line's choice, and the other way round.
    GUI::LayerC* poAreas = poMap->GetLayer(Map::LID_DbArea);
    // The item is put into the layer's selection first, and Execute then reports the selection, as
    // a pick on the map would.
    poAreas->GetSelection().AddItem(
        GUI::MapItemCollectionC::ItemPtrT(new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(oArea))));
    poMap->Execute(0, Map::SEL_Area);
    // Lines and areas lie on two layers with a selection each. Only one of them may hold a choice,
    // or the selected key would be ambiguous.
    EXPECT_EQ(0u, poMap->GetLayer(Map::LID_DbLine)->GetSelection().GetItemCount());
    EXPECT_EQ(L"A", Settings().m_strLineName.Std());
    EXPECT_EQ(static_cast<long>(oArea.GetId()), poMap->GetSelectedLineKey());
    poMap->SelectLine(static_cast<long>(oLine.GetId()));
    EXPECT_EQ(0u, poAreas->GetSelection().GetItemCount());
    // Nothing chosen: nothing drawn.
    poMap->GetLayer(Map::LID_DbLine)->GetSelection().Clear();
    // The same event with an empty selection clears the choice: the key becomes 0 and the old
    // drawings go.
    poMap->Execute(0, Map::SEL_Line);
    EXPECT_TRUE(Drawn(*poMap).empty());
    EXPECT_EQ(0, poMap->GetSelectedLineKey());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInOffsetPagesTest, TheDesignPointIsDrawnWithItsConstructionLines)
{
    // The first leg is 100 long, so chainage 50 lies in its middle and chainage 100 at the vertex.
    // The line turns right there, which puts positive offsets on the inside of the corner.
    const ODM::DbObjectC oCorner = Store(L"C", GTK::RT_Line2D, {{0, 0}, {0, 100}, {100, 100}});
    Settings().eOffsetObjectMode = DDN::OOM_DesignPoint;
    struct CaseS
    {
        const char* pszCase;
        double dOffset;
        double dChainage;
        unsigned short unAnswer;
        size_t nLines;
        std::pair<double, double> oFrom;
    };
    // oFrom is the first coordinate of the construction line. For offset 2 at chainage 50 that is
    // (2, 50), the design point itself; at the corner it is the vertex (0, 100). With offset 0 the
    // point lies on the line and there is nothing to construct. The third case answers with index
    // 2, which is F3, to get the bisector.
    const std::vector<CaseS> vecCases{
        {"on an element: the normal from its base point", 2.0, 50.0, 0, 1, {2.0, 50.0}},
        {"on the line itself: no line", 0.0, 50.0, 0, 0, {}},
        {"on the bisector: the line from the vertex", 2.0, 100.0, 2, 1, {0.0, 100.0}},
        {"outside the corner: the bisector", -2.0, 100.0, 0, 1, {0.0, 100.0}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Settings().m_dOffset = oCase.dOffset;
        Settings().m_dChainage = oCase.dChainage;
        // The settings are written directly here, so the flag is set by hand to have the point
        // computed again.
        Settings().m_bChanged = true;
        // Set before SelectLine, which computes the point and may ask.
        m_unAnswer = oCase.unAnswer;
        // Cleared in each round, so that the count at the end belongs to this case.
        UTL::ClearAssertionReports();
        std::unique_ptr<Map> poMap = MakeMap();
        poMap->SelectLine(static_cast<long>(oCorner.GetId()));
        const std::vector<GUI::MapPrimitiveS> vecDrawn = Drawn(*poMap);
        // The chosen line and the design point are drawn in every case; the construction lines
        // come on top.
        ASSERT_EQ(2u + oCase.nLines, vecDrawn.size());
        EXPECT_EQ(GUI::MapPrimitiveS::PK_Point, vecDrawn[1].eKind);
        EXPECT_EQ(241u, vecDrawn[1].unBitmap);
        // Without a construction line there is no third drawing to read.
        if (oCase.nLines == 1)
        {
            EXPECT_NEAR(oCase.oFrom.first, vecDrawn[2].vecCoords.front().first, 1e-9);
            EXPECT_NEAR(oCase.oFrom.second, vecDrawn[2].vecCoords.front().second, 1e-9);
        }
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
}
} // namespace
