// Point lists read into a polyline: straights, arcs through a middle point and runs of
// numbered points, the faults each stops at with its message, an extension starting at
// the extended line's end; the id steps of a run.
#include "DDN_PointList.h"

#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"

#include "KeyInFixture.h"

#include <optional>
#include <vector>

namespace
{
class KeyInPointListTest : public KeyInFixture
{
protected:
    void SetUp() override
    {
        KeyInFixture::SetUp();
        // 1 to 6 along a zig-zag, 9 to 13 on a line eastwards; 50 half a millimetre from 5,
        // 60 to 62 on one straight line; A1 to A3 and 01.
        const std::vector<std::tuple<const wchar_t*, double, double>> vecPoints{
            {L"1", 0, 0},    {L"2", 10, 10},   {L"3", 20, 0},   {L"4", 30, 0},   {L"5", 40, 0},    {L"6", 50, 10},
            {L"7", 0, 100},  {L"8", 10, 100},  {L"9", 20, 110}, {L"10", 30, 100}, {L"11", 40, 100}, {L"12", 50, 100},
            {L"13", 60, 100}, {L"50", 40.0005, 0}, {L"60", 0, 200}, {L"61", 10, 200}, {L"62", 20, 200},
            {L"A1", 0, 300}, {L"A3", 10, 300}, {L"01", 0, 400}, {L"3x", 5, 5}};
        for (const auto& [pszId, dEast, dNorth] : vecPoints)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = pszId;
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = dNorth;
            m_poDb->StorePoint(oPoint);
        }
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        KeyInFixture::TearDown();
    }
    // The segments as "kind from to", kind L a straight and A an arc.
    std::vector<std::string> Segments() const
    {
        std::vector<std::string> vecSegments;
        for (size_t n = 0; n < m_oPolyline.GetSegmentCount(); ++n)
        {
            const GMP::SegmentC* poSegment = m_oPolyline.GetSegment(n);
            char szRow[96];
            std::snprintf(szRow, sizeof szRow, "%c %g,%g %g,%g",
                          poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment ? 'L' : 'A',
                          poSegment->GetFromPoint().GetX(), poSegment->GetFromPoint().GetY(),
                          poSegment->GetToPoint().GetX(), poSegment->GetToPoint().GetY());
            vecSegments.push_back(szRow);
        }
        return vecSegments;
    }

    GMP::Polyline2DC m_oPolyline;
    std::vector<std::pair<long, std::string>> m_vecBoxes;
};

