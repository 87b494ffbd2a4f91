// The picture menu: entries with their two bitmaps by id, a taken id refused with its
// bitmaps kept, the first entry selected once the entries are complete.
#include "GUI/GraphMenuDialogC.h"

#include <gtest/gtest.h>

namespace
{
TEST(GraphMenuDialogTest, EntriesKeepTheirBitmapsAndTheFirstIsSelected)
{
    GUI::GraphMenuDialogC oMenu;
    GUI::GraphMenuDialogC::BitmapsT oBitmaps;
    EXPECT_FALSE(oMenu.GetItemBitmaps(1, oBitmaps));
    oMenu.FinishItems();
    EXPECT_EQ(GUI::MenuDialogC::NO_ENTRY, oMenu.GetSelectedItemId());

    ASSERT_TRUE(oMenu.AddItem(11, 12, StringC(L"one"), StringC(L"one"), 0, 3));
    ASSERT_TRUE(oMenu.AddItem(21, 22, StringC(L"two"), StringC(L"two"), 0, 1));
    EXPECT_FALSE(oMenu.AddItem(31, 32, StringC(L"again"), StringC(L"again"), 0, 1)) << "a taken id";
    EXPECT_FALSE(oMenu.AddItem(41, 42, StringC(L"minus"), StringC(L"minus"), 0, -1));
    oMenu.FinishItems();
    EXPECT_EQ(3, oMenu.GetSelectedItemId()) << "the first entry added";
    ASSERT_TRUE(oMenu.GetItemBitmaps(1, oBitmaps));
    EXPECT_EQ(21u, oBitmaps.first);
    EXPECT_EQ(22u, oBitmaps.second) << "the entry's own, not the refused one's";
    EXPECT_FALSE(oMenu.GetItemBitmaps(-1, oBitmaps));
    EXPECT_EQ(2u, oMenu.GetCtrlCount());
}
} // namespace
