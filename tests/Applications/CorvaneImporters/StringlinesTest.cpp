// The stringlines page of a layer: the decisions its model writes into the layer and shows
// on the map, the road and rail tables with their keys and completeness rules, the map's
// picking and context menu, and the properties page's check of a new name.
#include "CVI_LayerHandler.h"
#include "CVI_MapController.h"
#include "CVI_RailStringsListCtrl.h"
#include "CVI_RailStringsTableDialog.h"
#include "CVI_RoadStringsListCtrl.h"
#include "CVI_RoadStringsTableDialog.h"
#include "CVI_StringlinesDialog.h"
#include "CVI_UseAsCmd.h"

#include "ABLMap/GraphicsLayerC.h"
#include "GMP/LineC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Road = CVI::RoadStringsListCtrl;
using Rail = CVI::RailStringsListCtrl;

// A line of the plan from (x, 0) northwards, 100 m long.
CNV::AlignmentRef Line(const wchar_t* pszName, double dEast)
{
    // The single segment is what gives the line a plan.
    // ALineWithoutPlanIsLeftOffTheMapWithoutAReport builds its extra line without this step to get
    // one that cannot be drawn.
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(pszName)));
    spLine->AddSegment(GMP::LineC(GMP::Point3DC(dEast, 0.0, 0.0), GMP::Point3DC(dEast, 100.0, 0.0)));
    return spLine;
}

// Holds a design of three lines, a layer that imports them, and the model, map and dialog a test
// asks for. The design is what can be chosen from, the layer's AlignmentCollection what is
// imported. A line pushed onto m_vecDesign later is therefore in the design but not in the layer,
// unless the test copies the vector again.
class StringlinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests address lines by their position here: 0 is CL, 1 is LE on the left, 2 is RE on
        // the right. A change of order breaks most of the expected values below.
        m_vecDesign = {Line(L"CL", 0.0), Line(L"LE", -3.5), Line(L"RE", 3.5)};
        m_oLayer.AlignmentCollection = m_vecDesign;
        // Message boxes are answered with F1 at once, so a refused check does not wait for a user.
        // Number and text are kept for the test to compare.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The dialog goes before the model it was given, and the holder lets go of the model while
        // the layer and the design it points to still exist.
        m_oDialogHolder.reset();
        m_oHolder.SetModel(nullptr);
        // The answer set in SetUp holds a pointer to this fixture, so it must not outlive the
        // test.
        GUI::AppManagerC::Instance().SetModalAnswer({});
    }
    CVI::LayerHandler& Model()
    {
        // The model is made at the first call, so a test can first set a centreline, the rail flag
        // or further lines. It gets pointers to the layer and the design, not copies of them.
        // Later calls return the same model.
        if (m_poModel == nullptr)
        {
            m_poModel = new CVI::LayerHandler(&m_oLayer, &m_vecDesign);
            m_oHolder.SetModel(m_poModel);
        }
        return *m_poModel;
    }
    CVI::LayerHandler& WithMap()
    {
        CVI::LayerHandler& oModel = Model();
        // Look() and Selected() read through this pointer, which is null until WithMap() has run.
        // The layer is put on the map before the model is attached to both.
        m_pMapLayer = new ABL::GraphicsLayerC(1);
        m_oMap.AddLayer(m_pMapLayer);
        oModel.AttachMap(*m_pMapLayer, m_oMap, true);
        return oModel;
    }
    GUI::CurveDrawingInfoC Look(int nIndex) const { return m_pMapLayer->GetDrawingPen(static_cast<size_t>(nIndex)); }
    bool Selected(int nIndex) const { return m_pMapLayer->GetSelection().Contains(static_cast<unsigned long>(nIndex + 1)); }
    std::vector<bool> Active() const
    {
        // One flag per line of the layer's collection, not of the design. With the three lines of
        // SetUp the order is CL, LE, RE.
        std::vector<bool> vecActive;
        for (const CNV::AlignmentRef& spLine : m_oLayer.AlignmentCollection)
        {
            vecActive.push_back(m_oLayer.IsAlignmentActive(spLine));
        }
        return vecActive;
    }
    template <class DialogT> DialogT& Table()
    {
        auto* pDialog = new DialogT();
        // The holder owns the dialog from here on, and a dialog made earlier is deleted. The model
        // is set before the controls are created and filled, since the rows and keys depend on it.
        m_oDialogHolder.reset(pDialog);
        pDialog->SetModel(&Model());
        pDialog->OnDialogCreated();
        pDialog->UpdateCtrls();
        return *pDialog;
    }
    std::string Cell(short nColumn, short nRow) const
    {
        // The cast is unchecked, so Cell() and ToRow() may be used only after Table() has made one
        // of the string table dialogs.
        return static_cast<CVI::StringsTableDialog*>(m_oDialogHolder.get())->GetListCtrl()->GetCellText(nColumn, nRow).ToUtf8();
    }
    void ToRow(int nRow) const
    {
        auto* pIter = static_cast<CVI::StringsTableDialog*>(m_oDialogHolder.get())->GetListIterator();
        // GoToEnd(false) puts the iterator on the first row. Rows count from 0, so ToRow(2) takes
        // two steps from there.
        pIter->GoToEnd(false);
        for (int n = 0; n < nRow; ++n)
        {
            pIter->Next();
        }
    }

    CNV::AlignmentVector m_vecDesign;
    CNV::LayerElmC m_oLayer{StringC(L"Top")};
    CVI::LayerHandler* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    ABL::MapDialogC m_oMap{ABL::MapDialogC::MS_Multiple};
    ABL::GraphicsLayerC* m_pMapLayer = nullptr;
    std::unique_ptr<GUI::BaseDialogC> m_oDialogHolder;
    std::vector<long> m_vecMessages;
    std::vector<std::string> m_vecTexts;
};

