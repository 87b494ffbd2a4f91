// PI design in the editor, driven by its keys: the list of a plan, its table's columns and
// values, the row editor's lines and stores, F1 computing and committing, the map page's
// trial with a last curve set, deleting, reading again, leaving, and a plan the list cannot
// read to its end.
#include "PlanEditorFixture.h"

#include "CVE_PIAlignment.h"
#include "CVE_PIAlignmentDialog.h"
#include "CVE_PIAlignmentPage.h"
#include "CVE_PIList.h"
#include "CVE_PIListCtrl.h"
#include "CVE_PIRowController.h"
#include "CVE_PIRowDialog.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"

namespace AlidorTest
{
namespace
{
constexpr unsigned short KEY_YES = 5;

class PIDesignTest : public PlanEditorTest
{
protected:
    // A new design whose plan is a straight north, an arc of R 200 to the right over 100 m
    // and a straight, opened as its PI list.
    void OpenPIList(bool bProfile = false)
    {
        NewDesign();
        auto poPlan = std::make_unique<GTK::GtkReference3DC>(5);
        GMP::LineC oIn;
        oIn.Create(GMP::Point3DC(1000.0, 2000.0), PI / 2.0, 100.0);
        GMP::CircularArcC oArc;
        oArc.Create(oIn.GetEndPoint(), oIn.GetToDir(), 200.0, 100.0, true);
        GMP::LineC oOut;
        oOut.Create(oArc.GetEndPoint(), oArc.GetToDir(), 80.0);
        for (const GMP::SegmentC* poElement : {static_cast<const GMP::SegmentC*>(&oIn),
                                               static_cast<const GMP::SegmentC*>(&oArc),
                                               static_cast<const GMP::SegmentC*>(&oOut)})
        {
            poPlan->AppendSegment(poElement);
        }
        if (bProfile)
        {
            GMP::LineC oGrade;
            oGrade.Create(GMP::Point3DC(0.0, 50.0), 0.0, 200.0);
            poPlan->GetVerticalAlignment()->AppendSegment(&oGrade);
        }
        Model().m_pCenterLine = std::move(poPlan);
        Model().m_dHzStartChainage = 500.0;
        Model().GetConfigModel()->m_bHzPIDesign = true;
        OpenPlanList();
    }
    CVE::PIAlignmentControllerC* Controller() const
    {
        return dynamic_cast<CVE::PIAlignmentControllerC*>(m_poApp->GetController(App::CTL_Alignment));
    }
    CVE::PIListIteratorC& PIList() const { return *Model().m_poPIListIter; }
    CVE::PIListCtrlC& Table() const
    {
        const auto* poDialog = dynamic_cast<CVE::PIAlignmentDialogC*>(Controller()->GetDialog(1));
        return *poDialog->GetListPage()->GetListCtrl();
    }
    CVE::PIDialogC* RowPage() const
    {
        auto* poEditor = dynamic_cast<CVE::PIControllerC*>(Editor());
        return poEditor != nullptr ? poEditor->GetDialog() : nullptr;
    }
    std::vector<long> Lines() const
    {
        std::vector<long> vecIds;
        for (size_t i = 0; i < RowPage()->GetCtrlCount(); ++i)
        {
            vecIds.push_back(RowPage()->GetCtrlAt(i)->GetId());
        }
        return vecIds;
    }
    std::string Cell(short nColumn, short nRow) const { return Table().GetCellText(nColumn, nRow).ToUtf8(); }
};

using Row = CVE::PIDialogC;

TEST_F(PIDesignTest, APlanOpensAsItsPIsAndItsTableShowsTheValuesOfEachSet)
{
    OpenPIList();
    ASSERT_NE(nullptr, Controller());
    ASSERT_EQ(3, PIList().GetItemCount());
    EXPECT_EQ(CVE::PIE_Curve, PIList().GetPIRowAt(1)->m_eType);
    EXPECT_DOUBLE_EQ(500.0, PIList().GetStartChainage());
    Table().Redraw(0);
    // Easting first, then the radius and the entry length; "----" where the row has none.
    EXPECT_EQ(0, Table().GetConfig());
    const auto& vecColumns = Table().GetShownConfig()->GetColumns();
    ASSERT_EQ(4U, vecColumns.size());
    EXPECT_EQ(6, vecColumns[0].nColumnId);
    EXPECT_EQ("1000.000", Cell(6, 0));
    EXPECT_EQ("----", Cell(4, 0));
    EXPECT_EQ("200.000", Cell(4, 1));
    EXPECT_EQ("----", Cell(8, 1));
    Esc();

    // Northing first, and the parameters' set when the set method is by parameters.
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    Model().GetConfigModel()->m_anInputMethods[CVE::ConfigModelC::METHOD_PIFirst + CVE::PIE_ClothoidCurveClothoid] =
        CVE::PIM_RadiusParams;
    OpenPlanList();
    EXPECT_EQ(2, Table().GetConfig());
    EXPECT_EQ(7, Table().GetShownConfig()->GetColumns()[0].nColumnId);
    EXPECT_EQ(10, Table().GetShownConfig()->GetColumns()[3].nColumnId);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A clothoid's parameter is a length like the others: it is shown in the distance unit, to
// the micro-unit as its lines show it.
TEST_F(PIDesignTest, TransitionParametersAreShownInTheDistanceUnit)
{
    OpenPIList();
    CVE::PIRowDataC& oPI = *PIList().GetPIRowAt(1);
    oPI.m_eType = CVE::PIE_CurveClothoid;
    oPI.m_eMethod = CVE::PIM_RadiusParam;
    oPI.m_dParamOut = 100.0;
    Table().SetConfig(3);
    GUI::SetDistanceUnit(GUI::DU_InternationalFoot);
    Table().Redraw(0);
    const std::string strParameter = Cell(11, 1);
    const std::string strRadius = Cell(4, 1);
    // The row's editor reads it so too, and takes any A from 0 upwards.
    PIList().SetSelectedId(1);
    F(2);
    const auto* poLine = RowPage() != nullptr ? dynamic_cast<GUI::ComboLineCtrlC*>(RowPage()->GetCtrl(Row::CTRL_ParamOut))
                                              : nullptr;
    const std::string strLine = poLine != nullptr ? poLine->GetDistanceInputCtrl()->GetShownText().ToUtf8() : "";
    const double dFloor = poLine != nullptr ? poLine->GetDistanceInputCtrl()->GetRangeMin() : -1.0;
    GUI::SetDistanceUnit(GUI::DU_Metre);
    EXPECT_EQ("328.083990", strParameter);
    EXPECT_EQ("656.168", strRadius);
    EXPECT_EQ("328.083990", strLine);
    EXPECT_EQ(0.0, dFloor);
}

// An inverse's distance is no PI's coordinate nor a transition's parameter: F2 and F3 are off
// there and on again on the radius.
TEST_F(PIDesignTest, ThePIsCoordinatesAndParametersTakeNoInverse)
{
    OpenPIList();
    PIList().SetSelectedId(1);
    F(2);
    ASSERT_NE(nullptr, RowPage());
    RowPage()->SetFocus(Row::CTRL_Type);
    Press(GUI::KeyC::Select(Row::TYPE_TransitionCurveTransition));
    RowPage()->SetFocus(Row::CTRL_Method);
    Press(GUI::KeyC::Select(CVE::PIM_RadiusParams));
    const auto InverseOn = [this]() {
        GUI::FKeyDef oKey;
        return Editor()->GetFunctionKey(GUI::FKEY_F2, oKey) && oKey.bEnabled;
    };
    for (long lLine : {Row::CTRL_Easting, Row::CTRL_Northing, Row::CTRL_ParamIn, Row::CTRL_ParamOut})
    {
        RowPage()->SetFocus(lLine);
        EXPECT_FALSE(InverseOn()) << lLine;
    }
    RowPage()->SetFocus(Row::CTRL_Radius);
    EXPECT_TRUE(InverseOn());
    Esc();
}

TEST_F(PIDesignTest, ANewCurvePIComputesAndTheSecondF1PutsThePlanIntoTheDesign)
{
    OpenPIList();
    // A new PI after the arc's: a curve of R 50 at the end of the last straight's leg,
    // and the end moved on.
    PIList().SetSelectedId(1);
    F(1);
    ASSERT_NE(nullptr, RowPage());
    EXPECT_EQ((std::vector<long>{Row::CTRL_Easting, Row::CTRL_Northing, Row::CTRL_TypeGap, Row::CTRL_Type}), Lines());
    const CVE::PIRowDataC oEnd = *PIList().GetPIRowAt(2);
    Type(oEnd.m_dEasting);
    Down();
    Type(oEnd.m_dNorthing);
    Down();
    Press(GUI::KeyC::Select(Row::TYPE_Curve));
    EXPECT_EQ((std::vector<long>{Row::CTRL_Easting, Row::CTRL_Northing, Row::CTRL_TypeGap, Row::CTRL_Type, Row::CTRL_Radius}), Lines());
    F(0);
    // The radius is still empty: the page stays.
    EXPECT_NE(nullptr, RowPage());
    Type(50.0);
    F(0);
    ASSERT_EQ(nullptr, RowPage());
    ASSERT_EQ(4, PIList().GetItemCount());
    EXPECT_EQ(2, PIList().GetSelectedId());
    EXPECT_TRUE(PIList().GetPIRowAt(1)->m_bNeighbourChanged);
    EXPECT_TRUE(Controller()->IsListChanged());
    PIList().GetPIRowAt(3)->m_dEasting = oEnd.m_dEasting - 200.0;
    PIList().GetPIRowAt(3)->m_dNorthing = oEnd.m_dNorthing + 100.0;
    F(0);
    EXPECT_EQ((std::vector<long>{6168}), m_vecMessages);
    EXPECT_FALSE(Controller()->IsListChanged());
    EXPECT_EQ(3u, Plan().GetSegmentCount());
    EXPECT_EQ(5u, Model().m_pAlignmentCopy->GetSegmentCount());
    F(0);
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ(5u, Plan().GetSegmentCount());
    EXPECT_NE(std::string::npos, Read("Plan1.xml").find("radius=\"50.000000\""));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The first PI moved with its chainage: the list follows it on request, and the profile
// keeps its chainages when the plan starts elsewhere.
TEST_F(PIDesignTest, TheFirstPIMovesTheListAndTheStartChainageMovesTheProfile)
{
    OpenPIList(true);
    const double dEnd = PIList().GetPIRowAt(2)->m_dEasting;
    // A curve stored last: the start row, stored, is the type a new PI is offered next.
    Model().GetConfigModel()->m_nPIChoice = CVE::PIE_Curve;
    F(2);
    EXPECT_EQ((std::vector<long>{Row::CTRL_Chainage, Row::CTRL_Easting, Row::CTRL_Northing}), Lines());
    Type(L"520");
    Down();
    Type(1000.5);
    Answer({KEY_YES});
    F(0);
    EXPECT_EQ((std::vector<long>{6161}), m_vecMessages);
    EXPECT_DOUBLE_EQ(dEnd + 0.5, PIList().GetPIRowAt(2)->m_dEasting);
    EXPECT_EQ(CVE::PIE_None, Model().GetConfigModel()->m_nPIChoice);
    F(0);
    F(0);
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_DOUBLE_EQ(520.0, Model().m_dHzStartChainage);
    EXPECT_NEAR(1000.5, Plan().GetSegment(0)->GetStartPoint().GetX(), 1e-9);
    EXPECT_NEAR(-20.0, Plan().GetVerticalAlignment()->GetSegment(0)->GetStartPoint().GetX(), 1e-9);
}

TEST_F(PIDesignTest, TheFirstPIStaysAndAnotherIsDeletedAfterTheQuestion)
{
    OpenPIList();
    F(3);
    EXPECT_EQ((std::vector<long>{6137}), m_vecMessages);
    EXPECT_EQ(3, PIList().GetItemCount());
    PIList().SetSelectedId(1);
    Answer({0});
    F(3);
    EXPECT_EQ(3, PIList().GetItemCount());
    Answer({KEY_YES});
    F(3);
    EXPECT_EQ((std::vector<long>{6137, 6158, 6158}), m_vecMessages);
    EXPECT_EQ(2, PIList().GetItemCount());
    EXPECT_TRUE(Controller()->IsListChanged());
    // SHIFT F4 reads the list again from the plan; leaving then asks nothing.
    Press(GUI::KeyC::Function(9));
    EXPECT_EQ(3, PIList().GetItemCount());
    EXPECT_FALSE(Controller()->IsListChanged());
    Esc();
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ(3u, m_vecMessages.size());
}

TEST_F(PIDesignTest, LeavingAChangedListAsksFirst)
{
    OpenPIList();
    PIList().SetSelectedId(1);
    Answer({KEY_YES});
    F(3);
    Answer({0});
    Esc();
    EXPECT_EQ(App::CTL_Alignment, Active());
    Answer({KEY_YES});
    Esc();
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ((std::vector<long>{6158, 6143, 6143}), m_vecMessages);
    EXPECT_EQ(3u, Plan().GetSegmentCount());
}

// The map computes with a last PI that has a curve set as a plain end point; back on the
// list the curve set is there again and F1 computes.
TEST_F(PIDesignTest, TheMapComputesWithoutTheLastCurveSetAndTheListGetsItBack)
{
    OpenPIList();
    PIList().SetSelectedId(2);
    F(2);
    Down(2);
    Press(GUI::KeyC::Select(Row::TYPE_Curve));
    Down();
    Type(100.0);
    F(0);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    const auto* poDialog = dynamic_cast<CVE::PIAlignmentDialogC*>(Controller()->GetDialog(1));
    EXPECT_EQ(CVE::PIAlignmentDialogC::PAGE_Map, poDialog->GetActivePageId());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_EQ(3u, Model().m_pAlignmentCopy->GetSegmentCount());
    // A tap on the map selects no row.
    Controller()->Execute(0, CVE::MapViewControllerC::SELECTION_Changed);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    EXPECT_EQ(CVE::PIE_Curve, PIList().GetPIRowAt(2)->m_eType);
    EXPECT_TRUE(Controller()->IsListChanged());
    F(0);
    EXPECT_EQ((std::vector<long>{6134}), m_vecMessages);
    EXPECT_EQ(2, PIList().GetSelectedId());
}

TEST_F(PIDesignTest, TheRowPageOffersTheLinesOfEachSetAndRefusesWhatItCannotBuild)
{
    OpenPIList();
    PIList().SetSelectedId(1);
    F(1);
    ASSERT_NE(nullptr, RowPage());
    Down(2);
    // The bloss transition is not offered for a road.
    Press(GUI::KeyC::Select(Row::TYPE_TransitionCurveTransition));
    const std::vector<long> vecSet = {Row::CTRL_Easting,    Row::CTRL_Northing, Row::CTRL_TypeGap,
                                      Row::CTRL_Type,       Row::CTRL_Transition, Row::CTRL_Method,
                                      Row::CTRL_Radius,     Row::CTRL_LengthIn, Row::CTRL_LengthOut};
    EXPECT_EQ(vecSet, Lines());
    auto* poTransition = dynamic_cast<GUI::ComboLineCtrlC*>(RowPage()->GetCtrl(Row::CTRL_Transition));
    EXPECT_EQ(2U, poTransition->GetComboBoxInputCtrl()->GetItemCount());
    // A single transition between two radii: no position, no method; larger start radius first is an entry.
    Press(GUI::KeyC::Select(Row::TYPE_Transition));
    RowPage()->SetFocus(Row::CTRL_Partial);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_EQ((std::vector<long>{Row::CTRL_Easting, Row::CTRL_Northing, Row::CTRL_TypeGap, Row::CTRL_Type, Row::CTRL_Transition,
                                 Row::CTRL_StartRadius, Row::CTRL_EndRadius, Row::CTRL_PartialLength, Row::CTRL_Partial}),
              Lines());
    for (auto [lLine, dValue] : {std::pair{Row::CTRL_Easting, 1.0}, std::pair{Row::CTRL_Northing, 2.0},
                                 std::pair{Row::CTRL_StartRadius, 300.0}, std::pair{Row::CTRL_EndRadius, 300.0},
                                 std::pair{Row::CTRL_PartialLength, 40.0}})
    {
        RowPage()->SetFocus(lLine);
        Type(dValue);
    }
    F(0);
    ASSERT_EQ(nullptr, RowPage());
    const CVE::PIRowDataC& oPartial = *PIList().GetCurrentPIRow();
    EXPECT_EQ(CVE::PIE_Clothoid, oPartial.m_eType);
    EXPECT_TRUE(oPartial.m_bPartial);
    EXPECT_TRUE(oPartial.m_bEntry);
    EXPECT_DOUBLE_EQ(40.0, oPartial.m_dLengthIn);

    // The set with a curve between two transitions takes clothoids only.
    F(2);
    RowPage()->SetFocus(Row::CTRL_Type);
    Press(GUI::KeyC::Select(Row::TYPE_TransitionCurveTransition));
    RowPage()->SetFocus(Row::CTRL_Transition);
    Press(GUI::KeyC::Select(Row::KIND_Parabola3));
    for (long lLine : {Row::CTRL_Radius, Row::CTRL_LengthIn, Row::CTRL_LengthOut})
    {
        RowPage()->SetFocus(lLine);
        Type(50.0);
    }
    F(0);
    EXPECT_EQ(6139, m_vecMessages.back());
    EXPECT_NE(nullptr, RowPage());
    // SHIFT F4 shows the row as it opened; Back then asks nothing.
    Press(GUI::KeyC::Function(9));
    EXPECT_EQ(Row::TYPE_Transition,
              dynamic_cast<GUI::ComboLineCtrlC*>(RowPage()->GetCtrl(Row::CTRL_Type))->GetComboBoxInputCtrl()->GetSelectedId());
    const size_t nMessages = m_vecMessages.size();
    Esc();
    EXPECT_EQ(nullptr, RowPage());
    EXPECT_EQ(nMessages, m_vecMessages.size());
}

TEST_F(PIDesignTest, TheBlossTransitionIsOfferedForARailDesign)
{
    OpenPIList();
    Esc();
    Model().GetConfigModel()->m_nDesignKind = 2;
    OpenPlanList();
    F(1);
    Down(2);
    Press(GUI::KeyC::Select(Row::TYPE_TransitionCurve));
    auto* poTransition = dynamic_cast<GUI::ComboLineCtrlC*>(RowPage()->GetCtrl(Row::CTRL_Transition));
    EXPECT_EQ(3U, poTransition->GetComboBoxInputCtrl()->GetItemCount());
}

// A plan the list stops reading in is refused before the list is shown: a commit of the
// rows read so far would cut the plan short.
TEST_F(PIDesignTest, APlanTheListCannotReadToItsEndIsRefused)
{
    NewDesign();
    Model().m_eDesignState = CVE::DES_Horizontal;
    Model().m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, false);
    GTK::GtkReference2DC& oCopy = *Model().m_pAlignmentCopy;
    GMP::LineC oIn;
    oIn.Create(GMP::Point3DC(1000.0, 2000.0), PI / 2.0, 100.0);
    GMP::ClothoidC oEntry;
    oEntry.Create(oIn.GetEndPoint(), oIn.GetToDir(), GMP::UNDEFINED_DOUBLE, 300.0, 60.0, true);
    GMP::CircularArcC oArc;
    oArc.Create(oEntry.GetEndPoint(), oEntry.GetToDir(), 300.0, 50.0, true);
    GMP::LineC oOut;
    oOut.Create(oArc.GetEndPoint(), oArc.GetToDir(), 80.0);
    for (const GMP::SegmentC* poElement : {static_cast<const GMP::SegmentC*>(&oIn),
                                           static_cast<const GMP::SegmentC*>(&oEntry),
                                           static_cast<const GMP::SegmentC*>(&oArc),
                                           static_cast<const GMP::SegmentC*>(&oOut)})
    {
        oCopy.AppendSegment(poElement);
    }
    // The clothoid's end no longer where its values put it: the reading stops at it.
    GMP::SegmentC* poSpoilt = oCopy.GetSegment(1);
    poSpoilt->SetToPoint(GMP::Point3DC(poSpoilt->GetToPoint().GetX() + 0.01, poSpoilt->GetToPoint().GetY()));
    UTL::ClearAssertionReports();
    ASSERT_TRUE(m_poApp->AddController(App::CTL_Alignment, new CVE::PIAlignmentControllerC(&Model()), false));
    m_poApp->SetActiveController(App::CTL_Alignment, true);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ((std::vector<long>{6132}), m_vecMessages);
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ(nullptr, Model().m_pAlignmentCopy);
}
} // namespace
} // namespace AlidorTest

namespace AlidorTest
{
namespace
{
// A design that cannot be written is said so with its name, and PI design stays open on
// the committed list.
TEST_F(PIDesignTest, ACommitWhoseDesignCannotBeWrittenSaysSoAndStays)
{
    OpenPIList();
    std::filesystem::remove_all(Folder());
    std::ofstream(Folder()) << "not a folder";
    F(0);
    ASSERT_FALSE(m_vecMessages.empty());
    EXPECT_EQ(6186, m_vecMessages.back());
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("Plan1"));
    EXPECT_EQ(App::CTL_Alignment, Active());
}
} // namespace
} // namespace AlidorTest

