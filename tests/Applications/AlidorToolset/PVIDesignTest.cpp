// PI design of the profile: the PVI list read from the profile's elements, the elements
// built back from the rows with the question about a curve whose neighbour changed, and the
// PVI page driven by its keys into a committed profile.
#include "PlanEditorFixture.h"

#include "CVE_PIAlignment.h"
#include "CVE_PIAlignmentDialog.h"
#include "CVE_PIAlignmentPage.h"
#include "CVE_PIList.h"
#include "CVE_PIListCtrl.h"
#include "CVE_PIRowController.h"
#include "CVE_PVI.h"
#include "GMP/Parabola2C.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/FormatValue.h"
#include "CVE_ConfigModel.h"

#include <cmath>

namespace AlidorTest
{
namespace
{
class PVIDesignTest : public PlanEditorTest
{
protected:
    // A new design whose profile holds the elements, from the plan's start chainage 100,
    // opened as its PVI list.
    void OpenPVIList(const std::vector<const GMP::SegmentC*>& vecElements)
    {
        NewDesign();
        Model().m_dHzStartChainage = 100.0;
        Model().m_dVtStartChainage = 100.0 + (vecElements.empty() ? 0.0 : vecElements.front()->GetStartPoint().GetX());
        for (const GMP::SegmentC* poElement : vecElements)
        {
            Model().m_pCenterLine->GetVerticalAlignment()->AppendSegment(poElement);
        }
        Model().GetConfigModel()->m_bVtPIDesign = true;
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Vertical));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        ASSERT_NE(nullptr, Model().m_poPIListIter);
    }
    CVE::PIListIteratorC& PVIs() const { return *Model().m_poPIListIter; }
    CVE::PIAlignmentControllerC* Controller() const
    {
        return dynamic_cast<CVE::PIAlignmentControllerC*>(m_poApp->GetController(App::CTL_Alignment));
    }
    const GTK::GtkReference2DC& Copy() const { return *Model().m_pAlignmentCopy; }
    CVE::PIListCtrlC& Table() const
    {
        const auto* poDialog = dynamic_cast<CVE::PIAlignmentDialogC*>(Controller()->GetDialog(1));
        return *poDialog->GetListPage()->GetListCtrl();
    }
    std::vector<short> ShownColumns() const
    {
        std::vector<short> vecIds;
        for (const auto& oColumn : Table().GetShownConfig()->GetColumns())
        {
            vecIds.push_back(static_cast<short>(oColumn.nColumnId));
        }
        return vecIds;
    }
    std::string Cell(short nColumn, short nRow) const { return Table().GetCellText(nColumn, nRow).ToUtf8(); }
    struct RowS
    {
        CVE::PIElementTypeE eType;
        double dChainage;
        double dElevation;
    };
    void ExpectRows(const std::vector<RowS>& vecRows) const
    {
        ASSERT_EQ(vecRows.size(), PVIs().GetItemCount());
        for (unsigned short i = 0; i < PVIs().GetItemCount(); ++i)
        {
            EXPECT_EQ(vecRows[i].eType, PVIs().GetPIRowAt(i)->m_eType) << i;
            EXPECT_NEAR(vecRows[i].dChainage, PVIs().GetPIRowAt(i)->m_dChainage, 1e-6) << i;
            EXPECT_NEAR(vecRows[i].dElevation, PVIs().GetPIRowAt(i)->m_dElevation, 1e-6) << i;
        }
    }
    static GMP::LineC Line(double dX0, double dY0, double dX1, double dY1)
    {
        return GMP::LineC(GMP::Point3DC(dX0, dY0), GMP::Point3DC(dX1, dY1));
    }
};

// The rows of a profile of straights: its start and end and a kink; a collinear join is no
// row.
TEST_F(PVIDesignTest, TheProfileReadsAsItsPVIs)
{
    const GMP::LineC oFirst = Line(0.0, 50.0, 100.0, 52.0);
    const GMP::LineC oCollinear = Line(100.0, 52.0, 200.0, 54.0);
    const GMP::LineC oKinked = Line(200.0, 54.0, 300.0, 53.0);
    // A join whose grade turns down by a thousandth of a second of arc is none.
    const GMP::LineC oAlmost = Line(300.0, 53.0, 400.0, 52.0 - 1e-6);
    const GMP::LineC oRising = Line(400.0, 52.0 - 1e-6, 500.0, 55.0);
    OpenPVIList({&oFirst, &oCollinear, &oKinked, &oAlmost, &oRising});
    ExpectRows({{CVE::PIE_None, 100.0, 50.0},
                {CVE::PIE_None, 300.0, 54.0},
                {CVE::PIE_None, 500.0, 52.0 - 1e-6},
                {CVE::PIE_None, 600.0, 55.0}});
    EXPECT_EQ(2, PVIs().GetPIRowAt(1)->m_nElementIndex);
}

