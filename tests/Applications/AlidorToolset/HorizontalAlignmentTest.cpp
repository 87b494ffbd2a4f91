// The plan edited element by element through the editor's screens: elements stored,
// inserted and replaced with the following ones moved or the next one fitted, deleted,
// and the plan checked for gaps and kinks.
#include "PlanEditorFixture.h"

#include "ABLMap/MapDialogC.h"
#include "CVE_AlignmentController.h"
#include "CVE_AlignmentDialog.h"
#include "CVE_ElementsPageDialog.h"
#include "CVE_SegmentListCtrl.h"

#include <cstdio>
#include <functional>

namespace AlidorTest
{
namespace
{
constexpr long TEXTS = 10120;

class HorizontalAlignmentTest : public PlanEditorTest
{
protected:
    // Elements put straight into the plan before its list opens, as a design file gives them.
    void NewDesignWith(std::initializer_list<const GMP::SegmentC*> lstElements)
    {
        NewDesign();
        for (const GMP::SegmentC* poElement : lstElements)
        {
            ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(poElement));
            delete poElement;
        }
        OpenPlanList();
    }
    static GMP::LineC* Line(double dE1, double dN1, double dE2, double dN2)
    {
        return new GMP::LineC(GMP::Point3DC(dE1, dN1), GMP::Point3DC(dE2, dN2));
    }
    static GMP::ClothoidC* Clothoid(double dE, double dN, double dTheta, double dRadius, double dLength)
    {
        auto* poClothoid = new GMP::ClothoidC();
        poClothoid->Create(GMP::Point3DC(dE, dN), dTheta, GMP::UNDEFINED_DOUBLE, dRadius, dLength, true);
        return poClothoid;
    }
    CVE::AlignmentControllerC& Alignment() const
    {
        return *dynamic_cast<CVE::AlignmentControllerC*>(m_poApp->GetController(App::CTL_Alignment));
    }
    static GMP::Point3DC End(const GMP::SegmentC* poElement) { return poElement->GetEndPoint(); }
    static GMP::Point3DC Start(const GMP::SegmentC* poElement) { return poElement->GetStartPoint(); }
    // What the list and the map show: the table's rows, the list's current row, each
    // drawing with its id, pen, selection and points, and the map's window, a line each.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> vecShown;
        const CVE::SegmentListCtrlC& oTable = *Alignment().GetAlignmentDialog()->GetElementsPage()->GetListCtrl();
        for (const short nRow : oTable.GetRowIds())
        {
            vecShown.push_back(oTable.GetCellText(0, nRow).ToUtf8() + "|" + oTable.GetCellText(1, nRow).ToUtf8() +
                               (nRow == oTable.GetSelectedId() ? " <" : ""));
        }
        vecShown.push_back("current " + std::to_string(List().GetSelectedId()));
        ABL::MapDialogC& oMap = *Alignment().GetMapDialog();
        for (const GUI::MapPrimitiveS& oDrawn : oMap.CollectPrimitives())
        {
            std::string strDrawn = std::to_string(oDrawn.eKind) + " " + std::to_string(oDrawn.lTag) + " " +
                                   std::to_string(oDrawn.ulColour) + " " + std::to_string(oDrawn.unWidth) +
                                   (oDrawn.bSelected ? " selected" : "");
            for (const auto& [dX, dY] : oDrawn.vecCoords)
            {
                char szPoint[64];
                std::snprintf(szPoint, sizeof(szPoint), " %.9f,%.9f", dX, dY);
                strDrawn += szPoint;
            }
            vecShown.push_back(strDrawn);
        }
        const GUI::MapExtentC& oWindow = oMap.GetWindow();
        char szWindow[128];
        std::snprintf(szWindow, sizeof(szWindow), "window %.6f %.6f %.6f %.6f", oWindow.GetMinX(), oWindow.GetMinY(),
                      oWindow.GetMaxX(), oWindow.GetMaxY());
        vecShown.push_back(szWindow);
        return vecShown;
    }
};

