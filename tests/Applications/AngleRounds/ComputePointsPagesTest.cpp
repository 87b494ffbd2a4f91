// The pages of the point computation: the rows of the points page and their accept
// flags, the affix that must be given, the reference point that corrects the orientation
// (also beyond the unique ids of 16 bits), and F1 that stores everything.
#include "ResultPagesSupport.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_ComputePointsControllerC.h"
#include "SOA_ComputePointsPageC.h"
#include "SOA_PointsOffsetPageC.h"

#include <sqlite3.h>

namespace
{
using Page = SOA::PointsOffsetPageC;
using General = SOA::ComputePointsPageC;

// Runs the tabbed pages of the point computation on a job with measured sets. Measure comes first,
// then StartPoints, which keeps the controller that Tabs, Line, TypeAffix and ChooseReference
// reach through. The first tab holds the general lines, the second the table of points, and both
// work on the same model, so what is set on one shows on the other. F1 is checked by counting the
// records and points that it leaves in the job.
class ComputePointsPagesTest : public ResultPages::ResultPagesTest
{
protected:
    SOA::ComputePointsControllerC* StartPoints()
    {
        m_poController = Start(new SOA::ComputePointsControllerC(m_poModel));
        return m_poController;
    }
    GUI::TabbedDialogC& Tabs() const
    {
        return *dynamic_cast<GUI::TabbedDialogC*>(m_poController->GetDialog(SOA::MapViewControllerC::DLG_Tabbed));
    }
    GUI::BaseCtrlC* Line(long lId) const
    {
        // The general page is fetched by its index and not as the active one, so its lines can be
        // reached while the points tab is in front.
        return dynamic_cast<GUI::StandardDialogC*>(Tabs().GetPage(0))->GetCtrl(lId);
    }
    void TypeAffix(const wchar_t* pszAffix) const
    {
        dynamic_cast<GUI::ComboLineCtrlC*>(Line(General::LN_Affix))->GetStringInputCtrl()->SetString(StringC(pszAffix));
    }
    // The reference box ticked and the target of that number chosen.
    void ChooseReference(long lTarget) const
    {
        // The box has to be ticked first: the reference line is greyed out while it is clear.
        ASSERT_TRUE(Line(General::LN_UseRefPoint)->OnEnter());
        ASSERT_TRUE(Line(General::LN_RefPoint)->OnSelect(lTarget));
    }
    // The unique ids of the job's next points start beyond 16 bits.
    void RaiseUniqueIds()
    {
        // The path is taken while the job is still open, and the job is closed before SQLite opens
        // the same file a second time.
        const std::string strPath = m_oJob.GetJobPath();
        m_oJob.Close();
        sqlite3* poSql = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(strPath.c_str(), &poSql));
        // SQLite keeps the highest id given in an AUTOINCREMENT table in sqlite_sequence. A table
        // without rows so far may have no entry, so one is inserted if it is missing; the update
        // then covers the case where it was there. The next point gets 70001 or more, above the
        // 65535 that 16 bits can hold.
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql, "INSERT INTO sqlite_sequence(name, seq) SELECT 'points', 70000 "
                                                 "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'points');"
                                                 "UPDATE sqlite_sequence SET seq = 70000 WHERE name = 'points';",
                                          nullptr, nullptr, nullptr));
        sqlite3_close(poSql);
        m_oJob.OpenJob(StringC(L"Meas"));
    }

    // Null until StartPoints has run, so the helpers that use it must come after that call.
    SOA::ComputePointsControllerC* m_poController = nullptr;
};

