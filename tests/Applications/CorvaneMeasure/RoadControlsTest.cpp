// The road controls of the measuring pages and the map: the value lines with their
// items, scale modes and display limits, the delta panel by method and application kind,
// and the manual height with its switch.
#include "MeasureTestSupport.h"

#include "CV_ActHosPntLayComboLine.h"
#include "CV_ActHosPntSlpComboLine.h"
#include "CV_ActOffsetAngleToCtlComboLine.h"
#include "CV_ActVosPntLayComboLine.h"
#include "CV_ActVosPntSlpComboLine.h"
#include "CV_ActVosPntSlpRaiComboLine.h"
#include "CV_DefHosStkRefComboLine.h"
#include "CV_DefManualHeightInOutComboline.h"
#include "CV_DtmModel.h"
#include "CV_DefUseManualHeightInOutCheckBox.h"
#include "CV_DelHosPntStkComboLine.h"
#include "CV_DelVosPntStkComboLine.h"
#include "CV_PlotDeltaValueCtrl.h"
#include "CV_SetoutValueItems.h"
#include "CV_SlopeModel.h"
#include "CV_XslActHosPntXslComboLine.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"

#include <functional>
#include <memory>

using namespace MeasureTest;
using SM = CV::RoadComboLineC;

namespace
{
// Checks the road controls one by one against the set-out model, without opening a page. A test
// chooses a method, creates the control, writes items into the model and sends a notification; it
// then compares the text shown or, for controls that take input, the items and commands the input
// leaves behind. The method and its model have to be in place before a control is created. Values
// reach the controls through the model's notifier, so a control is checked after a notification.
class RoadControlsTest : public MeasureFixture
{
protected:
    static void SetItem(int nId, double dValue) { SetoutModel()->SetDouble(nId, KRT::ValueC(dValue)); }
    // The line is looked up by its id, 1 to 3, and used without a null check, so it must be one
    // that the panel has.
    static std::string ItemText(const GUI::MultiTextValueCtrlC& oPanel, short nLine)
    {
        return oPanel.GetItem(nLine)->strText.ToUtf8();
    }
    static std::string ItemValue(const GUI::MultiTextValueCtrlC& oPanel, short nLine)
    {
        return GUI::MultiTextValueCtrlC::GetValueText(*oPanel.GetItem(nLine)).ToUtf8();
    }
};

TEST_F(RoadControlsTest, TheValueLinesShowTheirItemsUpToTheirDisplayLimits)
{
    struct CaseS
    {
        // A function rather than a finished control, because the lines may be created only after
        // the method and its model have been set in the test.
        std::function<CV::RoadComboLineC*()> fnCreate;
        unsigned long ulLabel;
        int nItem;
        short nInputType;
        SM::ScaleModeE eScale;
        // The first value no longer shown. 1.0e10 marks the angle line, for which no limit is
        // tried.
        double dLimit;
    };
    const CaseS aCases[] = {
        {[] { return new CV::DelHosPntStkComboLineC(); }, 723, 180, 9, SM::SCALE_Factor, 999.99999},
        {[] { return new CV::DelVosPntStkComboLineC(); }, 853, 181, 9, SM::SCALE_None, 999.99999},
        {[] { return new CV::ActHosPntSlpComboLineC(); }, 53, 140, 9, SM::SCALE_Factor, 999.99999},
        {[] { return new CV::ActVosPntSlpComboLineC(); }, 54, 141, 9, SM::SCALE_None, 999.99999},
        {[] { return new CV::ActVosPntSlpRaiComboLineC(); }, 343, 142, 9, SM::SCALE_None, 999.99999},
        {[] { return new CV::ActHosPntLayComboLineC(); }, 172, 132, 9, SM::SCALE_Factor, 999.9999},
        {[] { return new CV::ActVosPntLayComboLineC(); }, 70, 133, 9, SM::SCALE_None, 999.0},
        {[] { return new CV::XslActHosPntXslComboLineC(); }, 42, 209, 9, SM::SCALE_Factor, 999.99999},
        {[] { return new CV::ActOffsetAngleToCtlComboLineC(); }, 526, 191, 11, SM::SCALE_None, 1.0e10},
    };
    // The slope model holds the slope, cross-slope and layer values too.
    UseMethod(2)->SetModel(new CV::SlopeModelC());
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nItem);
        // The line is destroyed at the end of each pass, so one line at a time listens to the
        // model.
        std::unique_ptr<CV::RoadComboLineC> poLine(oCase.fnCreate());
        EXPECT_EQ(Text(oCase.ulLabel), poLine->GetLabel().ToUtf8());
        EXPECT_EQ(oCase.nItem, poLine->GetItemId());
        EXPECT_EQ(oCase.nInputType, poLine->GetInputType());
        EXPECT_EQ(oCase.eScale, poLine->GetScaleMode());
        EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poLine->GetCtrlState());
        // A new line shows nothing until a notification arrives.
        EXPECT_EQ("", Shown(*poLine)) << "cleared at construction";

        // For the angle line the same number is taken as radians: -12.5 * 200 / PI = -795.7747
        // gon. A negative value also shows that the sign is kept.
        SetItem(oCase.nItem, -12.5);
        NotifyAll();
        // The angle line reads in gon.
        EXPECT_EQ(oCase.nInputType == 11 ? "-795.7747" : "-12.500", Shown(*poLine));
        if (oCase.dLimit < 1.0e10)
        {
            SetItem(oCase.nItem, oCase.dLimit);
            SetoutModel()->GetNotifier().Notify(oCase.nItem, 0);
            EXPECT_EQ("", Shown(*poLine)) << "a value of the limit is not below it";
        }
        // Leaves no value of this case in the model for the next one.
        SetoutModel()->ResetItem(oCase.nItem);
    }
    // 1000.0 is past every horizontal delta's limit.
    CV::DelHosPntStkComboLineC oDelta;
    SetItem(CV::MVI_DelHosPntStk, 1000.0);
    NotifyAll();
    EXPECT_EQ("", Shown(oDelta));
    SetoutModel()->ResetItem(CV::MVI_DelHosPntStk);
}

