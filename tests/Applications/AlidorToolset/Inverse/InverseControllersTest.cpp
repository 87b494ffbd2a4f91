// The inverse's screens as an element editor starts them: the input page with its two
// points preset, recomputed on every change and stored with F1; the table of stored inverses
// with its layouts, F1 taking a row over, F3 the detail view and F4 the deletion.
#include "InverseJobFixture.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "CVE_COG_InverseController.h"
#include "CVE_COG_InverseInputController.h"
#include "CVE_COG_InverseInputDialog.h"
#include "CVE_COG_InverseLines.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_LastInverseController.h"
#include "CVE_COG_LastInverseDynListCtrl.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_COG_LastInverseTableDialog.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"

namespace AlidorTest
{
namespace
{
using CVE_COG::InverseLinesC;
using CVE_COG::InverseModelC;
constexpr long APP_ID = 4720;
constexpr long CTL_Sub = 2;
constexpr double UNDEF = ODM::DB_UNDEFINED_DOUBLE;

// The element editor's place: the controller it starts, and how that closed.
class EditorApplicationC : public GUI::ApplicationC
{
public:
    // The exit code is held by reference to the fixture's member, so a test can still read it
    // after the application and its controller have gone.
    EditorApplicationC(GUI::ControllerC* poController, long& lExitCode) : m_lExitCode(lExitCode)
    {
        // Zeroed before the controller is added, so a 0 read later means that no other code has
        // been reported since this start.
        m_lExitCode = 0;
        AddController(CTL_Sub, poController, true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_lExitCode = lExitCode;
        GUI::ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    long& m_lExitCode;
};

class InverseControllersTest : public InverseJobTest
{
protected:
    void TearDown() override
    {
        // The applications go first, while the base fixture that their controllers worked on still
        // stands; its own teardown runs last.
        GUI::AppManagerC::Instance().DeleteApplications();
        // The configuration is a singleton, so an order switched in one test would otherwise carry
        // over into the next.
        GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
        InverseJobTest::TearDown();
    }
    // The application takes the new controller. The returned pointer is for use while the
    // controller runs, so the tests read pages and models before the DispatchEvents that completes
    // its closing.
    template <class ControllerT> ControllerT* Start()
    {
        auto* poController = new ControllerT();
        GUI::AppManagerC::Instance().StartApplication(new EditorApplicationC(poController, m_lExitCode), APP_ID);
        return poController;
    }
    CVE_COG::InverseInputDialogC* Page(CVE_COG::InverseControllerC* poInverse) const
    {
        return poInverse->GetInputController()->GetInputDialog();
    }
    // The text as displayed, rounding included: a distance of the square root of 200 reads 14.142.
    static StringC Shown(GUI::StandardDialogC* poDialog, long lId)
    {
        return poDialog->GetCtrl(lId)->GetShownText();
    }
    // The control ids of the dialog's lines in their order.
    static std::vector<long> LineIds(GUI::StandardDialogC* poDialog)
    {
        std::vector<long> vecIds;
        for (size_t k = 0; k < poDialog->GetCtrlCount(); ++k)
        {
            // Lines with a negative id are left out, so an expected order lists only the lines
            // that carry an id of their own.
            if (poDialog->GetCtrlAt(k)->GetId() >= 0)
            {
                vecIds.push_back(poDialog->GetCtrlAt(k)->GetId());
            }
        }
        return vecIds;
    }
    // Keys count from zero: 2 is F3 and 3 is F4. A key the owner does not have gives false just
    // like a disabled one, and oDef is read only when the key was found.
    bool KeyEnabled(GUI::FunctionKeyI& oOwner, unsigned short unKey) const
    {
        GUI::FKeyDef oDef;
        return oOwner.GetFunctionKey(unKey, oDef) && oDef.bEnabled;
    }
    long m_lExitCode = 0;
};

TEST_F(InverseControllersTest, TheTwoNewestPointsArePresetAndTheirInverseShown)
{
    Store({L"1", 3, 100.0, 100.0, 10.0});
    Store({L"2", 3, 100.0, 110.0, 11.0});
    Store({L"3", 3, 110.0, 100.0, 12.0});
    auto* poInverse = Start<CVE_COG::InverseControllerC>();
    CVE_COG::InverseInputDialogC* poPage = Page(poInverse);
    EXPECT_EQ(StringC(L"3"), poPage->GetFromLine()->GetShownText());
    EXPECT_EQ(StringC(L"2"), poPage->GetToLine()->GetShownText());
    // The page runs from 3 (110, 100, height 12) to 2 (100, 110, height 11). Differences are To
    // minus From: easting 100 - 110 = -10, height 11 - 12 = -1, and the distance is the root of
    // 100 + 100.
    EXPECT_EQ(StringC(L"14.142"), Shown(poPage, InverseLinesC::CTRL_HorizDist));
    EXPECT_EQ(StringC(L"-1.000"), Shown(poPage, InverseLinesC::CTRL_DiffHeight));
    EXPECT_EQ(StringC(L"-10.000"), Shown(poPage, InverseLinesC::CTRL_DiffEasting));
    // The application record exists as soon as the page is open, before F1 has stored anything.
    EXPECT_EQ(1u, m_poDb->FindApplications(InverseModelC::APPL_TYPE).size());

    // A height-only To point: only the height difference.
    Store({L"H", 1, 0.0, 0.0, 20.0});
    // Entering a name recomputes the page. The height difference is then 20 - 12 = 8, from the
    // preset From point 3.
    ASSERT_TRUE(poPage->GetToLine()->OnTextEntered(StringC(L"H")));
    EXPECT_EQ(StringC(L"8.000"), Shown(poPage, InverseLinesC::CTRL_DiffHeight));
    // These lines showed values for point 2 a moment ago; they have to be emptied, or stale
    // results would stand beside the new height difference.
    for (long lId : {InverseLinesC::CTRL_Direction, InverseLinesC::CTRL_HorizDist, InverseLinesC::CTRL_SlopeDist,
                     InverseLinesC::CTRL_Inclination, InverseLinesC::CTRL_DiffEasting,
                     InverseLinesC::CTRL_DiffNorthing})
    {
        EXPECT_TRUE(Shown(poPage, lId).IsEmpty()) << lId;
    }
    // The same plan position: no direction, a plumb line.
    Store({L"S", 3, 110.0, 100.0, 15.0});
    ASSERT_TRUE(poPage->GetToLine()->OnTextEntered(StringC(L"S")));
    EXPECT_TRUE(Shown(poPage, InverseLinesC::CTRL_Direction).IsEmpty());
    // Zero is a computed distance and is shown as such, unlike the empty line that the height-only
    // point left.
    EXPECT_EQ(StringC(L"0.000"), Shown(poPage, InverseLinesC::CTRL_HorizDist));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(InverseControllersTest, AJobWithOnePointStartsWithEmptyLines)
{
    Store({L"1", 3, 100.0, 100.0, 10.0});
    auto* poInverse = Start<CVE_COG::InverseControllerC>();
    EXPECT_TRUE(Page(poInverse)->GetFromLine()->GetShownText().IsEmpty());
    EXPECT_TRUE(Page(poInverse)->GetToLine()->GetShownText().IsEmpty());
    // With both lines empty the message comes once and the focus goes to the first of them, From.
    poInverse->OnF1Pressed();
    EXPECT_EQ(std::vector<long>{5510}, m_vecMessages);
    EXPECT_EQ(InverseModelC::CTRL_PointFrom, Page(poInverse)->GetFocusCtrl()->GetId());
}

TEST_F(InverseControllersTest, F1StoresOnlyAComputedInverseAndCloses)
{
    Store({L"P", 2, 0.0, 0.0, UNDEF});
    Store({L"A", 3, 3.0, 4.0, 1.0});
    auto* poInverse = Start<CVE_COG::InverseControllerC>();
    CVE_COG::InverseInputDialogC* poPage = Page(poInverse);
    // A, the newest point, is preset as From and P as To. Clearing To leaves one gap, and the
    // focus has to land there and not on From.
    ASSERT_TRUE(poPage->GetToLine()->OnTextEntered(StringC()));
    poInverse->OnF1Pressed();
    EXPECT_EQ(std::vector<long>{5510}, m_vecMessages);
    EXPECT_EQ(InverseModelC::CTRL_PointTo, poPage->GetFocusCtrl()->GetId());

    Store({L"H", 1, 0.0, 0.0, 2.0});
    ASSERT_TRUE(poPage->GetFromLine()->OnTextEntered(StringC(L"P")));
    ASSERT_TRUE(poPage->GetToLine()->OnTextEntered(StringC(L"H")));
    m_vecMessages.clear();
    // P has only a plan position and H only a height, so both lines are filled but nothing can be
    // computed; that has a message of its own.
    poInverse->OnF1Pressed();
    EXPECT_EQ(std::vector<long>{5508}, m_vecMessages);

    ASSERT_TRUE(poPage->GetToLine()->OnTextEntered(StringC(L"A")));
    m_vecMessages.clear();
    // The fault hits the link made while storing. The page must report it and stay open, which the
    // exit code of 0 shows after the events have run.
    ODM::DbFaultC::FailAt("CreateLink");
    poInverse->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{7777}, m_vecMessages);
    EXPECT_EQ(0, m_lExitCode);

    // The same key again, with nothing re-entered: the fault is spent, and the inverse from P to A
    // is stored although P has no height.
    poInverse->OnF1Pressed();
    EXPECT_EQ(StringC(10120, 180), GUI::GetInfoMessage());
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lExitCode);
}

// A job that refuses the inverse's application record when the page opens says so in the
// error report; no result is ever linked to the record it never made: F1 makes it first.
TEST_F(InverseControllersTest, AnApplicationRecordTheJobRefusesIsToldAndMadeBeforeTheResult)
{
    Store({L"1", 3, 100.0, 100.0, 10.0});
    Store({L"2", 3, 103.0, 104.0, 11.0});
    // Armed before the start, because the page makes its application record while opening.
    ODM::DbFaultC::FailAt("SetField");
    auto* poInverse = Start<CVE_COG::InverseControllerC>();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{7777}, m_vecMessages);
    // The refused record must leave nothing behind that a later search would find.
    EXPECT_TRUE(m_poDb->FindApplications(InverseModelC::APPL_TYPE).empty());