TEST_F(StringlinesTest, TheCentrelineIsMarkedOnTheMapOutsideTheSelectionAndStaysImported)
{
    m_oLayer.SetCenterline(m_vecDesign[0]);
    m_oLayer.SetAlignmentActive(m_vecDesign[2], false);
    CVI::LayerHandler& oModel = WithMap();
    EXPECT_EQ(0, oModel.GetCentrelineIndex());
    EXPECT_FALSE(Selected(0));
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(2));
    EXPECT_EQ(2, Look(0).GetWidth());
    EXPECT_EQ(static_cast<unsigned long>(GUI::LIGHTRED), Look(0).GetColour());
    EXPECT_EQ(CVI::LayerHandler::CENTRELINE_PATTERN, Look(0).GetPattern());
    // The picture's legend tells the centreline from the lines imported and left out.
    const std::string strSvg = m_oMap.ToSvg();
    for (const char* pszKind : {">Centreline<", ">Imported<", ">Left out<"})
    {
        EXPECT_NE(strSvg.find(pszKind), std::string::npos) << pszKind;
    }
    EXPECT_EQ(strSvg.find(">Master alignment<"), std::string::npos);
    oModel.DeactivateStringline(0);
    EXPECT_EQ((std::vector<bool>{true, true, false}), Active());
    oModel.DeactivateAll();
    EXPECT_EQ((std::vector<bool>{true, false, false}), Active());
    // Another centreline: the old one gets its look back and stays imported.
    oModel.SetCentreline(2);
    EXPECT_EQ(1, Look(0).GetWidth());
    EXPECT_EQ(GUI::SOLID_PATTERN, Look(0).GetPattern());
    EXPECT_TRUE(Selected(0));
    EXPECT_EQ((std::vector<bool>{true, false, true}), Active());
    EXPECT_EQ(StringC(L"RE"), m_oLayer.GetCenterline()->GetName());
}

// A line of a profile alone is listed but not drawn, and the map is built without a report.
TEST_F(StringlinesTest, ALineWithoutPlanIsLeftOffTheMapWithoutAReport)
{
    m_vecDesign.push_back(CNV::AlignmentRef(new CNV::AlignmentElmC(StringC(L"PR"))));
    m_oLayer.AlignmentCollection = m_vecDesign;
    m_oLayer.SetCenterline(m_vecDesign[2]);
    CVI::LayerHandler& oModel = WithMap();
    EXPECT_EQ(UTL::GetAssertionCount(), 0u);
    // Four lines are listed and three drawn. The line without a plan stands last, so the positions
    // of the others on the map still agree with their positions in the design.
    EXPECT_EQ(m_pMapLayer->GetDrawingCount(), 3u);
    EXPECT_EQ(2, oModel.GetCentrelineIndex());
    EXPECT_TRUE(Selected(0) && Selected(1));
    EXPECT_FALSE(Selected(3));
}

