// The profile edited element by element, driven by its keys: its start point, straights by
// their four methods, the element selection, the grades' forms, the check and the keys that
// refuse on the end row.
#include "PlanEditorFixture.h"

#include "CVE_ChainageAndElevationController.h"
#include "CVE_ChainageAndElevationDialog.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ElementPageAbs.h"
#include "CVE_HzElementController.h"
#include "CVE_HzElementDialog.h"
#include "CVE_HzElementMethodBitmap.h"
#include "CVE_HzElementSelectionDialog.h"
#include "CVE_StationEquationList.h"
#include "CVE_VertElementSelection.h"
#include "CVE_XMLManager.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/StandardDialogC.h"

#include <algorithm>
#include <cmath>

namespace AlidorTest
{
namespace
{
constexpr short STRAIGHT = 8;
constexpr short CURVE = 9;
constexpr short PARABOLA = 11;

class VerticalAlignmentTest : public PlanEditorTest
{
protected:
    // Menu entry 2 on a new design.
    void OpenProfile()
    {
        NewDesign();
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Vertical));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        ASSERT_EQ(CVE::DES_Vertical, Model().m_eDesignState);
        ASSERT_NE(nullptr, Model().m_poSegmentListIter);
    }
    // F3 on the start row: the start elevation and chainage.
    void SetStart(double dElevation, const std::wstring& strChainage)
    {
        List().SetSelectedId(0);
        F(2);
        Type(dElevation);
        Down();
        Type(strChainage);
        F(0);
    }
    // A straight after the current row by its method and two values, as the page asks them.
    void AddStraight(short nMethod, const std::wstring& strFirst, const std::wstring& strSecond)
    {
        NewElement(STRAIGHT, nMethod);
        Type(strFirst);
        Down();
        Type(strSecond);
        F(0);
    }
    const GTK::GtkReference2DC& Profile() const { return *Model().m_pCenterLine->GetVerticalAlignment(); }
    // The page shown by the child open: an element editor's page or the start point's.
    GUI::StandardDialogC* Page() const
    {
        GUI::ControllerC* poEditor = Editor();
        GUI::BaseDialogC* poDialog = poEditor != nullptr ? poEditor->GetActiveDialog() : nullptr;
        if (auto* poTabs = dynamic_cast<CVE::HzElementDialogC*>(poDialog))
        {
            poDialog = poTabs->GetPage(poTabs->GetActivePageIndex());
        }
        return dynamic_cast<GUI::StandardDialogC*>(poDialog);
    }
    std::vector<long> Lines() const
    {
        std::vector<long> vecIds;
        const GUI::StandardDialogC* poPage = Page();
        for (size_t i = 0; poPage != nullptr && i < poPage->GetCtrlCount(); ++i)
        {
            vecIds.push_back(poPage->GetCtrlAt(i)->GetId());
        }
        return vecIds;
    }
};

