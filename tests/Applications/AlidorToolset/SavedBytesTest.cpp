// The bytes a save writes: the demo design and the editor's own design as they were written
// before the save path was made fast, the clock's date and time aside.
#include "AlidorTestSupport.h"
#include "BypassDesign.h"
#include <regex>

namespace AlidorTest
{
namespace
{
std::string WithoutClock(const std::string& strFile)
{
    static const std::regex oClock(R"re( date="[0-9-]+" time="[0-9:]+")re");
    return std::regex_replace(strFile, oClock, " date=\"-\" time=\"-\"");
}

std::string ReadReference(const char* pszName)
{
    std::ifstream oIn(std::string(FIELD_SOURCE_DIR "/tests/Applications/AlidorToolset/") + pszName, std::ios::binary);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}
} // namespace

TEST_F(DesignFileTest, SavesWriteTheReferenceBytes)
{
    std::filesystem::copy_file(FIELD_SOURCE_DIR "/demo/data/demo-design.xml", DesignPath("demo-design.xml"));
    ASSERT_TRUE(Load("demo-design.xml"));
    ASSERT_TRUE(Save("demo-design.xml"));
    const std::string strDemo = WithoutClock(ReadDesign("demo-design.xml"));
    EXPECT_NE(std::string::npos, strDemo.find("date=\"-\""));
    EXPECT_EQ(ReadReference("demo-design-saved.xml"), strDemo);
    m_pManager->ClearDesign();
    BuildBypass(m_oModel, *m_pManager);
    ASSERT_TRUE(Save("Bypass.xml"));
    EXPECT_EQ(ReadReference("bypass-saved.xml"), WithoutClock(ReadDesign("Bypass.xml")));
    EXPECT_TRUE(m_vecMessages.empty());
}
} // namespace AlidorTest