TEST_F(RoadControlsTest, TheDeltaPanelSaysWhereToGoByMethodApplicationAndChainageSteps)
{
    struct CaseS
    {
        long lMethod;
        bool bCheck;
        KRT::ValueC oIncrement;
        KRT::ValueC oDelta;
        std::vector<short> vnLines;
        std::string strFirst, strFirstValue, strSecond, strSecondValue, strThird, strThirdValue;
    };
    const KRT::ValueC NONE;
    const CaseS aCases[] = {
        // Staking: the chainage still to go; the offset to go to, left or right as the
        // surveyor faces along the steps; cut or fill.
        {1, false, KRT::ValueC(10.0), KRT::ValueC(-0.25), {1, 2, 3}, Text(24), "2.000", Text(860), "0.250", Text(859), "0.400"},
        {1, false, KRT::ValueC(-10.0), KRT::ValueC(-0.25), {1, 2, 3}, Text(24), "2.000", Text(861), "0.250", Text(859), "0.400"},
        {1, false, KRT::ValueC(-10.0), KRT::ValueC(0.25), {1, 2, 3}, Text(24), "2.000", Text(860), "0.250", Text(859), "0.400"},
        {1, false, NONE, KRT::ValueC(0.25), {1, 2, 3}, Text(24), "2.000", Text(861), "0.250", Text(859), "0.400"},
        {1, false, KRT::ValueC(0.0), KRT::ValueC(), {1, 2, 3}, Text(24), "2.000", "", "", Text(859), "0.400"},
        // Checking, the first line is always the actual chainage.
        {501, true, KRT::ValueC(10.0), KRT::ValueC(-0.25), {1, 2, 3}, Text(22), "48.000", Text(860), "0.250", Text(859), "0.400"},
        // The layer methods show the actual offset with its sign unless the defined
        // offset applies to the reference.
        {6, false, KRT::ValueC(10.0), KRT::ValueC(-0.25), {1, 2, 3}, Text(24), "2.000", Text(23), "+1.500", Text(859), "0.400"},
        {506, true, KRT::ValueC(10.0), KRT::ValueC(-0.25), {1, 2, 3}, Text(22), "48.000", Text(23), "+1.500", Text(859), "0.400"},
        // The DTM check: the height on the terrain with its sign and the cut or fill.
        {507, true, KRT::ValueC(10.0), KRT::ValueC(-0.25), {2, 3}, "", "", Text(555), "+101.250", Text(859), "0.400"},
    };
    // The DTM check's model holds the terrain values.
    UseMethod(507)->SetModel(new CV::DtmModelC());
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        // The check mode, the method and the offset switch come before the panel is created, as
        // its set of lines is read right after construction, before any value is written.
        Container()->SetCheckSetoutActive(oCase.bCheck);
        UseMethod(oCase.lMethod);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, false);
        CV::PlotDeltaValueCtrlC oPanel;
        std::vector<short> vnLines;
        for (const auto& oItem : oPanel.GetItems())
        {
            vnLines.push_back(oItem.nId);
        }
        EXPECT_EQ(oCase.vnLines, vnLines);
        EXPECT_FALSE(oPanel.CanFocus());
        // The same values serve all cases, and the expected texts tell which item a line reads:
        // 2.0 is the chainage to go, 48.0 the actual one, 1.5 the actual offset and 101.25 the
        // height on the terrain.
        SetItem(CV::MVI_DelSta, 2.0);
        SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(48.0));
        SetoutModel()->SetDouble(CV::MVI_DefStaInc, oCase.oIncrement);
        SetoutModel()->SetDouble(CV::MVI_DelHosPntStk, oCase.oDelta);
        SetItem(CV::MVI_ActHosPntCtl, 1.5);
        SetItem(CV::MVI_ActHgtDtm, 101.25);
        SetItem(CV::MVI_DelVosPntStk, -0.4);
        // One notification for the increment is enough to refresh all the lines, including those
        // whose own items sent none.
        SetoutModel()->GetNotifier().Notify(CV::MVI_DefStaInc, 0);
        // Method 507 has no first line, and ItemText would use a null item.
        if (oCase.lMethod != 507)
        {
            EXPECT_EQ(oCase.strFirst, ItemText(oPanel, 1));
            EXPECT_EQ(oCase.strFirstValue, ItemValue(oPanel, 1));
        }
        EXPECT_EQ(oCase.strSecond, ItemText(oPanel, 2));
        EXPECT_EQ(oCase.strSecondValue, ItemValue(oPanel, 2));
        EXPECT_EQ(oCase.strThird, ItemText(oPanel, 3));
        EXPECT_EQ(oCase.strThirdValue, ItemValue(oPanel, 3));
    }
}

