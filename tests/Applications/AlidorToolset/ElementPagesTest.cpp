// The element pages' shared parts: chainage lines through the station equations, the keys
// a focused line offers, the kinds and methods offered before an editor opens, and a
// design file that cannot be written.
#include "PlanEditorFixture.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_EquationListIterator.h"
#include "CVE_HzElementMethodBitmap.h"
#include "CVE_HzElementSelectionDialog.h"
#include "GUI/ConfigC.h"
#include "CVE_StationEquationList.h"
#include "CVE_XMLManager.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

namespace AlidorTest
{
namespace
{
class ElementPagesTest : public PlanEditorTest
{
protected:
    // Page 0 of the tabbed dialog. Needs an element editor open past the choice of kind and
    // method, because both casts are used without a test for null.
    GUI::StandardDialogC& InputPage() const
    {
        auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(Editor()->GetActiveDialog());
        return *dynamic_cast<GUI::StandardDialogC*>(poTabbed->GetPage(0));
    }
    // True when the focused line both defines the key and has it enabled. Where a key must not
    // exist at all, the tests ask GetFunctionKey directly instead.
    bool KeyOn(unsigned short unKey) const
    {
        GUI::FKeyDef oKey;
        return Editor()->GetFunctionKey(unKey, oKey) && oKey.bEnabled;
    }
    // The ids in the order the box lists them. Works while the choice of kind and method is the
    // active dialog, so before F1 opens the element's pages.
    std::vector<short> Methods() const
    {
        auto* poDialog = dynamic_cast<CVE::HzElementSelectionDialogC*>(Editor()->GetActiveDialog());
        std::vector<short> vecIds;
        const GUI::ComboBoxDynCtrlC* poBox = poDialog->GetMethodLine()->GetComboBoxInputCtrl();
        for (size_t i = 0; i < poBox->GetItemCount(); ++i)
        {
            vecIds.push_back(poBox->GetItemId(i));
        }
        return vecIds;
    }
    short SelectedMethod() const
    {
        auto* poDialog = dynamic_cast<CVE::HzElementSelectionDialogC*>(Editor()->GetActiveDialog());
        return poDialog->GetMethodLine()->GetComboBoxInputCtrl()->GetSelectedId();
    }
    // The method last kept for a kind. The slots used below are 0 for the straight, 2 and 3 for
    // the full and the partial clothoid, 6 and 7 for the bloss and the bloss curve.
    short Stored(int nSlot) const { return Model().GetConfigModel()->m_anInputMethods[nSlot]; }
};

TEST_F(ElementPagesTest, AChainageLineShowsStationsAndTakesThemBackThroughTheEquations)
{
    NewDesign();
    // At chainage 200 the stations jump on to 300.
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->InsertEquation(200, 300);
    CVE::ChainageComboLineC oStart(&Model(), nullptr, 1);
    // The end line gets the start line as its lower bound, so an end chainage has to lie beyond
    // the start's 250.
    CVE::ChainageComboLineC oEnd(&Model(), &oStart, 2);
    oStart.SetChainage(250);
    // Past the equation a station is the chainage plus 100, so 250 shows as 350.
    EXPECT_DOUBLE_EQ(350.0, oStart.GetChainageInputCtrl()->GetValue());
    struct CaseS
    {
        const char* pszCase;
        const wchar_t* pszStation;
        bool bTaken;
        double dChainage;
    };
    // Station 400 less 100 is chainage 300. Station 150 lies before the equation and stays 150,
    // short of the start at 250. Station 350 is chainage 250, the start itself, and is refused
    // too, while 350.01 lies just beyond it.
    const CaseS aCases[] = {{"beyond the equation", L"400", true, 300.0},
                            {"before it the station is the chainage", L"150", false, 150.0},
                            {"at the start refused", L"350", false, 250.0},
                            {"just beyond the start", L"350.01", true, 250.01}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        // Gives each case the same held value, chainage 260 shown as station 360, which a refused
        // entry has to leave in place.
        oEnd.SetChainage(260);
        EXPECT_EQ(oCase.bTaken, oEnd.OnTextEntered(StringC(oCase.pszStation)));
        if (oCase.bTaken)
        {
            EXPECT_NEAR(oCase.dChainage, oEnd.GetChainage(), 1e-9);
            EXPECT_TRUE(m_vecMessages.empty());
        }
        else
        {
            // Refused: the message, and the line keeps what it held.
            EXPECT_EQ(std::vector<long>{6104}, m_vecMessages);
            EXPECT_DOUBLE_EQ(260.0, oEnd.GetChainage());
            EXPECT_DOUBLE_EQ(360.0, oEnd.GetChainageInputCtrl()->GetValue());
        }
    }
    // Without equations a station is its chainage.
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->DeleteEquation(0);
    EXPECT_TRUE(oEnd.OnTextEntered(StringC(L"400")));
    EXPECT_DOUBLE_EQ(400.0, oEnd.GetChainage());
    // The centre line chainage counts from the start of the alignment: 400 less 100 is 300.
    Model().m_dHzStartChainage = 100.0;
    EXPECT_DOUBLE_EQ(300.0, oEnd.GetCenterlineChainage());
}

TEST_F(ElementPagesTest, AStationInTwoZonesWaitsForTheSurveyorsChoice)
{
    NewDesign();
    // At chainage 300 the stations go back to 200: stations 200 to 300 come twice.
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->InsertEquation(300, 200);
    CVE::ChainageComboLineC oLine(&Model(), nullptr, 1);
    // Before the equation station 250 is chainage 250, after it chainage 350. With two candidates
    // the line takes neither, reports 6116 and keeps the typed station on show until one is
    // selected.
    EXPECT_FALSE(oLine.OnTextEntered(StringC(L"250")));
    EXPECT_EQ(std::vector<long>{6116}, m_vecMessages);
    ASSERT_EQ(2U, oLine.GetCandidates().size());
    EXPECT_DOUBLE_EQ(250.0, oLine.GetChainageInputCtrl()->GetValue());
    // The second zone: 250 after the equation is chainage 350.
    oLine.SelectEquation(1);
    EXPECT_DOUBLE_EQ(350.0, oLine.GetChainage());
    EXPECT_TRUE(oLine.GetCandidates().empty());
    // Once only beyond the overlap.
    EXPECT_TRUE(oLine.OnTextEntered(StringC(L"320")));
    // Before the equation the stations end at 300, so 320 exists only after it, at chainage 320
    // plus 100.
    EXPECT_DOUBLE_EQ(420.0, oLine.GetChainage());
}

// A station typed on an element page that lies in two station ranges opens the ranges for
// the surveyor's choice (only F1 there, the range before the first equation named so);
// leaving it takes the range then current, and the element page goes on with its chainage.
TEST_F(ElementPagesTest, AStationInTwoRangesIsTakenInTheRangeTheSurveyorChooses)
{
    OpenPlan(0, 0, 0);
    CVE::XMLManagerC::Instance()->GetStationEquationList(true)->InsertEquation(300, 200);
    NewElement(8, 2);
    // Kept to show later that the same controller goes on after the choice, and not a newly opened
    // one.
    GUI::ControllerC* poElement = Editor();
    ASSERT_NE(nullptr, poElement);
    Type(100.0);
    Down();
    Type(250.0);
    // Entering the station is enough to open the ranges; F1 has not been pressed yet.
    EXPECT_EQ(std::vector<long>{6116}, m_vecMessages);
    ASSERT_EQ(App::CTL_Equation, Active());
    const CVE::EquationListIteratorC* poRanges = Model().m_poEquationListIter;
    ASSERT_NE(nullptr, poRanges);
    ASSERT_EQ(2U, poRanges->GetItemCount());
    EXPECT_EQ(StringC(0, 5254), poRanges->GetRowDataAt(0)->m_strBack);
    GUI::FKeyDef oKey;
    const GUI::ControllerC* poRangeChoice = m_poApp->GetController(App::CTL_Equation);
    EXPECT_TRUE(poRangeChoice->GetFunctionKey(GUI::FKEY_F1, oKey));
    for (const unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4})
    {
        EXPECT_FALSE(poRangeChoice->GetFunctionKey(unKey, oKey)) << unKey;
    }
    EXPECT_EQ(1U, CVE::XMLManagerC::Instance()->GetStationEquationList(false)->GetEntries().size())
        << "F2 adds no equation here";
    // Steps from the range before the equation to the one after it, which F1 then takes.
    Down();
    F(0);
    EXPECT_EQ(App::CTL_Alignment, Active());
    EXPECT_EQ(poElement, Editor()) << "the element page goes on";
    // The model points to the waiting line while the ranges are open; the pointer has to be
    // cleared once the choice is made.
    EXPECT_EQ(nullptr, Model().m_pChainageComboLine);
    // The first F1 closed the ranges, and this one stores the straight. It starts at chainage 0,
    // so its length is the chosen chainage, 250 plus 100.
    F(0);
    ASSERT_EQ(1U, Plan().GetSegmentCount());
    EXPECT_NEAR(350.0, Plan().GetSegment(0)->GetLength(), 1e-6) << "station 250 after the equation";
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(ElementPagesTest, ThePointKeysAreOfferedOnlyOnTheLinesAPointGoesInto)
{
    OpenPlan(0, 0, 0);
    NewElement(8, 3);
    // The end easting has the focus.
    EXPECT_TRUE(KeyOn(GUI::FKEY_F4));
    EXPECT_TRUE(KeyOn(GUI::FKEY_F5));
    Down();
    EXPECT_TRUE(KeyOn(GUI::FKEY_F5)) << "the end northing";
    Esc();
    NewElement(8, 2);
    EXPECT_FALSE(KeyOn(GUI::FKEY_F4)) << "the azimuth";
    EXPECT_TRUE(KeyOn(GUI::FKEY_F2)) << "the inverse gives a direction";
    Down();
    EXPECT_FALSE(KeyOn(GUI::FKEY_F4)) << "the end chainage";
    EXPECT_FALSE(KeyOn(GUI::FKEY_F2)) << "no inverse into a chainage";
    // Control 2 is the azimuth again, reached by id from the end chainage; F5 is not offered there
    // either.
    InputPage().SetFocus(2);
    EXPECT_FALSE(KeyOn(GUI::FKEY_F5));
    Esc();
    // An arc's central angle is no direction: no inverse into it, as into its radius.
    NewElement(9, 5);
    InputPage().SetFocus(4);
    EXPECT_TRUE(KeyOn(GUI::FKEY_F2)) << "the radius";
    InputPage().SetFocus(5);
    EXPECT_FALSE(KeyOn(GUI::FKEY_F2)) << "the central angle";
    EXPECT_FALSE(KeyOn(GUI::FKEY_F3)) << "the central angle";
    Esc();
    // The clothoid offers no point keys at all.
    NewElement(10, 4);
    GUI::FKeyDef oKey;
    // Asks for the definition and not through KeyOn, which would also be false for a key that is
    // defined but disabled.
    EXPECT_FALSE(Editor()->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_FALSE(Editor()->GetFunctionKey(GUI::FKEY_F5, oKey));
}

TEST_F(ElementPagesTest, TheMethodsOfferedFollowTheKindAndAreKeptPerKind)
{
    OpenPlan(0, 0, 0);
    F(1);
    EXPECT_EQ((std::vector<short>{1, 2, 3}), Methods());
    // A selection goes to the focused line, so the focus moves to the method line for the 3 and
    // back up before another kind is chosen.
    Down();
    Press(GUI::KeyC::Select(3));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    // Another kind: the straight's choice is kept first, the curve's six offered.
    Press(GUI::KeyC::Select(9));
    // Changing the kind stores the method chosen for the old one in its slot before the list is
    // filled for the new one.
    EXPECT_EQ(3, Stored(0));
    EXPECT_EQ((std::vector<short>{4, 5, 6, 7, 8, 11}), Methods());
    Press(GUI::KeyC::Select(10));
    EXPECT_EQ((std::vector<short>{4, 6, 9, 10, 13}), Methods());
    Press(GUI::KeyC::Select(12));
    EXPECT_EQ((std::vector<short>{4, 6}), Methods());
    Press(GUI::KeyC::Select(19));
    EXPECT_EQ((std::vector<short>{4, 6, 12}), Methods());
    // Back keeps no method of the kind shown.
    const short nBloss = Stored(6);
    Esc();
    EXPECT_EQ(nBloss, Stored(6));
    // Leaving the choice must not leave a segment copy in the model, as no element was begun.
    EXPECT_EQ(nullptr, Model().m_pSegmentCopy.get());
}

TEST_F(ElementPagesTest, TheSketchShowsTheKindWithItsMethod)
{
    OpenPlan(0, 0, 0);
    F(1);
    auto* poDialog = dynamic_cast<CVE::HzElementSelectionDialogC*>(Editor()->GetActiveDialog());
    // Reads the sketch afresh at each call, so the same lambda serves after each selection.
    const auto Pictures = [poDialog]() {
        std::vector<int> vecPictures;
        for (const auto& oDrawn : poDialog->GetSketch()->GetDrawnBitmaps())
        {
            vecPictures.push_back(oDrawn.nIndex);
        }
        return vecPictures;
    };
    EXPECT_EQ((std::vector<int>{786, 788}), Pictures());
    Press(GUI::KeyC::Select(9));
    EXPECT_EQ((std::vector<int>{774, 780}), Pictures());
    Down();
    Press(GUI::KeyC::Select(5));
    // Of the two pictures the first goes with the kind and the second with the method: from the
    // curve's proposed method to method 5, 774 stays and 780 becomes 777.
    EXPECT_EQ((std::vector<int>{774, 777}), Pictures());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    Press(GUI::KeyC::Select(19));
    Down();
    Press(GUI::KeyC::Select(12));
    EXPECT_EQ((std::vector<int>{781, 799}), Pictures());
    Esc();
}

TEST_F(ElementPagesTest, TheSketchStandsBesideTheLinesOnAWideDisplayAndBelowThemOnANarrowOne)
{
    OpenPlan(0, 0, 0);
    struct CaseS
    {
        bool bLandscape;
        short nLinesX;
        short nSketchX;
        short nSketchY;
    };
    for (const CaseS& oCase : {CaseS{true, 292, 8, 13}, CaseS{false, 8, 8, 83}})
    {
        SCOPED_TRACE(oCase.bLandscape ? "wide" : "narrow");
        // Set before F2 opens the dialog, so that the dialog is laid out for this display.
        GUI::AppManagerC::Instance().SetLandscapeDisplay(oCase.bLandscape);
        F(1);
        auto* poDialog = dynamic_cast<CVE::HzElementSelectionDialogC*>(Editor()->GetActiveDialog());
        ASSERT_NE(nullptr, poDialog);
        EXPECT_EQ(oCase.nLinesX, poDialog->GetCtrl(CVE::HzElementSelectionDialogC::CTRL_Type)->GetPosX());
        EXPECT_EQ(oCase.nLinesX, poDialog->GetMethodLine()->GetPosX());
        EXPECT_LT(poDialog->GetCtrl(CVE::HzElementSelectionDialogC::CTRL_Type)->GetPosY(), poDialog->GetMethodLine()->GetPosY());
        EXPECT_EQ(oCase.nSketchX, poDialog->GetSketch()->GetPosX());
        EXPECT_EQ(oCase.nSketchY, poDialog->GetSketch()->GetPosY());
        Esc();
    }
    // The application manager is shared by the tests of the process, so the narrow display must
    // not stay set after this one.
    GUI::AppManagerC::Instance().SetLandscapeDisplay(true);
}

TEST_F(ElementPagesTest, DirectionPromptsFollowTheDisplaysDirectionFormat)
{
    OpenPlan(0, 0, 0);
    NewElement(8, 1);
    // The format changes while the editor is open, and the labels of both pages have to follow
    // without opening it again.
    GUI::ConfigC::Instance()->SetDirectionFormat(3);
    EXPECT_EQ(StringC(10120, 227), InputPage().GetCtrl(2)->GetLabel());
    auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(Editor()->GetActiveDialog());
    auto* poDetails = dynamic_cast<GUI::StandardDialogC*>(poTabbed->GetPage(1));
    // The straight's one azimuth line reads as on its input page.
    EXPECT_EQ(StringC(10120, 227), poDetails->GetCtrl(4)->GetLabel());
    // Checks the way back and also leaves the shared configuration at format 0 for the tests that
    // follow.
    GUI::ConfigC::Instance()->SetDirectionFormat(0);
    EXPECT_EQ(StringC(10120, 57), InputPage().GetCtrl(2)->GetLabel());
    EXPECT_EQ(StringC(10120, 57), poDetails->GetCtrl(4)->GetLabel());
    Esc();
}

TEST_F(ElementPagesTest, CoordinatePairsFollowTheDisplaysOrderWhileAnEditorIsOpen)
{
    OpenPlan(0, 0, 0);
    // The arc by turn, radius and end point: its end pair closes the input page.
    NewElement(9, 7);
    GUI::StandardDialogC& oInput = InputPage();
    // The pair changes its order but not the number of lines, so the last position counted here
    // stays valid throughout. Control 10 is the end easting and 11 the end northing.
    const size_t nLast = oInput.GetCtrlCount() - 1;
    EXPECT_EQ(10, oInput.GetCtrlAt(nLast - 1)->GetId()) << "easting first";
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    EXPECT_EQ(11, oInput.GetCtrlAt(nLast - 1)->GetId()) << "northing first";
    auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(Editor()->GetActiveDialog());
    auto* poDetails = dynamic_cast<GUI::StandardDialogC*>(poTabbed->GetPage(1));
    EXPECT_EQ(3, poDetails->GetCtrlAt(1)->GetId()) << "the start northing first on the details page";
    // Easting first again, both as a check of the way back and because the configuration outlives
    // this test.
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(10, oInput.GetCtrlAt(nLast - 1)->GetId());
    EXPECT_EQ(2, poDetails->GetCtrlAt(1)->GetId());
    Esc();
}

TEST_F(ElementPagesTest, AnExistingPartialClothoidOffersTheTwoRadiusMethodsAndKeepsItsOwnChoice)
{
    NewDesign();
    GMP::ClothoidC oPartial;
    // Two finite radii, 400 to 200 over 50 m, make the clothoid partial. It is put straight into
    // the centre line, and the list is opened afterwards.
    ASSERT_EQ(0, oPartial.Create(GMP::Point3DC(0, 0), 0.0, 400, 200, 50, true));
    ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oPartial));
    OpenPlanList();
    List().SetSelectedId(1);
    F(2);
    // A new clothoid offers five methods; an existing partial one offers the two that suit two
    // given radii.
    EXPECT_EQ((std::vector<short>{4, 6}), Methods());
    // No step down is needed here, unlike for a new element, whose focus starts on the kind.
    Press(GUI::KeyC::Select(6));
    F(0);
    EXPECT_EQ(6, Stored(3)) << "the partial clothoid's method";
    EXPECT_EQ(4, Stored(2)) << "the full clothoid's stays";
    Esc();
}

TEST_F(ElementPagesTest, ANewBlossByItsEndPointIsABlossCurveBetweenTwoRadii)
{
    OpenPlan(0, 0, 0);
    AddStraight(0, 20);
    AddArc(2, 400, 30);
    // Where a bloss from R 400 to R 200 over 50 m ends, turning on to the left.
    const GMP::SegmentC* poArc = Plan().GetSegment(1);
    GMP::BlossC oReference;
    // Starts at the arc's end in its end direction, with the arc's radius of 400 and its left
    // turn. Its end point is typed below, so that it fits the radii and the length.
    ASSERT_EQ(0, oReference.Create(poArc->GetEndPoint(), poArc->GetEndDirection(), 400, 200, 50, false));
    F(1);
    Press(GUI::KeyC::Select(19));
    Down();
    Press(GUI::KeyC::Select(12));
    F(0);
    // Method 12 turns the new bloss into a bloss curve, so the choice is kept for both kinds.
    EXPECT_EQ(12, Stored(6));
    EXPECT_EQ(12, Stored(7));
    // The start radius and the turn come from the arc; the end radius, the length and the
    // end point are typed.
    auto& oPage = InputPage();
    // Shown without being typed: the start radius is proposed from the arc, and the typing begins
    // at control 5, the end radius.
    EXPECT_EQ(StringC(L"400.000"), oPage.GetCtrl(4)->GetShownText());
    oPage.SetFocus(5);
    Type(200);
    Down();
    Type(50);
    Down();
    Type(oReference.GetEndPoint().GetX());
    Down();
    Type(oReference.GetEndPoint().GetY());
    F(0);
    ASSERT_EQ(3U, Plan().GetSegmentCount());
    const auto* poBloss = dynamic_cast<const GMP::TransitionCurveC*>(Plan().GetSegment(2));
    ASSERT_NE(nullptr, poBloss);
    EXPECT_EQ(GMP::GeometryBaseC::GT_BlossSegment, poBloss->GetGeometryType());
    EXPECT_TRUE(poBloss->IsPartial());
    EXPECT_FALSE(poBloss->IsClockwise());
    EXPECT_NEAR(400.0, poBloss->GetStartRadius(), 1e-9);
    EXPECT_NEAR(200.0, poBloss->GetEndRadius(), 1e-9);
    EXPECT_NEAR(oReference.GetEndPoint().GetX(), poBloss->GetEndPoint().GetX(), 1e-4);
    EXPECT_NEAR(oReference.GetEndPoint().GetY(), poBloss->GetEndPoint().GetY(), 1e-4);
    // The third segment is on row 3. The bloss curve has a list text of its own, 316, where the
    // full bloss has 317.
    EXPECT_EQ(StringC(10120, 316), List().GetRowDataAt(3)->m_strElement);
    // Opened again it is the bloss curve's editor, with its one method.
    F(2);
    EXPECT_EQ(std::vector<short>{12}, Methods());
    F(0);
    EXPECT_EQ(StringC(10120, 321), Editor()->GetActiveDialog()->GetTitle());
    Esc();
}

TEST_F(ElementPagesTest, ADesignFileThatCannotBeWrittenIsShownAndTheEditStays)
{
    OpenPlan(0, 0, 0);
    // The design's file is a folder now: no write can succeed.
    std::filesystem::remove(Folder() / "Plan1.xml");
    // The old file had to be removed first, as a folder cannot be created under the name of an
    // existing file.
    std::filesystem::create_directories(Folder() / "Plan1.xml");
    AddStraight(0, 30);
    // back() on an empty vector is undefined, so the test stops here if no message came.
    ASSERT_FALSE(m_vecMessages.empty());
    EXPECT_EQ(6186, m_vecMessages.back());
    // The failed write is reported with 6186, but the straight stays in the plan in memory and the
    // alignment's controller stays active.
    EXPECT_EQ(1U, Plan().GetSegmentCount());
    EXPECT_EQ(App::CTL_Alignment, Active());
}
} // namespace
} // namespace AlidorTest
