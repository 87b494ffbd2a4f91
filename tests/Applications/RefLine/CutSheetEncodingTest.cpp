// The texts of a cut sheet as XML and CSV readers take them back.
#include "CSWR_CutSheetEncoding.h"

#include "LandXmlChecker.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
TEST(CutSheetEncoding, XmlTextsCarryEntitiesAndNoForbiddenCharacters)
{
    struct RowS { std::string strIn; std::string strOut; };
    // A lone > stays as it is and is escaped only where it would end a ]]> sequence. Control
    // characters become blanks, but tab, line feed and carriage return become numeric references.
    // The literal with a length of 6 is split so that the hex escapes do not swallow the letters b
    // and c.
    const RowS aRows[] = {
        {"A&B<\"1\">", "A&amp;B&lt;&quot;1&quot;>"},
        {"&amp;", "&amp;amp;"},             // a stored entity is text, not markup
        {"it's > 2", "it's > 2"},
        {"a]]>b]]]>", "a]]&gt;b]]]&gt;"},
        {std::string("a\x01" "b\x1f" "c\x7f", 6), std::string("a b c\x7f", 6)},
        {"tab\there\r\n", "tab&#9;here&#13;&#10;"},
        {"\xe9t\xe9", "\xe9t\xe9"},        // Latin-1 stays as the declared encoding reads it
        {"", ""},
    };
    for (const RowS& oRow : aRows)
    {
        std::string strText = oRow.strIn;
        // Escapes in place, so each round works on a copy of the row's text.
        CSWR::EscapeXml(strText);
        EXPECT_EQ(oRow.strOut, strText) << oRow.strIn;
    }
}

// What an XML reader gets back of an escaped Latin-1 text: the text itself in UTF-8, with
// the forbidden control characters as blanks.
std::string Latin1ToUtf8(const std::string& strLatin1)
{
    std::string strUtf8;
    // Read as unsigned, since a byte such as 0xe9 would be negative in a signed char and pass for
    // a value below 0x20.
    for (const unsigned char c : strLatin1)
    {
        const unsigned char cShown = c < 0x20 && c != '\t' && c != '\n' && c != '\r' ? ' ' : c;
        if (cShown < 0x80)
        {
            strUtf8 += static_cast<char>(cShown);
        }
        else
        {
            // Two bytes are enough for all of Latin-1: 0xe9 becomes 0xc3 0xa9.
            strUtf8 += static_cast<char>(0xc0 | (cShown >> 6));
            strUtf8 += static_cast<char>(0x80 | (cShown & 0x3f));
        }
    }
    return strUtf8;
}

TEST(CutSheetEncoding, EscapedTextsReadBackFromAnIso88591Document)
{
    // The text with a null byte needs its length of 7, or it would end after "nul".
    const std::string aTexts[] = {"A&B<\"1\">", "&lt;kept&gt;", "caf\xe9 \xb0" "C", std::string("nul\0x\x02y", 7),
                                  "two\nlines\tand\r", "'single'", "]]>"};
    std::string strXml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Root>\n";
    for (const std::string& strText : aTexts)
    {
        std::string strEscaped = strText;
        CSWR::EscapeXml(strEscaped);
        // The same escaped text serves as attribute and as content. A parser turns raw tabs and
        // line breaks in attributes into blanks, so they come back only if written as references.
        strXml += "<Point name=\"" + strEscaped + "\">\n" + strEscaped + "\n</Point>\n";
    }
    strXml += "</Root>\n";
    const std::filesystem::path oFile =
        std::filesystem::temp_directory_path() / ("cutsheet-encoding-" + std::to_string(getpid()) + ".xml");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // checker reads it. The process id in the name keeps parallel runs apart.
    std::ofstream(oFile, std::ios::binary) << strXml;
    EXPECT_EQ("", TestSupport::Xmllint(oFile.string()));
    std::filesystem::remove(oFile);

    pugi::xml_document oDoc;
    ASSERT_TRUE(oDoc.load_buffer(strXml.data(), strXml.size(), pugi::parse_default,
                                 pugi::encoding_latin1));
    size_t nIndex = 0;
    for (const pugi::xml_node oPoint : oDoc.child("Root").children("Point"))
    {
        // Stops before reading past the table if there are more points than texts; the count after
        // the loop catches too few.
        ASSERT_LT(nIndex, std::size(aTexts));
        const std::string strExpected = Latin1ToUtf8(aTexts[nIndex++]);
        EXPECT_EQ(strExpected, oPoint.attribute("name").value());
        EXPECT_EQ("\n" + strExpected + "\n", oPoint.text().get());
    }
    EXPECT_EQ(std::size(aTexts), nIndex);
}

TEST(CutSheetEncoding, CsvFieldsAreQuotedOnlyWhenTheyWouldShiftColumns)
{
    struct RowS { std::string strIn; std::string strOut; };
    // A comma, a quote or a line break calls for quotes, and a quote inside is doubled: say "hi"
    // becomes "say ""hi""". A leading blank and an empty field stay plain.
    const RowS aRows[] = {
        {"P 12", "P 12"},
        {"1+234.568", "1+234.568"},
        {"kerb, left", "\"kerb, left\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {" lead", " lead"},
        {"", ""},
    };
    for (const RowS& oRow : aRows)
    {
        EXPECT_EQ(oRow.strOut, CSWR::QuoteCsvField(oRow.strIn)) << oRow.strIn;
    }
}
} // namespace
