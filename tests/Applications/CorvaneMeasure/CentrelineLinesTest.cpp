// The centreline lines: element type and radius, the increment, the defined chainage and
// its check by the measuring controller and by the set-out method.
#include "MeasureTestSupport.h"

#include "CV_ActRadCtlComboLine.h"
#include "CV_ActTypCtlComboLine.h"
#include "CV_BaseMeasController.h"
#include "CV_DefStaComboLine.h"
#include "CV_DefStaIncComboLine.h"
#include "CV_DefStaOutComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_GeneralRoutines.h"
#include "CV_SetoutValueItems.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

using namespace MeasureTest;

namespace
{
class CentrelineLinesTest : public MeasureFixture
{
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        m_poMethod = UseMethod(1);
        // Attached after the method has been chosen, so that the observer listens to the model the
        // lines of the test work with.
        SetoutModel()->GetNotifier().Attach(&m_oObserver);
    }
    void TearDown() override
    {
        // Taken off before the base fixture is torn down, in the reverse order of SetUp.
        m_oObserver.DetachAll();
        MeasureFixture::TearDown();
    }
    static KRT::ChainageC Chainage(int nItem) { return SetoutModel()->GetChainage(nItem); }
    static void SetChainage(int nItem, double dChainage) { SetoutModel()->SetChainage(nItem, KRT::ChainageC(dChainage)); }
    // The defined chainage typed in, and the last accepted one before it.
    static void Typed(double dDefined, double dPrevious)
    {
        SetChainage(CV::MVI_DefSta, dDefined);
        SetChainage(CV::MVI_DefStaPrv, dPrevious);
    }
    // Comes from UseMethod and is not deleted by this fixture.
    RoadTest::StepMethodC* m_poMethod = nullptr;
    AnnouncementsS m_oAnnouncements;
    // Holds the address of m_oAnnouncements and must stay declared after it: it is then
    // constructed later and destroyed earlier than the object it writes to.
    OBS::MemberCommandC<AnnouncementsS> m_oObserver{&m_oAnnouncements, &AnnouncementsS::OnEvent};
};

TEST_F(CentrelineLinesTest, TheRadiusOfAStraightIsEmptyAndTheElementTypeIsNamed)
{
    CV::ActRadCtlComboLineC oRadius;
    // A plain distance line on the same item serves as the comparison: it shows the large values
    // that the radius line leaves blank.
    CV::DistanceOutComboLineC oPlain(31, CV::MVI_ActRadCtl);
    CV::ActTypCtlComboLineC oType;
    EXPECT_EQ(Text(31), oRadius.GetLabel().ToUtf8());
    EXPECT_EQ(Text(39), oType.GetLabel().ToUtf8());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oType.GetCtrlState());
    // The radius line is already blank at 999999.99999, which the plain line rounds to
    // 1000000.000. It still shows -999999.9, so a large negative radius is not taken for a
    // straight.
    const struct
    {
        double dRadius;
        const char* pszRadius;
        const char* pszPlain;
    } aCases[] = {{250.0, "250.000", "250.000"}, {-999999.9, "-999999.900", "-999999.900"},
                  {999999.99999, "", "1000000.000"}, {1.0e9, "", "1000000000.000"}};
    for (const auto& oCase : aCases)
    {
        SetoutModel()->SetDouble(CV::MVI_ActRadCtl, KRT::ValueC(oCase.dRadius));
        NotifyAll();
        EXPECT_EQ(oCase.pszRadius, Shown(oRadius)) << oCase.dRadius;
        EXPECT_EQ(oCase.pszPlain, Shown(oPlain)) << oCase.dRadius;
    }
    SetoutModel()->SetLong(CV::MVI_ActTypCtl, 0);
    SetoutModel()->GetNotifier().Notify(CV::MVI_ActTypCtl, 0);
    StringC strStraight;
    CV::GetSegmentTypeText(0, strStraight);
    EXPECT_EQ(strStraight.ToUtf8(), Shown(oType));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(strStraight.IsEmpty());
}
TEST_F(CentrelineLinesTest, EmptyingTheDefinedChainageClearsTheDefinedPointAndAHeightNotTypedByHand)
{
    for (const bool bManualHeight : {false, true})
    {
        SCOPED_TRACE(bManualHeight);
        CV::DefStaComboLineC oLine;
        SetChainage(CV::MVI_DefSta, 120.0);
        for (const int nItem : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt})
        {
            SetoutModel()->SetDouble(nItem, KRT::ValueC(10.0));
        }
        SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, bManualHeight);
        // Filling the model may have left entries, and the exact list compared below must hold
        // just what the emptying itself announces.
        m_oAnnouncements.vlEvents.clear();
        ASSERT_TRUE(oLine.OnTextEntered(StringC()));
        EXPECT_FALSE(Chainage(CV::MVI_DefSta).IsValid());
        EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefEst).IsValid());
        EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefNor).IsValid());
        // The height follows the manual switch: it is cleared with the point when the switch is
        // off and survives when it is on.
        EXPECT_EQ(bManualHeight, SetoutModel()->GetDouble(CV::MVI_DefHgt).IsValid());
        EXPECT_EQ(std::vector<long>({5001, CV::MVI_DefStaOut}), m_oAnnouncements.vlEvents);
    }
    // Neither pass has asked the method, since an emptied chainage leaves nothing to check.
    EXPECT_EQ(0, m_poMethod->m_nChainageCalls);
}

