// The references list of a job: rows, kinds, exclusions, rebuilds and the outdated check,
// and the table that shows it.
#include "GtkTestSupport.h"

#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"
#include "GTK_ReferencesListCtrl.h"
#include "GTK_ReferencesListIterator.h"

#include "GMP/Polyline2DC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"

using namespace GtkTest;

namespace
{
// Texts are read once the test environment has loaded them.
StringC Kind(unsigned long ulToken)
{
    return StringC(0, ulToken);
}
const unsigned long ARC = 10615;
const unsigned long STRAIGHT = 10616;
const unsigned long LINE = 10617;
const unsigned long AREA = 10618;

class ReferencesListTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        m_poTransaction.reset(); // the list reads in transactions of its own
        m_poModel = new GTK::GtkModelC;
        m_poModel->AddRef();
        m_poModel->SetDatabase(&m_oJob);
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_poList.reset();
        m_poModel->SetDatabase(nullptr);
        m_poModel->Release();
        JobFixture::TearDown();
    }

    GTK::GtkReferencesListIteratorC& MakeList()
    {
        m_poList = std::make_unique<GTK::GtkReferencesListIteratorC>(m_poModel);
        m_poModel->m_poReferencesListIter = m_poList.get();
        return *m_poList;
    }
    // A feature of vertices, as a key-in or an import writes it; heights make a 3D line.
    ODM::DbObjectC StoreVertices(const wchar_t* pszName, short nKind, const std::vector<ODM::DbVertexS>& vecVertices)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetGeometry(nKind, vecVertices);
        return m_oJob.InsertFeature(oFeature);
    }
    ODM::DbObjectC StoreStraight(const wchar_t* pszName)
    {
        return StoreVertices(pszName, ODM::DbFeatureC::GK_Line, {{0.0, 0.0}, {0.0, 10.0}});
    }
    ODM::DbObjectC StoreArea(const wchar_t* pszName)
    {
        return StoreVertices(pszName, ODM::DbFeatureC::GK_Area, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}});
    }
    // A line of one exact arc, as the toolkit stores it.
    ODM::DbObjectC StoreArc(const wchar_t* pszName)
    {
        GMP::Polyline2DC oCurve;
        oCurve.AddSegment(Arc(0.0, 0.0, 0.0, 50.0, 20.0, true));
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetShape(oCurve);
        return m_oJob.InsertFeature(oFeature);
    }
    ODM::DbObjectC Store3D(const wchar_t* pszName, bool bMarkedArea)
    {
        const ODM::DbObjectC oLine =
            StoreVertices(pszName, ODM::DbFeatureC::GK_Line, {{0.0, 0.0, 1.0}, {0.0, 10.0, 2.0}, {5.0, 15.0, 3.0}});
        if (bMarkedArea)
        {
            GTK::GtkFeatureAccessorC oAccessor(&m_oJob);
            oAccessor.Attach(oLine);
            oAccessor.SetArea3D(true);
        }
        return oLine;
    }
    static std::vector<std::string> Rows(const GTK::GtkReferencesListIteratorC& oList)
    {
        std::vector<std::string> vecRows;
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            const GTK::GtkReferenceRowDataC* poRow = oList.GetRowDataAt(i);
            vecRows.push_back(poRow->m_strName.ToUtf8() + " " + poRow->m_strKindText.ToUtf8() + " " +
                              std::to_string(poRow->m_lFeatureType));
        }
        return vecRows;
    }
    static std::string Row(const wchar_t* pszName, unsigned long ulKind, int nType)
    {
        return StringC(pszName).ToUtf8() + " " + Kind(ulKind).ToUtf8() + " " + std::to_string(nType);
    }

    GTK::GtkModelC* m_poModel = nullptr;
    std::unique_ptr<GTK::GtkReferencesListIteratorC> m_poList;
};

