// The controller's objects against a tree built straight from expat's events with every
// name, attribute and text turned into wide text on its own, as files are written in the
// field: multibyte names and values, a byte-order mark, CRLF, entities, CDATA, comments
// inside text, other encodings, and texts that cross the reader's buffers.
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include <gtest/gtest.h>
#include <expat.h>
#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// An empty string counts as blank, so flushing with nothing gathered adds no text. What iswspace
// accepts depends on the C locale.
bool IsBlank(const std::wstring& strText)
{
    return std::all_of(strText.begin(), strText.end(), [](wchar_t c) {
        return c == L' ' || c == L'\n' || c == L'\r' || c == L'\t' || std::iswspace(c) != 0;
    });
}

// The plain tree: an element's name, its attributes in file order, its text (each piece
// between two tags that is not blank), its children; written out as one text.
struct PlainTreeS
{
    // One line per element in the order of the start tags; vecTexts and vecHasText use the same
    // index. The flag tells an element without text from one with text, as null does in the
    // controller's objects.
    std::vector<std::wstring> vecOut;
    std::vector<size_t> vecOpen; // indexes into vecTexts of the open elements
    std::vector<std::wstring> vecTexts;
    std::vector<bool> vecHasText;
    // UTF-8 bytes gathered since the last tag, converted only when the piece is complete.
    std::string strPiece;
    std::wstring strDump;
};

// Ends the current piece of text. Blankness is judged on the whole piece because expat may deliver
// one run of text in several calls. A piece that is kept keeps its outer blanks: <D> a </D> gives
// " a ".
void Flush(PlainTreeS& oTree)
{
    const std::wstring strPiece = StringC::FromUtf8(oTree.strPiece).Std();
    oTree.strPiece.clear();
    if (!oTree.vecOpen.empty() && !IsBlank(strPiece))
    {
        oTree.vecTexts[oTree.vecOpen.back()] += strPiece;
        oTree.vecHasText[oTree.vecOpen.back()] = true;
    }
}

void XMLCALL PlainStart(void* pData, const XML_Char* pszName, const XML_Char** ppAttributes)
{
    auto& oTree = *static_cast<PlainTreeS*>(pData);
    // Must come before the new element is opened, so that the text in front of the tag goes to the
    // parent.
    Flush(oTree);
    std::wstring strName;
    std::wstring strOthers;
    // Expat passes names and values in turn in one array that ends with a null pointer, hence the
    // step of two.
    for (const XML_Char** pp = ppAttributes; *pp != nullptr; pp += 2)
    {
        const std::wstring strAttribute = L" " + StringC::FromUtf8(pp[0]).Std() + L"=[" + StringC::FromUtf8(pp[1]).Std() + L"]";
        (std::string(pp[0]) == "name" ? strName : strOthers) += strAttribute;
    }
    // The number of elements open before this one is its depth: the root gets no indent, its
    // children one space.
    oTree.vecOut.push_back(std::wstring(oTree.vecOpen.size(), L' ') + L"<" + StringC::FromUtf8(pszName).Std() + strName +
                           strOthers);
    // Takes the size before the new entry is added, which is exactly the index that entry will
    // have.
    oTree.vecOpen.push_back(oTree.vecTexts.size());
    oTree.vecTexts.emplace_back();
    oTree.vecHasText.push_back(false);
}

void XMLCALL PlainEnd(void* pData, const XML_Char*)
{
    auto& oTree = *static_cast<PlainTreeS*>(pData);
    // The last piece belongs to the element that is closing, so it is stored before the element is
    // taken off.
    Flush(oTree);
    oTree.vecOpen.pop_back();
}

void XMLCALL PlainText(void* pData, const XML_Char* pszText, int nLength)
{
    // Expat's text is not zero-terminated; only the length says where it ends.
    static_cast<PlainTreeS*>(pData)->strPiece.append(pszText, static_cast<size_t>(nLength));
}