TEST_F(HorizontalAlignmentTest, AStraightAndAnArcAreStoredWhereTheirClosedFormsPutThem)
{
    OpenPlan(1000, 2000, 100);
    EXPECT_DOUBLE_EQ(100.0, Model().m_dHzStartChainage);
    EXPECT_DOUBLE_EQ(1000.0, Model().m_dHzStartEasting);
    EXPECT_DOUBLE_EQ(2000.0, Model().m_dHzStartNorthing);
    // Azimuth 100 gon is east.
    AddStraight(100, 50);
    ASSERT_EQ(1U, Plan().GetSegmentCount());
    EXPECT_NEAR(1050.0, End(Plan().GetSegment(0)).GetX(), 1e-9);
    EXPECT_NEAR(2000.0, End(Plan().GetSegment(0)).GetY(), 1e-9);
    EXPECT_TRUE(Exists("Plan1.xml"));
    EXPECT_EQ(1, List().GetSelectedId()) << "the new element's row";
    // An arc to the right, tangent to the straight: its centre R south of the straight's
    // end, its end at the angle L / R about it.
    AddArc(1, 300, 100);
    ASSERT_EQ(2U, Plan().GetSegmentCount());
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(Plan().GetSegment(1));
    ASSERT_NE(nullptr, poArc);
    EXPECT_NEAR(1050.0, poArc->GetCenter().GetX(), 1e-6);
    EXPECT_NEAR(1700.0, poArc->GetCenter().GetY(), 1e-6);
    EXPECT_NEAR(1050.0 + 300.0 * std::sin(1.0 / 3.0), End(poArc).GetX(), 1e-6);
    EXPECT_NEAR(1700.0 + 300.0 * std::cos(1.0 / 3.0), End(poArc).GetY(), 1e-6);
    EXPECT_NE(std::string::npos, Read("Plan1.xml").find("<Curve"));
    // The rows: start, the two elements at their start chainages, the end.
    ASSERT_EQ(4, List().GetItemCount());
    EXPECT_EQ(StringC(TEXTS, 18), List().GetRowDataAt(0)->m_strElement);
    EXPECT_EQ(StringC(L"0+150.000"), List().GetRowDataAt(2)->m_strStation);
    EXPECT_EQ(StringC(TEXTS, 20), List().GetRowDataAt(2)->m_strElement);
    EXPECT_EQ(StringC(L"0+250.000"), List().GetRowDataAt(3)->m_strStation);
    EXPECT_EQ(StringC(TEXTS, 27), List().GetRowDataAt(3)->m_strElement);
}

TEST_F(HorizontalAlignmentTest, ANewElementWithoutGeometryIsNeitherAcceptedNorStored)
{
    OpenPlan(0, 0, 0);
    NewElement(8, 1);
    // The length stays empty: F1 names the line and keeps the editor.
    F(0);
    EXPECT_EQ(StringC(0, 5531), GUI::GetInfoMessage());
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ(0U, Plan().GetSegmentCount());
    Esc();
    EXPECT_EQ(0U, Plan().GetSegmentCount());
    EXPECT_EQ(nullptr, Model().m_pSegmentCopy.get());
}

TEST_F(HorizontalAlignmentTest, AnElementInsertedInsideThePlanMovesTheFollowingOnesAsTheSurveyorChooses)
{
    NewDesignWith({Line(0, 0, 100, 0), Line(100, 0, 200, 0)});
    // After the first straight: a straight turning 10 gon to the left over 20 m.
    List().SetSelectedId(1);
    Answer({0});
    AddStraight(90, 20);
    EXPECT_EQ(std::vector<long>{6142}, m_vecMessages);
    ASSERT_EQ(3U, Plan().GetSegmentCount());
    EXPECT_EQ(2, List().GetSelectedId()) << "the new element's row";
    const GMP::Point3DC oNewEnd = End(Plan().GetSegment(1));
    EXPECT_NEAR(100.0 + 20.0 * std::sin(Gon(90)), oNewEnd.GetX(), 1e-9);
    EXPECT_NEAR(20.0 * std::cos(Gon(90)), oNewEnd.GetY(), 1e-9);
    // F1: the following straight moved and turned as one block, its length kept.
    EXPECT_NEAR(oNewEnd.GetX(), Start(Plan().GetSegment(2)).GetX(), 1e-9);
    EXPECT_NEAR(oNewEnd.GetY(), Start(Plan().GetSegment(2)).GetY(), 1e-9);
    EXPECT_NEAR(100.0, Plan().GetSegment(2)->GetLength(), 1e-9);
    EXPECT_NEAR(Plan().GetSegment(1)->GetEndDirection(), Plan().GetSegment(2)->GetStartDirection(), 1e-12);
}