TEST_F(ReferencesListTest, RowsAreSortedByNameWithTheirKindsAndTheModelsExclusions)
{
    StoreStraight(L"B");
    StoreArea(L"C");
    StoreArc(L"A");
    StoreVertices(L"b", ODM::DbFeatureC::GK_Line, {{0.0, 0.0}, {0.0, 10.0}, {5.0, 20.0}});
    Store3D(L"D3", false);
    Store3D(L"E3", true);
    StoreVertices(L"P", ODM::DbFeatureC::GK_Line, {{1.0, 1.0}}); // a single vertex is no line
    const std::string strC = Row(L"C", AREA, 6);
    const std::string strD3 = Row(L"D3", LINE, 5);
    const std::string strE3 = Row(L"E3", AREA, 5);
    const std::string strA = Row(L"A", ARC, 4);
    const std::string strB = Row(L"B", STRAIGHT, 4);
    const std::string strb = Row(L"b", LINE, 4);
    struct CaseS
    {
        bool bExcludeAreas;
        bool bExclude3D;
        std::vector<std::string> vecRows;
        // A line the list leaves out is reported, by the row refused and by the add.
        unsigned long ulAssertions;
    };
    const CaseS aCases[] = {
        {false, false, {strA, strB, strC, strD3, strE3, strb}, 0},
        {true, false, {strA, strB, strD3, strb}, 2},
        {false, true, {strA, strB, strC, strb}, 4},
        {true, true, {strA, strB, strb}, 4},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(::testing::Message() << oCase.bExcludeAreas << oCase.bExclude3D);
        m_poModel->m_bExcludeAreas = oCase.bExcludeAreas;
        m_poModel->m_bExclude3D = oCase.bExclude3D;
        const AssertionCounter oAssertions;
        GTK::GtkReferencesListIteratorC& oList = MakeList();
        EXPECT_EQ(oCase.vecRows, Rows(oList));
        EXPECT_EQ(oCase.ulAssertions, oAssertions.Count());
        EXPECT_EQ(StringC(L"A"), oList.GetElementStr());
    }
    // The row keeps the feature and its id.
    ASSERT_TRUE(m_poList->SearchName(StringC(L"B"), false));
    const GTK::GtkReferenceRowDataC* poRow = m_poList->GetRowData();
    EXPECT_EQ(m_oJob.FindFeature(StringC(L"B")).GetId(), poRow->m_ulUniqueId);
    EXPECT_EQ(poRow->m_ulUniqueId, poRow->m_oFeature.GetObject().GetId());
    // The list's end releases its hold on the model and leaves the model's link empty.
    const long lCount = m_poModel->GetRefCount();
    m_poList.reset();
    EXPECT_EQ(lCount - 1, m_poModel->GetRefCount());
    EXPECT_EQ(nullptr, m_poModel->m_poReferencesListIter);
}

TEST_F(ReferencesListTest, RebuildSearchAndDeletionKeepTheChosenReference)
{
    m_poModel->m_bExcludeAreas = false;
    StoreStraight(L"D");
    StoreStraight(L"B");
    const ODM::DbObjectC oF = StoreArea(L"F");
    GTK::GtkReferencesListIteratorC& oList = MakeList();
    ASSERT_EQ(3, oList.GetItemCount());
    struct CaseS
    {
        const wchar_t* pszKey;
        bool bNearest;
        bool bFound;
        const wchar_t* pszCurrent;
    };
    const CaseS aCases[] = {{L"C", true, true, L"D"}, {L"D", true, true, L"D"}, {L"Z", true, true, L"B"},
                            {L"F", false, true, L"F"}, {L"C", false, false, L"F"}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.bFound, oList.SearchName(StringC(oCase.pszKey), oCase.bNearest));
        EXPECT_EQ(StringC(oCase.pszCurrent), oList.GetElementStr());
    }
    // A rebuild keeps F current while it is there, else the first row.
    StoreStraight(L"A");
    oList.Refresh(true);
    EXPECT_EQ(4, oList.GetItemCount());
    EXPECT_EQ(StringC(L"F"), oList.GetElementStr());
    m_oJob.DeleteFeature(oF);
    oList.Refresh(true);
    EXPECT_EQ(StringC(L"A"), oList.GetElementStr());
    // Equal names keep the order they came in; an append goes to the end.
    auto* poSecondB = new GTK::GtkReferenceRowDataC;
    poSecondB->m_strName = StringC(L"B");
    auto* poLast = new GTK::GtkReferenceRowDataC;
    poLast->m_strName = StringC(L"0");
    ASSERT_TRUE(oList.AddRowData(poSecondB, false));
    ASSERT_TRUE(oList.AddRowData(poLast, true));
    EXPECT_EQ(poSecondB, oList.GetRowDataAt(2));
    EXPECT_EQ(poLast, oList.GetRowDataAt(4));
    // The current row answers a search for its own name before the rows above it.
    ASSERT_TRUE(oList.SetSelectedId(2));
    EXPECT_TRUE(oList.SearchName(StringC(L"B"), false));
    EXPECT_EQ(2, oList.GetSelectedId());
    // Deleting the last row makes the new last current; the row behind a deleted one follows it.
    oList.GoToEnd(true);
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(3, oList.GetSelectedId());
    oList.GoToEnd(false);
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    EXPECT_NE(poSecondB, oList.GetRowData());
    const AssertionCounter oAssertions;
    EXPECT_FALSE(oList.AddRowData(nullptr, false));
    EXPECT_EQ(1U, oAssertions.Count());
}

