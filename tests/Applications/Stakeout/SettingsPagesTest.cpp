// The stake-out settings pages through a configuration model of the tests' own: their
// lines, ranges and enabling, what they store, and the notifications around a store.
#include "ABL/DisplayMaskCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STO_ChecksPageDialog.h"
#include "STO_ConfigModel.h"
#include "STO_GeneralPageDialog.h"
#include "STO_HeightsPageDialog.h"
#include "StakeoutTestSupport.h"

#include <gtest/gtest.h>

namespace StakeoutTest
{
namespace
{
using STO::NO;
using STO::YES;

// The General page laid out as a sensor's page lays it out.
class LaidOutGeneralPageC : public STO::GeneralPageDialogC
{
public:
    explicit LaidOutGeneralPageC(STO::ConfigModelC* poModel) : STO::GeneralPageDialogC(10005, poModel)
    {
        AddCtrl(m_poNextPointByIdCtrl);
        AddCtrl(m_poUseDisplayMaskCtrl);
        AddCtrl(m_poDisplayMaskCtrl);
        AddCtrl(m_poStorePtIDCtrl);
        AddCtrl(m_poPrefixIdCtrl);
    }
};

class SettingsPagesTest : public ::testing::Test
{
protected:
    SettingsPagesTest() { m_oConfig.Get()->SetNotifyEnabled(true); }
    GUI::ComboLineCtrlC* Line(GUI::StandardDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
    }
    GUI::CheckBoxCtrlC* Box(GUI::StandardDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(lId));
    }
    STO::ConfigModelC& Model() { return *m_oConfig.Get(); }

