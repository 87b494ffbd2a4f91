#include "IO_IOException.h"
#include "IO_XmlStreamWriter.h"
#include "GMP/UndefinedValue.h"
#include "TestSupport.h"
#include <cmath>
#include <limits>

namespace
{
class XmlStreamWriterTest : public TestSupport::ImporterTest
{
};

TEST_F(XmlStreamWriterTest, ElementsAttributesAndTextComeOutLineByLine)
{
    ASSERT_TRUE(m_bCommaLocale) << "the locale de_DE.UTF-8 is missing";
    {
        IO::XmlStreamWriterC oWriter(PathOf("a.xml").c_str());
        oWriter.OpenTag("Root");
        oWriter.Attribute("a", L"x&y<\"'>");
        oWriter.OpenTag("Empty");
        oWriter.AttributeDouble("v", -0.0000001);
        oWriter.CloseTag();
        oWriter.OpenTag("Text");
        oWriter.Text(L"\u00e9\u20ac");
        oWriter.CloseTag();
        oWriter.OpenTag("P");
        oWriter.TextPair(1234567.5, -2.25);
        oWriter.CloseTag();
        oWriter.Finish();
    }
    EXPECT_EQ(Read("a.xml"), "\xEF\xBB\xBF<Root a=\"x&amp;y&lt;&quot;&apos;&gt;\">\n<Empty v=\"0.000000\" />\n"
                             "<Text>\xC3\xA9\xE2\x82\xAC</Text>\n<P>1234567.500000 -2.250000</P>\n</Root>\n");
}

TEST_F(XmlStreamWriterTest, CharactersAreWrittenAsXmlMayHoldThem)
{
    {
        IO::XmlStreamWriterC oWriter(PathOf("b.xml").c_str());
        oWriter.OpenTag("T");
        const wchar_t szText[] = {0xD83D, 0xDE00, L'a', 0x01, 0xDC00, L'b', 0xFFFE, 0x1F600, 0};
        oWriter.Text(szText);
        oWriter.Finish();
    }
    EXPECT_EQ(Read("b.xml"), "\xEF\xBB\xBF<T>\xF0\x9F\x98\x80" "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xF0\x9F\x98\x80</T>\n");
}

TEST_F(XmlStreamWriterTest, AValueThatIsNoNumberIsNeverWritten)
{
    IO::XmlStreamWriterC oWriter(PathOf("c.xml").c_str());
    oWriter.OpenTag("T");
    for (double dValue : {GMP::UNDEFINED_DOUBLE, std::numeric_limits<double>::infinity(), std::nan("")})
    {
        try
        {
            oWriter.AttributeDouble("sta", dValue);
            ADD_FAILURE() << "written: " << dValue;
        }
        catch (const IO::IOException& oError)
        {
            EXPECT_NE(oError.GetMessage().Std().find(L"sta"), std::wstring::npos);
        }
        EXPECT_THROW(oWriter.TextPair(1.0, dValue), IO::IOException);
    }
    // A long name and a huge number are written whole.
    const std::string strName(300, 'n');
    oWriter.OpenTag(strName.c_str());
    oWriter.AttributeDouble("v", 1e300);
    oWriter.Finish();
    const std::string strContent = Read("c.xml");
    const size_t nStart = strContent.find("<" + strName + " v=\"1");
    ASSERT_NE(nStart, std::string::npos);
    EXPECT_EQ(strContent.find(".000000\" />", nStart), nStart + strName.size() + 5 + 301);
}

TEST_F(XmlStreamWriterTest, AppendingDropsTheByteOrderMarkAndRefusesABrokenOne)
{
    Write("\xEF\xBB\xBF<X />\n", "with.xml");
    Write("\xEF\x00zz", "broken.xml");
    {
        IO::XmlStreamWriterC oWriter(PathOf("d.xml").c_str());
        oWriter.WriteRaw("<R>\n");
        oWriter.AppendFile(PathOf("with.xml").c_str());
        EXPECT_THROW(oWriter.AppendFile(PathOf("broken.xml").c_str()), IO::IOException);
        oWriter.AppendFile(PathOf("missing.xml").c_str());
        oWriter.WriteRaw("</R>\n");
        oWriter.Finish();
    }
    EXPECT_EQ(Read("d.xml"), "\xEF\xBB\xBF<R>\n<X />\n</R>\n");
    EXPECT_THROW(IO::XmlStreamWriterC((m_oFolder / "none" / "x.xml").string().c_str()), IO::IOException);
}
} // namespace
