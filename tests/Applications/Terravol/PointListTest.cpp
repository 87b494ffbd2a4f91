// The point list of the points pages: its columns by list kind, its rows from the
// current surface, the search, the current row across rebuilds and deleting rows.
#include "AppJobFixture.h"

#include "SUV_Model.h"
#include "SUV_PointListCtrl.h"
#include "SUV_PointListIterator.h"

#include <memory>

namespace
{
using SUV::PointListCtrlC;
using SUV::PointListIteratorC;

// The iterators in these tests take the raw model pointer, so no application has to run. The base
// class supplies m_poDb, which MakeSurface needs, and that is why its SetUp runs first.
class PointListTest : public AppJobFixture
{
protected:
    void SetUp() override
    {
        AppJobFixture::SetUp();
        m_poModel = new SUV::SurVolModelC();
        m_oHandler.SetModel(m_poModel);
    }

    void TearDown() override
    {
        // The handler lets go of the model before the base class takes the job down, the reverse
        // of the order in SetUp.
        m_oHandler.SetModel(nullptr);
        AppJobFixture::TearDown();
    }

    // A surface of surface points B, D, F and boundary points C, A (in that order).
    SUV::SurfaceC* MakeSurface()
    {
        // EXPECT rather than ASSERT, because a fatal gtest assertion can only stand in a function
        // that returns void.
        EXPECT_TRUE(m_poModel->m_oSurfaceManager.AddSurface(StringC(L"Pile"), 1, StringC(L"0.8.9")));
        SUV::SurfaceC* poSurface = m_poModel->m_oSurfaceManager.GetCurrentSurface();
        int nStatus = 0;
        double dHeight = 10.0;
        // Kind 1 is a surface point and kind 2 a boundary point. The ids are deliberately not in
        // alphabetical order, so a test can tell the order of adding from the order of keys.
        for (const auto& [pszId, nKind] : {std::pair<const wchar_t*, int>{L"B", 1}, {L"C", 2}, {L"D", 1},
                                           {L"A", 2}, {L"F", 1}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = pszId;
            oPoint.m_dEast = dHeight;
            oPoint.m_dNorth = dHeight * 2;
            oPoint.m_dHeight = dHeight;
            oPoint.m_strCode = L"TOE";
            // Heights run B 10.0, C 11.25, D 12.5, A 13.75, F 15.0. East equals the height and
            // north is twice it, so no two points share a place.
            dHeight += 1.25;
            poSurface->AddPoint(&nStatus, m_poDb->StorePoint(oPoint), nKind, nullptr);
            EXPECT_EQ(0, nStatus);
        }
        return poSurface;
    }

    // Goes by the row ids the list reports, so the cells come back in the order of the table.
    static std::vector<std::string> Column(const PointListCtrlC& oList, short nColumn)
    {
        std::vector<std::string> vstrCells;
        for (const short nRow : oList.GetRowIds())
        {
            vstrCells.push_back(oList.GetCellText(nColumn, nRow).ToUtf8());
        }
        return vstrCells;
    }

    static std::string Current(const PointListIteratorC& oIterator) { return oIterator.GetElementStr().ToUtf8(); }

    SUV::SurVolModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHandler;
};

// A list of boundary points alone drops column 1 and keeps the ids of the others: 0, 2, 3 and not
// 0, 1, 2. Rows stay in the order the points were added, so C comes before A.
TEST_F(PointListTest, ColumnsAndRowsByListKind)
{
    MakeSurface();
    struct CaseS
    {
        bool bBoundaryOnly;
        std::vector<short> vnColumns;
        std::vector<std::string> vstrIds;
    };
    for (const CaseS& oCase : {CaseS{false, {0, 1, 2, 3}, {"B", "C", "D", "A", "F"}}, CaseS{true, {0, 2, 3}, {"C", "A"}}})
    {
        PointListIteratorC oIterator(m_poModel, oCase.bBoundaryOnly);
        PointListCtrlC oList(&oIterator);
        oList.Redraw(0);
        std::vector<short> vnColumns;
        for (const auto& oColumn : oList.GetShownConfig()->GetColumns())
        {
            vnColumns.push_back(oColumn.nColumnId);
        }
        EXPECT_EQ(oCase.vnColumns, vnColumns);
        EXPECT_EQ(oCase.vstrIds, Column(oList, PointListCtrlC::colPointId));
        EXPECT_EQ("TOE", Column(oList, PointListCtrlC::colPointCode).front());
        EXPECT_EQ("Points", oList.GetShownConfig()->GetTitle().ToUtf8());
    }
    PointListIteratorC oIterator(m_poModel, false);
    PointListCtrlC oList(&oIterator);
    oList.Redraw(0);
    // Follows the kinds 1, 2, 1, 2, 1 given in MakeSurface.
    EXPECT_EQ(std::vector<std::string>({"Surface", "Boundary", "Surface", "Boundary", "Surface"}),
              Column(oList, PointListCtrlC::colPointUse));
    // B, the first row, was stored with height 10.0 and is shown with three decimals.
    EXPECT_EQ("10.000", Column(oList, PointListCtrlC::colPointHeight).front());
    EXPECT_EQ("Use", oList.GetColTitle(PointListCtrlC::colPointUse).ToUtf8());
}

TEST_F(PointListTest, WithoutASurfaceTheListIsEmpty)
{
    PointListIteratorC oIterator(m_poModel, false);
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_TRUE(oIterator.GetCurrentKey().IsEmpty());
    EXPECT_FALSE(oIterator.Search(StringC(L"A"), true, false)) << "nothing to find in an empty list";
    // Searching an empty list is an ordinary miss and raises no assertion, unlike DeleteCurrent on
    // an empty list, which raises one.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Nearest means the smallest key not below the text, whatever the row order: "BB" gives C and "0"
// gives A, although B is the first row. When the text is beyond all keys, as "Z" is, the last one,
// F, is taken.
TEST_F(PointListTest, SearchFindsTheKeyOrTheNearestRow)
{
    MakeSurface();
    PointListIteratorC oIterator(m_poModel, false);
    struct CaseS
    {
        const wchar_t* pszText;
        bool bNearest;
        bool bFound;
        const char* pszCurrent;
    };
    // The cases share one iterator and their order matters: the failed search for "E" leaves the
    // row where the search before it put it, on D.
    for (const CaseS& oCase : {CaseS{L"D", false, true, "D"}, CaseS{L"E", false, false, "D"}, CaseS{L"E", true, true, "F"},
                               CaseS{L"0", true, true, "A"}, CaseS{L"Z", true, true, "F"}, CaseS{L"BB", true, true, "C"}})
    {
        EXPECT_EQ(oCase.bFound, oIterator.SearchById(StringC(oCase.pszText), oCase.bNearest)) << oCase.pszText;
        EXPECT_EQ(oCase.pszCurrent, Current(oIterator)) << oCase.pszText << " " << oCase.bNearest;
    }
}

TEST_F(PointListTest, ARebuildKeepsTheCurrentPointWhileTheSurfaceHasIt)
{
    SUV::SurfaceC* poSurface = MakeSurface();
    PointListIteratorC oIterator(m_poModel, false);
    ASSERT_TRUE(oIterator.SearchById(StringC(L"A"), false));
    for (const bool bRebuild : {false, true})
    {
        oIterator.Reload(bRebuild);
        EXPECT_EQ("A", Current(oIterator)) << bRebuild;
    }
    // The iterator is not told of this deletion. Its row for A is still there until the next
    // rebuild, yet the key already reads as empty.
    ASSERT_TRUE(poSurface->DeletePoint(oIterator.GetCurrentPointRow()->m_poPoint));
    EXPECT_TRUE(oIterator.GetCurrentKey().IsEmpty()) << "a point the surface no longer has is no key";
    oIterator.Reload(true);
    // With A gone there is nothing to return to, so the first row becomes current, and four of the
    // five rows are left.
    EXPECT_EQ("B", Current(oIterator));
    EXPECT_EQ(4u, oIterator.GetNoRows());
}

// The boundary list holds C and A. Deleting A at position 1 moves back to C, and deleting C leaves
// an empty list at position 0.
TEST_F(PointListTest, DeletingRowsKeepsAPlaceInTheList)
{
    MakeSurface();
    PointListIteratorC oIterator(m_poModel, true);
    ASSERT_TRUE(oIterator.SearchById(StringC(L"A"), false));
    ASSERT_TRUE(oIterator.DeleteCurrent());
    EXPECT_EQ("C", Current(oIterator)) << "the last row gone, the one before it is current";
    ASSERT_TRUE(oIterator.DeleteCurrent());
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_EQ(0u, oIterator.GetPosition());
    EXPECT_FALSE(oIterator.DeleteCurrent());
    // The count covers the whole test, so the two deletes that succeeded raised nothing.
    EXPECT_EQ(1u, UTL::GetAssertionCount()) << "no row to delete";
    EXPECT_EQ(2, m_poModel->m_oSurfaceManager.GetCurrentSurface()->GetNoBoundaryPoints()) << "the points stay";
}

TEST_F(PointListTest, ASearchReachesEveryRowOfAScannedSurface)
{
    MakeSurface();
    PointListIteratorC oIterator(m_poModel, true);
    SUV::SuvPointC* poPoint = oIterator.GetCurrentPointRow()->m_poPoint;
    constexpr size_t ROWS = 70000;
    // Repeating one point is enough to get past 65535 rows. A 16-bit position would wrap here:
    // 69999 would become 4463.
    while (oIterator.GetNoRows() < ROWS)
    {
        oIterator.AppendPoint(poPoint);
    }
    EXPECT_TRUE(oIterator.SearchById(StringC(L"ZZ"), true));
    EXPECT_EQ(ROWS - 1, oIterator.GetPosition()) << "every key before the text: the last row";
    // The item count stops at the largest 16-bit value instead of wrapping to 70000 - 65536 =
    // 4464.
    EXPECT_EQ(65535, oIterator.GetItemCount());
    EXPECT_FALSE(oIterator.IsEmpty());
    PointListCtrlC oList(&oIterator);
    oList.Redraw(0);
    EXPECT_EQ(32768u, oList.GetRowCount()) << "the table shows the rows it can number (0 to 32767)";
}
} // namespace
