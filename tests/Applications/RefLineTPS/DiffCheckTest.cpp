// The difference check of staking to the line with the total station: its two lines by
// stake mode and orientation, the values of each and the note of the height difference.
#include "REF_RefLineModel.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_DiffCheckController.h"
#include "REF_TPS_DiffCheckDialog.h"
#include "REF_TPS_StakeoutModel.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STO_DeltaValue.h"
#include "STO_StakeoutModelDelegator.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using REF::TPS::RefTpsDiffCheckDialogC;

// Checks the difference page against models built by hand: the fixture makes a config, a line
// model and a stakeout model and gives the stakeout model a different value for each difference.
// The tests then put a controller on that model, where Show() opens and fills the page, Input()
// takes one line of it apart and Text() supplies the expected wording. Stake mode, orientation and
// limits are set in the config before the controller is made. The input pointers in PageS come
// from the controller's dialog, so the tests keep the controller alive while they read them.
class DiffCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reports left by an earlier test would spoil the checks for an empty list and for exactly
        // one report.
        UTL::ClearAssertionReports();
        m_poConfig = new REF::TPS::ConfigModelC();
        m_poLineModel = new REF::RefLineModelC(m_poConfig);
        m_poLineModel->AddRef();
        m_poStake = new REF::TPS::RefTpsStakeoutModelC(m_poLineModel);
        // Has to follow the assignment of m_poStake, because Survey() converts that pointer;
        // TearDown() gives the reference back through the same base.
        Survey()->AddRef();
        // The values all differ, so a line fed from the wrong difference is noticed. In/out alone
        // is marked invalid, which the table below expects as an empty line.
        m_poStake->SetDeltaA(STO::DeltaValueC(true, 0.5));
        m_poStake->SetDeltaB(STO::DeltaValueC(true, -1.25));
        m_poStake->SetDeltaLeftRight(STO::DeltaValueC(true, 0.3));
        m_poStake->SetDeltaInOut(STO::DeltaValueC(false, 0.0));
        m_poStake->SetDeltaOffset({true, -0.04});
        m_poStake->SetDeltaDistAlongLine({true, 2.5});
    }
    void TearDown() override
    {
        // The stakeout model was built on the line model, so its reference goes first.
        Survey()->Release();
        m_poLineModel->Release();
    }
    TBL::SurveyModelC* Survey() const { return m_poStake; }

    // The page as the check shows it, laid out and filled.
    struct PageS
    {
        std::string strLabelA, strLabelB, strNote;
        unsigned short unWidthA = 0, unWidthB = 0;
        const GUI::ComboLineNumberInputC* poA = nullptr;
        const GUI::ComboLineNumberInputC* poB = nullptr;
    };
    // Returns null when the control is no combo line or holds no number input. Label and width are
    // written before the second of these checks, so they can be filled although the result is
    // null.
    static const GUI::ComboLineNumberInputC* Input(RefTpsDiffCheckDialogC& oPage, long lId, std::string& strLabel,
                                                   unsigned short& unWidth)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
        if (poLine == nullptr)
        {
            return nullptr;
        }
        strLabel = poLine->GetLabel().ToUtf8();
        unWidth = poLine->GetWidth();
        EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poLine->GetCtrlState());
        return dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    }
    // Without a page the result keeps its null inputs, which callers that use them must check
    // first. The note stays empty when the page has no such control.
    PageS Show(REF::TPS::RefTpsDiffCheckControllerC& oCheck)
    {
        auto* poPage = dynamic_cast<RefTpsDiffCheckDialogC*>(oCheck.GetDialog(STO::DiffCheckControllerC::DLG_Page));
        EXPECT_NE(nullptr, poPage);
        PageS oShown;
        if (poPage == nullptr)
        {
            return oShown;
        }
        poPage->OnDialogActivated();
        poPage->UpdateCtrls();
        oShown.poA = Input(*poPage, RefTpsDiffCheckDialogC::LINE_SensorA, oShown.strLabelA, oShown.unWidthA);
        oShown.poB = Input(*poPage, RefTpsDiffCheckDialogC::LINE_SensorB, oShown.strLabelB, oShown.unWidthB);
        if (GUI::BaseCtrlC* poNote = poPage->GetCtrl(RefTpsDiffCheckDialogC::LINE_HeightNote))
        {
            oShown.strNote = poNote->GetShownText().ToUtf8();
        }
        return oShown;
    }
    static std::string Text(unsigned long ulToken) { return StringC(10010, ulToken).ToUtf8(); }

    REF::TPS::ConfigModelC* m_poConfig = nullptr;
    REF::RefLineModelC* m_poLineModel = nullptr;
    REF::TPS::RefTpsStakeoutModelC* m_poStake = nullptr;
};

struct LinesRowS
{
    long lStakeMode;
    long lOrientation;
    unsigned long ulLabelA;
    bool bValidA;
    double dValueA;
    unsigned long ulLabelB;
    bool bValidB;
    double dValueB;
};

