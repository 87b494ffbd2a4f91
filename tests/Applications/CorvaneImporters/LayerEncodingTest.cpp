/*
 * Parses small LandXML documents from text and checks the stringline layers that come out, then
 * checks the text helpers for numbers, suffixes and blanks. Design supplies the document around a
 * layer block, the fixture's Parse writes it to a file and runs XmlParserC on it, and the tests
 * look at the returned layers. Layers arrive in two forms, as nested Feature elements inside
 * Alignments and as prefixed elements in an extension block, and both must end up as the same kind
 * of layer.
 */
#include "CNV_JobProperties.h"
#include "IO_TextFunctions.h"
#include "LXML_XmlParser.h"
#include "TestSupport.h"

namespace
{
// strLayers goes in after the alignments CL and EP, so a layer may refer to either by name. Both
// are 10 long and run 5 apart.
std::string Design(const std::string& strLayers)
{
    return "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" "
           "date=\"2024-01-01\" time=\"00:00:00\">\n<Alignments name=\"A\">\n"
           "<Alignment name=\"CL\" length=\"10\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 10</End>"
           "</Line></CoordGeom></Alignment>\n"
           "<Alignment name=\"EP\" length=\"10\" staStart=\"0\"><CoordGeom><Line><Start>5 0</Start><End>5 10</End>"
           "</Line></CoordGeom></Alignment>\n" +
           strLayers + "</Alignments>\n</LandXML>\n";
}

class LayerEncodingTest : public TestSupport::ImporterTest
{
protected:
    CNV::LayerVector Parse(const std::string& strContent)
    {
        CNV::AlignmentVector vecAlignments;
        CNV::LayerVector vecLayers;
        LXML::XmlParserC oParser(Write(strContent).c_str());
        // The parser fills these two vectors, so they are set before Parse. vecAlignments ends
        // with this function, which means a returned layer must itself hold whatever its names are
        // later read from.
        oParser.SetCollections(&vecAlignments, &vecLayers);
        CNV::JobPropertiesC oProperties;
        oProperties.SetJobType(CNV::J_Road);
        TestSupport::RecordingProgressC oProgress;
        oParser.Parse(&oProperties, &oProgress);
        return vecLayers;
    }
};

TEST_F(LayerEncodingTest, LayersAreReadFromFeaturesAndFromPrefixedExtensionElements)
{
    struct CaseS
    {
        const char* pszName;
        std::string strLayers;
        std::wstring strIncluded;
        bool bSorted;
    };
    // In the first case " CL ,, EP," becomes "CL,EP": blanks round a name are cut and empty
    // entries dropped. The sorted value is matched by case, as "no" leaves the layer sorted and
    // "NO" does not.
    const std::vector<CaseS> vecCases = {
        {"feature, sorted no",
         "<Feature code=\"CV Stringline Layers\"><Feature code=\"CV Stringline Layer\"> CL ,, EP,"
         "<Property label=\"name\" value=\"Top\"/><Property label=\"centreline\" value=\"CL\"/>"
         "<Property label=\"sorted\" value=\"no\"/></Feature></Feature>\n",
         L"CL,EP", true},
        {"feature, sorted NO",
         "<Feature code=\"CV Stringline Layers\"><Feature code=\"CV Stringline Layer\">EP"
         "<Property label=\"name\" value=\"Top\"/><Property label=\"sorted\" value=\"NO\"/></Feature></Feature>\n",
         L"EP", false},
        // The importer's own copy: LandXML's Feature holds no text, so the lines are a property.
        {"feature, lines as a property",
         "<Feature code=\"CV Stringline Layers\">\n <Feature code=\"CV Stringline Layer\">\n"
         "  <Property label=\"name\" value=\"Top\"/>\n  <Property label=\"stringlines\" value=\"CL,EP\"/>\n"
         "  <Property label=\"sorted\" value=\"YES\"/>\n </Feature>\n</Feature>\n",
         L"CL,EP", true},
    };
    for (const CaseS& oCase : vecCases)
    {
        const CNV::LayerVector vecLayers = Parse(Design(oCase.strLayers));
        // Has to be fatal, as the lines below index the first layer.
        ASSERT_EQ(vecLayers.size(), 1u) << oCase.pszName;
        EXPECT_EQ(vecLayers[0].GetName(), StringC(L"Top")) << oCase.pszName;
        EXPECT_EQ(vecLayers[0].GetActiveNames().Std(), oCase.strIncluded) << oCase.pszName;
        EXPECT_EQ(vecLayers[0].IsSorted(), oCase.bSorted) << oCase.pszName;
    }
    std::string strPrefixed = Design("");
    // Inserted before the closing root tag, the block lies outside Alignments, unlike the Feature
    // cases. The prefix is declared on the parent, which carries none itself, and sorted is "1"
    // here instead of a word.
    strPrefixed.insert(strPrefixed.find("</LandXML>"),
                       "<PentrixLandXML xmlns:PX=\"http://pentrix.example/schema/PentrixLandXML-1.0\">"
                       "<PX:CVStringLineLayers><PX:CVStringLineLayer name=\"Px\" inclStringlines=\"EP\" sorted=\"1\"/>"
                       "</PX:CVStringLineLayers></PentrixLandXML>\n");
    const CNV::LayerVector vecLayers = Parse(strPrefixed);
    ASSERT_EQ(vecLayers.size(), 1u);
    EXPECT_EQ(vecLayers[0].GetName(), StringC(L"Px"));
    EXPECT_TRUE(vecLayers[0].IsSorted());
}

TEST(TextFunctionsTest, NumbersAreReadAndWrittenInTheirCForm)
{
    EXPECT_EQ(IO::ParseNumber(L" 12.5 "), 12.5);
    EXPECT_EQ(IO::ParseNumber(L"+1e3"), 1000.0);
    // Refused in turn are a trailing unit, a value beyond the range of double, the words for
    // infinity and not-a-number, a decimal comma, empty text and two numbers in one.
    for (const wchar_t* pszBad : {L"12.5m", L"1e999", L"inf", L"nan", L"12,5", L"", L"1 2"})
    {
        EXPECT_FALSE(IO::ParseNumber(pszBad)) << StringC(pszBad).ToUtf8();
    }
    // Rounded to six places this is zero, and the minus sign must go with it, or the text would
    // read "-0.000000".
    EXPECT_EQ(IO::FormatFixed(-0.0000001, 6), "0.000000");
    EXPECT_EQ(IO::FormatFixed(1234.5, 6), "1234.500000");
    // A value without a decimal form gives an empty result, not text such as "inf".
    EXPECT_FALSE(IO::FormatFixed(std::numeric_limits<double>::infinity(), 6));
    EXPECT_TRUE(IO::EndsWith(StringC(L"road.XML"), L".xml", true));
    // The last argument turns on ignoring case; without it "XML" and "xml" differ.
    EXPECT_FALSE(IO::EndsWith(StringC(L"road.XML"), L".xml", false));
    EXPECT_STREQ(IO::SkipDigits("123ab"), "ab");
    EXPECT_STREQ(IO::SkipSpaces("  x"), "x");
    EXPECT_EQ(IO::SkipDigits(nullptr), nullptr);
    // An array and not a pointer to a literal, because TrimRight shortens the text in place. With
    // nothing but blanks it must stop at the start of the buffer.
    wchar_t szBlank[] = L" \t\r\n";
    IO::TrimRight(szBlank);
    EXPECT_STREQ(szBlank, L"");
}
} // namespace
