// The boundary pages: points join the boundary where the current row is, move along it or
// leave it, the extras menu works on the whole boundary, and F1 triangulates inside it.
#include "PagesFixture.h"

#include "ABL/ConfigModelC.h"
#include "ABL/ReportDbError.h"
#include "FullMedium.h"
#include "ODM/DbFaultC.h"
#include "SUV_TriBoundPointsController.h"
#include "SUV_TriBoundTabbedController.h"

namespace
{
// Works the pages by key presses and compares three views of the result: the chain in the model,
// the rows of the page's list, and the boxes or info line shown to the user. Function(n) is the
// key F(n+1), so Function(0) is F1.
class BoundaryPagesTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // Two more points inside the square 1-2-5-6, for a surface to triangulate.
        StorePoint(L"5", 30.0, 45.0 + 30.0, 103.0);
        StorePoint(L"6", 10.0, 80.0, 101.0);
        StorePoint(L"7", 20.0, 40.0, 110.0);
        // Stored configurations are counted in the triangulation test, so each test has to start
        // from none.
        ABL::ConfigModelC::ClearStores();
    }

    static void Open() { Show(App::CTL_Boundary, new SUV::TriBoundTabbedControllerC(&Model())); }

    // Walks the model's boundary and not the page's list; comparing it with Rows() shows whether
    // the page has kept up.
    static std::vector<std::string> Chain()
    {
        std::vector<std::string> vstrIds;
        SUV::BoundaryC& oBoundary = Surface().GetBoundary();
        for (auto it = oBoundary.ChainBegin(); it != oBoundary.ChainEnd(); ++it)
        {
            vstrIds.push_back((*it)->GetPointId().ToUtf8());
        }
        return vstrIds;
    }

    // F5 opens the extras, the item is chosen by number and F1 confirms. Item 1 adds several
    // points, 2 empties the boundary, 3 orders by time, 4 orders by nearest neighbour and 5 makes
    // the convex hull. An item that asks a question takes the answer from m_oAnswer, which has to
    // be set before.
    static void ChooseExtra(long lItem)
    {
        Press(GUI::KeyC::Function(4));
        Press(GUI::KeyC::Select(lItem));
        Press(GUI::KeyC::Function(0));
    }
};

TEST_F(BoundaryPagesTest, OnePointJoinsAfterTheCurrentRow)
{
    Open();
    Pick(1, {1});
    Pick(1, {2});
    EXPECT_EQ("The point was added.", Info());
    // Makes point 1 the current row, so point 3 lands between 1 and 2 instead of at the end.
    Press(GUI::KeyC::Select(0));
    Pick(1, {3});
    EXPECT_EQ(std::vector<std::string>({"1", "3", "2"}), Chain());
    EXPECT_EQ(std::vector<std::string>({"1", "3", "2"}), Rows());

    m_vBoxes.clear();
    Pick(1, {3});
    EXPECT_EQ(std::vector<long>({6405}), Numbers()) << "a boundary point already";
    AddSurfacePoints({L"7"});
    // Row 0 is current again, yet point 7 goes to the end: a single surface point that turns into
    // a boundary point does not follow the current row.
    Press(GUI::KeyC::Select(0));
    Pick(1, {7});
    EXPECT_EQ("The surface point is a boundary point now.", Info());
    EXPECT_EQ(std::vector<std::string>({"1", "3", "2", "7"}), Chain()) << "at the end of the boundary";
}

TEST_F(BoundaryPagesTest, SeveralPointsJoinInThePickersOrderAfterTheCurrentRow)
{
    // Point 5 is in the surface already while the others are new, so one selection mixes points
    // that change their kind with points that are added.
    AddSurfacePoints({L"5"});
    Open();
    Pick(1, {1});
    Pick(1, {2});
    // With point 1 current, the picked points go between 1 and 2 and keep the picker's order among
    // themselves.
    Press(GUI::KeyC::Select(0));
    m_vBoxes.clear();
    ChooseExtra(1);
    EXPECT_EQ("Choose the points to add.", Info());
    Press(GUI::KeyC::Select(3));
    Press(GUI::KeyC::Select(4));
    Press(GUI::KeyC::Select(5));
    Press(GUI::KeyC::Select(6));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<std::string>({"1", "3", "5", "6", "2"}), Chain()) << "4 has no height and is skipped";
    EXPECT_EQ(std::vector<long>({6408}), Numbers());
    EXPECT_EQ("4 could not be added. The point has no 3D position.", m_vBoxes.back().strText);
    EXPECT_EQ("3 points added", Info());
}

