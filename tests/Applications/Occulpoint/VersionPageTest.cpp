#include "GUI/BaseCtrlC.h"
#include "THP_VersionDialog.h"

#include <gtest/gtest.h>

namespace
{
// The version page's lines as laid out: each with exactly its blanks in front, the version
// with two decimals and the date.
TEST(VersionPageTest, TheLinesKeepTheirIndentation)
{
    const THP::VersionGuiDialogC oPage;
    std::vector<std::string> vLines;
    for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
    {
        vLines.push_back(std::to_string(oPage.GetCtrlAt(n)->GetId()) + ":" + oPage.GetCtrlAt(n)->GetShownText().ToUtf8());
    }
    ASSERT_EQ(8u, vLines.size());
    EXPECT_EQ("1:          Hidden point survey", vLines[1]);
    EXPECT_EQ("2:        Version 1.47 / 15.08.2004", vLines[2]);
    EXPECT_EQ("3:        Measures a point that the instrument", vLines[4]);
    EXPECT_EQ("4:            cannot see, with a rod", vLines[5]);
    EXPECT_EQ("5:         of two or three reflectors", vLines[6]);
    EXPECT_EQ("6:                standing on it.", vLines[7]);
}
} // namespace