namespace AlidorTest
{
namespace
{
// SHIFT F5 checks the design: nothing found on a whole plan; a gap named with the station of
// the PI read at the element after it, F1 going to that row.
TEST_F(PIDesignTest, TheCheckFindsTheGapAndGoesToItsPI)
{
    OpenPIList();
    Press(GUI::KeyC::Function(10));
    EXPECT_EQ((std::vector<long>{6162}), m_vecMessages);
    Model().m_pCenterLine->GetSegment(2)->Move(0.0, 0.5);
    Answer({0});
    Press(GUI::KeyC::Function(10));
    EXPECT_EQ((std::vector<long>{6162, 6105}), m_vecMessages);
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("0+780.000")) << m_vecTexts.back();
    EXPECT_EQ(2, PIList().GetSelectedId());
}
} // namespace
} // namespace AlidorTest

namespace AlidorTest
{
namespace
{
// The open list follows the framework's settings: a new coordinate order (116) and a new
// distance unit (1000) draw it again, in that unit.
TEST_F(PIDesignTest, TheListFollowsTheFrameworksSettingsWhileItIsOpen)
{
    OpenPIList();
    Table().Redraw(0);
    ASSERT_EQ("200.000", Cell(4, 1));
    PIList().GetPIRowAt(1)->m_dRadius = 250.0;
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ("250.000", Cell(4, 1));
    GUI::SetDistanceUnit(GUI::DU_InternationalFoot);
    const std::string strRadius = Cell(4, 1);
    GUI::SetDistanceUnit(GUI::DU_Metre);
    EXPECT_EQ("820.210", strRadius);
    EXPECT_EQ("250.000", Cell(4, 1));
}

// The row page gives the coordinates in the display's order, and follows a change of it.
TEST_F(PIDesignTest, TheRowPageGivesTheCoordinatesInTheDisplaysOrder)
{
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    OpenPIList();
    F(1);
    ASSERT_NE(nullptr, RowPage());
    EXPECT_EQ((std::vector<long>{Row::CTRL_Northing, Row::CTRL_Easting, Row::CTRL_TypeGap, Row::CTRL_Type}), Lines());
    // The first line typed is the northing.
    Type(2100.0);
    Down();
    Type(1050.0);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ((std::vector<long>{Row::CTRL_Easting, Row::CTRL_Northing, Row::CTRL_TypeGap, Row::CTRL_Type}), Lines());
    F(0);
    ASSERT_EQ(nullptr, RowPage());
    EXPECT_DOUBLE_EQ(2100.0, PIList().GetCurrentPIRow()->m_dNorthing);
    EXPECT_DOUBLE_EQ(1050.0, PIList().GetCurrentPIRow()->m_dEasting);
}

// F4 takes a job point's position into the row; a job that fails to read it is said so
// (7777) and the lines keep what they held.
TEST_F(PIDesignTest, AJobPointIsTakenAndAJobErrorLeavesTheLines)
{
    OpenPIList();
    OpenJobWithPoint(L"PIPts", 1111.0, 2222.0);
    F(1);
    ASSERT_NE(nullptr, RowPage());
    TakeJobPointFromAFailingJob();
    EXPECT_EQ((std::vector<long>{7777}), m_vecMessages);
    ASSERT_NE(nullptr, RowPage());
    EXPECT_TRUE(dynamic_cast<GUI::ComboLineCtrlC*>(RowPage()->GetCtrl(Row::CTRL_Easting))->GetShownText().IsEmpty());
    F(3);
    Type(L"P1");
    F(0);
    ASSERT_NE(nullptr, RowPage());
    Down(2);
    F(0);
    ASSERT_EQ(nullptr, RowPage());
    EXPECT_DOUBLE_EQ(1111.0, PIList().GetCurrentPIRow()->m_dEasting);
    EXPECT_DOUBLE_EQ(2222.0, PIList().GetCurrentPIRow()->m_dNorthing);
    Model().GetConfigModel()->m_oMeasJobHelper.Close();
}
} // namespace
} // namespace AlidorTest