TEST_F(ComputePointsPagesTest, ThePointsPageShowsEveryTargetAndF3TogglesItsAcceptance)
{
    Measure();
    // Target 3 loses its distances before the pages open, which leaves 2 of the 3 targets as
    // active points.
    ASSERT_TRUE(m_poModel->SetDistUse(false, SOA::LIST_Target, 3));
    StartPoints();
    EXPECT_EQ("Compute points", Tabs().GetTitle().ToUtf8());
    EXPECT_EQ("2", Line(General::LN_PointsActive)->GetShownText().ToUtf8());
    ASSERT_TRUE(Tabs().SetActivePage(1));
    ASSERT_EQ(7u, m_poModel->GetViewMode());
    ASSERT_NE(nullptr, Table());
    ASSERT_EQ(3u, Table()->GetRowCount());
    // Filled in the order delta east, delta north, east, north, height; the row below is compared
    // with indexes 0, 2 and 4.
    double adValues[5] = {};
    ASSERT_TRUE(m_poModel->ComputeTargetPosition(1, 0.0, adValues[0], adValues[1], adValues[2], adValues[3], adValues[4]));
    EXPECT_EQ("T1|" + Dist(adValues[0]) + "|" + Dist(adValues[2]) + "|" + Dist(adValues[4]) + "|Yes",
              Row(0, {Page::C_PointID, Page::C_DeltEast, Page::C_East, Page::C_Height, Page::C_ACCEPT}));
    EXPECT_EQ("T3|-----|-----|-----|No", Row(2, {Page::C_PointID, Page::C_DeltEast, Page::C_North, Page::C_Height,
                                                 Page::C_ACCEPT}))
        << "no position without its distances";
    // Rows count from 0 and targets from 1, so row 1 is target 2.
    ASSERT_TRUE(Press(GUI::KeyC::Select(1)));
    PressF(2);
    EXPECT_EQ("No", Cell(Page::C_ACCEPT, 1));
    EXPECT_FALSE(m_poModel->GetTarget(2)->m_bComputePoint);
    // A second F3 turns the flag back, in the cell and in the target alike.
    PressF(2);
    EXPECT_EQ("Yes", Cell(Page::C_ACCEPT, 1));
    EXPECT_TRUE(m_poModel->GetTarget(2)->m_bComputePoint);
    // A target measured without distances cannot be accepted.
    m_poModel->GetTarget(1)->m_bMeasureDist = false;
    ASSERT_TRUE(Press(GUI::KeyC::Select(0)));
    PressF(2);
    EXPECT_EQ(std::vector<std::string>{"5905 A point needs distances: this target was measured without them."},
              m_vstrBoxes);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ComputePointsPagesTest, WithoutAnAffixNothingIsStored)
{
    Measure();
    StartPoints();
    // Five characters are refused as a whole and not cut to four, so the line is still without a
    // value when F1 is pressed.
    EXPECT_FALSE(dynamic_cast<GUI::ComboLineCtrlC*>(Line(General::LN_Affix))
                     ->GetStringInputCtrl()
                     ->SetString(StringC(L"ABCDE")))
        << "four characters at most";
    PressF(0);
    EXPECT_EQ(std::vector<std::string>{"66 Enter a value for Prefix or suffix."}, m_vstrBoxes);
    // The affix is checked before anything is written: the results of the sets are missing too,
    // not just the points, and the application has not ended.
    EXPECT_EQ(0u, Count("SetsHzResult"));
    EXPECT_TRUE(m_poApplication->m_vlExitCodes.empty());
}

TEST_F(ComputePointsPagesTest, F1StoresTheResultsAndTheAcceptedPointsAndTellsHowMany)
{
    Measure();
    StartPoints();
    TypeAffix(L"_c");
    // Choice 1 puts the affix behind the target's id, hence T2_c below.
    ASSERT_TRUE(Line(General::LN_AffixPlace)->OnSelect(1));
    m_poModel->GetTarget(1)->m_bComputePoint = false;
    PressF(0);
    EXPECT_EQ("2 points computed and stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(std::vector<long>{1}, m_poApplication->m_vlExitCodes);
    EXPECT_FALSE(m_oJob.FindPoint(StringC(L"T2_c")).IsNull());
    EXPECT_TRUE(m_oJob.FindPoint(StringC(L"T1_c")).IsNull());
    EXPECT_EQ(1u, Count("SetsHzResult"));
    // The averages are stored for all three targets; only the computed points leave out target 1,
    // whose flag is off.
    EXPECT_EQ(3u, Count("SetsDistAverage"));
    EXPECT_EQ(2u, Count("SetsComputePnts"));
}

TEST_F(ComputePointsPagesTest, TheReferencePointCorrectsEveryRowAlsoBeyondSixteenBitIds)
{
    // This has to come before Measure, so that the points made there get the large ids.
    RaiseUniqueIds();
    Measure();
    // Guards the test itself: with small ids it would pass without proving anything. An id such as
    // 70001 cut to 16 bits would become 4465 and find no point or a wrong one.
    ASSERT_GT(m_poModel->GetTarget(2)->m_ulUniqueId, 65535u);
    StartPoints();
    EXPECT_TRUE(Line(General::LN_RefPoint)->IsGreyedOut()) << "out of use while the box is clear";
    ChooseReference(2);
    ASSERT_TRUE(Tabs().SetActivePage(1));
    EXPECT_TRUE(m_poModel->GetUseOrientationCorrection());
    double dCorr = 0.0;
    StringC strRefId;
    ASSERT_TRUE(m_poModel->ComputeOrientationCorrection(dCorr, strRefId));
    EXPECT_EQ("T2", strRefId.ToUtf8());
    // The three sets see target 2 at 0.0002, 0.0004 and 0.0006 rad beyond its job direction. Their
    // mean is 0.0004, and the correction takes it back.
    EXPECT_NEAR(-0.0004, dCorr, 1e-12);
    double adValues[5] = {};
    ASSERT_TRUE(m_poModel->ComputeTargetPosition(3, dCorr, adValues[0], adValues[1], adValues[2], adValues[3], adValues[4]));
    EXPECT_EQ(Dist(adValues[2]) + "|" + Dist(adValues[3]), Row(2, {Page::C_East, Page::C_North}));
    // The reference target itself lies on its job point's direction: only along it apart.
    ASSERT_TRUE(m_poModel->ComputeTargetPosition(2, dCorr, adValues[0], adValues[1], adValues[2], adValues[3], adValues[4]));
    // The cross product of the deltas and the line from the station to the target. It is zero when
    // both run in the same direction, so any difference left is one of distance and not of angle.
    EXPECT_NEAR(0.0, adValues[0] * (adValues[3] - STATION.GetNorth()) - adValues[1] * (adValues[2] - STATION.GetEast()), 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