// 2 % and -1 % joined by a crest arc of R 2000, then -1 % to 2 % by a parabola of p = 3333.33: each read as
// a curve row at its PVI, and built again from the rows as read into the same profile.
TEST_F(PVIDesignTest, VerticalCurvesReadAtTheirPVIsAndBuildBackAsTheyWere)
{
    GMP::CircularArcC oArc;
    ASSERT_EQ(0, oArc.Create(GMP::Point3DC(0.0, 50.0), GMP::Point3DC(100.0, 52.0), GMP::Point3DC(200.0, 51.0), 2000.0));
    const GMP::LineC oIn = Line(0.0, 50.0, oArc.GetStartPoint().GetX(), oArc.GetStartPoint().GetY());
    const GMP::LineC oOut = Line(oArc.GetEndPoint().GetX(), oArc.GetEndPoint().GetY(), 200.0, 51.0);
    GMP::Parabola2C oParabola;
    ASSERT_EQ(0, oParabola.Create(GMP::Point3DC(200.0, 51.0), GMP::Point3DC(300.0, 51.5), 100.0 / 0.03));
    OpenPVIList({&oIn, &oArc, &oOut, &oParabola});
    const GMP::Point3DC oPVI = oParabola.GetPVI();
    ExpectRows({{CVE::PIE_None, 100.0, 50.0},
                {CVE::PIE_Curve, 200.0, 52.0},
                {CVE::PIE_Parabola, 100.0 + oPVI.GetX(), oPVI.GetY()},
                {CVE::PIE_None, 400.0, 51.5}});
    EXPECT_NEAR(2000.0, PVIs().GetPIRowAt(1)->m_dRadius, 1e-6);
    EXPECT_NEAR(oArc.GetEndPoint().GetX() - oArc.GetStartPoint().GetX(), PVIs().GetPIRowAt(1)->m_dLength, 1e-9);
    EXPECT_NEAR(100.0 / 0.03, PVIs().GetPIRowAt(2)->m_dParameter, 1e-6);
    EXPECT_NEAR(100.0, PVIs().GetPIRowAt(2)->m_dLength, 1e-9);

    // Built again from the rows as read: the same profile, nothing asked.
    CVE::PIListResultC oResult;
    PVIs().BuildAlignment(oResult);
    EXPECT_EQ(CVE::PIListResultC::RES_Ok, oResult.m_eResult);
    EXPECT_TRUE(m_vecMessages.empty());
    ASSERT_EQ(4u, Copy().GetSegmentCount());
    for (std::uint32_t i = 0; i < 4; ++i)
    {
        const GMP::SegmentC& oBuilt = *Copy().GetSegment(i);
        const GMP::SegmentC& oRead = i == 0 ? static_cast<const GMP::SegmentC&>(oIn)
                                   : i == 1 ? static_cast<const GMP::SegmentC&>(oArc)
                                   : i == 2 ? static_cast<const GMP::SegmentC&>(oOut)
                                            : static_cast<const GMP::SegmentC&>(oParabola);
        EXPECT_EQ(oRead.GetGeometryType(), oBuilt.GetGeometryType()) << i;
        EXPECT_NEAR(oRead.GetEndPoint().GetX(), oBuilt.GetEndPoint().GetX(), 1e-6) << i;
        EXPECT_NEAR(oRead.GetEndPoint().GetY(), oBuilt.GetEndPoint().GetY(), 1e-6) << i;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The table's columns follow the configured methods of parabolas and curves; a PVI read from
// the profile shows both of its curve's values, one given by a method only that one, and the
// parameter per percent of grade change under that display.
TEST_F(PVIDesignTest, TheTableShowsTheColumnsOfTheConfiguredMethodsAndEachRowsValues)
{
    GMP::Parabola2C oParabola;
    ASSERT_EQ(0, oParabola.Create(GMP::Point3DC(0.0, 50.0), GMP::Point3DC(120.0, 51.0), 4000.0));
    GMP::CircularArcC oArc;
    ASSERT_EQ(0, oArc.Create(GMP::Point3DC(120.0, 51.0), GMP::Point3DC(220.0, 52.0), GMP::Point3DC(320.0, 51.0), 2000.0));
    OpenPVIList({&oParabola, &oArc});
    const auto RowOf = [this](CVE::PIElementTypeE eType) {
        for (unsigned short i = 0; i < PVIs().GetItemCount(); ++i)
        {
            if (PVIs().GetPIRowAt(i)->m_eType == eType)
            {
                return static_cast<short>(i);
            }
        }
        return short{-1};
    };
    const short nParabola = RowOf(CVE::PIE_Parabola);
    const short nCurve = RowOf(CVE::PIE_Curve);
    ASSERT_GE(nParabola, 0);
    ASSERT_GE(nCurve, 0);
    const std::string strArcRun = GUI::FormatDistance(oArc.GetEndPoint().GetX() - oArc.GetStartPoint().GetX(), 0).ToUtf8();
    CVE::ConfigModelC& oConfig = *Model().GetConfigModel();
    struct CaseS
    {
        CVE::PIInputMethodE eParabola;
        CVE::PIInputMethodE eCurve;
        short nDisplay;
        short nSet;
        std::vector<short> vecColumns;
        std::string strParameter;
    };
    for (const CaseS& oCase : {CaseS{CVE::PIM_Length, CVE::PIM_Radius, 1, 0, {0, 1, 2, 4}, "4000.000"},
                               CaseS{CVE::PIM_Length, CVE::PIM_Length, 1, 1, {0, 1, 2, 5}, "4000.000"},
                               CaseS{CVE::PIM_Parameter, CVE::PIM_Radius, 2, 2, {0, 1, 3, 4}, "40.000"},
                               CaseS{CVE::PIM_Parameter, CVE::PIM_Length, 1, 3, {0, 1, 3, 5}, "4000.000"}})
    {
        Esc();
        oConfig.m_anInputMethods[CVE::ConfigModelC::METHOD_PVIParabola] = oCase.eParabola;
        oConfig.m_anInputMethods[CVE::ConfigModelC::METHOD_PVICurve] = oCase.eCurve;
        oConfig.m_nVtInputMode = oCase.nDisplay;
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Vertical));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        ASSERT_NE(nullptr, Controller()) << oCase.nSet;
        EXPECT_EQ(oCase.nSet, Table().GetConfig());
        EXPECT_EQ(oCase.vecColumns, ShownColumns()) << oCase.nSet;
        Table().Redraw(0);
        EXPECT_EQ("120.000", Cell(2, nParabola)) << oCase.nSet;
        EXPECT_EQ(oCase.strParameter, Cell(3, nParabola)) << oCase.nSet;
        EXPECT_EQ("2000.000", Cell(4, nCurve)) << oCase.nSet;
        EXPECT_EQ(strArcRun, Cell(5, nCurve)) << oCase.nSet;
        EXPECT_EQ("----", Cell(4, nParabola)) << oCase.nSet;
        EXPECT_EQ("----", Cell(2, nCurve)) << oCase.nSet;
    }
    // A method given shows its value alone.
    PVIs().GetPIRowAt(static_cast<unsigned short>(nParabola))->m_eMethod = CVE::PIM_Length;
    PVIs().GetPIRowAt(static_cast<unsigned short>(nCurve))->m_eMethod = CVE::PIM_Radius;
    Table().Redraw(0);
    EXPECT_EQ("120.000", Cell(2, nParabola));
    EXPECT_EQ("----", Cell(3, nParabola));
    EXPECT_EQ("2000.000", Cell(4, nCurve));
    EXPECT_EQ("----", Cell(5, nCurve));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A curve whose neighbour moved asks which value stays: the radius or parameter kept, or
// the length, each once or for every curve of its kind; cancel builds nothing.
TEST_F(PVIDesignTest, ACurveWhoseNeighbourMovedAsksWhichValueStays)
{
    const GMP::LineC oFirst = Line(0.0, 50.0, 100.0, 52.0);
    const GMP::LineC oSecond = Line(100.0, 52.0, 200.0, 51.0);
    const GMP::LineC oThird = Line(200.0, 51.0, 300.0, 53.0);
    OpenPVIList({&oFirst, &oSecond, &oThird});
    ASSERT_EQ(4, PVIs().GetItemCount());
    CVE::PIRowDataC& oCrest = *PVIs().GetPIRowAt(1);
    oCrest.m_eType = CVE::PIE_Curve;
    oCrest.m_dRadius = 2000.0;
    oCrest.m_dLength = 40.0;
    oCrest.m_bNeighbourChanged = true;
    CVE::PIRowDataC& oSag = *PVIs().GetPIRowAt(2);
    oSag.m_eType = CVE::PIE_Parabola;
    oSag.m_dParameter = 2000.0;
    oSag.m_dLength = 30.0;
    oSag.m_bNeighbourChanged = true;
    const auto Build = [this]() {
        CVE::PIListResultC oResult;
        PVIs().BuildAlignment(oResult);
        return oResult;
    };
    const std::uint32_t nBefore = Copy().GetSegmentCount();
    Answer({GUI::FKEY_F6});
    const CVE::PIListResultC oCancelled = Build();
    EXPECT_EQ(CVE::PIListResultC::RES_Cancelled, oCancelled.m_eResult);
    EXPECT_EQ(1, oCancelled.m_nIndex);
    EXPECT_EQ(nBefore, Copy().GetSegmentCount());
    EXPECT_EQ((std::vector<long>{6159}), m_vecMessages);

    // The curve by its length: the circle whose run between its tangent points is 40 m;
    // the parabola by its parameter: the run p |g2 - g1| = 2000 * 0.03.
    Answer({GUI::FKEY_F4, GUI::FKEY_F2});
    const CVE::PIListResultC oBuilt = Build();
    ASSERT_EQ(CVE::PIListResultC::RES_Ok, oBuilt.m_eResult);
    EXPECT_EQ((std::vector<long>{6159, 6159, 6160}), m_vecMessages);
    ASSERT_EQ(5u, Copy().GetSegmentCount());
    const GMP::SegmentC& oArc = *Copy().GetSegment(1);
    EXPECT_NEAR(40.0, oArc.GetEndPoint().GetX() - oArc.GetStartPoint().GetX(), 1e-6);
    const double dSinIn = 0.02 / std::sqrt(1.0 + 0.02 * 0.02);
    const double dSinOut = -0.01 / std::sqrt(1.0 + 0.01 * 0.01);
    EXPECT_NEAR(40.0 / (dSinIn - dSinOut), std::fabs(dynamic_cast<const GMP::CircularArcC&>(oArc).GetRadius()), 1e-6);
    const GMP::SegmentC& oParabola = *Copy().GetSegment(3);
    EXPECT_NEAR(60.0, oParabola.GetEndPoint().GetX() - oParabola.GetStartPoint().GetX(), 1e-6);
    EXPECT_FALSE(oCrest.m_bNeighbourChanged);
    EXPECT_EQ(CVE::PIM_Length, oCrest.m_eMethod);

    // Two curves whose tangents overlap on the leg between them: the line joining them would
    // run backwards (each curve of R 4000 reaches 60 m along the 100 m leg).
    for (CVE::PIRowDataC* poRow : {&oCrest, &oSag})
    {
        poRow->m_eType = CVE::PIE_Curve;
        poRow->m_eMethod = CVE::PIM_Radius;
        poRow->m_dRadius = 4000.0;
    }
    const CVE::PIListResultC oBackwards = Build();
    EXPECT_EQ(CVE::PIListResultC::RES_NotTangent, oBackwards.m_eResult);
    EXPECT_EQ(2, oBackwards.m_nIndex);
    EXPECT_EQ(5u, Copy().GetSegmentCount());
}

// The PVI page: a new PVI with a parabola by its length between two of the list's PVIs,
// computed and committed into the design's profile.
TEST_F(PVIDesignTest, ANewPVIWithAParabolaIsComputedAndCommitted)
{
    const GMP::LineC oFirst = Line(0.0, 50.0, 100.0, 52.0);
    const GMP::LineC oSecond = Line(100.0, 52.0, 200.0, 50.0);
    OpenPVIList({&oFirst, &oSecond});
    ASSERT_EQ(3, PVIs().GetItemCount());
    PVIs().SetSelectedId(1);
    F(3);
    EXPECT_EQ((std::vector<long>{6157}), m_vecMessages);
    Answer({GUI::FKEY_F6});
    F(3);
    ASSERT_EQ(2, PVIs().GetItemCount());
    // A new PVI after the first: chainage 200, 53 m, a parabola of 80 m.
    PVIs().SetSelectedId(0);
    F(1);
    auto* poEditor = dynamic_cast<CVE::PIControllerC*>(Controller()->GetActiveController());
    ASSERT_NE(nullptr, poEditor);
    auto* poPage = dynamic_cast<CVE::PVIDialogC*>(poEditor->GetPage());
    ASSERT_NE(nullptr, poPage);
    Type(L"200");
    Down();
    Type(53.0);
    Down();
    Press(GUI::KeyC::Select(CVE::PIE_Parabola));
    // The curve's lines are set off from the PVI's by an empty line.
    ASSERT_EQ(6u, poPage->GetCtrlCount());
    EXPECT_EQ(CVE::PVIDialogC::CTRL_TypeGap, poPage->GetCtrlAt(2)->GetId());
    EXPECT_EQ(CVE::PVIDialogC::CTRL_Length, poPage->GetCtrlAt(5)->GetId());
    F(0);
    EXPECT_NE(nullptr, Controller()->GetActiveController()) << "the length is still empty";
    poPage->SetFocus(CVE::PVIDialogC::CTRL_Length);
    Type(80.0);
    F(0);
    ASSERT_EQ(3, PVIs().GetItemCount());
    EXPECT_EQ(CVE::PIE_Parabola, PVIs().GetPIRowAt(1)->m_eType);
    EXPECT_DOUBLE_EQ(80.0, PVIs().GetPIRowAt(1)->m_dLength);
    m_vecMessages.clear();
    F(0);
    EXPECT_EQ((std::vector<long>{6168}), m_vecMessages);
    F(0);
    EXPECT_EQ(App::CTL_Menu, Active());
    const GTK::GtkReference2DC& oProfile = *Model().m_pCenterLine->GetVerticalAlignment();
    ASSERT_EQ(3u, oProfile.GetSegmentCount());
    const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(oProfile.GetSegment(1));
    ASSERT_NE(nullptr, poParabola);
    // Symmetric about (100, 53) between 3 % and -3 %: from 60 to 140, y0 + g1 x + x^2 / (2p).
    const double dParameter = 80.0 / -0.06;
    EXPECT_NEAR(dParameter, poParabola->GetParameter(), 1e-6);
    EXPECT_NEAR(51.8 + 0.03 * 40.0 + 1600.0 / (2.0 * dParameter), poParabola->GetHeightAtX(100.0), 1e-4);
    EXPECT_DOUBLE_EQ(100.0, Model().m_dVtStartChainage);
    EXPECT_NE(std::string::npos, Read("Plan1.xml").find("<ParaCurve length=\"80.000000\">")) << Read("Plan1.xml");
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
// An inverse gives no elevation nor a parabola's parameter: F2 and F3 stay off there. The
// parameter is never negative (the curve's kind gives its sign), in either display.
TEST_F(PVIDesignTest, TheElevationAndParameterTakeNoInverseAndNoNegativeParameter)
{
    const GMP::LineC oFirst = Line(0.0, 50.0, 100.0, 52.0);
    const GMP::LineC oSecond = Line(100.0, 52.0, 200.0, 50.0);
    OpenPVIList({&oFirst, &oSecond});
    Model().GetConfigModel()->m_anInputMethods[CVE::ConfigModelC::METHOD_PVIParabola] = CVE::PIM_Parameter;
    PVIs().SetSelectedId(1);
    F(2);
    auto* poEditor = dynamic_cast<CVE::PIControllerC*>(Controller()->GetActiveController());
    ASSERT_NE(nullptr, poEditor);
    auto* poPage = dynamic_cast<CVE::PVIDialogC*>(poEditor->GetPage());
    ASSERT_NE(nullptr, poPage);
    poPage->SetFocus(CVE::PVIDialogC::CTRL_Type);
    Press(GUI::KeyC::Select(CVE::PIE_Parabola));
    const auto InverseOn = [poEditor]() {
        GUI::FKeyDef oKey;
        return poEditor->GetFunctionKey(GUI::FKEY_F2, oKey) && oKey.bEnabled;
    };
    for (long lLine : {CVE::PVIDialogC::CTRL_Elevation, CVE::PVIDialogC::CTRL_Parameter})
    {
        poPage->SetFocus(lLine);
        EXPECT_FALSE(InverseOn()) << lLine;
    }
    auto* poParameter = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(CVE::PVIDialogC::CTRL_Parameter));
    ASSERT_NE(nullptr, poParameter);
    EXPECT_FALSE(poParameter->OnTextEntered(StringC(L"-4000")));
    EXPECT_TRUE(poParameter->GetDistanceInputCtrl()->IsEmpty());
    CVE::ConfigModelC& oConfig = *Model().GetConfigModel();
    oConfig.m_nVtInputMode = 2;
    oConfig.GetChangeNotifier().Notify(CVE::ConfigModelC::EVT_VtInputModeChanged, 0);
    EXPECT_FALSE(poParameter->OnTextEntered(StringC(L"-40")));
    EXPECT_DOUBLE_EQ(9999999999.0 / 100.0, poParameter->GetDistanceInputCtrl()->GetRangeMax());
    oConfig.m_nVtInputMode = 1;
}

// The parameter line follows the configured display while the page is open: typed 25 per
// percent of grade change, it is the parameter 2500 shown whole once the display changes;
// SHIFT F4 under display 2 shows the opened parameter per percent and stores it unchanged;
// a new PVI opens with the kind and method last stored.
TEST_F(PVIDesignTest, TheParameterLineFollowsTheDisplayAndANewPVIRemembersItsKind)
{
    const GMP::LineC oFirst = Line(0.0, 50.0, 100.0, 52.0);
    const GMP::LineC oSecond = Line(100.0, 52.0, 200.0, 50.0);
    OpenPVIList({&oFirst, &oSecond});
    CVE::ConfigModelC& oConfig = *Model().GetConfigModel();
    const auto SetDisplay = [&oConfig](short nDisplay) {
        oConfig.m_nVtInputMode = nDisplay;
        oConfig.GetChangeNotifier().Notify(CVE::ConfigModelC::EVT_VtInputModeChanged, 0);
    };
    SetDisplay(2);
    oConfig.m_anInputMethods[CVE::ConfigModelC::METHOD_PVIParabola] = CVE::PIM_Parameter;
    const auto Page = [this]() {
        auto* poEditor = dynamic_cast<CVE::PIControllerC*>(Controller()->GetActiveController());
        return poEditor != nullptr ? dynamic_cast<CVE::PVIDialogC*>(poEditor->GetPage()) : nullptr;
    };
    const auto Line = [&Page](long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(Page()->GetCtrl(lId)); };
    PVIs().SetSelectedId(1);
    F(2);
    ASSERT_NE(nullptr, Page());
    Page()->SetFocus(CVE::PVIDialogC::CTRL_Type);
    Press(GUI::KeyC::Select(CVE::PIE_Parabola));
    GUI::ComboLineCtrlC* poParameter = Line(CVE::PVIDialogC::CTRL_Parameter);
    EXPECT_EQ(StringC(10120, 314), poParameter->GetLabel());
    Page()->SetFocus(CVE::PVIDialogC::CTRL_Parameter);
    Type(25.0);
    SetDisplay(1);
    EXPECT_EQ(StringC(10120, 313), poParameter->GetLabel());
    EXPECT_DOUBLE_EQ(2500.0, poParameter->GetDistanceInputCtrl()->GetValue());
    F(0);
    ASSERT_EQ(nullptr, Page());
    EXPECT_DOUBLE_EQ(2500.0, PVIs().GetPIRowAt(1)->m_dParameter);

    SetDisplay(2);
    F(2);
    ASSERT_NE(nullptr, Page());
    poParameter = Line(CVE::PVIDialogC::CTRL_Parameter);
    EXPECT_DOUBLE_EQ(25.0, poParameter->GetDistanceInputCtrl()->GetValue());
    Page()->SetFocus(CVE::PVIDialogC::CTRL_Parameter);
    Type(30.0);
    Press(GUI::KeyC::Function(9));
    EXPECT_EQ(StringC(10120, 314), poParameter->GetLabel());
    EXPECT_DOUBLE_EQ(25.0, poParameter->GetDistanceInputCtrl()->GetValue());
    F(0);
    ASSERT_EQ(nullptr, Page());
    EXPECT_DOUBLE_EQ(2500.0, PVIs().GetPIRowAt(1)->m_dParameter);

    PVIs().SetSelectedId(0);
    F(1);
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(CVE::PIE_Parabola, Line(CVE::PVIDialogC::CTRL_Type)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(CVE::PIM_Parameter, Line(CVE::PVIDialogC::CTRL_Method)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
} // namespace AlidorTest