TEST_F(DiffCheckTest, TheTwoLinesFollowTheStakeModeAndTheOrientationToTheLine)
{
    // In mode 0 the orientation makes no difference: 7 and 11 both give angle and distance. In
    // mode 1 orientation 11 gives offset and distance along the line, while 7 gives left/right and
    // in/out.
    const LinesRowS aRows[] = {
        {0, 7, RefTpsDiffCheckDialogC::TOK_DeltaAngle, true, 0.5, RefTpsDiffCheckDialogC::TOK_DeltaDistance, true, -1.25},
        {0, 11, RefTpsDiffCheckDialogC::TOK_DeltaAngle, true, 0.5, RefTpsDiffCheckDialogC::TOK_DeltaDistance, true,
         -1.25},
        {1, 11, RefTpsDiffCheckDialogC::TOK_DeltaOffset, true, -0.04, RefTpsDiffCheckDialogC::TOK_DeltaAlongLine, true,
         2.5},
        // The framework's in/out difference is missing here: its line stays empty.
        {1, 7, RefTpsDiffCheckDialogC::TOK_DeltaLeftRight, true, 0.3, RefTpsDiffCheckDialogC::TOK_DeltaInOut, false,
         0.0},
    };
    for (const LinesRowS& oRow : aRows)
    {
        m_poConfig->SetStakeMode(oRow.lStakeMode);
        m_poConfig->SetOrientation(oRow.lOrientation);
        REF::TPS::RefTpsDiffCheckControllerC oCheck(m_poStake);
        const PageS oShown = Show(oCheck);
        const std::string strRow = std::to_string(oRow.lStakeMode) + "/" + std::to_string(oRow.lOrientation);
        ASSERT_NE(nullptr, oShown.poA) << strRow;
        ASSERT_NE(nullptr, oShown.poB) << strRow;
        EXPECT_EQ(Text(oRow.ulLabelA), oShown.strLabelA) << strRow;
        EXPECT_EQ(Text(oRow.ulLabelB), oShown.strLabelB) << strRow;
        // An angle is shown wider than a distance.
        EXPECT_EQ(oRow.lStakeMode == 0 ? 11 : 9, oShown.unWidthA) << strRow;
        EXPECT_EQ(9, oShown.unWidthB) << strRow;
        // Emptiness mirrors the valid flag: the in/out row with false must be empty, and its value
        // still reads 0.0.
        EXPECT_EQ(!oRow.bValidA, oShown.poA->IsEmpty()) << strRow;
        EXPECT_DOUBLE_EQ(oRow.dValueA, oShown.poA->GetValue()) << strRow;
        EXPECT_EQ(!oRow.bValidB, oShown.poB->IsEmpty()) << strRow;
        EXPECT_DOUBLE_EQ(oRow.dValueB, oShown.poB->GetValue()) << strRow;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(DiffCheckTest, InStakeModeZeroTheFirstDifferenceIsAnAngleWithinHalfATurn)
{
    // The orientation is left unset, as mode 0 shows the angle for either one in the table above.
    // The limits are in radians.
    m_poConfig->SetStakeMode(0);
    REF::TPS::RefTpsDiffCheckControllerC oCheck(m_poStake);
    const PageS oShown = Show(oCheck);
    ASSERT_NE(nullptr, oShown.poA);
    EXPECT_DOUBLE_EQ(-std::numbers::pi, oShown.poA->GetRangeMin());
    EXPECT_DOUBLE_EQ(std::numbers::pi, oShown.poA->GetRangeMax());
}

// The limit applies to the size of the difference, not its sign: with 0.02 set, 0.01 leaves the
// plain label, while -0.05 adds the remark in brackets although it is below 0.02 as a signed
// number.
TEST_F(DiffCheckTest, TheHeightNoteSaysWhenTheHeightLimitIsExceeded)
{
    m_poConfig->SetHtCheck(STO::YES);
    m_poConfig->SetHtLimit(0.02);
    static_cast<STO::StakeoutModelDelegatorC*>(m_poStake)->SetDeltaHeight(STO::DeltaValueC(true, 0.01));
    {
        REF::TPS::RefTpsDiffCheckControllerC oCheck(m_poStake);
        EXPECT_EQ(Text(RefTpsDiffCheckDialogC::TOK_DeltaHeight), Show(oCheck).strNote);
    }
    static_cast<STO::StakeoutModelDelegatorC*>(m_poStake)->SetDeltaHeight(STO::DeltaValueC(true, -0.05));
    REF::TPS::RefTpsDiffCheckControllerC oCheck(m_poStake);
    EXPECT_EQ(Text(RefTpsDiffCheckDialogC::TOK_DeltaHeight) + " (" + Text(RefTpsDiffCheckDialogC::TOK_LimitExceeded) + ")",
              Show(oCheck).strNote);
}

TEST_F(DiffCheckTest, ThePointStakedIsThePointAboutToBeStored)
{
    // Set on the survey side before the controller exists; once the page has been shown, the
    // stakeout model must return the same id as the point staked.
    Survey()->SetPointId(StringC(L"RL17"));
    REF::TPS::RefTpsDiffCheckControllerC oCheck(m_poStake);
    Show(oCheck);
    EXPECT_EQ(L"RL17", m_poStake->GetStakePtId().Std());
}

TEST_F(DiffCheckTest, WithoutAStakeOutModelNoPageIsMade)
{
    // A null model ends in a null page and exactly one assertion report. The report's expression
    // is compared as text, so renaming the checked variable changes the expected string too.
    REF::TPS::RefTpsDiffCheckControllerC oCheck(nullptr);
    EXPECT_EQ(nullptr, oCheck.GetDialog(STO::DiffCheckControllerC::DLG_Page));
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("0 != poStakeModel", UTL::GetAssertionReports()[0].strExpression);
}
} // namespace
