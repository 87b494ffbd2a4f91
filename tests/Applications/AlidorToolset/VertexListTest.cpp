// The vertices of the layer under edit as their page lists them: named from the centre line
// outward, each laid from its inner neighbour with its differences, slope, slope length and
// height over the template's reference height, and the column sets the configuration allows.
#include "EditorFilesFixture.h"

#include "CVE_VertexList.h"
#include "CVE_VertexListCtrl.h"
#include "GUI/ConfigC.h"

#include <cmath>

namespace AlidorTest
{
namespace
{
// These tests need no dialog: they fill the model's copies directly, lay an iterator over them and
// read its rows.
class VertexListTest : public EditorFilesTest
{
protected:
    // Each vertex gets the name "old", so a row's name tells whether the iterator has named it.
    // With the default reference height of 0.0, heights equal those over the centre line.
    void UseVertices(std::initializer_list<std::pair<double, double>> lstVertices, double dRefHeight = 0.0)
    {
        m_poModel->m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>();
        m_poModel->m_pTemplateCopy->m_dRefHeight = dRefHeight;
        m_poModel->m_pLayerCopy = std::make_unique<CVE::XSecLayerC>();
        m_poModel->m_pLayerCopy->m_strName = StringC(L"Top");
        for (const auto& [dOffset, dHeight] : lstVertices)
        {
            m_poModel->m_pLayerCopy->m_vecXSectsVertices.emplace_back(dOffset, dHeight, StringC(L"old"));
        }
    }
    // Rounds to the millimetre so that the tables can hold short values: the length of L2, the
    // root of 9.2116, is 3.03506 and compares as 3.035.
    static double Mm(double dValue) { return std::round(dValue * 1000.0) / 1000.0; }
};

TEST_F(VertexListTest, TheCentreLineAloneIsOneRowWithoutASegment)
{
    // The height of 0.25 must not show up as a difference: the centre line has no inner neighbour,
    // so its offsets and length stay zero and its slope shows dashes.
    UseVertices({{0.0, 0.25}});
    CVE::VertexListIteratorC oList(m_poModel);
    ASSERT_EQ(1, oList.GetItemCount());
    const CVE::VertexRowDataC* poRow = oList.GetRowDataAt(0);
    EXPECT_EQ("CL:Top", poRow->m_strName.ToUtf8());
    EXPECT_EQ(0, poRow->m_nIndex);
    EXPECT_FALSE(poRow->m_bNotComputed);
    EXPECT_EQ(0.0, poRow->m_dHOffset);
    EXPECT_EQ(0.0, poRow->m_dVOffset);
    EXPECT_EQ(0.0, poRow->m_dLength);
    EXPECT_EQ("-----", poRow->m_strSlope.ToUtf8());
    EXPECT_EQ(0, oList.GetLeftVertexCount());
    EXPECT_EQ(0, oList.GetRightVertexCount());
    // With both sides empty there is nothing to mirror.
    EXPECT_FALSE(oList.CanMirror());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(VertexListTest, EachVertexIsLaidFromItsInnerNeighbour)
{
    UseVertices({{-5.0, -0.5}, {-2.0, -0.04}, {0.0, 0.0}, {3.5, -0.07}, {3.5, 0.43}}, 100.0);
    CVE::VertexListIteratorC oList(m_poModel);
    // L2 is laid from L1: -5 less -2 is -3, and -0.5 less -0.04 is -0.46. Falling 0.46 over 3 m
    // gives 1:6.522, negative because it falls outward. R2 stands straight above R1, so it has a
    // length of 0.5 but dashes for its slope.
    const struct
    {
        const char* pszName;
        short nIndex;
        double dFromOffset;
        double dHOffset;
        double dVOffset;
        double dLength;
        double dHeight;
        const char* pszSlope;
    } aRows[] = {{"L2:Top", -2, -2.0, -3.0, -0.46, -3.035, 99.5, "-1:6.522"},
                 {"L1:Top", -1, 0.0, -2.0, -0.04, -2.0, 99.96, "-1:50.000"},
                 {"CL:Top", 0, 0.0, 0.0, 0.0, 0.0, 100.0, "-----"},
                 {"R1:Top", 1, 0.0, 3.5, -0.07, 3.501, 99.93, "-1:50.000"},
                 {"R2:Top", 2, 3.5, 0.0, 0.5, 0.5, 100.43, "-----"}};
    ASSERT_EQ(std::size(aRows), oList.GetItemCount());
    for (unsigned short n = 0; n < oList.GetItemCount(); ++n)
    {
        const CVE::VertexRowDataC* poRow = oList.GetRowDataAt(n);
        const auto& oRow = aRows[n];
        EXPECT_EQ(oRow.pszName, poRow->m_strName.ToUtf8());
        EXPECT_EQ(oRow.nIndex, poRow->m_nIndex) << oRow.pszName;
        EXPECT_DOUBLE_EQ(oRow.dFromOffset, poRow->m_dFromCLHOffset) << oRow.pszName;
        EXPECT_DOUBLE_EQ(oRow.dHOffset, Mm(poRow->m_dHOffset)) << oRow.pszName;
        EXPECT_DOUBLE_EQ(oRow.dVOffset, Mm(poRow->m_dVOffset)) << oRow.pszName;
        EXPECT_DOUBLE_EQ(oRow.dLength, Mm(poRow->m_dLength)) << oRow.pszName;
        EXPECT_DOUBLE_EQ(oRow.dHeight, Mm(poRow->m_dHeight)) << oRow.pszName;
        // The height a segment starts from is the vertex's height less its vertical offset: for
        // L2, 99.5 + 0.46 = 99.96, the height of L1.
        EXPECT_DOUBLE_EQ(Mm(oRow.dHeight - oRow.dVOffset), Mm(poRow->m_dFromHeight)) << oRow.pszName;
        EXPECT_EQ(oRow.pszSlope, poRow->m_strSlope.ToUtf8()) << oRow.pszName;
        // A row points into the layer's own vector. Adding or removing vertices can leave these
        // pointers stale until the list is refreshed.
        EXPECT_EQ(&m_poModel->m_pLayerCopy->m_vecXSectsVertices[n], poRow->m_poVertex);
    }
    EXPECT_EQ(2, oList.GetLeftVertexCount());
    EXPECT_EQ(2, oList.GetRightVertexCount());
    EXPECT_FALSE(oList.CanMirror());
}

TEST_F(VertexListTest, OnlyOneSideCanBeMirrored)
{
    // Mirroring takes exactly one occupied side: one vertex left and none right will do, or none
    // and two, but not one on each side.
    const struct
    {
        std::initializer_list<std::pair<double, double>> lstVertices;
        bool bCanMirror;
    } aCases[] = {{{{-2.0, 0.0}, {0.0, 0.0}}, true},
                  {{{0.0, 0.0}, {2.0, 0.0}, {4.0, 0.0}}, true},
                  {{{-2.0, 0.0}, {0.0, 0.0}, {2.0, 0.0}}, false}};
    for (const auto& oCase : aCases)
    {
        UseVertices(oCase.lstVertices);
        CVE::VertexListIteratorC oList(m_poModel);
        EXPECT_EQ(oCase.bCanMirror, oList.CanMirror()) << oList.GetItemCount();
    }
}

TEST_F(VertexListTest, ALayerWithoutCentreLineVertexStaysUncomputed)
{
    // Without a vertex at offset 0 there is no place to start naming and computing from. The row
    // stays in the list with its old name, and one assertion is recorded.
    UseVertices({{2.0, 0.0}});
    CVE::VertexListIteratorC oList(m_poModel);
    ASSERT_EQ(1, oList.GetItemCount());
    EXPECT_TRUE(oList.GetRowDataAt(0)->m_bNotComputed);
    EXPECT_EQ("old", oList.GetRowDataAt(0)->m_strName.ToUtf8());
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

TEST_F(VertexListTest, ARebuildKeepsThePlaceAndSelectionByPositionFindsAVertex)
{
    UseVertices({{-2.0, 0.0}, {0.0, 0.0}, {2.0, -0.04}, {4.0, -0.08}});
    CVE::VertexListIteratorC oList(m_poModel);
    // Row 3 is R2, the very vertex removed next. After the refresh the selection has moved to the
    // last row left, R1.
    ASSERT_TRUE(oList.SetSelectedId(3));
    m_poModel->m_pLayerCopy->m_vecXSectsVertices.pop_back();
    oList.Refresh(true);
    EXPECT_EQ("R1:Top", oList.GetElementStr().ToUtf8());

    EXPECT_TRUE(oList.SelectByOffsets(-2.0, 0.0));
    EXPECT_EQ(0, oList.GetSelectedId());
    // Both values have to match: R1 lies at 2.0 but at height -0.04. A miss leaves the selection
    // where it was, on row 0.
    EXPECT_FALSE(oList.SelectByOffsets(2.0, 0.0));
    EXPECT_EQ(0, oList.GetSelectedId());
}

TEST_F(VertexListTest, ANewRowGoesBeforeTheFirstRowNotLeftOfIt)
{
    UseVertices({{-1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}});
    CVE::VertexListIteratorC oList(m_poModel);
    auto* poNew = new CVE::VertexRowDataC(1.0, 0.5, 0.5);
    ASSERT_TRUE(oList.InsertRowSorted(poNew));
    // The new vertex has the same offset as R1, the first row not left of it, so it takes row 2
    // and R1 moves to 3. The list keeps the very object it was given.
    EXPECT_EQ(poNew, oList.GetRowDataAt(2));
    EXPECT_TRUE(poNew->m_bNotComputed);
    // Inserting does not compute the segment: the row starts from its own offset until its values
    // are set.
    EXPECT_DOUBLE_EQ(1.0, poNew->m_dFromCLHOffset);
    EXPECT_FALSE(oList.InsertRowSorted(nullptr));
    auto* poLast = new CVE::VertexRowDataC(9.0, 0.0, 0.0);
    ASSERT_TRUE(oList.InsertRowSorted(poLast));
    // No row lies at or beyond 9.0, so this one goes to the end, the sixth of six rows.
    EXPECT_EQ(poLast, oList.GetRowDataAt(5));
}

TEST_F(VertexListTest, ColumnSetsWithHeightsNeedTheReferenceHeight)
{
    const struct
    {
        short nTemplateChoice;
        unsigned short nStored;
        size_t nSets;
        short nShown;
    } aCases[] = {{1, 4, 4, 0}, {1, 3, 4, 3}, {2, 5, 6, 5}};
    for (const auto& oCase : aCases)
    {
        UseVertices({{0.0, 0.0}, {3.0, 0.0}});
        m_poConfig->m_nTemplateChoice = oCase.nTemplateChoice;
        m_poConfig->m_nLayerChoice = oCase.nStored;
        CVE::VertexListIteratorC oList(m_poModel);
        CVE::VertexListCtrlC oControl(&oList);
        EXPECT_EQ(oCase.nSets, oControl.GetConfigCount()) << oCase.nStored;
        EXPECT_EQ(oCase.nShown, oControl.GetConfig()) << oCase.nStored;
        // The set actually shown is written back, so a stored number out of range does not remain
        // in the configuration.
        EXPECT_EQ(static_cast<unsigned short>(oCase.nShown), m_poConfig->m_nLayerChoice);
    }
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(VertexListTest, ARowShowsItsHeightOnlyWithTheReferenceHeight)
{
    for (const short nTemplateChoice : {1, 2})
    {
        // The reference height is 100 in both passes, so it is the template choice alone that
        // decides whether the height shows.
        UseVertices({{0.0, 0.0}, {3.5, -0.07}}, 100.0);
        m_poConfig->m_nTemplateChoice = nTemplateChoice;
        CVE::VertexListIteratorC oList(m_poModel);
        CVE::VertexListCtrlC oControl(&oList);
        ASSERT_TRUE(oList.SetSelectedId(1));
        // The control serves both as the source of the row and as the table FillRow writes into.
        GUI::ListMultiColCtrlC& oCells = oControl;
        ASSERT_TRUE(oCells.AddRow(1));
        ASSERT_TRUE(oControl.FillRow(1, oCells));
        EXPECT_EQ("R1:Top", oCells.GetCellText(0, 1).ToUtf8());
        EXPECT_EQ("3.500", oCells.GetCellText(1, 1).ToUtf8());
        EXPECT_EQ("3.501", oCells.GetCellText(7, 1).ToUtf8());
        // 100 less 0.07 gives 99.930; without the reference height the cell stays empty instead of
        // showing a number.
        EXPECT_EQ(nTemplateChoice == 2 ? "99.930" : "", oCells.GetCellText(4, 1).ToUtf8()) << nTemplateChoice;
    }
}
} // namespace
} // namespace AlidorTest
