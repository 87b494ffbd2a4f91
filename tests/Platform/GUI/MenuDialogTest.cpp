// The menu dialog: entries by value, the choice announced after the menu keeps it, and
// the last-used memory per application and key.
#include "GUI/MenuDialogC.h"

#include "OBS/SubjectC.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
class KeepingMenuC : public GUI::MenuDialogC
{
public:
    void SaveSelection() override { vlEvents.push_back(1000 + GetSelectedValue()); }
    std::vector<long> vlEvents;
};

struct ChoiceS : OBS::CommandC
{
    explicit ChoiceS(KeepingMenuC& oMenu) : oMenu(oMenu) {}
    void Execute(long lCode, long lValue) override { oMenu.vlEvents.push_back(lCode * 100 + lValue); }
    KeepingMenuC& oMenu;
};

TEST(MenuDialogTest, EntriesAreTheirValuesAndAChoiceIsKeptBeforeItIsAnnounced)
{
    KeepingMenuC oMenu;
    EXPECT_EQ(GUI::MenuDialogC::NO_ENTRY, oMenu.GetSelectedValue());
    EXPECT_FALSE(oMenu.ChooseSelected());
    EXPECT_EQ(0, oMenu.AddItem(StringC(L"zero"), 0));
    EXPECT_EQ(4, oMenu.AddItem(StringC(L"four"), 4));
    // A value another entry has, or a negative one, is no entry.
    EXPECT_EQ(GUI::MenuDialogC::NO_ENTRY, oMenu.AddItem(StringC(L"again"), 4));
    EXPECT_EQ(GUI::MenuDialogC::NO_ENTRY, oMenu.AddItem(StringC(L"minus"), -2));
    EXPECT_EQ(2u, oMenu.GetCtrlCount());
    EXPECT_EQ(0, oMenu.GetSelectedValue());
    EXPECT_FALSE(oMenu.SelectValue(3));

    ChoiceS oChoice(oMenu);
    oMenu.GetSelectionSubject().Attach(&oChoice);
    // ENTER on an entry chooses that entry, F1 the selected one.
    ASSERT_TRUE(oMenu.GetCtrl(4)->OnEnter());
    EXPECT_EQ(4, oMenu.GetSelectedValue());
    ASSERT_TRUE(oMenu.SelectValue(0));
    oMenu.OnF1Pressed();
    EXPECT_EQ((std::vector<long>{1004, 704, 1000, 700}), oMenu.vlEvents);
}

TEST(MenuDialogTest, ADisabledEntryStaysInItsPlaceAndCannotBeChosen)
{
    KeepingMenuC oMenu;
    ChoiceS oChoice(oMenu);
    oMenu.GetSelectionSubject().Attach(&oChoice);
    oMenu.AddItem(StringC(L"blank"), 0);
    // The selected entry, once disabled, hands the selection on.
    ASSERT_TRUE(oMenu.EnableItem(0, false));
    EXPECT_EQ(GUI::MenuDialogC::NO_ENTRY, oMenu.GetSelectedValue());
    oMenu.AddItem(StringC(L"two"), 2);
    oMenu.AddItem(StringC(L"three"), 3);
    EXPECT_EQ(2, oMenu.GetSelectedValue());
    ASSERT_TRUE(oMenu.EnableItem(2, false));
    EXPECT_EQ(3, oMenu.GetSelectedValue());
    EXPECT_FALSE(oMenu.EnableItem(9, false));
    EXPECT_EQ(3u, oMenu.GetCtrlCount());
    EXPECT_FALSE(oMenu.IsItemEnabled(0));
    EXPECT_FALSE(oMenu.IsItemEnabled(2));
    EXPECT_TRUE(oMenu.IsItemEnabled(3));

    EXPECT_FALSE(oMenu.SelectValue(2));
    EXPECT_FALSE(oMenu.GetCtrl(2)->OnEnter());
    EXPECT_FALSE(oMenu.GetCtrl(0)->OnEnter());
    oMenu.OnF1Pressed();
    EXPECT_EQ((std::vector<long>{1003, 703}), oMenu.vlEvents);

    // Enabled again it can be chosen.
    ASSERT_TRUE(oMenu.EnableItem(2, true));
    ASSERT_TRUE(oMenu.GetCtrl(2)->OnEnter());
    EXPECT_EQ(702, oMenu.vlEvents.back());
}

TEST(MenuDialogTest, TheLastUsedEntryIsKeptPerApplicationAndKey)
{
    GUI::MenuDialogC oFirst;
    oFirst.AddItem(StringC(L"a"), 1);
    oFirst.AddItem(StringC(L"b"), 2);
    oFirst.SelectValue(2);
    oFirst.StoreLastUsed(9901, 1);

    GUI::MenuDialogC oNext;
    oNext.AddItem(StringC(L"a"), 1);
    oNext.AddItem(StringC(L"b"), 2);
    EXPECT_FALSE(oNext.RestoreLastUsed(9901, 2));
    EXPECT_FALSE(oNext.RestoreLastUsed(9902, 1));
    EXPECT_EQ(1, oNext.GetSelectedValue());
    EXPECT_TRUE(oNext.RestoreLastUsed(9901, 1));
    EXPECT_EQ(2, oNext.GetSelectedValue());

    // A kept value the menu does not offer leaves the selection.
    GUI::MenuDialogC oOther;
    oOther.AddItem(StringC(L"c"), 3);
    EXPECT_FALSE(oOther.RestoreLastUsed(9901, 1));
    EXPECT_EQ(3, oOther.GetSelectedValue());
}
} // namespace