std::wstring PlainDump(const std::string& strBytes)
{
    PlainTreeS oTree;
    // With no encoding given, expat goes by the byte-order mark or the declaration. This kind of
    // parser does not process namespaces, so prefixed names stay as written.
    XML_Parser pParser = XML_ParserCreate(nullptr);
    XML_SetUserData(pParser, &oTree);
    XML_SetElementHandler(pParser, &PlainStart, &PlainEnd);
    XML_SetCharacterDataHandler(pParser, &PlainText);
    const bool bParsed = XML_Parse(pParser, strBytes.data(), static_cast<int>(strBytes.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(pParser);
    if (!bParsed)
    {
        return L"(not parsed)";
    }
    std::wstring strDump;
    for (size_t i = 0; i < oTree.vecOut.size(); ++i)
    {
        // Texts are joined only now, since an element's text can go on after its children: "after
        // <C/>tail" is known in full only at the end tag of the parent.
        strDump += oTree.vecOut[i] + (oTree.vecHasText[i] ? L" text=[" + oTree.vecTexts[i] + L"]" : L"") + L"\n";
    }
    return strDump;
}

// The same of the controller's generic objects; the name attribute, which they keep apart,
// comes first, as in the plain tree.
void ObjectDump(const XML::XMLDocObjectC& oObject, std::wstring& strDump)
{
    // The branch depth serves as the indent, so a wrong depth shows as a difference too.
    std::wstring strLine = std::wstring(static_cast<size_t>(oObject.GetBranchDepth()), L' ') + L"<" +
                           oObject.GetElementName();
    if (oObject.GetName() != nullptr)
    {
        strLine += std::wstring(L" name=[") + oObject.GetName() + L"]";
    }
    for (auto it = oObject.AttributesBegin(); it != oObject.AttributesEnd(); ++it)
    {
        strLine += L" " + it->first.Std() + L"=[" + it->second.Std() + L"]";
    }
    if (oObject.GetText() != nullptr)
    {
        strLine += std::wstring(L" text=[") + oObject.GetText() + L"]";
    }
    strDump += strLine + L"\n";
    // Writes the element's own line before going down into its children, which gives the same
    // order as the start tags in the plain tree.
    for (auto it = oObject.ChildrenBegin(); it != oObject.ChildrenEnd(); ++it)
    {
        ObjectDump(**it, strDump);
    }
}

class ReaderComparisonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("xmlreader-" + std::to_string(::getpid()) + "-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_oFolder);
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }

    std::wstring ControllerDump(const std::string& strBytes)
    {
        const std::filesystem::path oPath = m_oFolder / "doc.xml";
        std::ofstream(oPath, std::ios::binary) << strBytes;
        XML::ControllerC oController(oPath.string().c_str());
        oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
        const XML::RGCRefC<XML::XMLDocObjectC> spRoot = oController.ReadRoot();
        // This marker differs from the one PlainDump returns, so two failed reads can never pass
        // as equal.
        if (!spRoot || !spRoot->Process())
        {
            return L"(not read)";
        }
        std::wstring strDump;
        ObjectDump(*spRoot, strDump);
        return strDump;
    }

    std::filesystem::path m_oFolder;
};

// A long design whose multibyte names and texts fall on every byte of the reader's buffers.
std::string LongDesign()
{
    // The literals are split after \x9F because the following "e" would otherwise be read as a
    // further hex digit.
    std::string strFile = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LandXML>\r\n";
    for (int i = 0; i < 6000; ++i)
    {
        // The tail of 0 to 6 letters, together with the growing numbers, changes the record
        // length. For i = 12 the station is "120.5" and five letters follow the euro sign. In all
        // the text runs to more than 750,000 bytes.
        strFile += "  <CrossSect name=\"Stra\xC3\x9F" "e " + std::to_string(i) + "\" sta=\"" + std::to_string(i * 10) +
                   ".5\">\r\n    <Feature code=\"CV Vertex Name\">L1:Schicht \xE2\x82\xAC" + std::string(i % 7, 'x') +
                   ",CL:\xF0\x9F\x98\x80,R1</Feature>\r\n  </CrossSect>\r\n";
    }
    return strFile + "</LandXML>\r\n";
}

TEST_F(ReaderComparisonTest, ObjectsHoldWhatThePlainConversionOfEveryPieceHolds)
{
    std::string strUtf16 = "\xFF\xFE";
    // Writes each 16-bit unit low byte first, to match the mark FF FE. The euro sign 20AC becomes
    // AC 20, and U+1F600 goes out as the two units of its surrogate pair.
    for (const char16_t c : std::u16string(u"<R a=\"\u00e9\">\u20ac <S/>\U0001F600</R>"))
    {
        strUtf16 += static_cast<char>(c & 0xFF);
        strUtf16 += static_cast<char>(c >> 8);
    }
    // Comments and processing instructions do not end a piece of text, but tags do: in the CDATA
    // document "tail", "more" and " end" form one piece.
    const std::vector<std::string> vecFiles = {
        "\xEF\xBB\xBF<R>x</R>",
        "<?xml version=\"1.0\"?>\r\n<Gr\xC3\xBC\xC3\x9F" "e \xC3\xA4=\"\xE2\x82\xAC 1\" name=\"N\xC3\xA4me\">\r\n"
        "  <Line staStart=\"1e3\">\r\n    <Start>1 2</Start>\r\n  </Line>\r\n</Gr\xC3\xBC\xC3\x9F" "e>\r\n",
        "<R a=\"&amp;&lt;&gt;&quot;&apos;&#x20AC;&#128512;&#10;\">&amp; &#xE9; &lt;b&gt;</R>",
        "<R><![CDATA[<Line> & ]]> after <C/>tail<!-- note -->more<?pi x?> end</R>",
        "<R>\r\n  \t\r\n<A>  </A><B>\xC2\xA0</B><C>\xE3\x80\x80</C><D> a </D></R>",
        "<p:R xmlns:p=\"urn:p\"><p:Item p:code=\"1\"/><q:Item xmlns:q=\"urn:q\"/></p:R>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R n=\"\xE9\">\xFC</R>",
        strUtf16,
        LongDesign(),
    };
    for (const std::string& strFile : vecFiles)
    {
        const std::wstring strPlain = PlainDump(strFile);
        // Makes sure the reference itself is valid before anything is compared with it.
        ASSERT_NE(strPlain, L"(not parsed)") << strFile.substr(0, 60);
        EXPECT_EQ(strPlain, ControllerDump(strFile)) << strFile.substr(0, 60);
    }
}
} // namespace