TEST_F(BoundaryPagesTest, PointsTheJobCannotTakeAreNotCountedAsAdded)
{
    Open();
    ODM::DbFaultC::FailAt("CreateRecord", 1);
    Pick(1, {1});
    EXPECT_EQ("", Info());
    EXPECT_TRUE(Chain().empty());
    // Of three records the second is refused. Point 3 must still be added and linked to point 1,
    // so one failure neither ends the run nor leaves a gap.
    ODM::DbFaultC::FailAt("CreateRecord", 2);
    m_vBoxes.clear();
    ChooseExtra(1);
    Press(GUI::KeyC::Select(1));
    Press(GUI::KeyC::Select(2));
    Press(GUI::KeyC::Select(3));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<std::string>({"1", "3"}), Chain());
    EXPECT_EQ("2 could not be added. The job could not write it.", m_vBoxes.back().strText);
    EXPECT_EQ("2 points added", Info());

    // A surface point the job does not let join the boundary stays a surface point, and
    // nothing says it joined.
    AddSurfacePoints({L"5"});
    // The info line still says that 2 points were added; without clearing it, the empty text
    // expected below would prove nothing.
    GUI::ClearInfoMessage();
    ODM::DbFaultC::FailAt("SetField", 1);
    Pick(1, {5});
    EXPECT_EQ("", Info());
    EXPECT_EQ(std::vector<std::string>({"1", "3"}), Chain());
    // A fault is used up by the write it refuses, so it is set again for the second way of adding
    // the point.
    ODM::DbFaultC::FailAt("SetField", 1);
    m_vBoxes.clear();
    ChooseExtra(1);
    Press(GUI::KeyC::Select(5));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("5 could not be added. The job could not write it.", m_vBoxes.back().strText);
    EXPECT_EQ("0 points added", Info());
    EXPECT_EQ(std::vector<std::string>({"1", "3"}), Chain());
    // Point 5 was added last and is therefore at the back. Its kind must be unchanged after both
    // refusals.
    EXPECT_EQ(SUV::SuvPointC::PK_Surface, Surface().GetPoints().back()->GetKind());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryPagesTest, MovingAndTakingPointsOutOfTheBoundary)
{
    Open();
    for (const long lPoint : {1, 2, 3})
    {
        // Selects the last row before each pick, so every point is added at the end. On the empty
        // boundary this comes to -1, which is no row.
        Press(GUI::KeyC::Select(static_cast<long>(Chain().size()) - 1));
        Pick(1, {lPoint});
    }
    ASSERT_EQ(std::vector<std::string>({"1", "2", "3"}), Chain());
    Press(GUI::KeyC::Select(0));
    Press(GUI::KeyC::Function(2));
    EXPECT_EQ(std::vector<std::string>({"1", "2", "3"}), Chain()) << "the first point cannot move up";
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(std::vector<std::string>({"2", "1", "3"}), Chain());

    struct CaseS
    {
        unsigned short unAnswer;
        std::vector<std::string> vstrChain;
        size_t nPoints;
    };
    // The cases build on one another. F1 declines and leaves all; F4 takes point 2 out of the
    // boundary but keeps it in the surface, so three points remain; F6 takes point 1 out of the
    // surface as well, leaving two.
    for (const CaseS& oCase : {CaseS{0, {"2", "1", "3"}, 3}, CaseS{3, {"1", "3"}, 3}, CaseS{5, {"3"}, 2}})
    {
        m_oAnswer = GUI::KeyC::Function(oCase.unAnswer);
        Press(GUI::KeyC::Select(0));
        Press(GUI::KeyC::Function(9));
        EXPECT_EQ(oCase.vstrChain, Chain()) << oCase.unAnswer;
        EXPECT_EQ(oCase.nPoints, Surface().GetPoints().size()) << oCase.unAnswer;
    }
    EXPECT_EQ(6414, m_vBoxes.back().lNumber);
}

