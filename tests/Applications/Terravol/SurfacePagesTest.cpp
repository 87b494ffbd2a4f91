// The surface pages before a triangulation: the general page with the surface's name and
// state, and the points page that picks job points into the surface and changes them.
#include "PagesFixture.h"

#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbFaultC.h"
#include "SUV_TriSurfTabbedController.h"
#include "SUV_TriangulateController.h"

namespace
{
// Runs its tests against a job whose points 1, 2 and 3 have a 3D position and whose point 4 has
// none. The tests drive the pages by key presses and picks, then compare what the page shows with
// what the surface holds.
class SurfacePagesTest : public PagesFixture
{
protected:
    // True leads to the points page at tab index 1, false to the general page at index 0. The flag
    // goes into the model before the controller is built, because the controller gets the model in
    // its constructor.
    void Open(bool bOnPointsPage)
    {
        Model().m_bOpenPointsPage = bOnPointsPage;
        Show(App::CTL_Triangulate, new SUV::TriangulateControllerC(&Model()));
    }

    // Reads the text as the control shows it on the visible page, in UTF-8 so that it compares
    // with narrow literals.
    static std::string Line(long lId) { return Shown()->GetCtrl(lId)->GetShownText().ToUtf8(); }
};

TEST_F(SurfacePagesTest, PickingPointsIntoTheSurfaceOneByOne)
{
    Open(true);
    ASSERT_EQ(1, Tabs()->GetActivePageIndex()) << "the triangulation opens on the points page";
    struct CaseS
    {
        long lPoint;
        // The numbers of the boxes the pick must raise; an empty list means that it passes without
        // a box.
        std::vector<long> vlMessages;
        const char* pszInfo;
        size_t nPoints;
    };
    // Point 5 a receiver's position kept in WGS84: no grid coordinates for a surface.
    ODM::DbPointS oWgs84;
    oWgs84.m_strId = L"5";
    oWgs84.m_dEast = 0.1466;
    oWgs84.m_dNorth = 0.8238;
    oWgs84.m_dHeight = 500.0;
    oWgs84.m_nCoordSystemKind = 1;
    m_poDb->StorePoint(oWgs84);
    // The cases share one surface, so their order matters. Point 1 goes in, its second pick is
    // refused with 6405, point 4 with 6404 and point 5 with 6406, and the count stays at 1 until
    // point 2 makes it 2.
    for (const CaseS& oCase : {CaseS{1, {}, "The point was added.", 1}, CaseS{1, {6405}, "", 1},
                               CaseS{4, {6404}, "", 1}, CaseS{5, {6406}, "", 1}, CaseS{2, {}, "The point was added.", 2}})
    {
        // Without this, Numbers() would still hold the boxes of the cases before.
        m_vBoxes.clear();
        Pick(2, {oCase.lPoint});
        EXPECT_EQ(oCase.vlMessages, Numbers()) << oCase.lPoint;
        // A refused pick must show no info text, even straight after a case that ended with "The
        // point was added."
        EXPECT_EQ(oCase.pszInfo, Info()) << oCase.lPoint;
        EXPECT_EQ(oCase.nPoints, Surface().GetPoints().size());
    }
    EXPECT_EQ(std::vector<std::string>({"1", "2"}), Rows());
    EXPECT_FALSE(Surface().IsTriangulationValid());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfacePagesTest, PickingSeveralPointsCountsThoseLeftOut)
{
    Open(true);
    // Point 1 goes in first so that the next pick meets a duplicate. In these tests a first
    // argument of 2 goes with a single point and 1 with a choice of several, and the two are
    // answered with different texts.
    Pick(2, {1});
    m_vBoxes.clear();
    // Of the four chosen, 2 and 3 go in, 1 is there already and 4 lacks a position. One box
    // gathers both refusals, and the good points are kept in spite of them.
    Pick(1, {1, 2, 3, 4});
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(6408, m_vBoxes[0].lNumber);
    EXPECT_EQ("2 points could not be added:\n1: The point is in the surface already.\n4: The point has no 3D position.",
              m_vBoxes[0].strText);
    EXPECT_EQ("2 points added", Info());
    EXPECT_EQ(std::vector<std::string>({"1", "2", "3"}), Rows());

    m_vBoxes.clear();
    Pick(1, {});
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_EQ("0 points added", Info()) << "an empty choice adds nothing";
}

TEST_F(SurfacePagesTest, ALongListOfPointsLeftOutNamesTheFirstFiveAndCountsTheRest)
{
    // Stores points 5, 6 and 7 with full coordinates, for example 5 at east 50, north 125, height
    // 105, so that they can be surface points.
    for (int n = 5; n <= 7; ++n)
    {
        StorePoint(std::to_wstring(n).c_str(), 10.0 * n, 5.0 * n * n, 100.0 + n);
    }
    // These six are in the surface before the page opens, which makes them duplicates for the pick
    // below; point 4 stays outside.
    AddSurfacePoints({L"1", L"2", L"3", L"5", L"6", L"7"});
    Open(true);
    m_vBoxes.clear();
    // All seven are refused: six as duplicates and point 4 for its missing position. The box names
    // the first five in the order chosen and counts the other 7 - 5 = 2.
    Pick(1, {1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ("7 points could not be added:\n1: The point is in the surface already.\n2: The point is in the surface "
              "already.\n3: The point is in the surface already.\n4: The point has no 3D position.\n5: The point is in "
              "the surface already.\nand 2 more.",
              m_vBoxes[0].strText);
    EXPECT_EQ("0 points added", Info());
}

TEST_F(SurfacePagesTest, APointTheJobCannotTakeIsNotCountedAsAdded)
{
    Open(true);
    // Makes the job fail while it creates the record for the picked point.
    ODM::DbFaultC::FailAt("CreateRecord", 1);
    Pick(2, {1});
    // The surface in memory must not keep a point whose record could not be created, or it would
    // differ from the job after the next load.
    EXPECT_TRUE(Surface().GetPoints().empty());
    EXPECT_EQ("", Info()) << "nothing was added";
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SurfacePagesTest, ThePointsPageCountsThePointsWhoseJobPointsAreGone)
{
    AddSurfacePoints({L"1", L"2", L"3"});
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = L"2";
    // Deletes the job point alone; the surface's record that refers to it stays behind.
    m_poDb->DeletePoint(m_poDb->FindPoints(oFilter).front());
    // The surface took in its points before the deletion, so it is read from the job again to
    // notice that one is gone.
    Model().m_oSurfaceManager.LoadSurfaces();
    Open(true);
    EXPECT_EQ(std::vector<std::string>({"1", "3"}), Rows());
    EXPECT_EQ("1 points were left out: their job points are gone.", Shown()->GetMessageLine().ToUtf8());
    // Goes to the general page and back, since the message must also be there on a return and not
    // just after the first opening.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    EXPECT_EQ("1 points were left out: their job points are gone.", Shown()->GetMessageLine().ToUtf8());
}

// A job point that lost its height after it was added keeps its row and is said apart from
// the points whose job points are gone.
TEST_F(SurfacePagesTest, ThePointsPageCountsThePointsThatLostTheirHeight)
{
    AddSurfacePoints({L"1", L"2", L"3"});
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = L"3";
    // Point 3 becomes the vanished one, while point 2 below stays in the job and loses its height.
    m_poDb->DeletePoint(m_poDb->FindPoints(oFilter).front());
    oFilter.m_strId = L"2";
    const ODM::DbObjectC oLost = m_poDb->FindPoints(oFilter).front();
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poDb->LoadPoint(oLost, oPoint));
    // The height and the dimension change together, so that the stored point is consistently
    // two-dimensional. It is written back under the same object, which keeps the surface's
    // reference to it intact.
    oPoint.m_dHeight = ODM::DB_UNDEFINED_DOUBLE;
    oPoint.m_nDimension = 2;
    m_poDb->UpdatePoint(oLost, oPoint);
    Model().m_oSurfaceManager.LoadSurfaces();
    Open(true);
    EXPECT_EQ(std::vector<std::string>({"1", "2"}), Rows());
    EXPECT_EQ("1 points were left out: their job points are gone. 1 points have no height: the triangulation "
              "leaves them out.",
              Shown()->GetMessageLine().ToUtf8());
}

TEST_F(SurfacePagesTest, SwitchingAndRemovingPoints)
{
    Open(true);
    Pick(1, {1, 2, 3});
    // Rows count from zero, so this selects point 2.
    Press(GUI::KeyC::Select(1));
    // Function() counts from zero as well: 3 is F4. The same key switches the point in both
    // directions.
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(1, Surface().GetNoBoundaryPoints()) << "F4 makes the surface point a boundary point";
    EXPECT_EQ("2", Surface().GetBoundary().GetFirstPoint()->GetPointId().ToUtf8());
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(0, Surface().GetNoBoundaryPoints()) << "and back";
    EXPECT_EQ(3, Surface().GetNoSurfacePoints());

    // Row 0 is point 1, and F10 takes it out of the surface without a question.
    Press(GUI::KeyC::Select(0));
    Press(GUI::KeyC::Function(9));
    EXPECT_EQ(std::vector<std::string>({"2", "3"}), Rows());

    // The answer to the question has to be set before the key that raises it. Function(0)
    // declines, and Function(5) further down confirms.
    m_oAnswer = GUI::KeyC::Function(0);
    Press(GUI::KeyC::Function(10));
    EXPECT_EQ(2u, Surface().GetPoints().size()) << "declined";
    m_oAnswer = GUI::KeyC::Function(5);
    Press(GUI::KeyC::Function(10));
    EXPECT_TRUE(Surface().GetPoints().empty());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SurfacePagesTest, TheGeneralPageShowsAndRenamesTheSurface)
{
    // A second surface is needed twice: to show that the kept name picks "Pile", and as the name
    // that the rename below collides with.
    ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(L"Heap"), 1, StringC(L"0.8.9")));
    Model().m_oSurfaceManager.SetLastSurfaceName(StringC(L"Pile"));
    Open(false);
    ASSERT_EQ(0, Tabs()->GetActivePageIndex());
    EXPECT_EQ("Pile", Line(1)) << "the kept name chooses the surface";
    EXPECT_EQ("0", Line(2));
    EXPECT_EQ("-----", Line(5));
    EXPECT_EQ("-----", Line(6));
    EXPECT_EQ("Not valid", Line(7));
    // The name field itself refuses the slash, before any key tries to leave the page.
    EXPECT_FALSE(Shown()->GetCtrl(1)->OnTextEntered(StringC(L"a/b")));

