// The key-in model's offset line and design point: computed again only after a change,
// the reverse flag measuring from the other end on the other side, and the questions at a
// vertex of a line or an area with the point each answer takes.
#include "DDN_Util.h"

#include "KeyInOffsetFixture.h"

namespace
{
using KeyInOffsetTest = KeyInOffsetFixture;

TEST_F(KeyInOffsetTest, TheOffsetLineIsComputedAgainOnlyAfterAChangeAndReversedOnTheOtherSide)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    GTK::GtkModelC* poGtk = m_poModel->GetGtkModel();
    Choose(L"N", 2.5, 0.0, false);
    ASSERT_TRUE(m_poModel->ComputeOffsetLine());
    EXPECT_FALSE(Settings().m_bChanged);
    const GTK::GtkReferenceGeometryC* poOffset = poGtk->m_poReference;
    ASSERT_NE(nullptr, poOffset);
    EXPECT_NEAR(2.5, poOffset->GetStartPoint().GetX(), 1e-9) << "a line north, offset to the east";
    // Unchanged settings keep the line computed, whatever they hold meanwhile.
    Settings().m_dOffset = 7.0;
    EXPECT_TRUE(m_poModel->ComputeOffsetLine());
    EXPECT_TRUE(m_poModel->ComputeDesignPoint());
    EXPECT_EQ(poOffset, poGtk->m_poReference);
    EXPECT_EQ(nullptr, m_poModel->GetDesignPointsManager()) << "nothing computed";
    Choose(L"N", 2.5, 0.0, true);
    ASSERT_TRUE(m_poModel->ComputeOffsetLine());
    EXPECT_NEAR(-2.5, poGtk->m_poReference->GetStartPoint().GetX(), 1e-9);
    // Unchanged without a line computed is the caller's fault.
    Settings().m_bChanged = false;
    poGtk->DeleteReferenceGeometry();
    UTL::ClearAssertionReports();
    EXPECT_FALSE(m_poModel->ComputeOffsetLine());
    EXPECT_FALSE(m_poModel->ComputeDesignPoint());
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    // A line the job lacks gives none.
    Choose(L"Missing", 2.5, 0.0, false);
    EXPECT_FALSE(m_poModel->ComputeOffsetLine());
    EXPECT_FALSE(m_poModel->ComputeDesignPoint());
    EXPECT_TRUE(Settings().m_bChanged);
}

TEST_F(KeyInOffsetTest, ReversedTheChainageCountsFromTheOtherEndAndTheOffsetChangesSide)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    Choose(L"N", 2.0, 10.0, false);
    ASSERT_TRUE(m_poModel->ComputeDesignPoint());
    EXPECT_FALSE(Settings().m_bChanged);
    EXPECT_NEAR(10.0, Point().m_dChainage, 1e-9);
    EXPECT_NEAR(2.0, Point().m_oPoint.GetX(), 1e-9);
    EXPECT_NEAR(10.0, Point().m_oPoint.GetY(), 1e-9);
    Choose(L"N", 2.0, 10.0, true);
    ASSERT_TRUE(m_poModel->ComputeDesignPoint());
    EXPECT_NEAR(90.0, Point().m_dChainage, 1e-9);
    EXPECT_NEAR(-2.0, Point().m_oPoint.GetX(), 1e-9);
    EXPECT_NEAR(90.0, Point().m_oPoint.GetY(), 1e-9);
    EXPECT_TRUE(m_vecBoxes.empty()) << "no vertex, no question";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInOffsetTest, BeyondTheEndThePointOnTheExtensionIsTakenAndSaidSo)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    Choose(L"N", 2.0, 110.0, false);
    m_unAnswer = 99;
    ASSERT_TRUE(m_poModel->ComputeDesignPoint());
    EXPECT_EQ(std::vector<long>{5414}, m_vecBoxes);
    EXPECT_EQ("The chainage lies beyond the line: the point is on its extension.", m_vecTexts[0]);
    EXPECT_EQ(GTK::DPT_Extension, Point().m_eType);
    EXPECT_NEAR(110.0, Point().m_oPoint.GetY(), 1e-9);
}