TEST_F(BoundaryPagesTest, TheExtrasWorkOnTheWholeBoundary)
{
    AddSurfacePoints({L"1", L"2", L"5", L"6", L"7"});
    Open();
    m_oAnswer = GUI::KeyC::Function(5);
    // One of the five points lies inside the hull of the others, which is why four become boundary
    // points and one stays a surface point.
    ChooseExtra(5);
    EXPECT_EQ(4, Surface().GetNoBoundaryPoints()) << "the convex hull";
    EXPECT_EQ(1, Surface().GetNoSurfacePoints());
    EXPECT_EQ(6412, m_vBoxes.back().lNumber);
    EXPECT_EQ(4u, Rows().size());

    ChooseExtra(4);
    EXPECT_EQ(4, Surface().GetNoBoundaryPoints());

    m_oAnswer = GUI::KeyC::Function(3);
    ChooseExtra(2);
    EXPECT_EQ(0, Surface().GetNoBoundaryPoints()) << "F4 keeps them as surface points";
    EXPECT_EQ(5, Surface().GetNoSurfacePoints());

    // The hull is made again to have four boundary points to delete; the inner point is the one
    // that remains in the surface.
    m_oAnswer = GUI::KeyC::Function(5);
    ChooseExtra(5);
    ChooseExtra(2);
    EXPECT_EQ(1u, Surface().GetPoints().size()) << "F6 takes them out of the surface";
}