TEST_F(HorizontalAlignmentTest, AChangedElementAsksHowTheNextFollowsByItsKind)
{
    struct CaseS
    {
        const char* pszCase;
        bool bTransitionNext;
        unsigned short unAnswer;
        long lMessage;
        double dEndOfNext;
    };
    // Straight of 100 m made 110 m: a straight next is moved (F1), re-shaped to start at
    // the new end (F4), or nothing changes (F6); before a clothoid only F1 and F6.
    const CaseS aCases[] = {{"block", false, 0, 6142, 210.0},
                            {"next only", false, 3, 6142, 200.0},
                            {"abort", false, 5, 6142, 200.0},
                            {"before a clothoid", true, 0, 6156, 0.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        if (oCase.bTransitionNext)
        {
            NewDesignWith({Line(0, 0, 100, 0), Clothoid(100, 0, 0.0, 300, 60)});
        }
        else
        {
            NewDesignWith({Line(0, 0, 100, 0), Line(100, 0, 200, 0)});
        }
        const GMP::Point3DC oNextEnd = End(Plan().GetSegment(1));
        EditElement(1, 1);
        Down();
        Type(110);
        Answer({oCase.unAnswer});
        F(0);
        EXPECT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages);
        const double dFirstEnd = End(Plan().GetSegment(0)).GetX();
        EXPECT_DOUBLE_EQ(oCase.unAnswer == 5 ? 100.0 : 110.0, dFirstEnd);
        if (oCase.bTransitionNext)
        {
            // The clothoid moved on by 10 m whole.
            EXPECT_NEAR(oNextEnd.GetX() + 10.0, End(Plan().GetSegment(1)).GetX(), 1e-9);
            EXPECT_NEAR(oNextEnd.GetY(), End(Plan().GetSegment(1)).GetY(), 1e-9);
        }
        else
        {
            EXPECT_NEAR(oCase.dEndOfNext, End(Plan().GetSegment(1)).GetX(), 1e-9);
            EXPECT_NEAR(dFirstEnd, Start(Plan().GetSegment(1)).GetX(), 1e-9);
        }
        EXPECT_EQ(nullptr, Model().m_pSegmentCopy.get());
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

TEST_F(HorizontalAlignmentTest, AnElementStoredUnchangedAsksNothingAndStoresNothing)
{
    NewDesignWith({Line(0, 0, 100, 0), Line(100, 0, 200, 0)});
    std::filesystem::remove(Folder() / "Plan1.xml");
    // Within 1e-4 of the stored end: the same straight.
    EditElement(1, 1);
    Down();
    Type(L"100.00005");
    F(0);
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_DOUBLE_EQ(100.0, End(Plan().GetSegment(0)).GetX());
    EXPECT_TRUE(Exists("Plan1.xml")) << "the design is written again";
    // The last element asks nothing either, however it changed.
    EditElement(2, 1);
    Down();
    Type(150);
    F(0);
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_NEAR(250.0, End(Plan().GetSegment(1)).GetX(), 1e-9);
}

TEST_F(HorizontalAlignmentTest, DeletingAsksFirstAndTheRowsWithoutElementRefuse)
{
    NewDesignWith({Line(0, 0, 100, 0), Line(100, 0, 200, 0)});
    for (unsigned short nRow : {0, 3})
    {
        List().SetSelectedId(nRow);
        F(3);
        EXPECT_EQ(StringC(TEXTS, 183), GUI::GetInfoMessage());
    }
    EXPECT_TRUE(m_vecMessages.empty());
    // No: nothing changes and nothing is written.
    std::filesystem::remove(Folder() / "Plan1.xml");
    List().SetSelectedId(1);
    Answer({0});
    F(3);
    EXPECT_EQ(std::vector<long>{6148}, m_vecMessages);
    EXPECT_EQ(2U, Plan().GetSegmentCount());
    EXPECT_FALSE(Exists("Plan1.xml"));
    // Yes, then F6 to the adjust question: written, nothing deleted.
    Answer({5, 5});
    F(3);
    EXPECT_EQ((std::vector<long>{6148, 6148, 6142}), m_vecMessages);
    EXPECT_EQ(2U, Plan().GetSegmentCount());
    EXPECT_TRUE(Exists("Plan1.xml"));
    // The last element goes without the adjust question.
    List().SetSelectedId(2);
    Answer({5});
    F(3);
    EXPECT_EQ(6148, m_vecMessages.back());
    EXPECT_EQ(1U, Plan().GetSegmentCount());
    EXPECT_EQ(3, List().GetItemCount());
}

TEST_F(HorizontalAlignmentTest, NothingFollowsTheEndRowAndTheEndRowHasNothingToEdit)
{
    NewDesignWith({Line(0, 0, 100, 0)});
    List().SetSelectedId(2);
    F(1);
    EXPECT_EQ(StringC(TEXTS, 47), GUI::GetInfoMessage());
    F(2);
    EXPECT_EQ(StringC(TEXTS, 361), GUI::GetInfoMessage());
    EXPECT_EQ(nullptr, Editor());
}

TEST_F(HorizontalAlignmentTest, TheCheckWalksTheGapsAndThenTheKinks)
{
    struct CaseS
    {
        const char* pszCase;
        std::vector<unsigned short> vecAnswers;
        std::vector<long> vecMessages;
        unsigned short nRow;
    };
    // Two gaps (after elements 1 and 2) and a kink (after element 3).
    const CaseS aCases[] = {{"F4 through all", {3, 3, 3}, {6105, 6105, 6127}, 0},
                            {"F1 goes to the first gap", {0}, {6105}, 2},
                            {"F6 stops", {5}, {6105}, 0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        NewDesignWith({Line(0, 0, 100, 0), Line(100.5, 0, 200, 0), Line(201, 0, 300, 0), Line(300, 0, 400, 10)});
        List().SetSelectedId(0);
        Answer(oCase.vecAnswers);
        F(4);
        EXPECT_EQ(oCase.vecMessages, m_vecMessages);
        EXPECT_EQ(oCase.nRow, List().GetSelectedId());
        EXPECT_FALSE(Model().m_vCheckError.bCheckFailed);
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
    m_vecMessages.clear();
    NewDesignWith({Line(0, 0, 100, 0), Line(100, 0, 200, 0)});
    F(4);
    EXPECT_EQ(std::vector<long>{6162}, m_vecMessages);
}

TEST_F(HorizontalAlignmentTest, TheListFollowsTheConfigurationsNoteOfAChangedList)
{
    NewDesignWith({Line(0, 0, 100, 0)});
    ASSERT_EQ(3, List().GetItemCount());
    const GMP::LineC oMore(GMP::Point3DC(100, 0), GMP::Point3DC(150, 0));
    ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oMore));
    Model().GetConfigModel()->GetChangeNotifier().Notify(CVE::AlignmentControllerC::EVT_ListChanged, 0);
    EXPECT_EQ(4, List().GetItemCount());
    Model().GetConfigModel()->m_nQualityChecks = 3;
    Model().GetConfigModel()->GetChangeNotifier().Notify(1, 0);
    EXPECT_FALSE(Alignment().HasFunctionKey(GUI::FKEY_F5)) << "a check of the profile only: no F5 on the plan";
}
} // namespace
} // namespace AlidorTest