// At a vertex the surveyor picks the point: on the element before (the vertex's own
// point), on the bisector, or on the element after; reversed, before and after swap.
TEST_F(KeyInOffsetTest, AtAVertexEachAnswerTakesItsPoint)
{
    Store(L"C", GTK::RT_Line2D, {{0, 0}, {0, 100}, {100, 100}});
    Store(L"A", GTK::RT_Area2D, {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
    struct CaseS
    {
        const char* pszCase;
        const wchar_t* pszLine;
        double dOffset;
        double dChainage;
        bool bReverse;
        unsigned short unAnswer;
        long lBox;
        unsigned long ulText;
        std::vector<unsigned short> vecKeys;
        std::uint32_t eType;
        double dPointChainage;
    };
    const std::vector<CaseS> vecCases{
        {"vertex, before", L"C", 2.0, 100.0, false, 0, 5416, 76, {0, 2, 4}, GTK::DPT_APB, 100.0},
        {"vertex, bisector", L"C", 2.0, 100.0, false, 2, 5416, 76, {0, 2, 4}, GTK::DPT_BPB, 98.0},
        {"vertex, after", L"C", 2.0, 100.0, false, 4, 5416, 76, {0, 2, 4}, GTK::DPT_AnglePointOffset, 100.0},
        {"reversed vertex, before", L"C", -2.0, 100.0, true, 0, 5416, 76, {0, 2, 4}, GTK::DPT_AnglePointOffset, 100.0},
        {"reversed vertex, after", L"C", -2.0, 100.0, true, 4, 5416, 76, {0, 2, 4}, GTK::DPT_APB, 100.0},
        {"area start, bisector", L"A", 2.0, 0.0, false, 2, 5415, 81, {2, 4}, GTK::DPT_BOP_BPF, 2.0},
        {"area start, after", L"A", 2.0, 0.0, false, 4, 5415, 81, {2, 4}, GTK::DPT_AnglePointOffset, 0.0},
        {"reversed area start", L"A", -2.0, 400.0, true, 0, 5415, 82, {0, 2}, GTK::DPT_AnglePointOffset, 0.0},
        {"area end, before", L"A", 2.0, 400.0, false, 0, 5416, 82, {0, 2}, GTK::DPT_APB, 400.0},
        {"area end, bisector", L"A", 2.0, 400.0, false, 2, 5416, 82, {0, 2}, GTK::DPT_EOP_BPB, 398.0},
        {"area end within 0.0001", L"A", 2.0, 399.99995, false, 0, 5416, 82, {0, 2}, GTK::DPT_APB, 400.0},
        {"reversed area end", L"A", -2.0, 0.0, true, 4, 5416, 81, {2, 4}, GTK::DPT_APB, 400.0},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecBoxes.clear();
        m_vecTexts.clear();
        m_vecKeys.clear();
        UTL::ClearAssertionReports();
        Choose(oCase.pszLine, oCase.dOffset, oCase.dChainage, oCase.bReverse);
        m_unAnswer = oCase.unAnswer;
        ASSERT_TRUE(m_poModel->ComputeDesignPoint());
        ASSERT_EQ(std::vector<long>{oCase.lBox}, m_vecBoxes);
        EXPECT_EQ(StringC(12301, oCase.ulText).ToUtf8(), m_vecTexts[0]);
        EXPECT_EQ(oCase.vecKeys, m_vecKeys[0]);
        EXPECT_EQ(oCase.eType, Point().m_eType);
        EXPECT_NEAR(oCase.dPointChainage, Point().m_dChainage, 1e-6);
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
}

// Outside the vertex (offset on the outer side) there is no question.
TEST_F(KeyInOffsetTest, ACornerOnTheOuterSideAsksNothing)
{
    Store(L"C", GTK::RT_Line2D, {{0, 0}, {0, 100}, {100, 100}});
    Choose(L"C", -2.0, 100.0, false);
    ASSERT_TRUE(m_poModel->ComputeDesignPoint());
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(GTK::DPT_BPB, Point().m_eType);
}
// A line the key-in stored is one the toolkit offsets.
TEST_F(KeyInOffsetTest, ALineKeyedInCanBeOffset)
{
    GMP::LineC oSegment;
    ASSERT_EQ(0, oSegment.Create(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(0.0, 50.0, 0.0)));
    ASSERT_FALSE(DDN::StoreNewLine(StringC(L"K"), oSegment, m_poDb.get()).IsNull());
    Choose(L"K", 1.5, 0.0, false);
    m_unAnswer = 5;
    ASSERT_TRUE(m_poModel->ComputeOffsetLine());
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_NEAR(1.5, m_poModel->GetGtkModel()->m_poReference->GetStartPoint().GetX(), 1e-9);
}
} // namespace