TEST_F(ReferencesListTest, OutdatedWhenTheNewestLineOrAreaIsNotListed)
{
    StoreStraight(L"B");
    StoreStraight(L"D");
    GTK::GtkReferencesListIteratorC& oList = MakeList();
    ASSERT_TRUE(oList.SearchName(StringC(L"B"), false));
    EXPECT_FALSE(oList.IsListOutdated());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    StoreStraight(L"C");
    EXPECT_TRUE(oList.IsListOutdated());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    oList.Refresh(true);
    EXPECT_FALSE(oList.IsListOutdated());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    // An area the list leaves out keeps it outdated through every rebuild.
    StoreArea(L"Area");
    oList.Refresh(true);
    EXPECT_EQ(3, oList.GetItemCount());
    EXPECT_TRUE(oList.IsListOutdated());
    m_poModel->m_bExcludeAreas = false;
    oList.Refresh(true);
    EXPECT_FALSE(oList.IsListOutdated());
    // A database error answers what was found until then, the current row kept.
    ODM::DbFaultC::FailAt("FindLines");
    EXPECT_FALSE(oList.IsListOutdated());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
}

TEST_F(ReferencesListTest, ADatabaseErrorKeepsTheRowsReadBeforeIt)
{
    m_poModel->m_bExcludeAreas = false;
    StoreStraight(L"B");
    StoreArea(L"A");
    GTK::GtkReferencesListIteratorC& oList = MakeList();
    ASSERT_TRUE(oList.SearchName(StringC(L"B"), false));
    // The second scan, that of the areas, fails.
    ODM::DbFaultC::FailAt("FindLines", 2);
    const AssertionCounter oAssertions;
    oList.Refresh(true);
    EXPECT_EQ((std::vector<std::string>{Row(L"B", STRAIGHT, 4)}), Rows(oList));
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    EXPECT_EQ(0U, oAssertions.Count()) << "the job's error is told, no broken invariant";
    EXPECT_FALSE(ODM::DbTransactionC::Current());
}

TEST_F(ReferencesListTest, TheTableShowsNameAndKindOfEachRow)
{
    m_poModel->m_bExcludeAreas = false;
    StoreArea(L"Plot");
    StoreArc(L"Curve");
    MakeList();
    for (const bool bSelectionMode : {false, true})
    {
        m_poModel->m_bSelectionMode = bSelectionMode;
        GTK::GtkReferencesListCtrlC oTable(m_poModel);
        EXPECT_EQ(m_poList.get(), oTable.GetListIterator());
        oTable.UpdateList(false);
        ASSERT_EQ(2U, oTable.GetRowCount());
        EXPECT_EQ(StringC(L"Curve"), oTable.GetCellText(GTK::GtkReferencesListCtrlC::colName, 0));
        EXPECT_EQ(Kind(ARC), oTable.GetCellText(GTK::GtkReferencesListCtrlC::colKind, 0));
        EXPECT_EQ(StringC(L"Plot"), oTable.GetCellText(GTK::GtkReferencesListCtrlC::colName, 1));
        EXPECT_EQ(Kind(AREA), oTable.GetCellText(GTK::GtkReferencesListCtrlC::colKind, 1));
    }
    // An empty job: no rows, and no row is asked for.
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Empty"), ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oEmptyJob;
    oEmptyJob.Attach(&m_oConnection);
    oEmptyJob.OpenJob(StringC(L"Empty"));
    m_poModel->SetDatabase(&oEmptyJob);
    m_poList->Refresh(true);
    GTK::GtkReferencesListCtrlC oEmpty(m_poModel);
    const AssertionCounter oAssertions;
    oEmpty.UpdateList(false);
    EXPECT_EQ(0U, oEmpty.GetRowCount());
    EXPECT_EQ(StringC(), m_poList->GetElementStr());
    EXPECT_EQ(0U, oAssertions.Count());
    m_poModel->SetDatabase(&m_oJob);
}
} // namespace
