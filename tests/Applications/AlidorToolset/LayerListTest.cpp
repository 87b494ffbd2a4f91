// The layers of the template under edit as their page lists them: a row per layer with its
// vertex count, the place kept through a rebuild, and the exact and nearest search.
#include "EditorFilesFixture.h"

#include "CVE_LayerList.h"
#include "CVE_LayerListCtrl.h"

namespace AlidorTest
{
namespace
{
// Fills the model's template copy with named layers and checks the list built over it: its rows,
// its current row and its search. Each test lays the layers first and then constructs the iterator
// on the model. The tests that change the layers or the selection afterwards call Refresh before
// they read the current row again.
class LayerListTest : public EditorFilesTest
{
protected:
    void UseLayers(std::initializer_list<const wchar_t*> lstNames)
    {
        // A new template each time, so a loop that calls this again starts without the layers of
        // its previous case.
        m_poModel->m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>();
        for (const wchar_t* pszName : lstNames)
        {
            CVE::XSecLayerC oLayer;
            oLayer.m_strName = StringC(pszName);
            // One vertex per layer gives a vertex count of "1" unless a test adds more.
            oLayer.m_vecXSectsVertices.emplace_back(0.0, 0.0);
            m_poModel->m_pTemplateCopy->m_vecLayers.push_back(oLayer);
        }
    }
};

TEST_F(LayerListTest, ATemplateWithoutLayersListsNothing)
{
    UseLayers({});
    CVE::LayerListIteratorC oList(m_poModel);
    EXPECT_EQ(0, oList.GetItemCount());
    EXPECT_TRUE(oList.GetElementStr().IsEmpty());
    EXPECT_EQ(nullptr, oList.GetRowData());
    EXPECT_FALSE(oList.SearchName(StringC(L"Top"), false));
    EXPECT_FALSE(oList.SearchName(StringC(L"Top"), true));
    // Reading and searching an empty list must not raise an assertion either.
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(LayerListTest, RowsShowNameAndVertexCountOfEachLayer)
{
    UseLayers({L"Top", L"Base"});
    m_poModel->m_pTemplateCopy->m_vecLayers[1].m_vecXSectsVertices.emplace_back(3.5, -0.07);
    CVE::LayerListIteratorC oList(m_poModel);
    ASSERT_EQ(2, oList.GetItemCount());
    EXPECT_EQ("Top", oList.GetRowDataAt(0)->m_strName.ToUtf8());
    EXPECT_EQ("1", oList.GetRowDataAt(0)->m_strVertexCount.ToUtf8());
    EXPECT_EQ("2", oList.GetRowDataAt(1)->m_strVertexCount.ToUtf8());
    // Compares addresses: the row must refer to the model's own layer, not to a copy.
    EXPECT_EQ(&m_poModel->m_pTemplateCopy->m_vecLayers[1], oList.GetRowDataAt(1)->m_poLayer);

    CVE::LayerListCtrlC oControl(&oList);
    EXPECT_EQ(1U, oControl.GetConfigCount());
    EXPECT_EQ(&oList, oControl.GetListIterator());
}

TEST_F(LayerListTest, ARebuildAfterADeletionKeepsThePlace)
{
    const struct
    {
        unsigned short nDeleted;
        unsigned short nCurrent;
        const char* pszCurrent;
    } aCases[] = {{3, 2, "C"}, {1, 1, "C"}, {0, 0, "B"}};
    for (const auto& oCase : aCases)
    {
        UseLayers({L"A", L"B", L"C", L"D"});
        CVE::LayerListIteratorC oList(m_poModel);
        ASSERT_TRUE(oList.SetSelectedId(oCase.nDeleted));
        m_poModel->m_pTemplateCopy->RemoveLayer(oCase.nDeleted);
        oList.Refresh(true);
        EXPECT_EQ(oCase.nCurrent, oList.GetSelectedId()) << oCase.nDeleted;
        EXPECT_EQ(oCase.pszCurrent, oList.GetElementStr().ToUtf8()) << oCase.nDeleted;
    }
}

TEST_F(LayerListTest, SearchFindsTheFirstOfANameOrTheSmallestNameNotBelow)
{
    UseLayers({L"B", L"Top", L"A", L"Top"});
    CVE::LayerListIteratorC oList(m_poModel);
    const struct
    {
        const wchar_t* pszText;
        bool bNearest;
        bool bFound;
        unsigned short nCurrent;
    } aCases[] = {{L"Top", false, true, 1}, {L"A", true, true, 2}, {L"0", true, true, 2},
                  {L"Zebra", true, true, 0}, {L"X", false, false, 0}};
    for (const auto& oCase : aCases)
    {
        // Starts from row 0 so that a hit of the case before cannot pass for this one's.
        oList.SetSelectedId(0);
        EXPECT_EQ(oCase.bFound, oList.SearchName(StringC(oCase.pszText), oCase.bNearest)) << oCase.pszText;
        EXPECT_EQ(oCase.nCurrent, oList.GetSelectedId()) << oCase.pszText;
    }
    ASSERT_TRUE(oList.SetSelectedId(3));
    oList.Refresh(false);
    // Rows 1 and 3 are both named Top; this refresh ends on the first of them, not on the row
    // number selected before.
    EXPECT_EQ(1, oList.GetSelectedId());
}
} // namespace
} // namespace AlidorTest
