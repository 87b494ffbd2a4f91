/*
 * Drives the XML writer through a temporary result, then compares that result byte for byte or
 * number by number with what is expected. A test opens tags, adds attributes and text, calls
 * Finish and only then looks at the bytes, read back from a file or taken from the writer's own
 * memory. Attributes go in straight after their OpenTag, and elements still open are closed by
 * Finish.
 */
#include "IO_IOException.h"
#include "IO_TextFunctions.h"
#include "IO_XmlStreamWriter.h"
#include "GMP/UndefinedValue.h"
#include "TestSupport.h"
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Adds nothing of its own: PathOf, Read, Write, m_oFolder and m_bCommaLocale are all inherited.
class XmlStreamWriterTest : public TestSupport::ImporterTest
{
};

TEST_F(XmlStreamWriterTest, ElementsAttributesAndTextComeOutLineByLine)
{
    // Under a locale with a decimal comma, the points expected below show that number output
    // ignores the locale; without it they would prove nothing.
    ASSERT_TRUE(m_bCommaLocale) << "the locale de_DE.UTF-8 is missing";
    {
        IO::XmlStreamWriterC oWriter(PathOf("a.xml").c_str());
        oWriter.OpenTag("Root");
        oWriter.Attribute("a", L"x&y<\"'>");
        oWriter.OpenTag("Empty");
        // Rounds to zero at six decimals, and the expected text has no minus sign left over.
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
        // The first two units are a surrogate pair and 0x1F600 is the same character as one unit,
        // so both must give F0 9F 98 80. The control character 0x01, the lone low surrogate 0xDC00
        // and the noncharacter 0xFFFE each become U+FFFD, written EF BF BD.
        const wchar_t szText[] = {0xD83D, 0xDE00, L'a', 0x01, 0xDC00, L'b', 0xFFFE, 0x1F600, 0};
        oWriter.Text(szText);
        oWriter.Finish();
    }
    // The literal is split before a and b because both are hex digits and would otherwise be taken
    // into the preceding \x escape.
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
            // The message has to name the attribute, so that the bad value can be traced.
            EXPECT_NE(oError.GetMessage().Std().find(L"sta"), std::wstring::npos);
        }
        EXPECT_THROW(oWriter.TextPair(1.0, dValue), IO::IOException);
    }
    // A long name and a huge number are written whole.
    const std::string strName(300, 'n');
    // Opening another tag here also shows that the writer stays usable after the refused values.
    oWriter.OpenTag(strName.c_str());
    oWriter.AttributeDouble("v", 1e300);
    oWriter.Finish();
    const std::string strContent = Read("c.xml");
    const size_t nStart = strContent.find("<" + strName + " v=\"1");
    ASSERT_NE(nStart, std::string::npos);
    // The tag start, 300-letter name and opening quote take 305 characters, and 1e300 has 301
    // digits before its point, so a cut in either would move the match.
    EXPECT_EQ(strContent.find(".000000\" />", nStart), nStart + strName.size() + 5 + 301);
}