TEST_F(StringlinesTest, TheMapSelectionBecomesTheImportedLinesWithTheCentreline)
{
    m_oLayer.SetCenterline(m_vecDesign[0]);
    CVI::LayerHandler& oModel = WithMap();
    const struct
    {
        const char* pszCase;
        std::vector<int> vecSelected;
        std::vector<bool> vecActive;
    } aCases[] = {
        {"every line", {0, 1, 2}, {true, true, true}},
        {"none", {}, {true, false, false}},
        {"some", {2}, {true, false, true}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The selection still holds the items of the case before, or those set when the map was
        // built.
        m_pMapLayer->GetSelection().Clear();
        for (int n : oCase.vecSelected)
        {
            m_pMapLayer->GetSelection().AddItem(m_pMapLayer->GetKeptItem(static_cast<size_t>(n)));
        }
        oModel.TakeOverMapSelection();
        EXPECT_EQ(oCase.vecActive, Active());
        EXPECT_TRUE(m_oLayer.GetCenterline());
    }
}

TEST_F(StringlinesTest, RailRolesExcludeEachOtherAndTheirLooksStack)
{
    m_oLayer.SetRail(true);
    // Another line of the same name as the centreline.
    m_vecDesign.push_back(Line(L"CL", 10.0));
    CVI::LayerHandler& oModel = WithMap();
    // The look without any role, kept to check that giving up a role restores it.
    const GUI::CurveDrawingInfoC oOwn = Look(1);
    oModel.SetTrackCentreline(1);
    EXPECT_EQ(static_cast<unsigned long>(GUI::RED), Look(1).GetColour());
    // The track centreline made the left rail: it is no track centreline any more.
    oModel.SetRailLeft(1);
    EXPECT_FALSE(m_oLayer.GetCenterline());
    EXPECT_EQ(StringC(L"LE"), m_oLayer.GetLeftRail()->GetName());
    EXPECT_EQ(2, Look(1).GetWidth());
    // Chosen again, the rail gives the role up and the line its mark.
    oModel.SetRailLeft(1);
    EXPECT_FALSE(m_oLayer.GetLeftRail());
    EXPECT_EQ(oOwn.GetWidth(), Look(1).GetWidth());
    EXPECT_EQ(oOwn.GetColour(), Look(1).GetColour());
    // The chainage centreline on the track centreline: the look of the role set last, and
    // the track's look back when the chainage centreline moves away.
    oModel.SetTrackCentreline(0);
    oModel.SetChainageCentreline(0);
    // The chainage centreline takes its colour from the map layer's own setting for selected text,
    // so the test reads it there instead of naming a constant.
    EXPECT_EQ(m_pMapLayer->GetTextColorSelected().uForeground, Look(0).GetColour());
    oModel.SetChainageCentreline(2);
    EXPECT_EQ(static_cast<unsigned long>(GUI::RED), Look(0).GetColour());
    EXPECT_EQ(StringC(L"CL"), m_oLayer.GetCenterline()->GetName());
    // The other line of that name is the same line.
    oModel.SetRailRight(3);
    EXPECT_FALSE(m_oLayer.GetCenterline());
    EXPECT_EQ(StringC(L"CL"), m_oLayer.GetRightRail()->GetName());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StringlinesTest, NamesOnTheMapFollowTheSwitch)
{
    CVI::LayerHandler& oModel = WithMap();
    EXPECT_EQ("LE", m_pMapLayer->GetDrawing(1).strLabel);
    oModel.SetShowNames(false);
    EXPECT_EQ("", m_pMapLayer->GetDrawing(1).strLabel);
    // The name changes while the labels are off. Switching them on again must read it afresh from
    // the design, not bring back the old label LE.
    m_vecDesign[1]->SetName(StringC(L"Verge"));
    oModel.SetShowNames(true);
    EXPECT_EQ("Verge", m_pMapLayer->GetDrawing(1).strLabel);
}

TEST_F(StringlinesTest, TheRoadTableChoosesTheCentrelineAndTheLinesAndWantsACentreline)
{
    CVI::RoadStringsTableDialog& oTable = Table<CVI::RoadStringsTableDialog>();
    GUI::BaseCtrlC* pWrong = nullptr;
    EXPECT_NE(0, oTable.CheckData(pWrong));
    EXPECT_EQ(std::vector<long>{8657}, m_vecMessages);
    EXPECT_NE(std::string::npos, m_vecTexts[0].find("centreline")) << m_vecTexts[0];
    ToRow(1);
    oTable.OnF4Pressed();
    // This CL is the mark of the column and not the name of the line, as row 1 is LE.
    EXPECT_EQ("CL", Cell(Road::COL_Centerline, 1));
    EXPECT_EQ("Yes", Cell(Road::COL_Select, 1));
    EXPECT_EQ("", Cell(Road::COL_Centerline, 0));
    EXPECT_EQ(0, oTable.CheckData(pWrong));
    ToRow(2);
    // F5 switches the use of the current row. Shift+F5 then leaves out everything but the
    // centreline, and Shift+F4 takes every line in again.
    oTable.OnF5Pressed();
    EXPECT_EQ("No", Cell(Road::COL_Select, 2));
    oTable.OnShiftF5Pressed();
    EXPECT_EQ((std::vector<bool>{false, true, false}), Active());
    oTable.OnShiftF4Pressed();
    EXPECT_EQ((std::vector<bool>{true, true, true}), Active());
    // The centreline's row keeps its use.
    ToRow(1);
    oTable.OnF5Pressed();
    EXPECT_EQ("Yes", Cell(Road::COL_Select, 1));
}

TEST_F(StringlinesTest, ALayerWithoutLinesGoesOnWithoutACentreline)
{
    m_oLayer.AlignmentCollection.clear();
    GUI::BaseCtrlC* pWrong = nullptr;
    // The design still has its three lines, but nothing is imported. That is enough for the road
    // table to drop its demand for a centreline. The rail table in the next test keeps its demand
    // with the same empty collection.
    EXPECT_EQ(0, Table<CVI::RoadStringsTableDialog>().CheckData(pWrong));
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(StringlinesTest, TheRailTableShowsEveryRoleOfALineAndWantsATrackCentreline)
{
    m_oLayer.SetRail(true);
    m_oLayer.AlignmentCollection.clear();
    CVI::RailStringsTableDialog& oTable = Table<CVI::RailStringsTableDialog>();
    // The rows come from the design, so all three show although the layer imports none of them.
    ASSERT_EQ(3u, oTable.GetListCtrl()->GetRowCount());
    GUI::BaseCtrlC* pWrong = nullptr;
    EXPECT_NE(0, oTable.CheckData(pWrong));
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("TRACK")) << m_vecTexts.back();
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("OK")) << m_vecTexts.back();
    ToRow(1);
    // F4 makes the row's line the left rail and F2 the chainage centreline. These two roles go
    // together on one line, and the cell lists both.
    oTable.OnF4Pressed();
    oTable.OnF2Pressed();
    EXPECT_EQ("Left rail,Chainage centreline", Cell(Rail::COL_UseAs, 1));
    ToRow(0);
    oTable.OnF3Pressed();
    EXPECT_EQ("Track centreline", Cell(Rail::COL_UseAs, 0));
    // The track centreline is enough to pass: no line is the right rail at this point.
    EXPECT_EQ(0, oTable.CheckData(pWrong));
    EXPECT_TRUE(oTable.HasFunctionKey(GUI::FKEY_F3));
}

