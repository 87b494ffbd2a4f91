// The offset line from the key-in menu: F1 by mode stores the offset line, the points at
// its vertices (each on its own, in the chosen direction, an outline's closing point once),
// both, or one design point; the summary names what was stored; the mode and the line are
// offered again at the next start; the proposed name is one the job lacks.
#include "DDN_OffsetLineInputDlg.h"
#include "DDN_OffsetLineMapDlg.h"
#include "DDN_OffsetLineTabController.h"
#include "GTK_ReferenceComboLine.h"

#include "ABL/PointIdModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"

#include "KeyInEntryFixture.h"
#include "KeyInOffsetFixture.h"

#include <cmath>

namespace
{
using Tab = DDN::OffsetLineTabControllerC;
using Input = DDN::OffsetLineInputDialogC;

// Runs the entry through the started application: Open goes in from the menu, the tests press keys
// and then read the job. The settings in use are those of m_poApp->GetDataNewModel(); the
// fixture's Settings() goes to m_poModel instead.
class KeyInOffsetLineTest : public KeyInOffsetFixture
{
protected:
    void SetUp() override
    {
        KeyInOffsetFixture::SetUp();
        // Makes the test's job the data job before Open starts the application.
        UseAsJob(ABL::AppSystemInfoC::JM_DataJob, m_poDb.get());
    }
    // The entry on the line, the mode and the offset, the first point id given.
    Tab* Open(short nMode, const wchar_t* pszLine, double dOffset, const wchar_t* pszFirstId = L"1")
    {
        // Only the first call starts the application. Later calls go on with the same one and its
        // model, so the settings of an earlier store are still there. A test that needs a new
        // start sets m_poApp to null first.
        if (m_poApp == nullptr)
        {
            if (Start12301(0, 0) != 1)
                return nullptr;
            m_poApp = dynamic_cast<DDN::DMDataNewApplC*>(GUI::AppManagerC::Instance().GetActiveApplication());
        }
        // Set before the entry is opened, so that its page comes up with this id.
        m_poApp->GetDataNewModel()->GetPointIdModel()->SetPointId(StringC(pszFirstId));
        // The menu has to be the active dialog. While an entry is still open the cast gives null
        // and Open returns null, so a test must close the entry, by storing or with Esc, before it
        // calls Open again.
        auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(GUI::AppC::GetActiveController()->GetActiveDialog());
        if (poMenu == nullptr || !poMenu->SelectValue(DDN::DMDataNewApplC::CTL_OFFSET_LINE))
            return nullptr;
        Press(GUI::KeyC::Function(0));
        Tab* poTab = dynamic_cast<Tab*>(m_poApp->GetController(DDN::DMDataNewApplC::CTL_OFFSET_LINE));
        if (poTab == nullptr)
            return nullptr;
        Input* poInput = poTab->GetInputDialog();
        // A null name leaves the line that the entry offers by itself, which is how the tests see
        // what was remembered.
        if (pszLine != nullptr)
            poInput->GetLineList()->OnTextEntered(StringC(pszLine));
        // The mode comes first because it decides which lines the page has.
        poInput->Line(Input::LINE_Mode)->OnSelect(nMode);
        poInput->Line(Input::LINE_Offset)->GetDistanceInputCtrl()->SetValue(dOffset);
        return poTab;
    }
    // One row per point: id, east and north to three decimals, and " h" only if the height is
    // defined. A row such as "1 1.000 9.000" therefore also proves that the point has no height.
    std::vector<std::string> Points() const
    {
        std::vector<std::string> vecPoints;
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(ODM::DbPointFilterS()))
        {
            ODM::DbPointS oPoint;
            m_poDb->LoadPoint(oRef, oPoint);
            // No minus sign on a zero.
            const auto Clean = [](double d) { return std::fabs(d) < 5e-4 ? 0.0 : d; };
            // The limit of 5e-4 above is half of the last printed digit: -0.0001 would otherwise
            // print as -0.000 and fail the text comparison. A row longer than 127 characters is
            // cut by snprintf.
            char szRow[128];
            std::snprintf(szRow, sizeof szRow, "%s %.3f %.3f%s", oPoint.m_strId.ToUtf8().c_str(), Clean(oPoint.m_dEast),
                          Clean(oPoint.m_dNorth), GMP::IsUndefined(oPoint.m_dHeight) ? "" : " h");
            vecPoints.push_back(szRow);
        }
        return vecPoints;
    }
    void TearDown() override
    {
        // Only forgets the pointer; the application is not deleted here.
        m_poApp = nullptr;
        KeyInOffsetFixture::TearDown();
    }