// Stations keep six decimals where they suffice and take as many more as a value in feet
// needs to come back to its metre value.
TEST_F(XmlStreamWriterTest, StationsReadBackToTheSameMetreValue)
{
    ASSERT_TRUE(m_bCommaLocale) << "the locale de_DE.UTF-8 is missing";
    const double adFeet[] = {0.3048, 1200.0 / 3937.0};
    const double adMetres[] = {0.0, 1000.0, 1060.0, 1234.5678901234, 99999999.999, -2500.125};
    std::vector<double> vecWritten;
    {
        IO::XmlStreamWriterC oWriter(PathOf("s.xml").c_str());
        oWriter.OpenTag("S");
        oWriter.AttributeStation("a", 100.0);
        oWriter.AttributeStation("b", -0.25);
        for (const double dFoot : adFeet)
        {
            for (const double dMetres : adMetres)
            {
                oWriter.OpenTag("T");
                // 1000 / 0.3048 is 3280.8398950131...; cut to six decimals it comes back about
                // 4e-9 m short, outside the 1e-9 tolerance below, so more decimals are needed.
                oWriter.AttributeStation("sta", dMetres / dFoot);
                oWriter.CloseTag();
                vecWritten.push_back(dMetres);
            }
        }
        oWriter.Finish();
    }
    const std::string strContent = Read("s.xml");
    // Position 3 is just behind the three bytes of the byte order mark.
    EXPECT_EQ(strContent.find("<S a=\"100.000000\" b=\"-0.250000\">"), 3u) << strContent;
    size_t nAt = 0;
    size_t nValue = 0;
    for (const double dFoot : adFeet)
    {
        // nValue runs on across both feet, matching the order in which vecWritten was filled.
        for (size_t n = 0; n < std::size(adMetres); ++n, ++nValue)
        {
            nAt = strContent.find("sta=\"", nAt);
            ASSERT_NE(nAt, std::string::npos);
            nAt += 5;
            const std::string strValue = strContent.substr(nAt, strContent.find('"', nAt) - nAt);
            const std::optional<double> oRead = IO::ParseNumber(std::string_view(strValue));
            ASSERT_TRUE(oRead) << strValue;
            // Near 1e8 neighbouring doubles lie about 1.5e-8 apart, so for the largest station
            // this tolerance accepts only the identical value.
            EXPECT_NEAR(*oRead * dFoot, vecWritten[nValue], 1e-9) << strValue;
            EXPECT_GE(strValue.size() - strValue.find('.') - 1, 6u) << strValue;
        }
    }
}

TEST_F(XmlStreamWriterTest, AppendingDropsTheByteOrderMarkAndRefusesABrokenOne)
{
    Write("\xEF\xBB\xBF<X />\n", "with.xml");
    // Begins like a byte order mark but does not complete it.
    Write("\xEF\x00zz", "broken.xml");
    {
        IO::XmlStreamWriterC oWriter(PathOf("d.xml").c_str());
        oWriter.WriteRaw("<R>\n");
        oWriter.AppendFile(PathOf("with.xml").c_str());
        // The refused file leaves no bytes behind, and the missing one after it is skipped without
        // an error; the expected content shows both.
        EXPECT_THROW(oWriter.AppendFile(PathOf("broken.xml").c_str()), IO::IOException);
        oWriter.AppendFile(PathOf("missing.xml").c_str());
        oWriter.WriteRaw("</R>\n");
        oWriter.Finish();
    }
    EXPECT_EQ(Read("d.xml"), "\xEF\xBB\xBF<R>\n<X />\n</R>\n");
    EXPECT_THROW(IO::XmlStreamWriterC((m_oFolder / "none" / "x.xml").string().c_str()), IO::IOException);
}
// A writer in memory holds the bytes its file would; another one's text goes into it as a
// file does, without its mark, and nothing is written once it is finished.
TEST_F(XmlStreamWriterTest, AWriterInMemoryHoldsWhatItsFileWould)
{
    const auto fnWrite = [](IO::XmlStreamWriterC& oWriter, const IO::XmlStreamWriterC& oPart) {
        oWriter.OpenTag("R");
        oWriter.Attribute("name", L"K\u00e4se \"1\"\tx");
        oWriter.OpenTag("P");
        oWriter.TextPair(1234567.5, -2.25);
        oWriter.CloseTag();
        // Flushing midway must not cost the memory writer the text it already holds.
        oWriter.Flush();
        oWriter.AppendText(oPart.GetText());
        oWriter.Finish();
    };
    IO::XmlStreamWriterC oPart;
    oPart.OpenTag("X");
    oPart.Finish();
    EXPECT_EQ("\xEF\xBB\xBF<X />\n", oPart.GetText());
    IO::XmlStreamWriterC oMemory;
    fnWrite(oMemory, oPart);
    {
        IO::XmlStreamWriterC oFile(PathOf("m.xml").c_str());
        fnWrite(oFile, oPart);
        EXPECT_EQ("", oFile.GetText());
    }
    EXPECT_TRUE(oMemory.IsInMemory());
    EXPECT_EQ(Read("m.xml"), oMemory.GetText());
    // The tab is written as a character reference because an XML parser would turn a literal one
    // in an attribute into a space.
    EXPECT_NE(std::string::npos, oMemory.GetText().find("name=\"K\xC3\xA4se &quot;1&quot;&#9;x\""));
    EXPECT_THROW(oMemory.WriteRaw("late"), IO::IOException);
}
} // namespace