// Every method of the straight from a start at 0+100 and 50 m, each end checked against the
// slope of its grade (100/tan of the angle from the vertical is the grade in percent).
TEST_F(VerticalAlignmentTest, StraightsByEveryMethodEndWhereTheirValuesPutThem)
{
    OpenProfile();
    SetStart(50.0, L"100");
    EXPECT_DOUBLE_EQ(100.0, Model().m_dVtStartChainage);
    EXPECT_DOUBLE_EQ(50.0, Model().m_dVtStartElevation);
    struct CaseS
    {
        short nMethod;
        std::wstring strFirst;
        std::wstring strSecond;
        double dRun;
        double dRise;
    };
    // Grades in percent: 2 % over 150 m rises 3 m; -1.5 % over 40 m falls 0.6 m.
    const CaseS aCases[] = {{1, L"80", L"52.5", 80.0, 2.5},
                            {2, L"300", L"51", 120.0, 51.0 - 52.5},
                            {3, L"150", L"2", 150.0, 3.0},
                            {4, L"490", L"-1.5", 40.0, -0.6}};
    double dX = 100.0;
    double dY = 50.0;
    for (const CaseS& oCase : aCases)
    {
        List().SetSelectedId(static_cast<unsigned short>(List().GetItemCount() - 2U));
        AddStraight(oCase.nMethod, oCase.strFirst, oCase.strSecond);
        ASSERT_EQ(nullptr, Editor()) << oCase.nMethod;
        const GMP::SegmentC& oElement = *Profile().GetSegment(Profile().GetSegmentCount() - 1U);
        EXPECT_NEAR(dX, oElement.GetStartPoint().GetX(), 1e-9) << oCase.nMethod;
        EXPECT_NEAR(dY, oElement.GetStartPoint().GetY(), 1e-9) << oCase.nMethod;
        dX += oCase.dRun;
        dY += oCase.dRise;
        EXPECT_NEAR(dX, oElement.GetEndPoint().GetX(), 1e-6) << oCase.nMethod;
        EXPECT_NEAR(dY, oElement.GetEndPoint().GetY(), 1e-6) << oCase.nMethod;
    }
    ASSERT_EQ(4u, Profile().GetSegmentCount());
    // The design file holds the profile's points of intersection at their stations.
    const std::string strFile = Read("Plan1.xml");
    EXPECT_NE(std::string::npos, strFile.find("<PVI>100.000000000 50.000000000</PVI>")) << strFile;
    EXPECT_NE(std::string::npos, strFile.find("<PVI>450.000000000 54.000000000</PVI>")) << strFile;
    EXPECT_NE(std::string::npos, strFile.find("<PVI>490.000000000 53.400000000</PVI>")) << strFile;
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A new element is not accepted without the values of its method (the page stays and says
// so); an end chainage not beyond the start is refused.
TEST_F(VerticalAlignmentTest, ANewStraightNeedsItsValuesAndAnEndBeyondItsStart)
{
    OpenProfile();
    SetStart(50.0, L"100");
    NewElement(STRAIGHT, 1);
    F(0);
    EXPECT_NE(nullptr, Editor());
    EXPECT_EQ(StringC(0, 5531), GUI::GetInfoMessage());
    EXPECT_TRUE(Profile().IsEmpty());
    Esc();
    Esc();
    NewElement(STRAIGHT, 2);
    Type(L"100");
    Down();
    Type(52.0);
    F(0);
    EXPECT_NE(nullptr, Editor());
    EXPECT_TRUE(Profile().IsEmpty());
    ASSERT_FALSE(m_vecMessages.empty());
    EXPECT_EQ(6104, m_vecMessages.back());
    // Leaving the changed page asks first.
    Answer({GUI::FKEY_F6});
    Esc();
    Esc();
    EXPECT_EQ(nullptr, Editor());
    EXPECT_TRUE(Profile().IsEmpty());
}

// The start of a profile with elements: all of it moves (F1), only its first element begins
// anew (F4), or nothing changes (F6); a start the first element cannot reach keeps the
// start values where the profile still begins.
TEST_F(VerticalAlignmentTest, TheStartMovesTheProfileOrItsFirstElementOnlyWhenItCan)
{
    OpenProfile();
    SetStart(50.0, L"100");
    AddStraight(1, L"100", L"51");
    List().SetSelectedId(1);
    AddStraight(1, L"100", L"52");
    Answer({GUI::FKEY_F1});
    SetStart(60.0, L"110");
    EXPECT_NEAR(110.0, Profile().GetSegment(0)->GetStartPoint().GetX(), 1e-9);
    EXPECT_NEAR(62.0, Profile().GetSegment(1)->GetEndPoint().GetY(), 1e-9);
    EXPECT_DOUBLE_EQ(110.0, Model().m_dVtStartChainage);
    Answer({GUI::FKEY_F4});
    SetStart(59.0, L"100");
    EXPECT_NEAR(100.0, Profile().GetSegment(0)->GetStartPoint().GetX(), 1e-9);
    EXPECT_NEAR(59.0, Profile().GetSegment(0)->GetStartPoint().GetY(), 1e-9);
    EXPECT_NEAR(210.0, Profile().GetSegment(0)->GetEndPoint().GetX(), 1e-9);
    EXPECT_NEAR(62.0, Profile().GetSegment(1)->GetEndPoint().GetY(), 1e-9);
    Answer({GUI::FKEY_F6});
    SetStart(40.0, L"105");
    EXPECT_NEAR(100.0, Profile().GetSegment(0)->GetStartPoint().GetX(), 1e-9);
    EXPECT_DOUBLE_EQ(100.0, Model().m_dVtStartChainage);
    EXPECT_DOUBLE_EQ(59.0, Model().m_dVtStartElevation);
    // Beyond the first element's end only the whole profile can move.
    Answer({GUI::FKEY_F4});
    SetStart(59.0, L"250");
    EXPECT_DOUBLE_EQ(100.0, Model().m_dVtStartChainage);
    EXPECT_NEAR(100.0, Profile().GetSegment(0)->GetStartPoint().GetX(), 1e-9);
    EXPECT_EQ(6179, m_vecMessages.back());
}

TEST_F(VerticalAlignmentTest, TheEndRowTakesNoNewElementAndHasNoneToEdit)
{
    OpenProfile();
    List().SetSelectedId(1);
    F(1);
    EXPECT_EQ(StringC(10120, 47), GUI::GetInfoMessage());
    F(2);
    EXPECT_EQ(StringC(10120, 361), GUI::GetInfoMessage());
    EXPECT_EQ(nullptr, Editor());
    F(3);
    EXPECT_EQ(StringC(10120, 183), GUI::GetInfoMessage());
}

// The selection offers each kind's methods, keeps the method of a kind when another is
// chosen, and sketches the method chosen.
TEST_F(VerticalAlignmentTest, TheSelectionOffersEachKindsMethodsAndKeepsThem)
{
    OpenProfile();
    F(1);
    GUI::ControllerC* poChild = Editor();
    ASSERT_NE(nullptr, poChild);
    auto* poSelection = dynamic_cast<CVE::HzElementSelectionDialogC*>(poChild->GetActiveDialog());
    ASSERT_NE(nullptr, poSelection);
    const auto Methods = [poSelection]() {
        std::vector<short> vecIds;
        const GUI::ComboBoxDynCtrlC* poBox = poSelection->GetMethodLine()->GetComboBoxInputCtrl();
        for (unsigned short i = 0; i < poBox->GetItemCount(); ++i)
        {
            vecIds.push_back(poBox->GetItemId(i));
        }
        return vecIds;
    };
    EXPECT_EQ((std::vector<short>{1, 2, 3, 4}), Methods());
    EXPECT_EQ(1, poSelection->GetMethodLine()->GetComboBoxInputCtrl()->GetSelectedId());
    Down();
    Press(GUI::KeyC::Select(4));
    const std::string strSketch = poSelection->GetSketch()->DescribeDrawing();
    EXPECT_NE(std::string::npos, strSketch.find("[794,796]")) << strSketch;
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    Press(GUI::KeyC::Select(CURVE));
    EXPECT_EQ((std::vector<short>{7, 8, 9, 3, 4}), Methods());
    EXPECT_EQ(7, poSelection->GetMethodLine()->GetComboBoxInputCtrl()->GetSelectedId());
    Press(GUI::KeyC::Select(PARABOLA));
    EXPECT_EQ((std::vector<short>{3, 4, 5, 6}), Methods());
    Press(GUI::KeyC::Select(STRAIGHT));
    EXPECT_EQ(4, poSelection->GetMethodLine()->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(StringC(10120, 410), poSelection->GetMethodLine()->GetComboBoxInputCtrl()->GetSelectedText());
}

// SHIFT F5 shows the grades in percent, per mille and as a ratio in turn, on both pages,
// and the key names the form shown.
TEST_F(VerticalAlignmentTest, ShiftF5ShowsTheGradesInTheNextForm)
{
    OpenProfile();
    SetStart(50.0, L"100");
    NewElement(STRAIGHT, 3);
    Type(100.0);
    Down();
    Type(2.0);
    auto* poGrade = dynamic_cast<GUI::ComboLineCtrlC*>(Page()->GetCtrlAt(3));
    ASSERT_NE(nullptr, poGrade);
    std::vector<std::string> vecShown;
    std::vector<std::string> vecKeys;
    for (int i = 0; i < 4; ++i)
    {
        vecShown.push_back(poGrade->GetShownText().ToUtf8());
        GUI::FKeyDef oKey;
        EXPECT_TRUE(Editor()->GetFunctionKey(GUI::FKEY_SHIFT_F5, oKey));
        vecKeys.push_back(oKey.strLable.ToUtf8());
        Press(GUI::KeyC::Function(10));
    }
    EXPECT_EQ((std::vector<std::string>{"2.000", "20.000", "1:50.000", "2.000"}), vecShown);
    EXPECT_EQ((std::vector<std::string>{"GRADE%", "GRADE‰", "GRADE:", "GRADE%"}), vecKeys);
    F(0);
    EXPECT_NEAR(52.0, Profile().GetSegment(0)->GetEndPoint().GetY(), 1e-9);
}

// F5 checks the profile: a gap is named with its station, and a profile without one says
// so; the kinks are looked for where the check mode asks for the profile's.
TEST_F(VerticalAlignmentTest, TheCheckFindsAGapAndAKinkOfTheProfile)
{
    OpenProfile();
    SetStart(50.0, L"100");
    AddStraight(3, L"100", L"2");
    List().SetSelectedId(1);
    AddStraight(3, L"100", L"-2");
    F(4);
    EXPECT_EQ((std::vector<long>{6128}), m_vecMessages);
    Model().GetConfigModel()->m_nQualityChecks = 2;
    m_vecMessages.clear();
    F(4);
    EXPECT_EQ((std::vector<long>{6162}), m_vecMessages);
    GMP::SegmentC* poSecond = Model().m_pCenterLine->GetVerticalAlignment()->GetSegment(1);
    poSecond->Move(0.0, 0.5);
    m_vecMessages.clear();
    Answer({GUI::FKEY_F6});
    F(4);
    EXPECT_EQ((std::vector<long>{6105}), m_vecMessages);
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("0+200.000")) << m_vecTexts.back();
}
// Parabolas and curves by their methods, each checked against the test's own geometry: a
// parabola's height y0 + g1 x + x^2 / (2p), an arc's tangent points on the circle of its
// radius whose centre lies off both grades.
TEST_F(VerticalAlignmentTest, ParabolasAndCurvesLieWhereTheirValuesPutThem)
{
    OpenProfile();
    SetStart(50.0, L"100");
    const auto Parabola = [this]() { return dynamic_cast<const GMP::Parabola2C*>(Profile().GetSegment(0)); };
    const auto Heights = [](double dSlope, double dParameter, double dX) { return 50.0 + dSlope * dX + dX * dX / (2.0 * dParameter); };
    struct CaseS
    {
        short nType;
        short nMethod;
        short nCurveType;
        std::vector<std::wstring> vecValues;
    };
    // 1 the parabola of 2 % to -1 % over 100 m, 2 a crest of parameter 4000 over 120 m to
    // 51 m, 3 through 50.8 m at 150 and 51 m at 200, 4 and 5 the arcs of R 2000 tangent to
    // 2 % and -1 %, and the one of those grades over 100 m.
    const std::vector<CaseS> vecCases = {{PARABOLA, 3, 0, {L"100", L"2", L"-1"}},
                                         {PARABOLA, 5, 3, {L"4000", L"120", L"51"}},
                                         {PARABOLA, 6, 0, {L"150", L"50.8", L"200", L"51"}},
                                         {CURVE, 9, 0, {L"2000", L"2", L"-1"}},
                                         {CURVE, 3, 0, {L"100", L"2", L"-1"}}};
    for (size_t nCase = 0; nCase < vecCases.size(); ++nCase)
    {
        const CaseS& oCase = vecCases[nCase];
        SCOPED_TRACE(nCase);
        List().SetSelectedId(0);
        NewElement(oCase.nType, oCase.nMethod);
        if (oCase.nCurveType != 0)
        {
            Press(GUI::KeyC::Select(oCase.nCurveType));
            Down();
        }
        for (const std::wstring& strValue : oCase.vecValues)
        {
            Type(strValue);
            Down();
        }
        F(0);
        ASSERT_EQ(nullptr, Editor());
        ASSERT_EQ(1u, Profile().GetSegmentCount());
        const GMP::SegmentC& oElement = *Profile().GetSegment(0);
        EXPECT_NEAR(100.0, oElement.GetStartPoint().GetX(), 1e-9);
        EXPECT_NEAR(50.0, oElement.GetStartPoint().GetY(), 1e-9);
        const double s1 = 0.02;
        const double s2 = -0.01;
        switch (nCase)
        {
        case 0:
            ASSERT_NE(nullptr, Parabola());
            EXPECT_NEAR(-100.0 / 0.03, Parabola()->GetParameter(), 1e-6);
            EXPECT_NEAR(50.5, oElement.GetEndPoint().GetY(), 1e-6);
            EXPECT_NEAR(Heights(s1, -100.0 / 0.03, 50.0), Parabola()->GetHeightAtX(150.0), 1e-4);
            break;
        case 1:
        {
            ASSERT_NE(nullptr, Parabola());
            EXPECT_NEAR(-4000.0, Parabola()->GetParameter(), 1e-9);
            const double dSlope = 1.0 / 120.0 + 120.0 / 8000.0;
            EXPECT_NEAR(Heights(dSlope, -4000.0, 60.0), Parabola()->GetHeightAtX(160.0), 1e-4);
            EXPECT_NEAR(51.0, oElement.GetEndPoint().GetY(), 1e-6);
            break;
        }
        case 2:
        {
            ASSERT_NE(nullptr, Parabola());
            // The quadratic through the three points, by Lagrange at 175.
            const double dAt = (175.0 - 150.0) * (175.0 - 200.0) / ((100.0 - 150.0) * (100.0 - 200.0)) * 50.0 +
                               (175.0 - 100.0) * (175.0 - 200.0) / ((150.0 - 100.0) * (150.0 - 200.0)) * 50.8 +
                               (175.0 - 100.0) * (175.0 - 150.0) / ((200.0 - 100.0) * (200.0 - 150.0)) * 51.0;
            EXPECT_NEAR(dAt, Parabola()->GetHeightAtX(175.0), 1e-4);
            break;
        }
        default:
        {
            const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oElement);
            ASSERT_NE(nullptr, poArc);
            EXPECT_TRUE(poArc->IsClockwise());
            const double c1 = 1.0 / std::sqrt(1.0 + s1 * s1);
            const double c2 = 1.0 / std::sqrt(1.0 + s2 * s2);
            const double dRadius = nCase == 3 ? 2000.0 : 100.0 / (s1 * c1 - s2 * c2);
            EXPECT_NEAR(dRadius, std::fabs(poArc->GetRadius()), 1e-6);
            EXPECT_NEAR(100.0 + dRadius * (s1 * c1 - s2 * c2), oElement.GetEndPoint().GetX(), 1e-4);
            EXPECT_NEAR(50.0 - dRadius * c1 + dRadius * c2, oElement.GetEndPoint().GetY(), 1e-4);
            break;
        }
        }
        List().SetSelectedId(1);
        Answer({GUI::FKEY_F6});
        F(3);
        ASSERT_TRUE(Profile().IsEmpty());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Grades in and out of one slope make no parabola and no curve: said, and the page stays.
TEST_F(VerticalAlignmentTest, EqualGradesMakeNoCurve)
{
    OpenProfile();
    SetStart(50.0, L"100");
    for (const auto& [nType, lMessage] : {std::pair{CURVE, 6173L}, std::pair{PARABOLA, 6178L}})
    {
        NewElement(nType, 3);
        Type(100.0);
        Down();
        Type(2.0);
        Down();
        Type(2.0);
        F(0);
        EXPECT_NE(nullptr, Editor());
        ASSERT_FALSE(m_vecMessages.empty());
        EXPECT_EQ(lMessage, m_vecMessages.back());
        Answer({GUI::FKEY_F6});
        Esc();
        Esc();
    }
    EXPECT_TRUE(Profile().IsEmpty());
}
// The details page's F4 gives the elevation of the element under edit at a typed chainage:
// within 0.1 mm of its ends it is taken as the end, farther off it is refused.
TEST_F(VerticalAlignmentTest, TheElevationAtAChainageOfTheElementUnderEdit)
{
    OpenProfile();
    SetStart(50.0, L"100");
    NewElement(PARABOLA, 3);
    Type(100.0);
    Down();
    Type(2.0);
    Down();
    Type(-1.0);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    F(3);
    auto* poTool = dynamic_cast<CVE::ChainageAndElevationControllerC*>(Editor()->GetActiveController());
    ASSERT_NE(nullptr, poTool);
    GUI::ComboLineCtrlC* poElevation = poTool->GetDialog()->GetElevationLine();
    EXPECT_EQ("50.000", poElevation->GetShownText().ToUtf8());
    const double dParameter = -100.0 / 0.03;
    struct CaseS
    {
        const wchar_t* pszChainage;
        double dElevation;
    };
    const CaseS aCases[] = {{L"99.99995", 50.0},
                            {L"150", 50.0 + 0.02 * 50.0 + 50.0 * 50.0 / (2.0 * dParameter)},
                            {L"200.00008", 50.5}};
    for (const CaseS& oCase : aCases)
    {
        Type(oCase.pszChainage);
        const double dShown = std::stod(poElevation->GetShownText().ToUtf8());
        EXPECT_NEAR(oCase.dElevation, dShown, 5e-4) << StringC(oCase.pszChainage).ToUtf8();
        EXPECT_NEAR(oCase.dElevation, poElevation->GetDistanceInputCtrl()->GetValue(), 1e-4);
    }
    EXPECT_TRUE(m_vecMessages.empty());
    Type(L"99.9998");
    EXPECT_EQ((std::vector<long>{6140}), m_vecMessages);
    EXPECT_TRUE(poElevation->GetShownText().IsEmpty());
    F(0);
    EXPECT_EQ(nullptr, Editor()->GetActiveController());
    F(0);
    EXPECT_EQ(1u, Profile().GetSegmentCount());
}
// With a station equation the chainage line speaks in stations: opened at the element's
// start station, a typed station is the chainage of its zone.
TEST_F(VerticalAlignmentTest, TheElevationAtAChainageReadsStationsThroughTheEquations)
{
    OpenProfile();
    SetStart(50.0, L"100");
    NewElement(PARABOLA, 3);
    Type(100.0);
    Down();
    Type(2.0);
    Down();
    Type(-1.0);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    // At chainage 50 the stations jump on to 150.
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->InsertEquation(50, 150);
    F(3);
    auto* poTool = dynamic_cast<CVE::ChainageAndElevationControllerC*>(Editor()->GetActiveController());
    ASSERT_NE(nullptr, poTool);
    CVE::ChainageAndElevationDialogC* poDialog = poTool->GetDialog();
    EXPECT_DOUBLE_EQ(200.0, poDialog->GetChainageLine()->GetChainageInputCtrl()->GetValue());
    EXPECT_DOUBLE_EQ(100.0, poDialog->GetChainageLine()->GetChainage());
    GUI::ComboLineCtrlC* poElevation = poDialog->GetElevationLine();
    EXPECT_EQ("50.000", poElevation->GetShownText().ToUtf8());
    const double dParameter = -100.0 / 0.03;
    Type(L"250");
    EXPECT_NEAR(50.0 + 0.02 * 50.0 + 50.0 * 50.0 / (2.0 * dParameter), poElevation->GetDistanceInputCtrl()->GetValue(),
                1e-4);
    Type(L"300.00008");
    EXPECT_NEAR(50.5, poElevation->GetDistanceInputCtrl()->GetValue(), 1e-4);
    EXPECT_TRUE(m_vecMessages.empty());
    // Station 160 is chainage 60, before the element.
    Type(L"160");
    EXPECT_EQ((std::vector<long>{6140}), m_vecMessages);
    EXPECT_TRUE(poElevation->GetShownText().IsEmpty());
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->DeleteEquation(0);
}
// A parabola's parameter shown per percent of grade change (display 2): 2 % to -1 % over
// 100 m is a crest of 3333.33, shown 33.33; typed so, 25 is a parameter of 2500.
TEST_F(VerticalAlignmentTest, TheParameterPerPercentOfGradeChange)
{
    OpenProfile();
    SetStart(50.0, L"100");
    Model().GetConfigModel()->m_nVtInputMode = 2;
    NewElement(PARABOLA, 3);
    Type(100.0);
    Down();
    Type(2.0);
    Down();
    Type(-1.0);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    GUI::StandardDialogC* poDetails = Page();
    ASSERT_NE(nullptr, poDetails);
    std::string strParameter;
    for (size_t i = 0; i < poDetails->GetCtrlCount(); ++i)
    {
        if (const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDetails->GetCtrlAt(i));
            poLine != nullptr && poLine->GetLabel() == StringC(10120, 314))
        {
            strParameter = poLine->GetShownText().ToUtf8();
        }
    }
    EXPECT_EQ("33.333", strParameter);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    F(0);
    ASSERT_EQ(nullptr, Editor());
    List().SetSelectedId(1);
    Answer({GUI::FKEY_F6});
    F(3);
    ASSERT_TRUE(Profile().IsEmpty());
    List().SetSelectedId(0);
    NewElement(PARABOLA, 5);
    Press(GUI::KeyC::Select(4));
    Down();
    Type(25.0);
    Down();
    Type(100.0);
    Down();
    Type(51.0);
    F(0);
    ASSERT_EQ(nullptr, Editor());
    const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(Profile().GetSegment(0));
    ASSERT_NE(nullptr, poParabola);
    EXPECT_NEAR(2500.0, poParabola->GetParameter(), 1e-9);
}
// A change of the parameter display while a parabola is typed relabels its line and keeps
// the parameter typed: 25 per percent is 2500 whole, and the parabola is built of 2500.
TEST_F(VerticalAlignmentTest, TheParameterLineFollowsADisplayChangedWhileTyping)
{
    OpenProfile();
    SetStart(50.0, L"100");
    CVE::ConfigModelC& oConfig = *Model().GetConfigModel();
    oConfig.m_nVtInputMode = 2;
    NewElement(PARABOLA, 5);
    Press(GUI::KeyC::Select(4));
    Down();
    Type(25.0);
    oConfig.m_nVtInputMode = 1;
    oConfig.GetChangeNotifier().Notify(CVE::ConfigModelC::EVT_VtInputModeChanged, 0);
    // The line after the curve type's is the parameter's.
    const auto* poParameter = dynamic_cast<const GUI::ComboLineCtrlC*>(Page()->GetCtrlAt(3));
    ASSERT_NE(nullptr, poParameter);
    EXPECT_EQ(StringC(10120, 313), poParameter->GetLabel());
    EXPECT_EQ("2500.000", poParameter->GetShownText().ToUtf8());
    Down();
    Type(100.0);
    Down();
    Type(51.0);
    F(0);
    ASSERT_EQ(nullptr, Editor());
    const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(Profile().GetSegment(0));
    ASSERT_NE(nullptr, poParabola);
    EXPECT_NEAR(2500.0, poParabola->GetParameter(), 1e-9);
}

// An inverse's inclination reaches a grade line as its grade. One that holds no grade
// (heights only, plan only, or one plan position) leaves the line as it was and says why,
// after the inverse's own word.
TEST_F(VerticalAlignmentTest, AGradeLineTakesTheInversesGrade)
{
    struct CaseS
    {
        bool bHeightValid;
        bool bPositionValid;
        bool bNoDirection;
    };
    OpenProfile();
    NewElement(STRAIGHT, 3);
    Down();
    auto* poPage = dynamic_cast<CVE::ElementPageAbstractC*>(Page());
    ASSERT_NE(nullptr, poPage);
    poPage->SetLineValue(0.5, 10.0, std::atan(0.02));
    const GUI::BaseCtrlC* poGrade = Page()->GetFocusCtrl();
    ASSERT_NE(nullptr, poGrade);
    EXPECT_EQ("2.000", poGrade->GetShownText().ToUtf8());
    EXPECT_TRUE(poPage->IsModified());
    poPage->SetLineValue(0.5, 10.0, GMP::UNDEFINED_DOUBLE);
    EXPECT_EQ("2.000", poGrade->GetShownText().ToUtf8());

    const StringC strWhy = StringC(10120, 180) + StringC(L" ") + StringC(10120, 423);
    GUI::ControllerC* poEditor = Editor();
    for (const CaseS& oCase : {CaseS{true, false, false}, CaseS{false, true, false}, CaseS{true, true, true}})
    {
        F(1);
        GUI::ControllerC* poInverse = poEditor->GetController(CVE::HzElementControllerC::CTL_Inverse);
        ASSERT_NE(nullptr, poInverse);
        auto* poModel = dynamic_cast<CVE_COG::InverseModelC*>(poInverse->GetModel());
        ASSERT_NE(nullptr, poModel);
        poModel->m_bHeightValid = oCase.bHeightValid;
        poModel->m_bPositionValid = oCase.bPositionValid;
        poModel->m_bNoDirection = oCase.bNoDirection;
        poModel->m_dGrade = std::atan(0.05);
        GUI::ShowInfoMessage(10120, 180);
        poInverse->Close(GUI::EC_KEY_CONT);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ("2.000", poGrade->GetShownText().ToUtf8()) << oCase.bHeightValid << oCase.bPositionValid;
        EXPECT_EQ(strWhy, GUI::GetInfoMessage());
    }
    Answer({GUI::FKEY_F6});
    Esc();
}

// The intermediate point of a parabola by three elevations stays while that method is shown.
TEST_F(VerticalAlignmentTest, AParabolasIntermediatePointStaysUnderItsMethod)
{
    OpenProfile();
    SetStart(50.0, L"100");
    NewElement(PARABOLA, 6);
    for (const wchar_t* pszValue : {L"150", L"51", L"200", L"50"})
    {
        Type(std::wstring(pszValue));
        Down();
    }
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    std::vector<std::string> vecShown;
    for (size_t i = 0; i < Page()->GetCtrlCount(); ++i)
    {
        vecShown.push_back(Page()->GetCtrlAt(i)->GetShownText().ToUtf8());
    }
    EXPECT_NE(vecShown.end(), std::find(vecShown.begin(), vecShown.end(), "150.000")) << ::testing::PrintToString(vecShown);
    EXPECT_NE(vecShown.end(), std::find(vecShown.begin(), vecShown.end(), "51.000")) << ::testing::PrintToString(vecShown);
    Answer({GUI::FKEY_F6});
    Esc();
}
// The intermediate point goes with a change to another method also while values typed on the
// page are not yet stored: back under its method the lines are empty.
TEST_F(VerticalAlignmentTest, AParabolasIntermediatePointGoesWithAnotherMethodWhileThePageIsModified)
{
    OpenProfile();
    SetStart(50.0, L"100");
    NewElement(PARABOLA, 6);
    for (const wchar_t* pszValue : {L"150", L"51"})
    {
        Type(std::wstring(pszValue));
        Down();
    }
    auto* poPage = dynamic_cast<CVE::ElementPageAbstractC*>(Page());
    ASSERT_NE(nullptr, poPage);
    ASSERT_TRUE(poPage->IsModified());
    short& nMethod = Model().GetConfigModel()->m_anInputMethods[CVE::ConfigModelC::METHOD_VtParabola];
    nMethod = 3;
    poPage->UpdateCtrls();
    nMethod = 6;
    poPage->SetModified(false);
    poPage->UpdateCtrls();
    std::vector<std::string> vecShown;
    for (size_t i = 0; i < Page()->GetCtrlCount(); ++i)
    {
        vecShown.push_back(Page()->GetCtrlAt(i)->GetShownText().ToUtf8());
    }
    EXPECT_EQ(vecShown.end(), std::find(vecShown.begin(), vecShown.end(), "150.000")) << ::testing::PrintToString(vecShown);
    EXPECT_EQ(vecShown.end(), std::find(vecShown.begin(), vecShown.end(), "51.000")) << ::testing::PrintToString(vecShown);
    Esc();
}
} // namespace
} // namespace AlidorTest