    DDN::DMDataNewApplC* m_poApp = nullptr;
};

TEST_F(KeyInOffsetLineTest, ThePointsAtTheVerticesInTheChosenDirectionAnOutlinesClosingPointOnce)
{
    Store(L"Z", GTK::RT_Line2D, {{0, 0}, {0, 10}, {10, 10}, {10, 20}});
    // Five corners with the first one repeated make four sides. They run clockwise, so an offset
    // to the right lies inside the square.
    Store(L"Sq", GTK::RT_Area2D, {{0, 100}, {0, 110}, {10, 110}, {10, 100}, {0, 100}});
    struct CaseS
    {
        const char* pszCase;
        const wchar_t* pszLine;
        bool bReverse;
        std::vector<std::string> vecPoints;
    };
    // A positive offset lies to the right of the direction. Z goes north on east 0, which gives
    // east 1, then east on north 10, which gives north 9; they meet at (1, 9). Reversed, it starts
    // at (10, 20) going south, where right is west: east 9, then north 11, then east -1. The
    // square shrinks by 1 on each side, and its repeated corner gives no fifth point.
    const std::vector<CaseS> vecCases{
        {"an open line of 3: 4 points", L"Z", false,
         {"1 1.000 0.000", "2 1.000 9.000", "3 11.000 9.000", "4 11.000 20.000"}},
        {"reversed: from the end of the last", L"Z", true,
         {"1 9.000 20.000", "2 9.000 11.000", "3 -1.000 11.000", "4 -1.000 0.000"}},
        {"an outline of 4: 4 points", L"Sq", false,
         {"1 1.000 101.000", "2 1.000 109.000", "3 9.000 109.000", "4 9.000 101.000"}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Removes the points of the previous case, so that the ids 1 to 4 are free again and
        // Points() lists this case alone.
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(ODM::DbPointFilterS()))
            m_poDb->DeletePoint(oRef);
        // From here on Settings(), Choose and Point() must not be called, since they go through
        // this pointer.
        m_poModel = nullptr;
        Tab* poTab = Open(DDN::OOM_Points, oCase.pszLine, 1.0);
        ASSERT_NE(nullptr, poTab);
        // Written after Open, because choosing another line by hand sets the direction back. Each
        // case sets it, since the settings outlive the case.
        m_poApp->GetDataNewModel()->GetModelData()->m_oOffsetSettings.m_bReverse = oCase.bReverse;
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(oCase.vecPoints, Points());
        EXPECT_EQ("Offset line: 4 points stored.", GUI::GetInfoMessage().ToUtf8());
        // The next round depends on this too: Open needs the menu to be active again.
        EXPECT_EQ(nullptr, m_poApp->GetController(DDN::DMDataNewApplC::CTL_OFFSET_LINE)) << "closed";
    }
}