    // Differs from the existing "Heap" in case alone and still counts as taken; the box quotes the
    // name as typed.
    Press(GUI::KeyC::Text(StringC(L"HEAP")));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ("Surface HEAP already exists.", m_vBoxes[0].strText);
    EXPECT_EQ(App::CTL_Triangulate, ActiveId());

    m_vBoxes.clear();
    Press(GUI::KeyC::Text(StringC(L"")));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, m_vBoxes.size()) << "a surface is not left without a name";
    EXPECT_EQ(66, m_vBoxes[0].lNumber);
    EXPECT_EQ(App::CTL_Triangulate, ActiveId());
    EXPECT_EQ("Pile", Surface().GetName().ToUtf8());

    // A rename the job refuses is told by the job's box; the page stays, the name as it was.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    Press(GUI::KeyC::Text(StringC(L"Cone")));
    // The fault hits one write. The typed name stays in the field, so the same key further down
    // succeeds without typing it again.
    ODM::DbFaultC::FailAt("SetField", 1);
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(App::CTL_Triangulate, ActiveId());
    EXPECT_EQ("Pile", Surface().GetName().ToUtf8());
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_SurfaceTask, ActiveId());
    EXPECT_EQ("Cone", Surface().GetName().ToUtf8());
    // The kept name has to follow the rename, or the next opening would look for a surface that no
    // longer has that name.
    EXPECT_EQ("Cone", Model().m_oSurfaceManager.GetLastSurfaceName().ToUtf8());
    EXPECT_FALSE(Model().m_bOpenPointsPage);
}

TEST_F(SurfacePagesTest, RenamingToItsOwnNameIsAccepted)
{
    Open(false);
    // The surface "Pile" must not collide with itself when the name changes in case alone, and the
    // new spelling is what gets stored.
    Press(GUI::KeyC::Text(StringC(L"pile")));
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_EQ("pile", Surface().GetName().ToUtf8());
}

TEST_F(SurfacePagesTest, TheGeneralPageFollowsThePointsPage)
{
    Open(false);
    // The general page is shown before the points are picked, so its counts on return are right
    // only if it reads the surface again.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    Pick(1, {1, 2});
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    EXPECT_EQ("2", Line(2));
    EXPECT_EQ("2", Line(4));
}

TEST_F(SurfacePagesTest, WithoutASurfaceThereAreNoPages)
{
    Model().m_oSurfaceManager.DeleteAllSurfaces();
    Open(false);
    EXPECT_EQ(0, Tabs()->GetPageCount());
    // Drops whatever opening without a surface has reported, so that the one assertion counted at
    // the end belongs to the key press.
    UTL::ClearAssertionReports();
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_Triangulate, ActiveId());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}
} // namespace
