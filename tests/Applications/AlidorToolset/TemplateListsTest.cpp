// The design's templates and their assignments as their pages list them: a row per template
// with its layer count (none shown with single layers), a row per assignment with its station
// and template, the place kept through a rebuild, the searches and the sorted insert.
#include "EditorFilesFixture.h"

#include "CVE_TemplateList.h"
#include "CVE_TemplateListCtrl.h"
#include "CVE_XSectionList.h"
#include "CVE_XSectionListCtrl.h"
#include "GUI/FormatValue.h"

namespace AlidorTest
{
namespace
{
// Puts templates and assignments straight into the template store, then builds the lists on
// m_poModel and reads their rows. A list made before the store is changed needs Refresh to follow
// it, so the tests fill the store first.
class TemplateListsTest : public EditorFilesTest
{
protected:
    CVE::XSectTableC& Store() const { return CVE::XMLManagerC::Instance()->GetTemplateStore(); }
    // The layer count holds for every name in one call, so templates with different counts take
    // separate calls. The layers are left as default made, since these tests look at how many
    // there are and not at what is in them.
    void AddTemplates(std::initializer_list<const wchar_t*> lstNames, size_t nLayers = 1)
    {
        for (const wchar_t* pszName : lstNames)
        {
            CVE::XSecTemplateC oTemplate;
            oTemplate.m_strName = StringC(pszName);
            oTemplate.m_vecLayers.resize(nLayers);
            Store().AddTemplate(oTemplate);
        }
    }
    // Every chainage gets the first template of the store. At least one template must be there
    // already, because front() of an empty vector is undefined.
    void Assign(std::initializer_list<double> lstChainages)
    {
        for (double dChainage : lstChainages)
        {
            Store().AssignTemplate(dChainage, Store().GetTemplates().front().get());
        }
    }
};

TEST_F(TemplateListsTest, ADesignWithoutTemplatesOrAssignmentsListsNothing)
{
    CVE::TemplateListIteratorC oTemplates(m_poModel);
    CVE::XSectionListIteratorC oAssignments(m_poModel);
    // Both lists are asked through their common base, so they must give the same answers when
    // empty: no current row, already at the last one, and even a nearest search finds nothing.
    for (GTK::RowDataListIteratorC* poList :
         std::initializer_list<GTK::RowDataListIteratorC*>{&oTemplates, &oAssignments})
    {
        EXPECT_EQ(0, poList->GetItemCount());
        EXPECT_TRUE(poList->GetElementStr().IsEmpty());
        EXPECT_EQ(nullptr, poList->GetCurrentRowData());
        EXPECT_TRUE(poList->IsAtLast());
        EXPECT_FALSE(poList->SearchName(StringC(L"Road"), false));
        EXPECT_FALSE(poList->SearchName(StringC(L"Road"), true));
        EXPECT_FALSE(poList->IsChanged());
    }
    EXPECT_EQ(nullptr, oTemplates.GetRowData());
    EXPECT_EQ(nullptr, oAssignments.GetRowData());
    // Asking an empty list is ordinary use and must not raise an assertion.
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(TemplateListsTest, TemplateRowsShowNameAndLayerCountUnlessEveryTemplateHasOneLayer)
{
    AddTemplates({L"Road"}, 3);
    AddTemplates({L"Path"}, 1);
    CVE::TemplateListIteratorC oList(m_poModel);
    // The control below is given just the model, and is expected to find this list through it.
    m_poModel->m_poTemplateListIter = &oList;
    ASSERT_EQ(2, oList.GetItemCount());
    // Road was stored first, yet Path is row 0: the rows are in name order. The store has the same
    // order, so its index 1 is Road as well, the template with three layers.
    EXPECT_EQ("Path", oList.GetRowDataAt(0)->m_strName.ToUtf8());
    EXPECT_EQ("3", oList.GetRowDataAt(1)->m_strLayerCount.ToUtf8());
    EXPECT_EQ(Store().GetTemplates()[1].get(), oList.GetRowDataAt(1)->m_poTemplate);
    for (const bool bSingleLayer : {false, true})
    {
        // The flag is set before the control is made, and every value gets a new control: two
        // columns normally, one when the layer count is left out.
        m_poConfig->m_bSingleLayer = bSingleLayer;
        CVE::TemplateListCtrlC oControl(m_poModel);
        EXPECT_EQ(&oList, oControl.GetListIterator());
        ASSERT_NE(nullptr, oControl.GetShownConfig());
        EXPECT_EQ(bSingleLayer ? 1U : 2U, oControl.GetShownConfig()->GetColumns().size()) << bSingleLayer;
    }
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(TemplateListsTest, ARebuildAfterADeletionKeepsThePlace)
{
    // What is kept is the place, not the element. Of five rows, deleting row 4 leaves 3 as the
    // last place; deleting row 1 leaves place 1, where C has moved up; deleting row 0 leaves place
    // 0 with B.
    const struct
    {
        unsigned short nDeleted;
        unsigned short nCurrent;
    } aCases[] = {{4, 3}, {1, 1}, {0, 0}};
    for (const auto& oCase : aCases)
    {
        // Every case starts again from the same five names, as the expected places count from
        // them.
        Store().Clear();
        AddTemplates({L"A", L"B", L"C", L"D", L"E"});
        Assign({100, 200, 300, 400, 500});
        CVE::TemplateListIteratorC oTemplates(m_poModel);
        CVE::XSectionListIteratorC oAssignments(m_poModel);
        ASSERT_TRUE(oTemplates.SetSelectedId(oCase.nDeleted));
        ASSERT_TRUE(oAssignments.SetSelectedId(oCase.nDeleted));
        // All five assignments use template 0, and the last case deletes that very template. The
        // assignment is therefore removed and its list rebuilt while the template still exists.
        Store().RemoveAssignment(oCase.nDeleted);
        oAssignments.Refresh(true);
        Store().RemoveTemplate(oCase.nDeleted);
        oTemplates.Refresh(true);
        EXPECT_EQ(oCase.nCurrent, oTemplates.GetSelectedId()) << oCase.nDeleted;
        EXPECT_EQ(oCase.nCurrent, oAssignments.GetSelectedId()) << oCase.nDeleted;
        // Rows and store share one order, so the current row's text must be the name at the same
        // index, for example D after the last of five is deleted.
        EXPECT_EQ(Store().GetTemplates()[oCase.nCurrent]->m_strName, oTemplates.GetElementStr());
    }
}

TEST_F(TemplateListsTest, TemplateSearchAndSortedInsert)
{
    AddTemplates({L"Road", L"Alpha", L"Road", L"Path"});
    CVE::TemplateListIteratorC oList(m_poModel);
    // The sorted rows are Alpha, Path, Road, Road. The exact Road takes the first of the two, at
    // 2. The nearest to P is the first name not below it, Path. Nothing is at or above Zebra, so
    // the nearest search falls back to row 0 and still reports success. Pat without nearest finds
    // nothing and leaves the place alone.
    const struct
    {
        const wchar_t* pszText;
        bool bNearest;
        bool bFound;
        unsigned short nCurrent;
    } aCases[] = {{L"Road", false, true, 2}, {L"P", true, true, 1}, {L"0", true, true, 0},
                  {L"Zebra", true, true, 0}, {L"Pat", false, false, 0}};
    for (const auto& oCase : aCases)
    {
        // Back to row 0 before each search, because a current row that already has the name would
        // answer for itself.
        oList.SetSelectedId(0);
        EXPECT_EQ(oCase.bFound, oList.SearchName(StringC(oCase.pszText), oCase.bNearest)) << oCase.pszText;
        EXPECT_EQ(oCase.nCurrent, oList.GetSelectedId()) << oCase.pszText;
    }
    // The current row of the name answers before the first one.
    oList.SetSelectedId(3);
    EXPECT_TRUE(oList.SearchName(StringC(L"Road"), false));
    EXPECT_EQ(3, oList.GetSelectedId());

    // The inserts build on one another. B goes between Alpha and Path and makes five rows, so Zulu
    // lands at 5. The new Road goes behind the two equal names at 3 and 4, which is place 5 again
    // and pushes Zulu to 6.
    const struct
    {
        const wchar_t* pszName;
        unsigned short nPlace;
    } aInserts[] = {{L"B", 1}, {L"Zulu", 5}, {L"Road", 5}};
    for (const auto& oInsert : aInserts)
    {
        auto* poRow = new CVE::TemplateRowDataC;
        poRow->m_strName = StringC(oInsert.pszName);
        ASSERT_TRUE(oList.InsertRowSorted(poRow));
        EXPECT_EQ(poRow, oList.GetRowDataAt(oInsert.nPlace)) << oInsert.pszName;
    }
    // Cleared so that the count below is that of the null row alone, which is refused with one
    // assertion.
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oList.InsertRowSorted(nullptr));
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

TEST_F(TemplateListsTest, DeletingTheCurrentTemplateRowMovesAsTheListDoes)
{
    AddTemplates({L"A", L"B", L"C"});
    CVE::TemplateListIteratorC oList(m_poModel);
    ASSERT_TRUE(oList.SetSelectedId(2));
    // Row 2 was the last, so the place falls back to the row before it. Deleting row 0 further
    // down keeps place 0, to which B moves up.
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ("B", oList.GetElementStr().ToUtf8());
    oList.SetSelectedId(0);
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ("B", oList.GetElementStr().ToUtf8());
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_TRUE(oList.IsEmpty());
    // With no row left the deletion just reports false.
    EXPECT_FALSE(oList.DeleteSelected());
}

TEST_F(TemplateListsTest, TheTemplateListLeavesTheModelWhenItGoes)
{
    auto* poList = new CVE::TemplateListIteratorC(m_poModel);
    m_poModel->m_poTemplateListIter = poList;
    // The model keeps a plain pointer to the list. The list's destructor has to clear it, or the
    // model would go on pointing at freed memory.
    delete poList;
    EXPECT_EQ(nullptr, m_poModel->m_poTemplateListIter);
}

TEST_F(TemplateListsTest, AssignmentRowsShowStationsInChainageOrderEvenWhereStationsRunBack)
{
    AddTemplates({L"Road"});
    // From internal chainage 200 on the stations start again at 100.
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->InsertEquation(200.0, 100.0);
    // Assigned out of order, so that the rows show the sorting by chainage.
    Assign({250.0, 150.0, 320.0});
    CVE::XSectionListIteratorC oList(m_poModel);
    ASSERT_EQ(3, oList.GetItemCount());
    const double adChainages[] = {150.0, 250.0, 320.0};
    // Before 200 the station equals the chainage. After it, 250 is 50 past the equation and reads
    // 100 + 50 = 150, and 320 reads 100 + 120 = 220.
    const double adStations[] = {150.0, 150.0, 220.0};
    for (unsigned short i = 0; i < 3; ++i)
    {
        const CVE::XSectionRowDataC* poRow = oList.GetRowDataAt(i);
        EXPECT_DOUBLE_EQ(adChainages[i], poRow->m_dChainage) << i;
        EXPECT_DOUBLE_EQ(adStations[i], poRow->m_dStation) << i;
        // The text is made from the station, so rows 0 and 1 read the same although their
        // chainages are 100 apart.
        EXPECT_EQ(GUI::FormatChainage(adStations[i], 0), poRow->m_strChainage) << i;
        EXPECT_EQ("Road", poRow->m_strTemplateName.ToUtf8());
    }
    // Two rows of the same station text: the exact search takes the first.
    oList.SetSelectedId(1);
    // Row 1 is current and matches too, yet row 0 is taken. The template list differs here: its
    // current row would have answered first.
    EXPECT_TRUE(oList.SearchName(GUI::FormatChainage(150.0, 0), false));
    EXPECT_EQ(0, oList.GetSelectedId());
    // The nearest text not below, the earliest of equal ones; nothing above: the first row.
    oList.SetSelectedId(2);
    EXPECT_TRUE(oList.SearchName(GUI::FormatChainage(120.0, 0), true));
    EXPECT_EQ(0, oList.GetSelectedId());
    oList.SetSelectedId(2);
    EXPECT_TRUE(oList.SearchName(StringC(L"9"), true));
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_FALSE(oList.SearchName(StringC(L"nowhere"), false));

    // Unlike the template control, this one is handed its list directly.
    CVE::XSectionListCtrlC oControl(&oList);
    EXPECT_EQ(&oList, oControl.GetListIterator());
    ASSERT_NE(nullptr, oControl.GetShownConfig());
    EXPECT_EQ(2U, oControl.GetShownConfig()->GetColumns().size());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace
} // namespace AlidorTest