TEST_F(RoadControlsTest, TheDeltaPanelFollowsOnlyAllItemsAndTheIncrement)
{
    CV::PlotDeltaValueCtrlC oPanel;
    SetItem(CV::MVI_DelVosPntStk, 0.0);
    SetoutModel()->GetNotifier().Notify(CV::MVI_DelVosPntStk, 0);
    // The height delta's own notification does not refresh the panel, so the line stays empty
    // until all items are announced.
    EXPECT_EQ("", ItemText(oPanel, 3));
    NotifyAll();
    EXPECT_EQ(Text(858), ItemText(oPanel, 3)) << "no height to go is a fill of 0";
    EXPECT_EQ("0.000", ItemValue(oPanel, 3));
    // The layer method staking at the defined offset of the reference shows the delta.
    UseMethod(6);
    CV::PlotDeltaValueCtrlC oLayerPanel;
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
    SetoutModel()->SetBool(CV::MVI_ApplyDefHosStkRef, true);
    SetItem(CV::MVI_DelHosPntStk, 0.5);
    NotifyAll();
    EXPECT_EQ(Text(861), ItemText(oLayerPanel, 2));
    EXPECT_EQ("0.500", ItemValue(oLayerPanel, 2));
}

TEST_F(RoadControlsTest, TheManualHeightTakesInputWhileInUseAndGivesTheDefinedHeight)
{
    RoadTest::StepMethodC* poMethod = UseMethod(1);
    CV::DefManualHeightInOutCombolineC oLine;
    CV::DefUseManualHeightInOutCheckBoxC oBox;
    EXPECT_EQ(Text(527), oLine.GetLabel().ToUtf8());
    EXPECT_EQ(Text(621), oBox.GetLabel().ToUtf8());
    // Needed for the empty entry further down, which resets the height.
    EXPECT_TRUE(oLine.GetInputCtrl()->IsEmptyAllowed());

    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, false);
    SetoutModel()->GetNotifier().Notify(CV::MVI_ApplyDefHgt, 0);
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, oLine.GetCtrlState());
    // A disabled line must refuse the text and not merely look disabled.
    EXPECT_FALSE(oLine.OnTextEntered(L"12.5"));

    // Ticking the box writes the switch and makes the line writable, with no notification sent by
    // the test.
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefHgt));
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, oLine.GetCtrlState());
    SetItem(CV::MVI_DefVosPntStk, 0.5);
    // Ticking the box may have sent commands; only those of the text entry are to be compared.
    poMethod->m_vecCommands.clear();
    ASSERT_TRUE(oLine.OnTextEntered(L"12.5"));
    EXPECT_DOUBLE_EQ(12.5, SetoutModel()->GetDouble(CV::MVI_DefHgtUsr).GetDbl());
    // The entry is kept as typed, and the defined height is formed from it: 12.5 + 0.5 = 13.0.
    EXPECT_DOUBLE_EQ(13.0, SetoutModel()->GetDouble(CV::MVI_DefHgt).GetDbl()) << "with the defined vertical offset";
    EXPECT_EQ(std::vector<long>{5005}, poMethod->m_vecCommands);

    // An empty entry resets the manual height, and the line shows it empty.
    ASSERT_TRUE(oLine.OnTextEntered(L""));
    // Both heights become invalid; the offset of 0.5 alone must not be left as a height.
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefHgtUsr).IsValid());
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefHgt).IsValid());
    // A height written to the model from elsewhere has to appear in the line as well.
    SetItem(CV::MVI_DefHgtUsr, 7.0);
    SetoutModel()->GetNotifier().Notify(CV::MVI_DefHgtUsr, 0);
    EXPECT_EQ("7.000", Shown(oLine));

    // Clearing the box: the design height again, recomputed for the defined chainage
    // when staking.
    struct CaseS
    {
        bool bCheck;
        bool bDefinedChainage;
        int nChainageCalls;
    };
    // Only staking with a defined chainage asks the method to compute that chainage again. Without
    // a chainage, or when checking, the count stays 0.
    for (const CaseS& oCase : {CaseS{false, true, 1}, CaseS{false, false, 0}, CaseS{true, true, 0}})
    {
        Container()->SetCheckSetoutActive(oCase.bCheck);
        SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, true);
        // The switch was set in the model directly, and OnEnter toggles. Without this update the
        // box would still be clear from the pass before and would be ticked instead of cleared.
        oBox.UpdateFromModel();
        // Gives the defined height a value, so that its loss after clearing the box can be seen.
        SetItem(CV::MVI_DefHgt, 13.0);
        SetoutModel()->SetChainage(CV::MVI_DefSta, oCase.bDefinedChainage ? KRT::ChainageC(20.0) : KRT::ChainageC());
        poMethod->m_nChainageCalls = 0;
        poMethod->m_vecCommands.clear();
        ASSERT_TRUE(oBox.OnEnter());
        EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefHgt).IsValid());
        EXPECT_EQ(oCase.nChainageCalls, poMethod->m_nChainageCalls);
        // The command is sent once in all three cases, whether or not the chainage was computed
        // again.
        EXPECT_EQ(std::vector<long>{5005}, poMethod->m_vecCommands);
    }
}

TEST_F(RoadControlsTest, ADefinedOffsetPastTheRangeIsRefusedAndNotStored)
{
    RoadTest::StepMethodC* poMethod = UseMethod(3);
    CV::DefHosStkRefComboLineC oLine;
    // A known value to start from, which must survive the refused entry.
    SetItem(CV::MVI_DefHosPntStk, 2.0);
    poMethod->m_vecCommands.clear();
    // Makes sure that the message compared below comes from this entry.
    GUI::ClearInfoMessage();
    EXPECT_FALSE(oLine.OnTextEntered(L"1000.5"));
    EXPECT_DOUBLE_EQ(2.0, SetoutModel()->GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    // A refused entry must not make the method compute anything.
    EXPECT_TRUE(poMethod->m_vecCommands.empty());
    EXPECT_EQ("Enter a value from -1000.000 to 1000.000.", GUI::GetInfoMessage().ToUtf8());
    // The bounds belong to the range: -1000 is accepted, while 1000.5 was not.
    EXPECT_TRUE(oLine.OnTextEntered(L"-1000"));
    EXPECT_DOUBLE_EQ(-1000.0, SetoutModel()->GetDouble(CV::MVI_DefHosPntStk).GetDbl());
}
} // namespace
