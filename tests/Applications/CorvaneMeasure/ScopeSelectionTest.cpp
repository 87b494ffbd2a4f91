// Choosing the chainage range (scope) of a defined chainage on a centreline with a
// station equation: messages, the scope table and the chosen scope coming back.
#include "MeasFixture.h"

#include "CV_SelectScopeDialog.h"
#include "GUI/ListMultiColCtrlC.h"

using namespace MeasTest;

namespace
{
// Drives CheckChainageScope on a running controller and reads the outcome from four places: the
// return value, the scope id written into the chainage passed in, the recorded message boxes and
// the table found by ScopeDialog. True means the chainage is settled; false means the choice goes
// on in the table. F1 in the table writes the defined chainage into the setout model and announces
// it on a subject that the fixture's own observer records. After the table is left by F1 or ESC,
// events are dispatched before the tests look for it again.
class ScopeSelectionTest : public MeasFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the layer it provides is used in the very next statement.
        MeasFixture::SetUp();
        // At 50 m an equation takes the chainage back from 60 to 40: the first range runs to 50,
        // the second from 40 to 90, and 40 to 50 lies in both.
        GMP::RefCountPtrC<KRT::StringlineC> spCentreline = m_spLayer->GetCentreline();
        // A fatal assertion leaves SetUp here, before the null pointer would be dereferenced.
        ASSERT_FALSE(spCentreline.IsNull());
        ASSERT_TRUE(spCentreline->AddStationEquation(50.0, 60.0, 40.0));
        UseMethod(1);
        StartController();
        // Attached last, so announcements made while the controller starts are not recorded.
        GetDefinedChainageSubject().Attach(&m_oAnnouncements);
    }
    void TearDown() override
    {
        // The observer is a member of the fixture and dies with it, so the subject must let go of
        // it first or keep a dangling pointer.
        CV::GetDefinedChainageSubject().Detach(&m_oAnnouncements);
        MeasFixture::TearDown();
    }
    // Inside the class the unqualified name finds this forwarder. Its body needs the CV:: prefix,
    // or it would call itself.
    static OBS::SubjectC& GetDefinedChainageSubject() { return CV::GetDefinedChainageSubject(); }
    CV::SelectScopeDialogC* ScopeDialog() const
    {
        // The cast gives null both for a missing dialog and for one of another type, so the tests
        // can read null as "no table open".
        return dynamic_cast<CV::SelectScopeDialogC*>(m_poController->GetDialog(CV::SelectScopeBaseC::DLG_SelectScope));
    }

    struct AnnouncementsS : OBS::CommandC
    {
        std::vector<std::pair<long, long>> vCodes;
        void Execute(long lCode, long lParameter) override { vCodes.emplace_back(lCode, lParameter); }
    } m_oAnnouncements;
};

// 10 lies only in the first range (0 to 50) and gets scope 0, 75 only in the second (40 to 90) and
// gets scope 1. 500 lies in neither: it also counts as settled, but without a scope and with box
// 6612.
TEST_F(ScopeSelectionTest, ANoneOrOneScopeChainageIsSettledAtOnce)
{
    const struct
    {
        double dChainage;
        std::uint16_t nScope;
        size_t nBoxes;
    } aCases[] = {{10.0, 0, 0}, {75.0, 1, 0}, {500.0, KRT::SCOPE_NONE, 1}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dChainage);
        m_vecBoxes.clear();
        // Neither range has the id 7, so the expected id proves that the check has overwritten it.
        KRT::ChainageC oChainage(oCase.dChainage, 7);
        EXPECT_TRUE(m_poController->CheckChainageScope(oChainage));
        EXPECT_EQ(oCase.nScope, oChainage.GetScopeId());
        ASSERT_EQ(oCase.nBoxes, m_vecBoxes.size());
        if (oCase.nBoxes != 0)
        {
            EXPECT_EQ(6612, m_vecBoxes.front().lNumber);
        }
    }
}