TEST_F(KeyInOffsetLineTest, LineAndPointsStoresThePointsThenTheLineOnAFreeName)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    // O1 and O2 occupy the names that follow from O1, so the first free one is O3.
    Store(L"O1", GTK::RT_Line2D, {{50, 0}, {50, 10}});
    Store(L"O2", GTK::RT_Line2D, {{60, 0}, {60, 10}});
    m_poApp = nullptr;
    Tab* poTab = Open(DDN::OOM_LineAndPoints, L"N", 2.5);
    ASSERT_NE(nullptr, poTab);
    DDN::DMDataNewModelC* poModel = m_poApp->GetDataNewModel();
    // This is the line id model's proposal, not the first point id that Open has set, which is 1
    // as well.
    EXPECT_EQ(L"1", poTab->GetInputDialog()->Line(Input::LINE_Name)->GetShownText().Std());
    // The name offered skips every id a feature holds.
    poModel->GetLineIdModel()->SetPointId(StringC(L"O1"));
    // Closes the entry without storing and brings back the menu that Open looks for.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    poTab = Open(DDN::OOM_LineAndPoints, L"N", 2.5);
    ASSERT_NE(nullptr, poTab);
    EXPECT_EQ(L"O3", poTab->GetInputDialog()->Line(Input::LINE_Name)->GetShownText().Std());
    // Puts a taken name on the open page. The search for a free name belongs to opening the entry;
    // UpdateCtrls shows the id as it stands, which lets the check below meet O1.
    poModel->GetLineIdModel()->SetPointId(StringC(L"O1"));
    poTab->GetInputDialog()->UpdateCtrls();
    // UpdateCtrls fills the page from the model, and the settings there are written only on a
    // store, so the mode and the offset are entered again.
    poTab->GetInputDialog()->Line(Input::LINE_Mode)->OnSelect(DDN::OOM_LineAndPoints);
    poTab->GetInputDialog()->Line(Input::LINE_Offset)->GetDistanceInputCtrl()->SetValue(2.5);
    GUI::BaseCtrlC* poFocus = nullptr;
    EXPECT_FALSE(poTab->GetInputDialog()->CheckInput(poFocus)) << "a taken name";
    EXPECT_EQ(Input::LINE_Name, poFocus->GetId());
    // The correction is made on the same page, and the following F1 then passes the check.
    poTab->GetInputDialog()->Line(Input::LINE_Name)->OnTextEntered(StringC(L"Off"));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("Offset line: 1 line and 2 points stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"1 2.500 0.000", "2 2.500 100.000"}), Points());
    const ODM::DbObjectC oStored = m_poDb->FindFeature(StringC(L"Off"));
    ASSERT_FALSE(oStored.IsNull());
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(m_poDb->LoadFeature(oStored, oFeature));
    // One segment has two vertices. The line runs north on east 0, so an offset of 2.5 to the
    // right moves both to east 2.5.
    ASSERT_EQ(2u, oFeature.GetGeometry().size());
    EXPECT_NEAR(2.5, oFeature.GetGeometry()[0].m_dEast, 1e-9);
    EXPECT_NEAR(2.5, oFeature.GetGeometry()[1].m_dEast, 1e-9);
    // Opened again: the mode and the line as they were, and a name no feature has.
    poTab = Open(DDN::OOM_LineAndPoints, nullptr, 2.5);
    ASSERT_NE(nullptr, poTab);
    EXPECT_EQ(L"N", poTab->GetInputDialog()->m_strSelectedLine.Std());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A line of more than 100 elements asks before the long computation: declined, F1 stores
// nothing and the entry stays, without a fault; accepted, the line and its points are stored.
TEST_F(KeyInOffsetLineTest, ALongLineAsksBeforeItsOffsetIsComputed)
{
    std::vector<std::pair<double, double>> vecCorners;
    // n runs from 0 to 101: 102 corners and so 101 elements, the first count above 100. The north
    // alternates between 0 and 1, which puts a real corner at each joint.
    for (int n = 0; n <= 101; ++n)
        vecCorners.emplace_back(10.0 * n, n % 2 == 0 ? 0.0 : 1.0);
    Store(L"Long", GTK::RT_Line2D, vecCorners);
    Tab* poTab = Open(DDN::OOM_LineAndPoints, L"Long", 2.5);
    ASSERT_NE(nullptr, poTab);
    // Index 3 is F4, which declines the question.
    m_unAnswer = 3;
    m_vecBoxes.clear();
    Press(GUI::KeyC::Function(0));
    // Makes sure that the question was asked; without it, an empty job would prove nothing about
    // declining.
    ASSERT_FALSE(m_vecBoxes.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "declining is no fault";
    EXPECT_TRUE(Points().empty());
    EXPECT_EQ(poTab, m_poApp->GetController(DDN::DMDataNewApplC::CTL_OFFSET_LINE)) << "the entry stays open";
    // Index 5 is F6, which accepts. The page is still open with its line, mode and offset, so F1
    // alone repeats the store.
    m_unAnswer = 5;
    Press(GUI::KeyC::Function(0));
    // 101 elements have 102 vertices.
    EXPECT_EQ(102u, Points().size());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInOffsetLineTest, TheSettingsOfTheLastStoreAreOfferedAtTheNextStart)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    Store(L"E", GTK::RT_Line2D, {{0, 0}, {100, 0}});
    m_poApp = nullptr;
    Tab* poTab = Open(DDN::OOM_Line, L"E", 1.0);
    ASSERT_NE(nullptr, poTab);
    // The page already shows the mode Line, but the model's settings take it only when F1 stores.
    EXPECT_EQ(DDN::OOM_LineAndPoints, m_poApp->GetDataNewModel()->GetModelData()->m_oOffsetSettings.eOffsetObjectMode)
        << "no settings yet";
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("Offset line: 1 line stored.", GUI::GetInfoMessage().ToUtf8());
    DDN::OffsetLineSettingsC& oSettings = m_poApp->GetDataNewModel()->GetModelData()->m_oOffsetSettings;
    // Puts another mode and another line into the model in memory. If E and Line come back
    // afterwards, they were loaded from the stored set and not just left over from the first
    // entry.
    oSettings.eOffsetObjectMode = DDN::OOM_Points;
    oSettings.m_strLineName = StringC(L"N");
    poTab = Open(DDN::OOM_Line, nullptr, 1.0);
    ASSERT_NE(nullptr, poTab);
    EXPECT_TRUE(poTab->LoadSettings());
    // Read from the settings, not from the page, because Open has selected this mode on the page
    // itself.
    EXPECT_EQ(DDN::OOM_Line, oSettings.eOffsetObjectMode);
    EXPECT_EQ(L"E", oSettings.m_strLineName.Std());
    EXPECT_EQ(L"E", poTab->GetInputDialog()->m_strSelectedLine.Std());
}

// Settings that another version or a damaged file left with a mode this entry does not make
// start in the usual mode, its lines shown, the line kept.
TEST_F(KeyInOffsetLineTest, AStoredModeOutOfRangeStartsInTheUsualMode)
{
    Store(L"E", GTK::RT_Line2D, {{0, 0}, {100, 0}});
    // One value above and one below the modes that the page makes.
    for (const short nStored : {short(7), short(-1)})
    {
        SCOPED_TRACE(nStored);
        {
            // The inner block ends the archive before the entry is opened and reads the set. The
            // mode is written first and the line name after it, the order in which the entry takes
            // them.
            ConfigSetArchiveC oArchive(12301, Tab::SET_Offset, ConfigSetArchiveC::MODE_Write);
            oArchive.SetVersionNumber(1);
            ASSERT_TRUE(oArchive.WriteShort(nStored) && oArchive.WriteString(StringC(L"E")) && oArchive.Store());
        }
        // Open starts a new application only when the pointer is null. The old ones are deleted as
        // well, so that the entry has to read the stored set instead of going on with the model of
        // the round before.
        m_poApp = nullptr;
        GUI::AppManagerC::Instance().DeleteApplications();
        Tab* poTab = Open(DDN::OOM_LineAndPoints, nullptr, 1.0);
        ASSERT_NE(nullptr, poTab);
        // Checked in the model's settings because Open selects the same mode on the page, which
        // would hide a wrong one.
        EXPECT_EQ(DDN::OOM_LineAndPoints,
                  m_poApp->GetDataNewModel()->GetModelData()->m_oOffsetSettings.eOffsetObjectMode);
        EXPECT_NE(nullptr, poTab->GetInputDialog()->Line(Input::LINE_Name));
        EXPECT_NE(nullptr, poTab->GetInputDialog()->Line(Input::LINE_PointId));
        EXPECT_EQ(L"E", poTab->GetInputDialog()->m_strSelectedLine.Std());
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
}

TEST_F(KeyInOffsetLineTest, TheDesignPointIsStoredWithoutHeightAndTheIdStays)
{
    Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    m_poApp = nullptr;
    Tab* poTab = Open(DDN::OOM_DesignPoint, L"N", -3.0, L"D7");
    ASSERT_NE(nullptr, poTab);
    // The chainage counts along the line from its start. At 40 on a line going north, an offset of
    // -3 lies to the left, which gives (-3, 40).
    poTab->GetInputDialog()->Line(Input::LINE_Chainage)->GetChainageInputCtrl()->SetValue(40.0);
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("Design point stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"D7 -3.000 40.000"}), Points());
    EXPECT_EQ(L"D7", m_poApp->GetDataNewModel()->GetPointIdModel()->GetPointId().Std());
    // Stored again on the id the job holds now: the position joins that point as one of its
    // measurements; the point and what it had stay, no second D7 is made.
    poTab = Open(DDN::OOM_DesignPoint, L"N", 2.0, L"D7");
    ASSERT_NE(nullptr, poTab);
    poTab->GetInputDialog()->Line(Input::LINE_Chainage)->GetChainageInputCtrl()->SetValue(60.0);
    // Enters the id on the open page, so that the store certainly runs on the one already taken.
    ASSERT_TRUE(poTab->GetInputDialog()->Line(Input::LINE_PointId)->OnTextEntered(StringC(L"D7")));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("Design point stored.", GUI::GetInfoMessage().ToUtf8());
    // The point keeps its first position; (2, 60) must turn up only in the measurement read below.
    EXPECT_EQ((std::vector<std::string>{"D7 -3.000 40.000"}), Points());
    const std::vector<ODM::DbGenericResultC> vecMeasurements =
        m_poDb->ListMeasurements(m_poDb->FindPoint(StringC(L"D7")));
    // The first store made the point without a measurement, so the only one comes from the second
    // store.
    ASSERT_EQ(1u, vecMeasurements.size());
    ODM::DbMeasurementS oMeasurement;
    ASSERT_TRUE(m_poDb->LoadMeasurement(vecMeasurements[0], oMeasurement));
    EXPECT_NEAR(2.0, oMeasurement.m_dEast, 1e-9);
    EXPECT_NEAR(60.0, oMeasurement.m_dNorth, 1e-9);
    EXPECT_TRUE(GMP::IsUndefined(oMeasurement.m_dHeight));
}

// A job error while the points or the design point are stored is the error report 7777; the
// summary counts what was stored before it.
TEST_F(KeyInOffsetLineTest, AJobErrorWhileThePointsAreStoredIsTheErrorReport)
{
    Store(L"Z", GTK::RT_Line2D, {{0, 0}, {0, 10}, {10, 10}});
    // nFailing is the call of StorePoint that fails and nStored the number of points left in the
    // job: if the second call fails, one point stays; if the first fails, none.
    const struct
    {
        short nMode;
        unsigned nFailing;
        size_t nStored;
    } aCases[] = {{DDN::OOM_Points, 2, 1}, {DDN::OOM_DesignPoint, 1, 0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nMode);
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(ODM::DbPointFilterS()))
            m_poDb->DeletePoint(oRef);
        // In the second round this also shows that the entry was closed after the error, since
        // Open needs the menu.
        Tab* poTab = Open(oCase.nMode, L"Z", 1.0);
        ASSERT_NE(nullptr, poTab);
        // 99 makes the fixture answer the error report with Enter.
        m_unAnswer = 99;
        m_vecBoxes.clear();
        // Armed only after Open, so that the count starts with the calls made by F1.
        ODM::DbFaultC::FailAt("StorePoint", oCase.nFailing);
        Press(GUI::KeyC::Function(0));
        // The fault disarms when it strikes. If it were still armed, StorePoint would not have
        // been called often enough and the case would not have tested the error.
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        EXPECT_EQ(std::vector<long>{7777}, m_vecBoxes);
        EXPECT_EQ(oCase.nStored, Points().size());
    }
    // Leaves no armed fault to the next test, should a case not have reached it.
    ODM::DbFaultC::Clear();
}

TEST_F(KeyInOffsetLineTest, TheChoiceGoesFromOnePageToTheOtherAndTheDirectionStays)
{
    const ODM::DbObjectC oNorth = Store(L"N", GTK::RT_Line2D, {{0, 0}, {0, 100}});
    const ODM::DbObjectC oEast = Store(L"E", GTK::RT_Line2D, {{0, 0}, {100, 0}});
    m_poApp = nullptr;
    Tab* poTab = Open(DDN::OOM_Line, L"N", 1.0);
    ASSERT_NE(nullptr, poTab);
    ASSERT_TRUE(poTab->SelectPage(Tab::PAGE_Map));
    // The map page knows a line by the id of its feature, the input page by its name; the choice
    // has to carry over between the two.
    EXPECT_EQ(static_cast<long>(oNorth.GetId()), poTab->GetMapDialog()->GetSelectedLineKey());
    poTab->GetMapDialog()->SelectLine(static_cast<long>(oEast.GetId()));
    // After the choice of E, so that the reversal applies to E and not to N.
    poTab->GetMapDialog()->ReverseDirection();
    // The input page must take over E as a choice of the program. Taken as a choice by hand,
    // another line would set the direction back.
    ASSERT_TRUE(poTab->SelectPage(Tab::PAGE_Input));
    EXPECT_EQ(L"E", poTab->GetInputDialog()->m_strSelectedLine.Std());
    EXPECT_TRUE(m_poApp->GetDataNewModel()->GetModelData()->m_oOffsetSettings.m_bReverse);
    // Stored reversed and opened again: the line comes chosen in the same direction.
    Press(GUI::KeyC::Function(0));
    // No line is given, so E and its direction can only come from what the entry remembers.
    poTab = Open(DDN::OOM_Line, nullptr, 1.0);
    ASSERT_NE(nullptr, poTab);
    EXPECT_EQ(L"E", poTab->GetInputDialog()->m_strSelectedLine.Std());
    EXPECT_TRUE(m_poApp->GetDataNewModel()->GetModelData()->m_oOffsetSettings.m_bReverse);
}
} // namespace
