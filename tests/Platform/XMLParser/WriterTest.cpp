/*
 * Checks XML::WriterC by building objects in memory, writing them to a file and comparing the
 * bytes, in part also by reading the file back through XML::ControllerC. Writing goes in a fixed
 * order: Open, then Write on the root object, then Close, whose result tells whether everything
 * reached the file. The last test only reads, pulling the children of elements that are still
 * open.
 */
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include "XML/WriterC.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace
{
class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Named by process id alone: the tests of one process share the path one after another,
        // and TearDown removes the file in between.
        m_oPath = std::filesystem::temp_directory_path() / ("xmlwriter-" + std::to_string(::getpid()) + ".xml");
    }
    void TearDown() override { std::filesystem::remove(m_oPath); }
    std::string Content() const
    {
        std::ifstream oIn(m_oPath, std::ios::binary);
        std::stringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }
    static XML::RGCRefC<XML::XMLDocObjectC> Element(const wchar_t* pszName)
    {
        XML::RGCRefC<XML::XMLDocObjectC> sp(new XML::AnyXMLDocObjectC);
        sp->SetElementName(pszName);
        return sp;
    }
    std::filesystem::path m_oPath;
};
} // namespace

TEST_F(WriterTest, ElementsAttributesInOrderEscapedTextAndChildrenReadBack)
{
    auto spRoot = Element(L"R");
    // Tab and line feed must be written as &#9; and &#10;. Written raw, an XML parser would turn
    // them into spaces in an attribute value, and the comparison after reading back would fail.
    spRoot->SetAttribute(L"z", L"\"a&b\" <c>\t\n");
    spRoot->SetAttribute(L"name", L"N\u00E4me");
    auto spChild = Element(L"C");
    // A control character and a lone surrogate have no place in XML 1.0: they are left out.
    spChild->SetText(std::unique_ptr<wchar_t[]>(new wchar_t[9]{L'1', L'<', L'2', L'&', 0x01, 0xD800, L'\u20AC', L'3', 0}));
    spRoot->AppendChild(spChild);
    spRoot->AppendChild(Element(L"Empty"));
    XML::WriterC oWriter;
    ASSERT_TRUE(oWriter.Open(m_oPath.string().c_str(), 0, 512));
    spRoot->Write(oWriter);
    ASSERT_TRUE(oWriter.Close());
    // The name attribute comes first although it was set second. Children are indented by two
    // spaces, text stays on the line of its tags, and an element with neither is closed in its
    // start tag.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R name=\"N\xC3\xA4me\" z=\"&quot;a&amp;b&quot; &lt;c&gt;&#9;&#10;\">"
              "\n  <C>1&lt;2&amp;\xE2\x82\xAC" "3</C>\n  <Empty/>\n</R>\n",
              Content());
    XML::ControllerC oController(m_oPath.string().c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    const auto spRead = oController.ReadRoot();
    // ReadRoot delivers only the root; its children exist after Process has read them.
    ASSERT_TRUE(spRead->Process());
    EXPECT_STREQ(L"\"a&b\" <c>\t\n", spRead->GetAttribute(L"z"));
    ASSERT_EQ(2U, spRead->GetChildCount());
    EXPECT_STREQ(L"1<2&\u20AC3", spRead->ChildrenBegin()->Get()->GetText());
}

TEST_F(WriterTest, TextsLongerThanTheWritersBlockAreWrittenWholeWhereverEscapesAndCharactersFall)
{
    // Each of the three lengths moves the escapes and the multibyte characters to another
    // place of the block's end.
    for (const size_t nRepeats : {30000U, 30001U, 30002U})
    {
        std::wstring strText;
        std::string strExpected;
        for (size_t i = 0; i < nRepeats; ++i)
        {
            // Three characters become nine bytes, so 30000 repeats give 270,000 bytes of text.
            strText += L"a&\u20AC";
            strExpected += "a&amp;\xE2\x82\xAC";
        }
        auto spRoot = Element(L"R");
        spRoot->SetText(strText.c_str());
        XML::WriterC oWriter;
        ASSERT_TRUE(oWriter.Open(m_oPath.string().c_str(), 0, 512));
        spRoot->Write(oWriter);
        ASSERT_TRUE(oWriter.Close());
        EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>" + strExpected + "</R>\n", Content()) << nRepeats;
    }
}

TEST_F(WriterTest, AWriteThatFailsIsReportedByClose)
{
    XML::WriterC oWriter;
    // The path treats the test's file as a folder that does not exist, so Open fails, and Close
    // must report failure too.
    EXPECT_FALSE(oWriter.Open((m_oPath / "no-folder.xml").string().c_str(), 0, 512));
    EXPECT_FALSE(oWriter.Close());
    // This Linux device opens normally but refuses every write for lack of space, so the error
    // arises only after Open has succeeded.
    if (std::filesystem::exists("/dev/full"))
    {
        XML::WriterC oFull;
        ASSERT_TRUE(oFull.Open("/dev/full", 0, 512));
        auto spRoot = Element(L"R");
        spRoot->SetText(std::wstring(100000, L'x').c_str());
        spRoot->Write(oFull);
        EXPECT_FALSE(oFull.Close());
    }
}

TEST_F(WriterTest, ChildReadsOfAnOpenElementPassOverWhatAChildLeftAndEndAtItsEndTag)
{
    std::ofstream(m_oPath, std::ios::binary) << "<R>text<A><A1/><A2>x</A2></A> more <B/></R>";
    XML::ControllerC oController(m_oPath.string().c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    const auto spRoot = oController.ReadRoot();
    const auto spA = oController.ReadFirstChildOf(*spRoot);
    ASSERT_TRUE(spA);
    EXPECT_STREQ(L"A", spA->GetElementName());
    const auto spA1 = oController.ReadFirstChildOf(*spA);
    ASSERT_TRUE(spA1);
    EXPECT_STREQ(L"A1", spA1->GetElementName());
    // The reader stands inside A here. Asking for a child of the root makes it leave A first, and
    // A2 with its text must not count towards the root.
    const auto spB = oController.ReadNextChildOf(*spRoot); // A2 is passed over
    ASSERT_TRUE(spB);
    EXPECT_STREQ(L"B", spB->GetElementName());
    EXPECT_FALSE(oController.ReadNextChildOf(*spRoot));
    // The pieces before and after A are joined with their blanks kept, and the "x" of A2 is not
    // among them.
    EXPECT_STREQ(L"text more ", spRoot->GetText());
}