TEST_F(StringlinesTest, ARailCrossSectionLayerOffersOnlyTheChainageCentrelineByKey)
{
    m_oLayer.SetRail(true);
    m_oLayer.SetCrossSectionLayer(true);
    CVI::RailStringsTableDialog& oTable = Table<CVI::RailStringsTableDialog>();
    EXPECT_TRUE(oTable.HasFunctionKey(GUI::FKEY_F2));
    EXPECT_FALSE(oTable.HasFunctionKey(GUI::FKEY_F3));
    EXPECT_FALSE(oTable.HasFunctionKey(GUI::FKEY_F5));
    // Calling the handler directly must do nothing either, so the role is barred in the handler
    // and not merely by the key being absent.
    oTable.OnF3Pressed();
    EXPECT_FALSE(m_oLayer.GetCenterline());
}

TEST_F(StringlinesTest, TheMapPicksTheNewestLineAndItsMenuAnswersForIt)
{
    auto* pMap = new CVI::MapController(CVI::MapController::MODE_Road);
    GUI::ControllerC oOwner;
    ASSERT_TRUE(oOwner.AddController(1, pMap));
    ASSERT_TRUE(pMap->SetModel(&Model()));
    pMap->Setup();
    ABL::MapDialogC* pDialog = pMap->GetMapDialog();
    ABL::GraphicsLayerC* pLayer = pMap->GetMapLayer();
    ASSERT_NE(nullptr, pLayer);
    // Finds the item by its command id, so the test does not depend on the menu's order. An id
    // that is not in the menu gives false too, so a false result does not prove that the item
    // exists.
    const auto MenuEnabled = [pDialog](long lId) {
        for (size_t n = 0; n < pDialog->GetContextMenuItemCount(); ++n)
        {
            if (pDialog->GetContextMenuItem(n)->lId == lId)
            {
                return pDialog->IsContextMenuItemEnabled(n);
            }
        }
        return false;
    };
    EXPECT_FALSE(MenuEnabled(CVI::UseAsCmd::CMD_UseAsCenterline));
    // Every line is imported, so all are selected; one let go leaves none picked.
    pLayer->GetSelection().RemoveItemById(2);
    pMap->OnMapSelection(0, 8);
    EXPECT_EQ(-1, Model().GetSelectedIndex());
    pLayer->GetSelection().AddItem(pLayer->GetKeptItem(1));
    pMap->OnMapSelection(0, 8);
    EXPECT_EQ(1, Model().GetSelectedIndex());
    EXPECT_TRUE(MenuEnabled(CVI::UseAsCmd::CMD_UseAsCenterline));
    for (size_t n = 0; n < pDialog->GetContextMenuItemCount(); ++n)
    {
        if (pDialog->GetContextMenuItem(n)->lId == CVI::UseAsCmd::CMD_UseAsCenterline)
        {
            EXPECT_TRUE(pDialog->ChooseContextMenuItem(n));
        }
    }
    EXPECT_EQ(StringC(L"LE"), m_oLayer.GetCenterline()->GetName());
    // LE is the centreline now, so the menu no longer offers to make it one.
    EXPECT_FALSE(MenuEnabled(CVI::UseAsCmd::CMD_UseAsCenterline));
    pMap->OnMapSelection(4, 0);
    EXPECT_EQ(-1, Model().GetSelectedIndex());
    EXPECT_TRUE(MenuEnabled(CVI::UseAsCmd::CMD_ClearSelection));
}

