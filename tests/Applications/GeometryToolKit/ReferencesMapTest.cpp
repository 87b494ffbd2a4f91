// The chooser's map page: the job's lines and areas, a tap that makes the list's row
// follow (also for a line stored after the list was built), the list's row shown selected,
// the name line, and the list read anew when the page is left after the job changed.
#include "ReferenceChooserSupport.h"

#include "GTK_ReferencesMapController.h"

#include "ABLMap/MapDialogC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/TabbedDialogC.h"

using namespace GtkTest;

namespace
{
using MapPage = GTK::GtkReferencesMapControllerC;

// Ties a map page to a list that it shares with the model. Tests set the model's flags and store
// their features first, then call Page(), because the list is filled when it is constructed and a
// later change reaches it only through a refresh.
class ReferencesMapTest : public ReferenceChooserFixture
{
protected:
    void SetUp() override
    {
        ReferenceChooserFixture::SetUp();
        // Must be set before the list is built: with areas excluded, rows such as "C" would be
        // left out and reported as assertions.
        m_poModel->m_bExcludeAreas = false;
    }
    void TearDown() override
    {
        // The page works on the list, and the list holds a reference on the model, so they go in
        // that order before the base fixture is torn down.
        m_poPage.reset();
        m_poList.reset();
        ReferenceChooserFixture::TearDown();
    }
    // The map page as the chooser makes it, on the model's list.
    MapPage& Page()
    {
        // A list already linked to the model is reused, so a second call gives a new page on the
        // same rows and the same current row.
        if (m_poModel->m_poReferencesListIter == nullptr)
        {
            m_poList = std::make_unique<GTK::GtkReferencesListIteratorC>(m_poModel);
            m_poModel->m_poReferencesListIter = m_poList.get();
        }
        m_poPage = std::make_unique<MapPage>(2);
        m_poPage->SetModel(m_poModel);
        m_poPage->Setup();
        return *m_poPage;
    }
    // Valid only after Page() has run; m_poPage is null until then.
    ABL::MapDialogC& Map() const { return *m_poPage->GetMapDialog(); }
    // Returns the object ids in the order the layer's selection holds them, and an empty vector
    // when nothing is selected.
    std::vector<unsigned long> Selected(long lLayer) const
    {
        std::vector<unsigned long> vecIds;
        const GUI::MapItemCollectionC& oSelection = Map().GetLayer(lLayer)->GetSelection();
        for (unsigned long n = 0; n < oSelection.GetItemCount(); ++n)
        {
            vecIds.push_back(oSelection.GetItem(n)->GetObjectId());
        }
        return vecIds;
    }
    std::string Name() const
    {
        // "(none)" means the page has no name line at all, while an empty string means the line is
        // there but blank.
        return m_poPage->GetNameLine() == nullptr ? "(none)" : m_poPage->GetNameLine()->GetShownText().ToUtf8();
    }

    // Declared before the page so that the page is also destroyed first when the members go in
    // reverse order.
    std::unique_ptr<GTK::GtkReferencesListIteratorC> m_poList;
    std::unique_ptr<MapPage> m_poPage;
};

TEST_F(ReferencesMapTest, TheMapShowsTheJobsLinesAndAreasAndANameLineThatTakesNoFocus)
{
    StoreLine(L"A");
    struct CaseS
    {
        bool bExcludeAreas;
        bool bShowNameLine;
    };
    for (const CaseS& oCase : {CaseS{false, true}, CaseS{true, false}})
    {
        SCOPED_TRACE(oCase.bExcludeAreas);
        m_poModel->m_bExcludeAreas = oCase.bExcludeAreas;
        m_poModel->m_bShowNameLine = oCase.bShowNameLine;
        MapPage& oPage = Page();
        EXPECT_EQ(&m_oJob, Map().GetDatabase());
        std::vector<std::string> vecLayers;
        for (size_t n = 0; n < Map().GetLayerCount(); ++n)
        {
            const GUI::LayerC* poLayer = Map().GetLayerAt(n);
            vecLayers.push_back(std::to_string(poLayer->GetId()) + " " + poLayer->GetKind() + " " +
                                (poLayer->IsVisible() ? "shown" : "hidden") + " " +
                                (poLayer->IsSelectionEnabled() ? "picked" : "fixed"));
        }
        // Excluding areas does not hide their layer: it stays visible and only loses its
        // selection.
        EXPECT_EQ((std::vector<std::string>{"1 lines shown picked",
                                            oCase.bExcludeAreas ? "2 areas shown fixed" : "2 areas shown picked",
                                            "3 cad shown picked"}),
                  vecLayers);
        if (oCase.bShowNameLine)
        {
            ASSERT_NE(nullptr, oPage.GetNameLine());
            EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oPage.GetNameLine()->GetCtrlState());
            EXPECT_EQ(StringC(0, 8714), oPage.GetNameLine()->GetLabel());
            // The map dialog finds the same control under its id, so the name line is one of the
            // map's own controls.
            EXPECT_EQ(oPage.GetNameLine(), Map().GetCtrl(MapPage::NAME_LINE_ID));
        }
        else
        {
            EXPECT_EQ(nullptr, oPage.GetNameLine());
        }
        EXPECT_TRUE(oPage.TestControllerFlags(2));
        EXPECT_FALSE(oPage.TestControllerFlags(4));
        // Dropped here because Page() constructs the new page before its assignment destroys the
        // old one; without this, two pages would exist at once.
        m_poPage.reset();
    }
}