TEST_F(KeyInPointListTest, EachListGivesItsSegmentsOrStopsAtItsFirstFault)
{
    struct CaseS
    {
        const wchar_t* pszList;
        long lResult;
        std::vector<std::string> vecSegments;
        std::vector<long> vecBoxes;
    };
    const std::vector<CaseS> vecCases{
        {L"1.2.3", 0, {"L 0,0 10,10", "L 10,10 20,0"}, {}},
        {L"1(2)3.4", 0, {"A 0,0 20,0", "L 20,0 30,0"}, {}},
        {L"1(2)3.4-6", 0, {"A 0,0 20,0", "L 20,0 30,0", "L 30,0 40,0", "L 40,0 50,10"}, {}},
        {L"13-10", 0, {"L 60,100 50,100", "L 50,100 40,100", "L 40,100 30,100"}, {}},
        {L"9-11", 0, {"L 20,110 30,100", "L 30,100 40,100"}, {}},
        {L"1(2).3", 3, {}, {5404}},
        {L"10-10", 5, {}, {5404}},
        {L"A1-A3", 5, {}, {5404}},
        {L"01-3", 5, {}, {5404}},
        {L"1", 4, {}, {5404}},
        {L"1.", 4, {}, {5404}},
        {L".1", 4, {}, {5404}},
        {L"1.2.", 3, {}, {5404}},
        {L"1..2", 3, {}, {5404}},
        {L"1(2)", 4, {}, {5404}},
        {L"1(2", 3, {}, {5404}},
        {L"1.1", 6, {}, {5402}},
        {L"5.50", 6, {}, {5411}},
        {L"60(61)62", 6, {}, {5404}},
        {L"", 1, {}, {5404}},
        {L"1.99", 2, {}, {5404}},
        {L"1(99)3", 2, {}, {5404}},
        {L"1.3)x", 3, {}, {5404}},
        {L"1.2.3)x", 3, {"L 0,0 10,10"}, {5404}},
        // As a surveyor mistypes them: ids are taken as typed, blanks and all; a separator
        // doubled, left at the end or a bracket out of place stop the list before its segment.
        {L"1 .2", 2, {}, {5404}},
        {L"1.2 ", 2, {}, {5404}},
        {L"1--3", 3, {}, {5404}},
        {L"1-3-", 3, {}, {5404}},
        {L"1(2)(3)4", 3, {}, {5404}},
        {L"(1)2", 4, {}, {5404}},
        {L"1)2", 4, {}, {5404}},
        {L"1,2", 4, {}, {5404}},
        {L"1.2)3", 3, {}, {5404}},
        {L"1((2)3", 2, {}, {5404}},
        {L"1()3", 3, {}, {5404}},
        {L"1-A1", 5, {}, {5404}},
        {L"1(1)3", 6, {}, {5402}},
        {L"-", 4, {}, {5404}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(StringC(oCase.pszList).ToUtf8());
        m_vecBoxes.clear();
        m_oPolyline.AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 1, 0)));
        EXPECT_EQ(oCase.lResult, DDN::PointListC(m_poDb.get(), m_oPolyline).Parse(StringC(oCase.pszList)));
        EXPECT_EQ(oCase.vecSegments, Segments()) << "what was read before the fault stays";
        std::vector<long> vecNumbers;
        for (const auto& oBox : m_vecBoxes)
            vecNumbers.push_back(oBox.first);
        EXPECT_EQ(oCase.vecBoxes, vecNumbers);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInPointListTest, TheMessagesNameTheFault)
{
    struct CaseS
    {
        const wchar_t* pszList;
        const char* pszText;
    };
    const CaseS aoCases[] = {
        {L"", "Type the ids of the points, joined by . ( ) or -."},
        {L"1.99", "The list names a point the job does not hold."},
        {L"10-10", "A run with - needs two different points."},
        {L"A1-A3", "A run with - joins numbered points only."},
        {L"5.50", "Two of the points lie within 0.001 of each other."},
        {L"60(61)62", "No arc runs through three points on one straight line."},
        {L"1.1", "Start and end are the same point."},
    };
    for (const CaseS& oCase : aoCases)
    {
        m_vecBoxes.clear();
        DDN::PointListC(m_poDb.get(), m_oPolyline).Parse(StringC(oCase.pszList));
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(oCase.pszText, m_vecBoxes[0].second);
    }
}

// A run stops at the first id the job lacks; what it joined before stays.
TEST_F(KeyInPointListTest, ARunStopsAtTheFirstMissingId)
{
    m_poDb->DeletePoint(m_poDb->FindPoint(StringC(L"11")));
    EXPECT_EQ(2, DDN::PointListC(m_poDb.get(), m_oPolyline).Parse(StringC(L"9-13")));
    EXPECT_EQ((std::vector<std::string>{"L 20,110 30,100"}), Segments());
}

// A job that fails while an id is looked up says so with its own error; the list is not
// called one that names a point the job lacks.
TEST_F(KeyInPointListTest, AJobErrorWhileAnIdIsLookedUpIsToldAsSuch)
{
    ODM::DbFaultC::FailAt("FindPoints");
    EXPECT_EQ(2, DDN::PointListC(m_poDb.get(), m_oPolyline).Parse(StringC(L"1.2")));
    EXPECT_FALSE(ODM::DbFaultC::IsArmed());
    std::vector<long> vecNumbers;
    for (const auto& oBox : m_vecBoxes)
        vecNumbers.push_back(oBox.first);
    EXPECT_EQ(std::vector<long>{9997}, vecNumbers);
    EXPECT_TRUE(m_oPolyline.IsEmpty());
    ODM::DbFaultC::Clear();
    UTL::ClearAssertionReports();
}

