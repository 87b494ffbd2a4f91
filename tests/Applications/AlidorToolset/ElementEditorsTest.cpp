// The element editors of the plan by their methods, against the closed forms of the
// straight, the arc and the clothoid's parameter: what each method builds, what it
// refuses, and what a store without change leaves.
#include "PlanEditorFixture.h"

#include "CVE_HzDetailsPage.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

#include <algorithm>
#include <map>

namespace AlidorTest
{
namespace
{
// The same numbers choose the kind when a new element is opened; for the transitions the table
// tests also compare them with the stored segment's GetGeometryType.
constexpr short TYPE_Straight = 8;
constexpr short TYPE_Curve = 9;
constexpr short TYPE_Clothoid = 10;
constexpr short TYPE_Parabola3 = 12;
constexpr short TYPE_Bloss = 19;

// Tests that run a table of cases call Open once for each case. They delete the applications and
// Plan1.xml at the end of the loop body, so that each case starts from an empty plan and sees
// segment counts of its own.
class ElementEditorsTest : public PlanEditorTest
{
protected:
    // A plan starting at (1000, 2000), chainage 0.
    void Open() { OpenPlan(1000, 2000, 0); }
    // Needs a plan with at least one segment, because the index is the count minus one.
    const GMP::SegmentC* Last() const { return Plan().GetSegment(Plan().GetSegmentCount() - 1); }
    void ExpectEnd(double dE, double dN, double dTolerance = 1e-6) const
    {
        // Keeps Last from being asked for a segment of an empty plan. A failed ASSERT returns from
        // this helper alone; the calling test goes on with its next line.
        ASSERT_GT(Plan().GetSegmentCount(), 0U);
        EXPECT_NEAR(dE, Last()->GetEndPoint().GetX(), dTolerance);
        EXPECT_NEAR(dN, Last()->GetEndPoint().GetY(), dTolerance);
    }
};

// Azimuths are in gon and run clockwise from north, so 0 adds to the northing and 100 to the
// easting. Each straight starts at the end of the one before it, so ExpectEnd checks the running
// sum of the whole chain.
TEST_F(ElementEditorsTest, AStraightByAzimuthAndLengthRunsAlongItsAzimuth)
{
    Open();
    AddStraight(0, 30);
    ExpectEnd(1000, 2030);
    AddStraight(100, 20);
    ExpectEnd(1020, 2030);
    AddStraight(250, 10);
    // 250 gon is 225 degrees, where sine and cosine are both -0.7071. Ten metres therefore take
    // 7.071 off each coordinate, and the end is near (1012.929, 2022.929).
    ExpectEnd(1020 - 10 * std::sqrt(0.5), 2030 - 10 * std::sqrt(0.5));
}

TEST_F(ElementEditorsTest, ANewStraightAfterACurveIsProposedTangentToIt)
{
    Open();
    AddStraight(0, 30);
    AddArc(1, 200, 50);
    // Only the length: the azimuth proposed is the arc's end azimuth.
    NewElement(TYPE_Straight, 1);
    // Moves past the azimuth line without typing, so that its proposed value is what gets stored.
    Down();
    Type(25);
    F(0);
    ASSERT_EQ(3U, Plan().GetSegmentCount());
    // The end direction of the arc is segment 1 and the start direction of the new straight is
    // segment 2; equal directions mean there is no kink at the joint.
    EXPECT_NEAR(Plan().GetSegment(1)->GetEndDirection(), Plan().GetSegment(2)->GetStartDirection(), 1e-9);
    EXPECT_NEAR(25.0, Plan().GetSegment(2)->GetLength(), 1e-9);
}

TEST_F(ElementEditorsTest, AStraightByEndChainageOrEndPointRefusesNoLength)
{
    struct CaseS
    {
        const char* pszCase;
        short nMethod;
        std::wstring strFirst;
        std::wstring strSecond;
        long lMessage;
        bool bStored;
    };
    // The start is (1000, 2000) at chainage 0. An end point 0.00005 off in both coordinates is
    // 0.00007 away and is refused, while 0.0002 to the east is enough to be stored. The two
    // methods refuse with different messages: 6104 for the chainage and 6171 for the point.
    const CaseS aCases[] = {{"end chainage 0.00005 on", 2, L"0", L"0.00005", 6104, false},
                            {"end chainage 40 on", 2, L"0", L"40", 0, true},
                            {"end point within 0.0001", 3, L"1000.00005", L"2000.00005", 6171, false},
                            {"end point 0.0002 east", 3, L"1000.0002", L"2000", 0, true}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The cases share one fixture object, so messages of the case before would otherwise be
        // compared with this case's expected code.
        m_vecMessages.clear();
        Open();
        NewElement(TYPE_Straight, oCase.nMethod);
        Type(oCase.strFirst);
        Down();
        Type(oCase.strSecond);
        F(0);
        if (oCase.lMessage != 0)
        {
            EXPECT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages);
            EXPECT_NE(nullptr, Editor()) << "the editor stays open";
        }
        EXPECT_EQ(oCase.bStored ? 1U : 0U, Plan().GetSegmentCount());
        // The chainage case alone has a round length to compare with: from chainage 0 to 40 is 40
        // m.
        if (oCase.bStored && oCase.nMethod == 2)
        {
            EXPECT_NEAR(40.0, Plan().GetSegment(0)->GetLength(), 1e-9);
        }
        // Ends the plan of this case before its file is removed, so that the next Open does not go
        // on with the segments stored here.
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

// F4 takes a job point as the straight's end point; a job that fails to read it is said so
// (7777), nothing is taken and the editor goes on, so that the next F4 takes the point.
TEST_F(ElementEditorsTest, AJobPointEndsAStraightAndAJobErrorTakesNothing)
{
    Open();
    OpenJobWithPoint(L"PlanPts", 1030.0, 2040.0);
    NewElement(TYPE_Straight, 3);
    TakeJobPointFromAFailingJob();
    EXPECT_EQ((std::vector<long>{7777}), m_vecMessages);
    ASSERT_NE(nullptr, Editor()) << "the editor goes on";
    // F counts the keys from zero, so F(0) is F1. Storing now shows that the failed read put
    // nothing into the end point lines: the plan stays without a segment.
    F(0);
    EXPECT_EQ(0U, Plan().GetSegmentCount()) << "no end point was taken";
    // Drops the 7777 and whatever the attempted store reported, so that the later check for no
    // messages speaks for the second F4 alone.
    m_vecMessages.clear();
    F(3);
    Type(L"P1");
    F(0);
    // The F(0) before this one confirms the point's name; this one stores the straight with the
    // coordinates the point filled in.
    F(0);
    EXPECT_TRUE(m_vecMessages.empty());
    ExpectEnd(1030, 2040);
}

// With the focus on the centre, F4 takes the job point as the arc's centre, not its end.
TEST_F(ElementEditorsTest, AJobPointTakenOnTheCentreLineIsTheArcsCentre)
{
    Open();
    OpenJobWithPoint(L"PlanPts", 1100.0, 2000.0);
    NewElement(TYPE_Curve, 8);
    F(3);
    Type(L"P1");
    F(0);
    // Taking the point has filled both centre lines but left the focus on the first of them, so
    // two steps down reach the first line of the end point.
    Down(2);
    Type(1100);
    Down();
    Type(2100);
    F(0);
    ASSERT_EQ(1U, Plan().GetSegmentCount()) << ::testing::PrintToString(m_vecMessages);
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(Last());
    ASSERT_NE(nullptr, poArc);
    // The start (1000, 2000) and the typed end (1100, 2100) are both 100 from (1100, 2000), so the
    // point fits as a centre. Had it gone into the end lines, the centre would not come out here.
    EXPECT_NEAR(1100.0, poArc->GetCenter().GetX(), 1e-6);
    EXPECT_NEAR(2000.0, poArc->GetCenter().GetY(), 1e-6);
    ExpectEnd(1100, 2100);
}

TEST_F(ElementEditorsTest, AnArcIsBuiltByEachOfItsMethods)
{
    struct CaseS
    {
        const char* pszCase;
        short nMethod;
        std::vector<std::wstring> vecInputs;
        double dCentreE;
        double dCentreN;
        double dEndE;
        double dEndN;
    };
    // 50 gon is 45 degrees, and at radius 100 that is an arc of 78.539816 m, so the cases by
    // length, by angle and by end chainage describe the same sweep. Turning right it ends at
    // (1029.289322, 2070.710678), which is also the middle point typed in the three point case.
    const double dDelta = Gon(50);
    // From (1000, 2000) heading north; the inputs follow the method's lines after the
    // proposed azimuth (0): turn, radius, then length, angle or end chainage; or turn,
    // radius and end point; centre and end point; middle and end point.
    const CaseS aCases[] = {
        {"radius and length, right", 4, {L"", L"1", L"100", L"78.539816"}, 1100, 2000, 1100 - 100 * std::cos(dDelta), 2000 + 100 * std::sin(dDelta)},
        {"radius and angle, right", 5, {L"", L"1", L"100", L"50"}, 1100, 2000, 1100 - 100 * std::cos(dDelta), 2000 + 100 * std::sin(dDelta)},
        {"radius and angle, left", 5, {L"", L"2", L"100", L"50"}, 900, 2000, 900 + 100 * std::cos(dDelta), 2000 + 100 * std::sin(dDelta)},
        {"radius and end chainage", 6, {L"", L"2", L"100", L"78.539816"}, 900, 2000, 900 + 100 * std::cos(dDelta), 2000 + 100 * std::sin(dDelta)},
        {"radius and end point", 7, {L"1", L"100", L"1100", L"2100"}, 1100, 2000, 1100, 2100},
        {"centre and end point", 8, {L"1100", L"2000", L"1100", L"2100"}, 1100, 2000, 1100, 2100},
        {"three points", 11, {L"1029.289322", L"2070.710678", L"1100", L"2100"}, 1100, 2000, 1100, 2100}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Open();
        NewElement(TYPE_Curve, oCase.nMethod);
        for (size_t i = 0; i < oCase.vecInputs.size(); ++i)
        {
            // One step down before each input but the first keeps the index equal to the line
            // number, even where an empty input leaves a line as proposed.
            if (i > 0)
            {
                Down();
            }
            const std::wstring& strInput = oCase.vecInputs[i];
            if (strInput.empty())
            {
                continue;
            }
            // The turn is a choice.
            const bool bTurn = (oCase.nMethod <= 6 && i == 1) || (oCase.nMethod == 7 && i == 0);
            if (bTurn)
            {
                // The turn is picked by its id, 1 for right and 2 for left; a left turn puts the
                // centre at 900, west of the start, instead of 1100.
                Press(GUI::KeyC::Select(std::stol(strInput)));
            }
            else
            {
                Type(strInput);
            }
        }
        F(0);
        ASSERT_EQ(1U, Plan().GetSegmentCount());
        const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(Plan().GetSegment(0));
        ASSERT_NE(nullptr, poArc);
        EXPECT_NEAR(oCase.dCentreE, poArc->GetCenter().GetX(), 1e-5);
        EXPECT_NEAR(oCase.dCentreN, poArc->GetCenter().GetY(), 1e-5);
        // The inputs are typed with six decimals, so the result can differ from the closed form by
        // a little more than the default tolerance of ExpectEnd allows.
        ExpectEnd(oCase.dEndE, oCase.dEndN, 1e-5);
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

// Values that describe no arc are refused before anything is built (the log's code 0), an
// arc by its central angle by its build; an end chainage not beyond the start asks for
// the end chainage again.
TEST_F(ElementEditorsTest, AnArcIsRefusedBeyondAHalfCircleOrOffItsCentre)
{
    struct CaseS
    {
        const char* pszCase;
        short nMethod;
        std::vector<std::wstring> vecInputs;
        long lMessage;
        const char* pszLogged;
    };
    // At radius 100 a half circle is 314.159265 m long, so the first two lengths lie 0.01 on
    // either side of it. With method 8 the start is 100 from the centre: an end at 100.001 is
    // still taken, one at 100.002 is refused. A message of 0 stands for a stored arc.
    const CaseS aCases[] = {{"a half circle less 0.01", 4, {L"100", L"314.149265"}, 0, nullptr},
                            {"a half circle and 0.01", 4, {L"100", L"314.169265"}, 6173, "LRESULT Error : 0"},
                            {"a central angle under a half circle", 5, {L"100", L"199.99"}, 0, nullptr},
                            {"no central angle: the build's own code", 5, {L"100", L"0"}, 6173,
                             "LRESULT Error : -2147024809"},
                            {"end chainage on the start", 6, {L"100", L"0"}, 6104, nullptr},
                            {"end chainage 0.0001 beyond the start", 6, {L"100", L"0.0001"}, 6104, nullptr},
                            {"end point on the start", 7, {L"100", L"1000", L"2000"}, 6173, "LRESULT Error : 0"},
                            {"end 100.000 from the centre", 8, {L"1100", L"2000", L"1100", L"2100"}, 0, nullptr},
                            {"end 100.001 from the centre", 8, {L"1100", L"2000", L"1100", L"2100.001"}, 0, nullptr},
                            {"end 100.002 from the centre", 8, {L"1100", L"2000", L"1100", L"2100.002"}, 6173,
                             "LRESULT Error : 0"}};
    std::vector<std::string> vecLog;
    // Message 6173 alone does not tell a refusal before the build from one by the build itself,
    // since both show it. The logged code makes the difference, so the report lines are collected
    // here.
    UTL::SetReportSink([&vecLog](const std::string& strLine) { vecLog.push_back(strLine); });
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        vecLog.clear();
        Open();
        NewElement(TYPE_Curve, oCase.nMethod);
        // Steps over the lines that keep their proposals, up to the first typed one: azimuth and
        // turn for methods 4 to 6, the turn for method 7. Method 8 already starts on the centre.
        if (oCase.nMethod >= 4 && oCase.nMethod <= 6)
        {
            Down(2);
        }
        else if (oCase.nMethod == 7)
        {
            Down();
        }
        for (size_t i = 0; i < oCase.vecInputs.size(); ++i)
        {
            if (i > 0)
            {
                Down();
            }
            Type(oCase.vecInputs[i]);
        }
        F(0);
        EXPECT_EQ(oCase.lMessage == 0 ? 1U : 0U, Plan().GetSegmentCount());
        EXPECT_EQ(oCase.lMessage == 0 ? std::vector<long>{} : std::vector<long>{oCase.lMessage}, m_vecMessages);
        // The null test has to come first, because find must not be given a null pointer; a case
        // without an expected text gives false.
        const bool bLogged = std::any_of(vecLog.begin(), vecLog.end(), [&oCase](const std::string& strLine) {
            return oCase.pszLogged != nullptr && strLine.find(oCase.pszLogged) != std::string::npos;
        });
        EXPECT_EQ(oCase.pszLogged != nullptr, bLogged);
        if (oCase.lMessage == 6104)
        {
            // After message 6104 the focus is expected back on the refused line. Page 0 is the
            // input page, and control 9 is the one the focus must be on.
            auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(Editor()->GetActiveDialog());
            ASSERT_NE(nullptr, poTabbed);
            EXPECT_EQ(9, dynamic_cast<GUI::StandardDialogC*>(poTabbed->GetPage(0))->GetFocusCtrl()->GetId())
                << "the end chainage";
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
    UTL::SetReportSink({});
}

TEST_F(ElementEditorsTest, AClothoidByItsParameterHasRTimesLEqualToASquared)
{
    struct CaseS
    {
        const char* pszCase;
        short nMethod;
        double dRadius;
        double dLength;
    };
    // Method 9: A 100 over 50 m gives R 200; method 13: A 100 into R 400 gives L 25.
    const CaseS aCases[] = {{"parameter and length", 9, 200.0, 50.0}, {"radius and parameter", 13, 400.0, 25.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Open();
        NewElement(TYPE_Clothoid, oCase.nMethod);
        // Three steps down pass the proposed lines and reach the first value that belongs to the
        // method.
        Down(3);
        // The order of the two inputs differs: method 9 asks for the parameter and then the
        // length, method 13 for the radius and then the parameter. The value left out follows from
        // A squared: 10000 / 50 = 200 and 10000 / 400 = 25.
        if (oCase.nMethod == 9)
        {
            Type(100);
            Down();
            Type(50);
        }
        else
        {
            Type(400);
            Down();
            Type(100);
        }
        F(0);
        ASSERT_EQ(1U, Plan().GetSegmentCount());
        const auto* poClothoid = dynamic_cast<const GMP::TransitionCurveC*>(Plan().GetSegment(0));
        ASSERT_NE(nullptr, poClothoid);
        EXPECT_NEAR(oCase.dRadius, poClothoid->GetEndRadius(), 1e-9);
        EXPECT_NEAR(oCase.dLength, poClothoid->GetLength(), 1e-9);
        // The spiral type was not typed, so this also checks the proposal for the first element of
        // a plan: an entry, running from straight into the radius.
        EXPECT_EQ(GMP::TransitionCurveC::ST_FullEntry, poClothoid->GetSpiralSubType());
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

TEST_F(ElementEditorsTest, APartialClothoidRunsBetweenTwoRadii)
{
    Open();
    NewElement(TYPE_Clothoid, 4);
    // The check box switches the radius lines to two.
    Down(5);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    // Fetched after the box was switched, so that the focus below is set on the page as it now
    // stands with its two radius lines.
    auto* poPage = dynamic_cast<GUI::StandardDialogC*>(
        dynamic_cast<GUI::TabbedDialogC*>(Editor()->GetActiveDialog())->GetActivePage());
    ASSERT_NE(nullptr, poPage);
    // Goes to the start radius by its id; counting steps from the check box would depend on how
    // the lines were rearranged.
    poPage->SetFocus(6);
    Type(400);
    Down();
    Type(200);
    Down();
    Type(50);
    F(0);
    ASSERT_EQ(1U, Plan().GetSegmentCount());
    const auto* poClothoid = dynamic_cast<const GMP::TransitionCurveC*>(Plan().GetSegment(0));
    ASSERT_NE(nullptr, poClothoid);
    EXPECT_TRUE(poClothoid->IsPartial());
    EXPECT_NEAR(400.0, poClothoid->GetStartRadius(), 1e-9);
    EXPECT_NEAR(200.0, poClothoid->GetEndRadius(), 1e-9);
    // The list row of a segment is its index plus one, so segment 0 is read from row 1. The text
    // is the one for a partial clothoid.
    EXPECT_EQ(StringC(10120, 148), List().GetRowDataAt(1)->m_strElement);
}

// A cubic parabola and a bloss by their radius and end chainage: an entry from the first
// element's direction to the radius over the chainages' difference, listed by its kind; no
// length between the chainages is refused.
TEST_F(ElementEditorsTest, ATransitionByItsEndChainageRunsToItsRadius)
{
    struct CaseS
    {
        const char* pszCase;
        short nType;
        std::wstring strEndChainage;
        long lMessage;
        unsigned long ulKindText;
    };
    // The start chainage is 0, so the typed chainage is also the length: 60 gives a 60 m spiral,
    // while 0.00005 is too short and is refused with 6104. A refused case carries no kind text,
    // since it leaves no row to read.
    const CaseS aCases[] = {{"cubic parabola 60 m on", TYPE_Parabola3, L"60", 0, 341},
                            {"cubic parabola 0.00005 on", TYPE_Parabola3, L"0.00005", 6104, 0},
                            {"bloss 60 m on", TYPE_Bloss, L"60", 0, 317},
                            {"bloss 0.00005 on", TYPE_Bloss, L"0.00005", 6104, 0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        Open();
        NewElement(oCase.nType, 6);
        // Passes the proposed lines above the radius; the end chainage is the line after it.
        Down(3);
        Type(300);
        Down();
        Type(oCase.strEndChainage);
        F(0);
        if (oCase.lMessage != 0)
        {
            EXPECT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages);
            EXPECT_NE(nullptr, Editor()) << "the editor stays open";
            EXPECT_EQ(0U, Plan().GetSegmentCount());
        }
        else
        {
            ASSERT_EQ(1U, Plan().GetSegmentCount());
            const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(Plan().GetSegment(0));
            ASSERT_NE(nullptr, poTransition);
            // Both kinds are TransitionCurveC objects, so the cast alone would not show that a
            // bloss was built and not a parabola.
            EXPECT_EQ(oCase.nType, poTransition->GetGeometryType());
            EXPECT_NEAR(300.0, poTransition->GetEndRadius(), 1e-9);
            EXPECT_NEAR(60.0, poTransition->GetLength(), 1e-6);
            EXPECT_EQ(GMP::TransitionCurveC::ST_FullEntry, poTransition->GetSpiralSubType());
            EXPECT_EQ(StringC(10120, oCase.ulKindText), List().GetRowDataAt(1)->m_strElement);
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

// A new element after an arc of R 250 to the left is proposed as it goes on from the arc, on
// its input page and on its details page alike: the arc's end azimuth and, but for a
// straight, the arc's radius in its turn (a transition leaving it as an exit spiral).
TEST_F(ElementEditorsTest, ANewElementAfterAnArcIsProposedOnBothPagesAlike)
{
    struct CaseS
    {
        short nType;
        short nMethod;
        const char* pszAzimuth;
        const char* pszRadius;
        const char* pszSpiralType;
    };
    // A null text means that the line is not checked for that kind: a straight has no radius, and
    // the bloss by method 12 lies between two radii, so it is read by its start radius and without
    // a spiral type.
    const CaseS aCases[] = {{TYPE_Straight, 1, "Azimuth", nullptr, nullptr},
                            {TYPE_Curve, 4, "Start azimuth", "Radius", nullptr},
                            {TYPE_Clothoid, 4, "Start azimuth", "Radius", "Exit"},
                            {TYPE_Parabola3, 4, "Start azimuth", "Radius", "Exit"},
                            {TYPE_Bloss, 4, "Start azimuth", "Radius", "Exit"},
                            {TYPE_Bloss, 12, "Start azimuth", "Start radius", nullptr}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.nType) + " by method " + std::to_string(oCase.nMethod));
        Open();
        AddArc(2, 250, 50);
        NewElement(oCase.nType, oCase.nMethod);
        auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(Editor()->GetActiveDialog());
        ASSERT_NE(nullptr, poDialog);
        // Moves on to the details page, which passes the proposals of the input page through the
        // segment copy before both pages are read.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        // One map of label to shown text for each page. Lines are compared by label, because the
        // two pages hold them in different places; a label missing from a page makes at() throw
        // and fails the test.
        std::map<std::string, std::string> amapLines[2];
        for (const short nPage : {short(0), short(1)})
        {
            auto* poPage = dynamic_cast<GUI::StandardDialogC*>(poDialog->GetPage(nPage));
            ASSERT_NE(nullptr, poPage);
            for (size_t i = 0; i < poPage->GetCtrlCount(); ++i)
            {
                amapLines[nPage][poPage->GetCtrlAt(i)->GetLabel().ToUtf8()] =
                    poPage->GetCtrlAt(i)->GetShownText().ToUtf8();
            }
        }
        for (const auto& mapLines : amapLines)
        {
            // Two empty texts would also be equal, so the azimuth has to be filled before the
            // comparison means anything.
            EXPECT_FALSE(mapLines.at(oCase.pszAzimuth).empty());
            EXPECT_EQ(amapLines[0].at(oCase.pszAzimuth), mapLines.at(oCase.pszAzimuth));
            if (oCase.pszRadius != nullptr)
            {
                EXPECT_EQ("250.000", mapLines.at(oCase.pszRadius));
                EXPECT_EQ("Left", mapLines.at("Turn"));
            }
            if (oCase.pszSpiralType != nullptr)
            {
                EXPECT_EQ(oCase.pszSpiralType, mapLines.at("Spiral type"));
            }
        }
        Esc();
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

TEST_F(ElementEditorsTest, AStoreWithoutChangeLeavesTheElementAndAsksNothing)
{
    Open();
    AddStraight(0, 30);
    AddArc(1, 200, 50);
    m_vecMessages.clear();
    // Kept by value before the editor opens, so that it stays the old end even if the segment in
    // the plan is replaced.
    const GMP::Point3DC oEnd = Plan().GetSegment(1)->GetEndPoint();
    EditElement(2, 4);
    F(0);
    EXPECT_TRUE(m_vecMessages.empty());
    // The mark stays false when no line was changed. Values read back from the shown texts would
    // be rounded, and storing them could move the end of the arc and what follows it, hence the
    // exact comparison of the end point below.
    EXPECT_FALSE(Model().m_bSegmentRecomputed);
    EXPECT_DOUBLE_EQ(oEnd.GetX(), Plan().GetSegment(1)->GetEndPoint().GetX());
    EXPECT_EQ(nullptr, Editor());
}
} // namespace
} // namespace AlidorTest

namespace AlidorTest
{
namespace
{
TEST_F(ElementEditorsTest, BackAsksOnlyAfterAChangeAndShiftF4PutsTheCopyBack)
{
    Open();
    AddStraight(0, 30);
    AddArc(1, 200, 50);
    m_vecMessages.clear();
    // Opened and left: no question.
    EditElement(2, 4);
    // The first step back must already pass without a question; the second one leaves the editor.
    Esc();
    EXPECT_TRUE(m_vecMessages.empty());
    Esc();
    EXPECT_EQ(nullptr, Editor());
    // A new radius stored into the copy by leaving the input page, then put back.
    EditElement(2, 4);
    Down(2);
    Type(250);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    ASSERT_TRUE(Model().m_bSegmentRecomputed);
    // The change is held in the copy alone at this point. The segment in the plan keeps its radius
    // of 200, which is what SHIFT F4 can return to.
    EXPECT_NEAR(250.0, dynamic_cast<const GMP::CircularArcC*>(Model().m_pSegmentCopy.get())->GetRadius(), 1e-9);
    // Back to the input page first, so that the arc's SHIFT F4 is pressed there.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    F(9);
    EXPECT_FALSE(Model().m_bSegmentRecomputed) << "the arc's SHIFT F4 clears it";
    EXPECT_NEAR(200.0, dynamic_cast<const GMP::CircularArcC*>(Model().m_pSegmentCopy.get())->GetRadius(), 1e-9);
    Esc();
    EXPECT_TRUE(m_vecMessages.empty()) << "nothing left to lose";
    Esc();
    // After a change Back asks; no keeps the editor.
    EditElement(2, 4);
    Down(2);
    Type(260);
    // Answers are laid ready before the key that brings up the question. 0 is the no: the editor
    // stays open with the typed 260.
    Answer({0});
    Esc();
    EXPECT_EQ(std::vector<long>{6143}, m_vecMessages);
    EXPECT_NE(nullptr, Editor());
    // With 5 the change is given up. The question has come a second time, and the arc in the plan
    // still has radius 200.
    Answer({5});
    Esc();
    EXPECT_EQ((std::vector<long>{6143, 6143}), m_vecMessages);
    EXPECT_NEAR(200.0, dynamic_cast<const GMP::CircularArcC*>(Plan().GetSegment(1))->GetRadius(), 1e-9);
}

TEST_F(ElementEditorsTest, TheStraightsShiftF4LeavesTheRecomputedMark)
{
    Open();
    AddStraight(0, 30);
    AddStraight(0, 30);
    EditElement(1, 1);
    Down();
    Type(40);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    // Set by hand, so that the check below does not depend on whether the page change has set it.
    Model().m_bSegmentRecomputed = true;
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    F(9);
    // Unlike the arc's SHIFT F4, the straight's puts the copy back to its 30 m but does not touch
    // the mark.
    EXPECT_TRUE(Model().m_bSegmentRecomputed);
    EXPECT_NEAR(30.0, Model().m_pSegmentCopy->GetLength(), 1e-9) << "the copy ends where the element ended";
}

// A bloss curve's details: its turn and spiral type beside its two radii, under the bloss's help.
TEST_F(ElementEditorsTest, ABlossCurvesDetailsShowItsTurnAndSpiralType)
{
    Open();
    auto poCurve = std::make_unique<GMP::BlossC>();
    // Create returns 0 on success. The curve runs from radius 200 to 300 over 50 m; the false
    // makes it turn left, and the growing radius makes it an exit spiral.
    ASSERT_EQ(0, poCurve->Create(GMP::Point3DC(1000.0, 2000.0), 0.0, 200.0, 300.0, 50.0, false));
    // The page reads the segment from the model, so the copy must be in place before UpdateCtrls;
    // no plan editor is opened for this test.
    Model().m_pSegmentCopy = std::move(poCurve);
    CVE::HzDetailsPageC oPage(&Model(), CVE::HzDetailsPageC::KIND_BlossCurve);
    oPage.UpdateCtrls();
    std::vector<std::pair<std::string, std::string>> vecLines;
    for (size_t i = 0; i < oPage.GetCtrlCount(); ++i)
    {
        vecLines.emplace_back(oPage.GetCtrlAt(i)->GetLabel().ToUtf8(), oPage.GetCtrlAt(i)->GetShownText().ToUtf8());
    }
    // The lines are already held as strings, so the copy can go before the first ASSERT; a failing
    // one then leaves no curve behind in the model.
    Model().m_pSegmentCopy.reset();
    ASSERT_EQ(13U, vecLines.size());
    EXPECT_EQ((std::pair<std::string, std::string>{"Turn", "Left"}), vecLines[4]);
    EXPECT_EQ((std::pair<std::string, std::string>{"Spiral type", "Exit"}), vecLines[5]);
    EXPECT_EQ((std::pair<std::string, std::string>{"Start radius", "200.000"}), vecLines[6]);
    EXPECT_EQ((std::pair<std::string, std::string>{"End radius", "300.000"}), vecLines[7]);
    EXPECT_EQ((std::pair<std::string, std::string>{"Length", "50.000"}), vecLines[8]);
    EXPECT_EQ(393, oPage.GetHelpId());
}
} // namespace
} // namespace AlidorTest