    m_vecMessages.clear();
    poInverse->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lExitCode);
    const std::vector<ODM::DbObjectC> vecApplications = m_poDb->FindApplications(InverseModelC::APPL_TYPE);
    ASSERT_EQ(1u, vecApplications.size());
    EXPECT_EQ(1u, m_poDb->ListLinks(vecApplications.front(), "PointTo").size());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(InverseControllersTest, TheDifferencesFollowTheCoordinateOrderWhileThePageIsOpen)
{
    Store({L"1", 3, 100.0, 100.0, 10.0});
    Store({L"2", 3, 103.0, 104.0, 11.0});
    auto* poInverse = Start<CVE_COG::InverseControllerC>();
    CVE_COG::InverseInputDialogC* poPage = Page(poInverse);
    const std::vector<long> vecEastFirst = {100, 101, 105, 106, 107, 108, 109, 110, 111};
    EXPECT_EQ(vecEastFirst, LineIds(poPage));
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    EXPECT_EQ((std::vector<long>{100, 101, 105, 106, 107, 108, 109, 111, 110}), LineIds(poPage));
    EXPECT_EQ(StringC(L"-3.000"), Shown(poPage, InverseLinesC::CTRL_DiffEasting));
    EXPECT_EQ(StringC(L"-4.000"), Shown(poPage, InverseLinesC::CTRL_DiffNorthing));
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(vecEastFirst, LineIds(poPage));
}

TEST_F(InverseControllersTest, AnEmptyTableOffersNeitherViewNorDeletionAndHandsBackZerosWithoutAGrade)
{
    auto* poList = Start<CVE_COG::LastInverseControllerC>();
    CVE_COG::LastInverseTableDialogC* poTable = poList->GetTableDialog();
    EXPECT_FALSE(KeyEnabled(*poTable, 3));
    EXPECT_FALSE(KeyEnabled(*poList, 2));
    // The handlers are called directly, past the disabled keys, so they must themselves cope with
    // a table without rows: no question and no view.
    poTable->OnF4Pressed();
    poList->OnF3Pressed();
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_EQ(nullptr, poList->GetController(CVE_COG::LastInverseControllerC::CTL_View));
    // A value planted beforehand, so that the 0.0 below proves F1 wrote it.
    poList->GetListModel()->m_dTakenHorizDist = 9.0;
    poList->OnF1Pressed();
    EXPECT_EQ(0.0, poList->GetListModel()->m_dTakenHorizDist);
    EXPECT_TRUE(GMP::IsUndefined(poList->GetListModel()->m_dTakenGrade));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lExitCode);
}

TEST_F(InverseControllersTest, TheTableTakesOverViewsAndDeletesStoredInverses)
{
    InverseModelC oModel;
    oModel.RegisterApplication();
    long lLine = 0;
    // C++ leaves open which of the two Store calls runs first, so nothing below may depend on
    // which point is newer. The distance from A to B is 5, from 3 and 4.
    ASSERT_EQ(0, oModel.Compute(Store({L"A", 3, 0.0, 0.0, 1.0}), Store({L"B", 3, 3.0, 4.0, 2.0}), false, lLine));
    ASSERT_TRUE(oModel.StoreResult());
    // C and D share their plan position and differ by 2 in height, which gives a stored inverse
    // without a direction.
    ASSERT_EQ(0, oModel.Compute(Store({L"C", 3, 1.0, 1.0, 1.0}), Store({L"D", 3, 1.0, 1.0, 3.0}), false, lLine));
    ASSERT_TRUE(oModel.StoreResult());

    auto* poList = Start<CVE_COG::LastInverseControllerC>();
    CVE_COG::LastInverseTableDialogC* poTable = poList->GetTableDialog();
    CVE_COG::LastInverseDynListCtrl* poRows = poTable->GetList();
    ASSERT_EQ(2u, poRows->GetRowCount());
    EXPECT_TRUE(KeyEnabled(*poTable, 3));
    EXPECT_TRUE(KeyEnabled(*poList, 2));
    // Column first, then row: row 1 is C to D, whose missing direction is shown as dashes. In the
    // other layout, column 3 of row 0 holds the 5.000 of A to B.
    EXPECT_EQ(StringC(L"-----"), poRows->GetCellText(2, 1));
    poList->SetListLayout(true);
    EXPECT_EQ(StringC(L"5.000"), poRows->GetCellText(3, 0));

    poList->OnF3Pressed();
    ASSERT_NE(nullptr, poList->GetController(CVE_COG::LastInverseControllerC::CTL_View));

    // No keeps the row, yes deletes the record and the row.
    m_vecAnswers = {GUI::KeyC::Function(0)};
    poTable->OnF4Pressed();
    EXPECT_EQ(2u, poRows->GetRowCount());
    m_vecAnswers = {GUI::KeyC::Function(5)};
    poTable->OnF4Pressed();
    EXPECT_EQ(1u, poRows->GetRowCount());
    // The question came once for each press, whatever the answer was.
    EXPECT_EQ((std::vector<long>{67, 67}), m_vecMessages);

    poList->OnF1Pressed();
    // Compared with the remaining row itself, so the check does not depend on which of the two
    // inverses was deleted.
    EXPECT_DOUBLE_EQ(poList->GetListModel()->GetRows().front().dHorizDist, poList->GetListModel()->m_dTakenHorizDist);
}
} // namespace
} // namespace AlidorTest