TEST_F(KeyInPointListTest, AnExtensionStartsAtTheEndOfTheLineExtended)
{
    const ODM::DbObjectC oStart = m_poDb->FindPoint(StringC(L"7"));
    struct CaseS
    {
        const wchar_t* pszList;
        std::vector<std::string> vecSegments;
    };
    const std::vector<CaseS> vecCases{
        {L".8", {"L 0,100 10,100"}},
        {L"(8)9", {"A 0,100 20,110"}},
        {L"-10", {"L 0,100 10,100", "L 10,100 20,110", "L 20,110 30,100"}},
        {L"8.9", {"L 0,100 10,100", "L 10,100 20,110"}},
        // The first id joins the start straight, the arc follows it.
        {L"8(9)10", {"L 0,100 10,100", "A 10,100 30,100"}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(StringC(oCase.pszList).ToUtf8());
        EXPECT_EQ(0, DDN::PointListC(m_poDb.get(), m_oPolyline).ParseExtension(StringC(oCase.pszList), oStart,
                                                                                StringC(L"7")));
        EXPECT_EQ(oCase.vecSegments, Segments());
    }
    EXPECT_TRUE(m_vecBoxes.empty());
}

// An extension needs one point after the start: a separator alone adds nothing and is
// refused as a list without its second point, a bracket alone as one that cannot be read.
TEST_F(KeyInPointListTest, AnExtensionOfASeparatorAloneIsRefused)
{
    const ODM::DbObjectC oStart = m_poDb->FindPoint(StringC(L"7"));
    const std::pair<const wchar_t*, long> aoCases[] = {{L".", 4}, {L"-", 4}, {L"(", 3}, {L"..8", 3}, {L"(8)", 4}};
    for (const auto& [pszList, lResult] : aoCases)
    {
        SCOPED_TRACE(StringC(pszList).ToUtf8());
        m_vecBoxes.clear();
        EXPECT_EQ(lResult, DDN::PointListC(m_poDb.get(), m_oPolyline).ParseExtension(StringC(pszList), oStart,
                                                                                     StringC(L"7")));
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(5404, m_vecBoxes[0].first);
        EXPECT_TRUE(m_oPolyline.IsEmpty());
    }
}

TEST_F(KeyInPointListTest, IdsStepByTheirTrailingNumber)
{
    struct CaseS
    {
        const wchar_t* pszId;
        bool bNumeric;
        bool bUp;
        const wchar_t* pszUp;
        bool bDown;
        const wchar_t* pszDown;
    };
    const CaseS aoCases[] = {
        {L"99", true, true, L"100", true, L"98"}, {L"A9", false, true, L"A10", true, L"A8"},
        {L"10", true, true, L"11", true, L"9"},   {L"100", true, true, L"101", true, L"99"},
        {L"0", true, true, L"1", false, L"0"},    {L"01", false, true, L"02", true, L"00"},
        {L"A", false, false, L"A", false, L"A"},  {L"", true, false, L"", false, L""},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(StringC(oCase.pszId).ToUtf8());
        EXPECT_EQ(oCase.bNumeric, DDN::IsNumericId(StringC(oCase.pszId)));
        StringC strUp(oCase.pszId);
        EXPECT_EQ(oCase.bUp, DDN::IncrementId(strUp));
        EXPECT_EQ(oCase.pszUp, strUp.Std());
        StringC strDown(oCase.pszId);
        EXPECT_EQ(oCase.bDown, DDN::DecrementId(strDown));
        EXPECT_EQ(oCase.pszDown, strDown.Std());
    }
    EXPECT_TRUE(DDN::IsIdNotGreater(StringC(L"9"), StringC(L"10")));
    EXPECT_FALSE(DDN::IsIdNotGreater(StringC(L"13"), StringC(L"10")));
    EXPECT_TRUE(DDN::IsIdNotGreater(StringC(L"10"), StringC(L"10")));
}
} // namespace