TEST_F(CentrelineLinesTest, ATypedChainageIsTakenAtOnceAndHandedToTheController)
{
    CV::DefStaComboLineC oLine;
    oLine.SetId(7);
    AnnouncementsS oLineEvents;
    OBS::MemberCommandC<AnnouncementsS> oLineObserver(&oLineEvents, &AnnouncementsS::OnEvent);
    oLine.GetSubject().Attach(&oLineObserver);
    SetChainage(CV::MVI_DefSta, 40.0);
    SetChainage(CV::MVI_DefStaSav, 40.0);
    // Entering 60 moves the old 40 to MVI_DefStaPrv, the value to return to after a refusal.
    // MVI_DefStaSav is emptied and is filled again once the chainage has been accepted.
    ASSERT_TRUE(oLine.OnTextEntered(StringC(L"60")));
    EXPECT_DOUBLE_EQ(60.0, Chainage(CV::MVI_DefSta).GetDbl());
    EXPECT_DOUBLE_EQ(40.0, Chainage(CV::MVI_DefStaPrv).GetDbl());
    EXPECT_FALSE(Chainage(CV::MVI_DefStaSav).IsValid());
    // The hand-over with the line's id is announced while the entry is handled, before
    // later observers of the entry hear of it.
    EXPECT_EQ(std::vector<long>({5004, GUI::BaseCtrlC::EVT_ValueEntered}), oLineEvents.vlEvents);
    // The observer is declared after the line and so is destroyed before it. Detaching keeps the
    // line's subject from holding a pointer to a dead observer.
    oLine.GetSubject().Detach(&oLineObserver);
    // All items do not refresh it, its own item does.
    SetChainage(CV::MVI_DefSta, 75.0);
    NotifyAll();
    EXPECT_EQ("60.000", Shown(oLine));
    SetoutModel()->GetNotifier().Notify(CV::MVI_DefSta, 0);
    EXPECT_EQ("75.000", Shown(oLine));
}