TEST_F(ScopeSelectionTest, TwoScopesOpenTheTableAndTheChosenScopeBecomesTheDefinedChainage)
{
    // 45 lies in both 0 to 50 and 40 to 90, and no scope id is given that could decide between
    // them.
    KRT::ChainageC oChainage(45.0);
    EXPECT_FALSE(m_poController->CheckChainageScope(oChainage));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(3, m_vecBoxes.front().lKind);
    EXPECT_EQ(6613, m_vecBoxes.front().lNumber);
    CV::SelectScopeDialogC* poDialog = ScopeDialog();
    ASSERT_NE(nullptr, poDialog);
    const GUI::ListMultiColCtrlC* poList = poDialog->GetTable();
    ASSERT_NE(nullptr, poList);
    // Row ids are the scope ids and count from 0, while the number shown to the user counts from
    // 1.
    EXPECT_EQ((std::vector<short>{0, 1}), poList->GetRowIds());
    EXPECT_EQ(GUI::ListMultiColCtrlC::NO_ROW, poList->GetSelectedId());
    // The first range shows its start under Ahead and no back chainage.
    EXPECT_EQ(StringC(L"1"), poList->GetCellText(CV::SelectScopeDialogC::COL_Number, 0));
    EXPECT_EQ(StringC(L"0+000.000"), poList->GetCellText(CV::SelectScopeDialogC::COL_Ahead, 0));
    EXPECT_EQ(StringC(L"0+050.000"), poList->GetCellText(CV::SelectScopeDialogC::COL_End, 0));
    EXPECT_EQ(StringC(L"0+090.000"), poList->GetCellText(CV::SelectScopeDialogC::COL_End, 1));
    EXPECT_EQ(StringC(L"----"), poList->GetCellText(CV::SelectScopeDialogC::COL_Back, 0));
    // Ahead 40 and Back 60 are the two chainages of one spot, the equation at which the second
    // range starts.
    EXPECT_EQ(StringC(L"0+040.000"), poList->GetCellText(CV::SelectScopeDialogC::COL_Ahead, 1));
    EXPECT_EQ(StringC(L"0+060.000"), poList->GetCellText(CV::SelectScopeDialogC::COL_Back, 1));
    // The two views have titles of their own, not the telescope positioning's words.
    ASSERT_EQ(2u, poList->GetConfigCount());
    EXPECT_EQ(StringC(L"Ahead and End"), poList->GetConfigAt(0)->GetTitle());
    EXPECT_EQ(StringC(L"Ahead and Back"), poList->GetConfigAt(1)->GetTitle());
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Parse("SELECT 1").value()));
    poDialog->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, ScopeDialog());
    const KRT::ChainageC oDefined = SetoutModel()->GetChainage(CV::MVI_DefSta);
    // The value stays the 45 that was checked; the table adds only the scope.
    EXPECT_NEAR(45.0, oDefined.GetDbl(), 1e-9);
    EXPECT_EQ(1, oDefined.GetScopeId());
    ASSERT_FALSE(m_oAnnouncements.vCodes.empty());
    EXPECT_EQ(std::make_pair(5003L, 1L), m_oAnnouncements.vCodes.back());
    // The measuring pages are shown again.
    EXPECT_EQ(GUI::TabbedControllerC::DLG_TabbedDialog, m_poController->GetActiveDialogId());
}

// Scope 1 is valid for 45, so a question comes before any table. Key 0 keeps scope 1, key 5
// settles the chainage without a scope, and key 3 opens the table with row 1 already selected.
TEST_F(ScopeSelectionTest, AChainageWithOneOfTheScopesAsksWhetherToKeepIt)
{
    const struct
    {
        unsigned short unAnswer;  // key index
        bool bSettled;
        std::uint16_t nScope;
    } aCases[] = {{0, true, 1}, {5, true, KRT::SCOPE_NONE}, {3, false, 1}};
    // The case that opens the table stands last, so no other case runs with it open.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unAnswer);
        m_vecBoxes.clear();
        // The answer is laid ready beforehand because the box is answered within the check.
        m_vecAnswers = {oCase.unAnswer};
        KRT::ChainageC oChainage(45.0, 1);
        EXPECT_EQ(oCase.bSettled, m_poController->CheckChainageScope(oChainage));
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(2, m_vecBoxes.front().lKind);
        EXPECT_EQ(oCase.nScope, oChainage.GetScopeId());
        if (!oCase.bSettled)
        {
            ASSERT_NE(nullptr, ScopeDialog());
            EXPECT_EQ(1, ScopeDialog()->GetTable()->GetSelectedId());
        }
    }
}

TEST_F(ScopeSelectionTest, TheTableLeftWithoutContinueGoesAndTheNextCheckOpensAFreshOne)
{
    KRT::ChainageC oChainage(45.0);
    ASSERT_FALSE(m_poController->CheckChainageScope(oChainage));
    ASSERT_NE(nullptr, ScopeDialog());
    ScopeDialog()->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, ScopeDialog());
    // An invalid chainage passes, and so does one without a scope; only a defined chainage that
    // carries a scope would show that ESC had taken a choice.
    EXPECT_FALSE(SetoutModel()->GetChainage(CV::MVI_DefSta).IsValid() &&
                 SetoutModel()->GetChainage(CV::MVI_DefSta).GetScopeId() != KRT::SCOPE_NONE);
    // The controller is still there and checks again.
    ASSERT_NE(nullptr, m_poController->GetApplication());
    // 50 is the very end of the first range and also lies in the second, so the table opening
    // again shows that a range includes its end.
    KRT::ChainageC oAgain(50.0);
    EXPECT_FALSE(m_poController->CheckChainageScope(oAgain));
    EXPECT_NE(nullptr, ScopeDialog());
}
} // namespace