    HeldC<TestConfigModelC> m_oConfig{new TestConfigModelC()};
};

// A limit is offered only while its check is on; the ranges are 0 to 100, and a change
// of 1e-11 is no change while one of 1e-9 is stored.
TEST_F(SettingsPagesTest, TheChecksPageOffersLimitsWithTheirChecksAndStoresOnlyWhatDiffers)
{
    Model().SetPosCheck(YES);
    Model().SetPosLimit(0.05);
    Model().SetHtCheck(NO);
    Model().SetHtLimit(0.02);
    STO::ChecksPageDialogC oPage(10005, &Model());
    oPage.UpdateCtrls();
    using P = STO::ChecksPageDialogC;
    EXPECT_TRUE(Line(oPage, P::LINE_PosLimit)->CanFocus());
    EXPECT_FALSE(Line(oPage, P::LINE_HtLimit)->CanFocus());
    EXPECT_EQ(28, Line(oPage, P::LINE_HtLimit)->GetIndentation());
    for (const long lId : {P::LINE_PosLimit, P::LINE_HtLimit})
    {
        EXPECT_EQ(0.0, Line(oPage, lId)->GetDistanceInputCtrl()->GetRangeMin());
        EXPECT_EQ(100.0, Line(oPage, lId)->GetDistanceInputCtrl()->GetRangeMax());
    }
    Box(oPage, P::LINE_HtCheck)->OnEnter();
    EXPECT_TRUE(Line(oPage, P::LINE_HtLimit)->CanFocus());

    struct CaseS
    {
        double dChange;
        bool bStored;
    };
    Box(oPage, P::LINE_HtCheck)->OnEnter();
    for (const CaseS& oCase : {CaseS{1e-11, false}, CaseS{1e-9, true}})
    {
        SCOPED_TRACE(oCase.dChange);
        Model().SetModified(false);
        oPage.UpdateCtrls();
        Line(oPage, P::LINE_PosLimit)->GetDistanceInputCtrl()->SetValue(0.05 + oCase.dChange);
        oPage.StoreCtrls();
        EXPECT_EQ(oCase.bStored, Model().IsModified());
        EXPECT_EQ(oCase.bStored ? 0.05 + oCase.dChange : 0.05, Model().GetPosLimit());
    }
}

TEST_F(SettingsPagesTest, TheHeightsPageOffersTheOffsetWhileItIsUsed)
{
    Model().SetUseHeightOffset(NO);
    Model().SetHeightOffset(0.5);
    STO::HeightsPageDialogC oPage(10005, &Model());
    oPage.UpdateCtrls();
    using P = STO::HeightsPageDialogC;
    GUI::ComboLineCtrlC* poOffset = Line(oPage, P::LINE_HeightOffset);
    EXPECT_FALSE(poOffset->CanFocus());
    EXPECT_EQ(-100.0, poOffset->GetDistanceInputCtrl()->GetRangeMin());
    EXPECT_EQ(100.0, poOffset->GetDistanceInputCtrl()->GetRangeMax());
    Box(oPage, P::LINE_UseHeightOffset)->OnEnter();
    EXPECT_TRUE(poOffset->CanFocus());
    poOffset->GetDistanceInputCtrl()->SetValue(-1.25);
    Box(oPage, P::LINE_UseDesignHeight)->OnEnter();
    oPage.StoreCtrls();
    EXPECT_EQ(YES, Model().GetUseHeightOffset());
    EXPECT_EQ(-1.25, Model().GetHeightOffset());
    EXPECT_EQ(Model().GetUseDesignHeight() == YES, Box(oPage, P::LINE_UseDesignHeight)->IsChecked());
}

// The prefix is offered for the methods that add one; the display mask while it is used.
TEST_F(SettingsPagesTest, TheGeneralPageOffersThePrefixByMethodAndTheMaskByItsBox)
{
    Model().SetStorePtIdMethod(0);
    Model().SetUseDisplayMask(NO);
    LaidOutGeneralPageC oPage(&Model());
    oPage.UpdateCtrls();
    using P = STO::GeneralPageDialogC;
    GUI::ComboLineCtrlC* poPrefix = Line(oPage, P::LINE_Prefix);
    EXPECT_FALSE(poPrefix->CanFocus());
    EXPECT_FALSE(oPage.GetCtrl(ABL::DisplayMaskCtrlC::CTRL_DisplayMask)->CanFocus());
    for (const auto& [lMethod, bOffered] : {std::pair<long, bool>{1, true}, {2, true}, {0, false}})
    {
        SCOPED_TRACE(lMethod);
        ASSERT_TRUE(Line(oPage, P::LINE_StorePtId)->OnSelect(lMethod));
        EXPECT_EQ(bOffered, poPrefix->CanFocus());
    }
    oPage.OnCtrlChanged(6);
    EXPECT_FALSE(poPrefix->CanFocus()) << "another event changes nothing";
    Box(oPage, P::LINE_UseDisplayMask)->OnEnter();
    EXPECT_TRUE(oPage.GetCtrl(ABL::DisplayMaskCtrlC::CTRL_DisplayMask)->CanFocus());
    EXPECT_FALSE(poPrefix->OnTextEntered(StringC(L"A*"))) << "no wildcard in an id";
    EXPECT_FALSE(poPrefix->GetStringInputCtrl()->SetString(StringC(L"ABCDE"))) << "four characters at most";
}

// A changed method and prefix are stored without announcing them, and the settings stored
// after them announce as before: a beep switched off in the same F1 announces 5006.
TEST_F(SettingsPagesTest, StoringThePrefixLeavesTheNotificationsAsTheyWere)
{
    Model().SetStorePtIdMethod(0);
    Model().SetBeep(YES);
    LaidOutGeneralPageC oPage(&Model());
    oPage.UpdateCtrls();
    using P = STO::GeneralPageDialogC;
    ASSERT_TRUE(Line(oPage, P::LINE_StorePtId)->OnSelect(1));
    ASSERT_TRUE(Line(oPage, P::LINE_Prefix)->OnTextEntered(StringC(L"S-")));
    ChangeRecorderC oChanges(Model().GetNotifier());
    oPage.StoreCtrls();
    EXPECT_EQ(1, Model().GetStorePtIdMethod());
    EXPECT_EQ(StringC(L"S-"), Model().GetPrefixorSuffixStr());
    EXPECT_TRUE(Model().IsModified());
    EXPECT_TRUE(oChanges.m_vIds.empty()) << "method and prefix quietly";
    EXPECT_TRUE(Model().IsNotifyEnabled());
    Model().SetBeep(NO);
    EXPECT_EQ(std::vector<long>{STO::ConfigModelC::CHG_Beep}, oChanges.m_vIds);

    // Switched off before, they stay off.
    Model().SetNotifyEnabled(false);
    ASSERT_TRUE(Line(oPage, P::LINE_Prefix)->OnTextEntered(StringC(L"T")));
    oPage.StoreCtrls();
    EXPECT_FALSE(Model().IsNotifyEnabled());
}
} // namespace
} // namespace StakeoutTest