TEST_F(CentrelineLinesTest, TheControllersAnswerKeepsOrRevertsTheChainage)
{
    CV::DefStaComboLineC oLine;
    CV::DefStaOutComboLineC oCopy;
    // Accepted by the controller and by the method.
    Typed(60.0, 40.0);
    // An answer of 0 accepts the chainage.
    m_poMethod->m_lResult = 0;
    // Acceptance makes 60 both the saved and the last accepted chainage. That is why the refusal
    // of 90 further down returns to 60.
    CV::GetDefinedChainageSubject().Notify(5003, 1);
    EXPECT_DOUBLE_EQ(60.0, Chainage(CV::MVI_DefStaSav).GetDbl());
    EXPECT_DOUBLE_EQ(60.0, Chainage(CV::MVI_DefStaPrv).GetDbl());
    EXPECT_EQ(1, m_poMethod->m_nChainageCalls);
    EXPECT_EQ("60.000", Shown(oCopy));
    // No measured height: nothing to recompute.
    EXPECT_TRUE(m_poMethod->m_vecCommands.empty());
    // Refused by the controller: the last accepted comes back, the method is not asked.
    Typed(90.0, 60.0);
    CV::GetDefinedChainageSubject().Notify(5003, 0);
    EXPECT_DOUBLE_EQ(60.0, Chainage(CV::MVI_DefSta).GetDbl());
    EXPECT_EQ("60.000", Shown(oLine));
    EXPECT_EQ("60.000", Shown(oCopy));
    EXPECT_EQ(1, m_poMethod->m_nChainageCalls);
    // Outside a dialog the focus cannot go back to the line.
    EXPECT_TRUE(CorvaneTest::WasReported("SetFocus()"));
    // A refusal by the controller brings no message here. The messages belong to certain answers
    // of the method.
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(CentrelineLinesTest, ARefusedChainageTakesTheFocusBackInItsDialog)
{
    GUI::StandardDialogC oDialog;
    // Both lines are handed to the dialog with AddCtrl and are not deleted by the test.
    auto* poIncrement = new CV::DefStaIncComboLineC();
    poIncrement->SetId(1);
    auto* poLine = new CV::DefStaComboLineC();
    poLine->SetId(2);
    ASSERT_TRUE(oDialog.AddCtrl(poIncrement));
    ASSERT_TRUE(oDialog.AddCtrl(poLine));
    // The line added first has the focus. Without this starting point the later check could not
    // show that the refusal moved it.
    ASSERT_EQ(poIncrement, oDialog.GetFocusCtrl());
    Typed(90.0, 60.0);
    CV::GetDefinedChainageSubject().Notify(5003, 0);
    EXPECT_EQ(poLine, oDialog.GetFocusCtrl());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CentrelineLinesTest, TheMethodsAnswerDecidesAndExplains)
{
    CV::DefStaComboLineC oLine;
    SetoutModel()->SetStr(CV::MVI_ErrTxt1, StringC(L"beyond the task"));
    // An answer of 0 keeps 60. The other answers go back to 40: 3 without a word, 6 and 2 each
    // with a message of its own.
    const struct
    {
        long lAnswer;
        double dDefined;
        long lMessage;
    } aCases[] = {{0, 60.0, 0}, {3, 40.0, 0}, {6, 40.0, 6604}, {2, 40.0, 6603}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lAnswer);
        m_vecBoxes.clear();
        m_poMethod->m_lResult = oCase.lAnswer;
        Typed(60.0, 40.0);
        CV::GetDefinedChainageSubject().Notify(5003, 1);
        EXPECT_DOUBLE_EQ(oCase.dDefined, Chainage(CV::MVI_DefSta).GetDbl());
        // The last accepted chainage ends up equal to the defined one in every case: 60 when
        // accepted, 40 when reverted.
        EXPECT_DOUBLE_EQ(oCase.dDefined == 60.0 ? 60.0 : 40.0, Chainage(CV::MVI_DefStaPrv).GetDbl());
        // An assertion and not an expectation, because the first box is read just below and must
        // exist.
        ASSERT_EQ(oCase.lMessage == 0 ? 0u : 1u, m_vecBoxes.size());
        if (oCase.lMessage != 0)
        {
            EXPECT_EQ(oCase.lMessage, m_vecBoxes[0].lNumber);
        }
    }
    // The range message names the centreline's first and last chainage.
    m_vecBoxes.clear();
    oLine.ShowChainageRange();
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find("0+200.000")) << m_vecBoxes[0].strText;
    // A changed defined offset asks the method again; with a measured height it recomputes.
    m_poMethod->m_lResult = 0;
    Typed(60.0, 40.0);
    SetoutModel()->SetDouble(CV::MVI_ActHgt, KRT::ValueC(101.0));
    // No answer of the controller is involved this time. The valid measured height of 101.0 makes
    // the difference to the earlier test, where acceptance led to no command.
    SetoutModel()->GetNotifier().Notify(CV::MVI_DefHosPntStk, 0);
    EXPECT_EQ(std::vector<long>({5005}), m_poMethod->m_vecCommands);
    EXPECT_DOUBLE_EQ(60.0, Chainage(CV::MVI_DefStaPrv).GetDbl());
}

TEST_F(CentrelineLinesTest, AnyEventOfTheIncrementMovesTheBaseOfTheSteps)
{
    CV::DefStaIncComboLineC oIncrement;
    SetChainage(CV::MVI_DefSta, 35.0);
    // Entering the increment stores 20 and also takes the current chainage, 35, as the base in
    // MVI_DefStaSav.
    ASSERT_TRUE(oIncrement.OnTextEntered(StringC(L"20")));
    EXPECT_DOUBLE_EQ(20.0, SetoutModel()->GetDouble(CV::MVI_DefStaInc).GetDbl());
    EXPECT_DOUBLE_EQ(35.0, Chainage(CV::MVI_DefStaSav).GetDbl());
    SetChainage(CV::MVI_DefSta, 55.0);
    // Nothing is entered here, yet the base moves on to 55 while the increment stays at 20. The
    // line reacts to the event as such and not only to a new value.
    oIncrement.GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    EXPECT_DOUBLE_EQ(55.0, Chainage(CV::MVI_DefStaSav).GetDbl());
    EXPECT_DOUBLE_EQ(20.0, SetoutModel()->GetDouble(CV::MVI_DefStaInc).GetDbl());
}
} // namespace