TEST_F(ReferencesMapTest, TheListsRowIsShownSelectedOnItsLayer)
{
    const ODM::DbObjectC oLine = StoreLine(L"A");
    const ODM::DbObjectC oArea = StoreArea(L"C");
    MapPage& oPage = Page();
    struct CaseS
    {
        const wchar_t* pszRow;
        std::vector<unsigned long> vecLines;
        std::vector<unsigned long> vecAreas;
        std::string strName;
    };
    // C comes first so that the step to A also proves that the area layer's selection is cleared
    // when the row moves to the other layer.
    const CaseS aCases[] = {
        {L"C", {}, {oArea.GetId()}, "C"},
        {L"A", {oLine.GetId()}, {}, "A"},
    };
    for (const CaseS& oCase : aCases)
    {
        ASSERT_TRUE(List()->SearchName(StringC(oCase.pszRow), false));
        // The search moves only the list; this call carries the new row over to the map and the
        // name line.
        oPage.SelectCurrentReference();
        EXPECT_EQ(oCase.vecLines, Selected(MapPage::LID_DbLine));
        EXPECT_EQ(oCase.vecAreas, Selected(MapPage::LID_DbArea));
        EXPECT_EQ(oCase.strName, Name());
    }
    // An empty list: nothing selected, no name.
    oLine.GetId();
    ODM::DbFeatureRefC(oLine).DeleteFeature();
    ODM::DbFeatureRefC(oArea).DeleteFeature();
    // The rows are dropped by this rebuild, so it has to come before the page is asked to show the
    // current one.
    List()->Refresh(true);
    oPage.SelectCurrentReference();
    EXPECT_TRUE(Selected(MapPage::LID_DbLine).empty());
    EXPECT_TRUE(Selected(MapPage::LID_DbArea).empty());
    EXPECT_EQ("", Name());
}