TEST_F(StringlinesTest, ANewNameMustBeOneTheDesignCanTake)
{
    // Kerb is added to the design but not to the layer, so a clash with it shows that names are
    // compared with the whole design.
    m_vecDesign.push_back(Line(L"Kerb", 7.0));
    Model().SetNameEditable(true);
    Model().SetSelectedIndex(1);
    auto* pDialog = new CVI::StringlinesDialog();
    m_oDialogHolder.reset(pDialog);
    pDialog->SetModel(&Model());
    pDialog->OnDialogCreated();
    pDialog->UpdateCtrls();
    const struct
    {
        const wchar_t* pszName;
        long lMessage; // 0: accepted
    } aCases[] = {
        {L"le", 0},         {L"Kerb", 8658},       {L" Kerb ", 8658}, {L" LE", 8658},
        {L"Left  edge", 8659}, {L"", 8662},           {L" \t ", 8662},  {L"Left edge", 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszName).ToUtf8());
        m_vecMessages.clear();
        pDialog->GetNameLine()->GetStringInputCtrl()->SetString(StringC(oCase.pszName));
        GUI::BaseCtrlC* pWrong = nullptr;
        EXPECT_EQ(oCase.lMessage != 0, pDialog->CheckData(pWrong) != 0);
        EXPECT_EQ(oCase.lMessage == 0 ? std::vector<long>{} : std::vector<long>{oCase.lMessage}, m_vecMessages);
        // A refusal also hands back the control at fault, here the name line. An accepted name
        // leaves the pointer null.
        EXPECT_EQ(oCase.lMessage == 0 ? nullptr : pDialog->GetNameLine(), pWrong);
    }
    pDialog->StoreCtrls();
    EXPECT_EQ(StringC(L"Left edge"), m_vecDesign[1]->GetName());
}
} // namespace