namespace AlidorTest
{
namespace
{
TEST_F(HorizontalAlignmentTest, OpenedToRepairAFailedCheckThePlanEndsItselfOnceTheCheckPasses)
{
    NewDesign();
    const GMP::LineC oLine(GMP::Point3DC(0, 0), GMP::Point3DC(100, 0));
    ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oLine));
    Model().m_bRecheckPending = true;
    Model().m_vCheckError.bCheckFailed = true;
    OpenPlanList();
    // The check ran at once, found nothing and ended the plan's editor.
    EXPECT_EQ(std::vector<long>{6162}, m_vecMessages);
    EXPECT_NE(App::CTL_Alignment, Active());
}
} // namespace
} // namespace AlidorTest

namespace AlidorTest
{
namespace
{
// A store or a deletion builds the list's rows and the map's drawings anew only from the
// element changed on: what they show is what building everything anew shows.
TEST_F(HorizontalAlignmentTest, AChangeShowsTheListAndTheMapAsBuildingThemAnewWould)
{
    struct CaseS
    {
        const char* pszCase;
        std::function<void()> fnChange;
    };
    const CaseS aCases[] = {
        {"the second straight lengthened, the rest moved",
         [this] {
             EditElement(2, 1);
             Down();
             Type(130);
             Answer({0});
             F(0);
         }},
        {"the first turned, the next fitted",
         [this] {
             EditElement(1, 1);
             Type(110);
             Answer({3});
             F(0);
         }},
        {"a straight inserted after the second",
         [this] {
             List().SetSelectedId(2);
             Answer({0});
             AddStraight(90, 20);
         }},
        {"an arc appended", [this] {
             List().SetSelectedId(4);
             AddArc(1, 50, 30);
         }},
        {"the third deleted",
         [this] {
             List().SetSelectedId(3);
             Answer({5, 0});
             F(3);
         }},
        {"the last deleted",
         [this] {
             List().SetSelectedId(4);
             Answer({5});
             F(3);
         }},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        NewDesignWith({Line(0, 0, 100, 0), Line(100, 0, 200, 50), Line(200, 50, 250, 50), Line(250, 50, 300, 0)});
        // The map as the surveyor saw it before the change.
        Alignment().UpdateMap();
        const std::vector<std::string> vecBefore = Shown();
        oCase.fnChange();
        ASSERT_EQ(nullptr, Editor());
        ASSERT_TRUE(m_vecAnswers.empty()) << "each question asked";
        Alignment().UpdateMap();
        const std::vector<std::string> vecChanged = Shown();
        EXPECT_NE(vecBefore, vecChanged);
        Alignment().m_bRebuildGraphics = true;
        Alignment().UpdateMap();
        Alignment().GetAlignmentDialog()->RefreshElementList(true);
        EXPECT_EQ(Shown(), vecChanged);
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}
} // namespace
} // namespace AlidorTest