// On a medium that fills up, or one that cannot be written (every write refused), an extra
// that orders the boundary is told by the job's error box once; the boundary stays as the job
// kept it and nothing says it was put in order.
TEST_F(BoundaryPagesTest, AnOrderTheMediumRefusesIsToldAndNotSaidDone)
{
    AddSurfacePoints({L"1", L"2", L"5", L"6", L"7"});
    Open();
    m_oAnswer = GUI::KeyC::Function(5);
    ChooseExtra(5);
    // The order that every refused attempt below has to leave in place.
    const std::vector<std::string> vstrHull = Chain();
    ASSERT_EQ(4u, vstrHull.size()) << "the hull of the five";
    // One refused write: the extra chosen, the job operation that fails, and which call of it,
    // counted from when the fault is set.
    struct CaseS
    {
        long lExtra;
        const char* pszOperation;
        unsigned nOccurrence;
    };
    // The hull, by the time added and by the nearest neighbour; a refusal at the first write
    // and one after several were taken.
    for (const CaseS& oCase : {CaseS{5, "SetField", 1}, CaseS{5, "SetField", 6}, CaseS{5, "Commit", 1},
                               CaseS{3, "SetField", 1}, CaseS{3, "SetField", 4}, CaseS{4, "SetField", 3}})
    {
        SCOPED_TRACE(std::to_string(oCase.lExtra) + " " + oCase.pszOperation + " " + std::to_string(oCase.nOccurrence));
        m_vBoxes.clear();
        UTL::ClearAssertionReports();
        // The reports run on over the cases, so each case measures the increase.
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        ODM::DbFaultC::FailAt(oCase.pszOperation, oCase.nOccurrence);
        ChooseExtra(oCase.lExtra);
        // Removed before the checks and the next case, so that a fault not yet used up cannot
        // strike there.
        ODM::DbFaultC::Clear();
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "told once";
        // Each extra has a question of its own. A message of success, such as 6412 after the hull,
        // would be a second number in the list and fail the comparison.
        EXPECT_EQ(std::vector<long>({oCase.lExtra == 5 ? 6411 : oCase.lExtra == 3 ? 6409 : 6410}), Numbers())
            << "the question only: no word of order";
        EXPECT_EQ(vstrHull, Chain());
        EXPECT_EQ(4, Surface().GetNoBoundaryPoints());
        EXPECT_EQ(1, Surface().GetNoSurfacePoints());
        EXPECT_TRUE(Surface().GetBoundary().TestSortedVector());
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
    // F3 and F4 move the current point: every link of the move or none.
    for (const unsigned short unKey : {2, 3})
    {
        SCOPED_TRACE(unKey);
        // Row 1 of four has a neighbour on both sides, so either move is possible and the refusal
        // is the only thing that can stop it.
        Press(GUI::KeyC::Select(1));
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        // Two writes of the move go through before the third is refused, so a move that kept its
        // first links would show in the chain.
        ODM::DbFaultC::FailAt("SetField", 3);
        Press(GUI::KeyC::Function(unKey));
        ODM::DbFaultC::Clear();
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "told once";
        EXPECT_EQ(vstrHull, Chain());
        EXPECT_TRUE(Surface().GetBoundary().TestSortedVector());
    }
    // Read afresh, the job holds the same boundary; the page's list then reads the surface
    // read afresh, as a page opened on it does, and no longer the points read before.
    Model().m_oSurfaceManager.LoadSurfaces();
    ASSERT_TRUE(Surface().CheckPoints());
    EXPECT_EQ(vstrHull, Chain());
    // The page has to be on top for its controller to be found here; its list is renewed before
    // any extra is chosen, as the loaded surface has points of its own.
    auto* poPoints = dynamic_cast<SUV::TriBoundPointsControllerC*>(Deepest());
    ASSERT_NE(nullptr, poPoints);
    poPoints->ReloadList(true);
    for (const long lExtra : {5L, 3L, 4L})
    {
        // Unlike FailAt, which refuses one chosen call, this refuses them all until the fault is
        // cleared.
        FullMedium::Fill("SetField");
        m_vBoxes.clear();
        ChooseExtra(lExtra);
        ODM::DbFaultC::Clear();
        EXPECT_EQ(1u, m_vBoxes.size()) << lExtra << ": the question only";
        EXPECT_EQ(vstrHull, Chain()) << lExtra;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryPagesTest, F1ChecksTheBoundaryAndTriangulates)
{
    AddSurfacePoints({L"7"});
    Open();
    Pick(1, {1});
    Pick(1, {2});
    m_vBoxes.clear();
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>({6418}), Numbers()) << "two boundary points are no boundary";
    EXPECT_EQ(App::CTL_Boundary, ActiveId());

    // Row 1 is point 2, so 6 follows it; row 2 is then 6, so 5 follows that. The resulting order
    // 1, 2, 6, 5 has crossing edges.
    Press(GUI::KeyC::Select(1));
    Pick(1, {6});
    Press(GUI::KeyC::Select(2));
    Pick(1, {5});
    ASSERT_EQ(std::vector<std::string>({"1", "2", "6", "5"}), Chain());
    m_vBoxes.clear();
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>({6417}), Numbers()) << "the boundary crosses itself";
    EXPECT_FALSE(Surface().IsTriangulationValid());

    // Row 3 is point 5, and moving it up gives 1, 2, 5, 6, which no longer crosses. The same F1
    // then succeeds without a box.
    Press(GUI::KeyC::Select(3));
    Press(GUI::KeyC::Function(2));
    m_vBoxes.clear();
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_TRUE(Surface().IsTriangulationValid());
    EXPECT_EQ(1u, ABL::ConfigModelC::GetStoreCount());
    // The stored configuration must refer to the very surface that was triangulated.
    EXPECT_TRUE(ABL::ConfigModelC::GetLastStoredResult() == Surface().GetResultRef());
    EXPECT_EQ(App::CTL_Results, ActiveId());
}

TEST_F(BoundaryPagesTest, ASurfaceWithoutBoundaryTriangulates)
{
    // With no boundary points at all F1 goes ahead, while two of them are refused with 6418: the
    // boundary is optional, but a started one has to be usable.
    AddSurfacePoints({L"1", L"2", L"5"});
    Open();
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_TRUE(Surface().IsTriangulationValid());
}
} // namespace