TEST_F(ReferencesMapTest, ATapMakesTheLineOrAreaTheListsRowAlsoOneStoredAfterTheListWasBuilt)
{
    StoreLine(L"A");
    StoreArea(L"C");
    Page();
    EXPECT_EQ("A", Current());
    // The area's outline at x = 60.
    ASSERT_TRUE(Map().Tap(60.0, 5.0));
    EXPECT_EQ("C", Current());
    EXPECT_EQ("C", Name());
    // A line stored now is not in the list yet: the tap reads the job again.
    StoreLine(L"B", 30.0);
    // Storing a line leaves the list alone: it still has two rows, so the third one below can only
    // come from the tap.
    ASSERT_EQ(2U, List()->GetItemCount());
    ASSERT_TRUE(Map().Tap(30.0, 5.0));
    EXPECT_EQ(3U, List()->GetItemCount());
    EXPECT_EQ("B", Current());
    EXPECT_EQ("B", Name());
    // The rebuild finds B, so nothing is reported. A name missing from the list counts as an
    // assertion only if it is still missing after the rebuild.
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(ReferencesMapTest, ALineTheListLeavesOutCostsOneRebuildAndKeepsTheRow)
{
    StoreLine(L"A");
    // The heights make this a 3D line, which the map still offers for a tap although the list
    // refuses it.
    StoreVertices(L"H", ODM::DbFeatureC::GK_Line, {{30.0, 0.0, 1.0}, {30.0, 10.0, 2.0}});
    m_poModel->m_bExclude3D = true;
    Page();
    ASSERT_EQ(1U, List()->GetItemCount());
    // Counting starts after Page() because the first build of the list already reports the
    // left-out line.
    AssertionCounter oAssertions;
    ASSERT_TRUE(Map().Tap(30.0, 5.0));
    EXPECT_EQ("A", Current());
    // The rebuild reports the left-out line twice, the failed search once.
    EXPECT_EQ(3U, oAssertions.Count());
}

TEST_F(ReferencesMapTest, OnlyASelectionOfTheLineOrAreaLayerMovesTheList)
{
    StoreLine(L"A");
    StoreArea(L"C");
    MapPage& oPage = Page();
    ASSERT_TRUE(Map().Tap(60.0, 5.0));
    // Puts the list back on A without telling the page, so list and map disagree and any move to C
    // must come from a notice.
    ASSERT_TRUE(List()->SearchName(StringC(L"A"), false));
    // The area is still selected on its layer; only a notice of the area layer takes it.
    struct CaseS
    {
        long lEvent;
        long lDetail;
        std::string strRow;
    };
    // The one pair that moves the list stands last, since the row would stay on C afterwards.
    // Detail 4 appears with both events, which shows that the detail alone does not decide.
    for (const CaseS& oCase : {CaseS{1, 4, "A"}, CaseS{0, 1, "A"}, CaseS{0, 0, "A"}, CaseS{0, 2, "A"},
                               CaseS{0, 4, "C"}})
    {
        SCOPED_TRACE(std::to_string(oCase.lEvent) + "/" + std::to_string(oCase.lDetail));
        oPage.OnMapEvent(oCase.lEvent, oCase.lDetail);
        EXPECT_EQ(oCase.strRow, Current());
    }
}

TEST_F(ReferencesMapTest, LeavingThePageReadsAChangedJobAnew)
{
    StoreLine(L"A");
    MapPage& oPage = Page();
    oPage.OnControllerDeactivated(1);
    EXPECT_EQ(1U, List()->GetItemCount());
    StoreLine(L"B", 30.0);
    // B was stored since the last call, so the list grows from one row to two, and the rebuild
    // keeps A current because it is still there.
    oPage.OnControllerDeactivated(1);
    EXPECT_EQ(2U, List()->GetItemCount());
    EXPECT_EQ("A", Current());
}

TEST_F(ReferencesMapTest, TheChoosersMapPageFollowsTheListAndTheListFollowsTheMap)
{
    StoreLine(L"A");
    StoreLine(L"B", 30.0);
    Start();
    Press("ENTER");
    ASSERT_NE(nullptr, Chooser());
    ASSERT_EQ(2, Chooser()->GetTabbedDialog()->GetPageCount());
    EXPECT_EQ(Text(4058), Chooser()->GetTabbedDialog()->GetPageTitle(1).ToUtf8());
    Press("DOWN");
    Press("DOWN");
    Press("RIGHT");
    MapPage* poMap = Chooser()->GetMapViewController();
    ASSERT_NE(nullptr, poMap);
    std::string strScreen = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strScreen.find("{\"id\":2,\"title\":\"" + Text(4058) + "\",\"active\":true}"))
        << strScreen;
    EXPECT_NE(std::string::npos, strScreen.find("\"map\":")) << strScreen;
    // The page is the chooser's own here; Page() was never called, so Map() and Selected() cannot
    // be used.
    const GUI::MapItemCollectionC& oLines = poMap->GetMapDialog()->GetLayer(MapPage::LID_DbLine)->GetSelection();
    ASSERT_EQ(1U, oLines.GetItemCount());
    EXPECT_EQ("B", Current());
    // A tap on A, back to the list: A is its row, and CONT takes it.
    ASSERT_TRUE(poMap->GetMapDialog()->Tap(0.0, 5.0));
    Press("LEFT");
    EXPECT_EQ("A", Current());
    // The earlier text is a copy of the screen before the tap, so it is read again. Rows are
    // sorted by name, which puts A at index 0.
    strScreen = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strScreen.find("\"selectedRow\":0")) << strScreen;
    Press("F1");
    // The chooser is gone from here on, so poMap, which came from it, is not used again.
    EXPECT_EQ(nullptr, Chooser());
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(StringC(L"A"), m_poModel->m_poReference->GetName());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace
