/*
 * Runs XML::ControllerC over small documents written to a temporary folder and checks the objects
 * it makes, the order of their notifications, the positions it reports and the errors it throws. A
 * typical test writes a document, registers creators by element name or as the default, reads the
 * root, and then either lets Process read the rest or pulls elements one at a time. Trace objects
 * record into one list shared by the whole file, so SetUp empties it before each test. The
 * fixture's folder lasts for a single test, and documents written under the same name replace one
 * another.
 */
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include "XML/XmlErrorC.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <vector>

namespace
{
// Global because creators are plain function pointers without arguments, so a new object cannot be
// handed a list of its own to record into.
std::vector<std::string> g_vecTrace;

std::string Narrow(const wchar_t* psz)
{
    // A null pointer becomes a visible word, which keeps "no text" apart from "empty text" in the
    // expected traces.
    return psz != nullptr ? StringC(psz).ToUtf8() : std::string("(null)");
}

// Writes down every notification it gets.
class TraceObjectC : public XML::XMLDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override
    {
        g_vecTrace.push_back("attr " + Narrow(pszName) + "=" + Narrow(pszValue));
        XMLDocObjectC::SetAttribute(pszName, pszValue);
    }
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override
    {
        g_vecTrace.push_back("childstart " + Narrow(GetElementName()));
        XMLDocObjectC::OnChildStart(spChild);
    }
    // Reads the child's text here because it is complete only at the end tag. Records without
    // calling the base class, unlike the two methods above.
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override
    {
        g_vecTrace.push_back("childend " + Narrow(GetElementName()) + "<" + Narrow(spChild->GetElementName()) +
                             " text=" + Narrow(spChild->GetText()));
    }
    void OnStart() override { g_vecTrace.push_back("start " + Narrow(GetElementName())); }
    void OnEnd() override { g_vecTrace.push_back("end " + Narrow(GetElementName())); }
};

XML::XMLDocObjectC* CreateTrace()
{
    return new TraceObjectC;
}

// Refuses to be read.
class RefusingObjectC : public XML::XMLDocObjectC
{
public:
    // Returning false refuses the element. The reader must then get past its whole content by
    // itself, and the refusal shows in the result of the parent's Process.
    bool Process() override { return false; }
};

XML::XMLDocObjectC* CreateRefusing()
{
    return new RefusingObjectC;
}

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vecTrace.clear();
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("xmlparser-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }

    std::string Write(const std::string& strContent, const std::string& strName = "doc.xml")
    {
        const std::filesystem::path oPath = m_oFolder / strName;
        // Binary mode keeps line ends and byte offsets exactly as the test spells them. The
        // temporary stream is closed at the end of this statement, so the content is on disk
        // before a controller opens the file.
        std::ofstream(oPath, std::ios::binary) << strContent;
        return oPath.string();
    }

    std::filesystem::path m_oFolder;
};

TEST_F(ControllerTest, NotificationsComeInTheirOrderAndCreatorsGoByName)
{
    XML::ControllerC oController(Write("<Root a=\"1\"><Item b=\"2\">text</Item><Other/></Root>").c_str());
    oController.RegisterCreator(L"Root", &CreateTrace);
    // The return value is the creator registered for the name before, here none.
    EXPECT_EQ(oController.RegisterCreator(L"Item", &CreateTrace), nullptr);
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    XML::RGCRefC<XML::XMLDocObjectC> spRoot = oController.ReadRoot();
    ASSERT_TRUE(spRoot);
    EXPECT_TRUE(spRoot->Process());
    // A parent hears of a child before the child gets its attributes, and an element's attributes
    // all come before its own start. Other is made by the default creator, so it leaves no start
    // or end of its own, only the two entries of its parent.
    const std::vector<std::string> vecExpected = {
        "attr a=1",         "start Root",        "childstart Root",        "attr b=2", "start Item",
        "end Item",         "childend Root<Item text=text", "childstart Root", "childend Root<Other text=(null)",
        "end Root"};
    EXPECT_EQ(g_vecTrace, vecExpected);
    // A null creator removes the entry and hands back the one it replaces, so a second removal
    // finds nothing and returns null.
    EXPECT_EQ(oController.RegisterCreator(L"Item", nullptr), &CreateTrace);
    EXPECT_EQ(oController.RegisterCreator(L"Item", nullptr), nullptr);
}

TEST_F(ControllerTest, TheGenericObjectKeepsAttributesInFileOrderTextAndChildren)
{
    XML::ControllerC oController(
        Write("<?xml version=\"1.0\"?>\r\n<L xmlns=\"urn:x\" xmlns:q=\"urn:q\" name=\"N\" z=\"&amp;&lt;\">"
              "<C>1 2</C><C>3</C></L>")
            .c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    XML::RGCRefC<XML::XMLDocObjectC> spRoot = oController.ReadRoot();
    ASSERT_TRUE(spRoot && spRoot->Process());
    // The name attribute is held apart: GetName returns it, and the attribute iteration below does
    // not list it.
    EXPECT_STREQ(spRoot->GetName(), L"N");
    std::vector<std::wstring> vecNames;
    for (auto it = spRoot->AttributesBegin(); it != spRoot->AttributesEnd(); ++it)
    {
        vecNames.push_back(it->first.Std() + L"=" + it->second.Std());
    }
    // Namespace declarations are kept as ordinary attributes in their place, and entities in
    // values are already resolved: "&amp;&lt;" is held as "&<".
    EXPECT_EQ(vecNames, (std::vector<std::wstring>{L"xmlns=urn:x", L"xmlns:q=urn:q", L"z=&<"}));
    ASSERT_EQ(spRoot->GetChildCount(), 2u);
    EXPECT_STREQ((*spRoot->ChildrenBegin())->GetText(), L"1 2");
    EXPECT_EQ((*spRoot->ChildrenBegin())->GetBranchDepth(), 1);
    // Text is null, not empty, when an element has only children.
    EXPECT_EQ(spRoot->GetText(), nullptr);
    // The objects of one element name share its text; renaming one leaves the other as read.
    const XML::RGCRefC<XML::XMLDocObjectC> spFirst = *spRoot->ChildrenBegin();
    const XML::RGCRefC<XML::XMLDocObjectC> spSecond = *(spRoot->ChildrenBegin() + 1);
    // Compares the two pointers, not the characters: both objects must point at the same stored
    // name. That sharing is why the rename below must give the first object a name of its own
    // instead of changing the stored one.
    EXPECT_EQ(spFirst->GetElementName(), spSecond->GetElementName());
    spFirst->SetElementName(L"D");
    EXPECT_STREQ(spFirst->GetElementName(), L"D");
    EXPECT_STREQ(spSecond->GetElementName(), L"C");
    // A null name is taken as empty, so GetElementName still returns a string that can be read.
    // The same holds for an object that was never named.
    spFirst->SetElementName(nullptr);
    EXPECT_STREQ(spFirst->GetElementName(), L"");
    EXPECT_STREQ(XML::XMLDocObjectC().GetElementName(), L"");
}

TEST_F(ControllerTest, PositionsAreByteOffsetsOfStartTagsAndLinesWhateverTheLineEnds)
{
    const std::string strDocument = "<R>\r\n<A/>\r<B/>\n<C x='\xC3\xA9'/><D/></R>";
    XML::ControllerC oController(Write(strDocument).c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    std::vector<std::pair<int64_t, uint64_t>> vecSeen;
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        XML::RGCRefC<XML::XMLDocObjectC> spObject = oController.ReadRoot();
        while (spObject)
        {
            vecSeen.emplace_back(oController.GetPosition(), oController.GetLine());
            spObject = oController.ReadNext();
        }
        // Called after the last element has been read. The second pass must give the same five
        // pairs, so offset and line have to go back to 0 and 1.
        oController.Reset();
    }
    ASSERT_EQ(vecSeen.size(), 10u);
    const std::vector<std::pair<int64_t, uint64_t>> vecExpected = {
        {0, 1}, {static_cast<int64_t>(strDocument.find("<A")), 2}, {static_cast<int64_t>(strDocument.find("<B")), 3},
        {static_cast<int64_t>(strDocument.find("<C")), 4}, {static_cast<int64_t>(strDocument.find("<D")), 4}};
    EXPECT_EQ(std::vector(vecSeen.begin(), vecSeen.begin() + 5), vecExpected);
    EXPECT_EQ(std::vector(vecSeen.begin() + 5, vecSeen.end()), vecExpected);
}

TEST_F(ControllerTest, PullReadingWalksChildrenAndSiblings)
{
    XML::ControllerC oController(Write("<R><A><A1/><A2/></A><B/></R>").c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    ASSERT_TRUE(oController.ReadRoot());
    auto spA = oController.ReadFirstChild();
    ASSERT_TRUE(spA);
    EXPECT_STREQ(spA->GetElementName(), L"A");
    // The reader still stands at A, whose children were never asked for. The next sibling is B, so
    // A1 and A2 have to be passed over on the way.
    auto spB = oController.ReadNextSibling();
    ASSERT_TRUE(spB);
    EXPECT_STREQ(spB->GetElementName(), L"B");
    EXPECT_FALSE(oController.ReadFirstChild());
    EXPECT_FALSE(oController.ReadNextSibling());
    // Reading the root again starts the document over, even though the reader had reached its end.
    ASSERT_TRUE(oController.ReadRoot());
    // ReadNext goes in document order and steps down into children, unlike ReadNextSibling.
    EXPECT_STREQ(oController.ReadNext()->GetElementName(), L"A");
    EXPECT_STREQ(oController.ReadNext()->GetElementName(), L"A1");
}

TEST_F(ControllerTest, ARegisteredPrefixFindsTheCreatorOfTheLocalName)
{
    XML::ControllerC oController(Write("<R><p:Item/><q:Item/><Item/></R>").c_str());
    oController.RegisterCreator(L"Item", &CreateTrace);
    oController.RegisterCreator(L"R", &CreateTrace);
    // With the prefix p registered, p:Item is looked up as Item and also reports that name, which
    // is why the trace shows no prefix.
    oController.RegisterNamespace(L"p", true);
    auto spRoot = oController.ReadRoot();
    ASSERT_TRUE(spRoot && spRoot->Process());
    const std::vector<std::string> vecExpected = {"start R",  "childstart R", "start Item",
                                                  "end Item", "childend R<Item text=(null)", "childstart R",
                                                  "start Item", "end Item", "childend R<Item text=(null)", "end R"};
    EXPECT_EQ(g_vecTrace, vecExpected); // q:Item has no creator and no default: passed over
}

TEST_F(ControllerTest, SkippedElementsAndRefusedObjectsAreReadPastWhole)
{
    XML::ControllerC oController(
        Write("<R><Ext><Item/></Ext><No><Item/></No><Item/></R>").c_str());
    oController.RegisterCreator(L"R", &CreateTrace);
    oController.RegisterCreator(L"Item", &CreateTrace);
    oController.RegisterCreator(L"No", &CreateRefusing);
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    oController.SkipElements({StringC(L"Ext")}, 0, 0);
    auto spRoot = oController.ReadRoot();
    ASSERT_TRUE(spRoot);
    // One refused child makes the root's Process return false, yet reading goes on behind it: the
    // last Item is still started. The Items inside Ext and No are not, which leaves a count of 1.
    EXPECT_FALSE(spRoot->Process());
    EXPECT_EQ(std::count(g_vecTrace.begin(), g_vecTrace.end(), "start Item"), 1);
    g_vecTrace.clear();
    oController.ClearSkippedElements();
    // Without its own creator, No falls back to the default one and its content is read. The Items
    // in Ext, in No and directly under R then make 3.
    oController.RegisterCreator(L"No", nullptr);
    spRoot = oController.ReadRoot();
    EXPECT_TRUE(spRoot->Process());
    EXPECT_EQ(std::count(g_vecTrace.begin(), g_vecTrace.end(), "start Item"), 3);
}

TEST_F(ControllerTest, DefaultObjectsDropTheirChildrenWhenAsked)
{
    XML::ControllerC oController(Write("<R><S><F>1</F><F>2</F></S></R>").c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    // S is itself a default object below a default root, so the root must end up with no children
    // although the whole document was read.
    oController.DropDefaultChildren();
    auto spRoot = oController.ReadRoot();
    ASSERT_TRUE(spRoot && spRoot->Process());
    EXPECT_EQ(spRoot->GetChildCount(), 0u);
}

TEST_F(ControllerTest, EncodingsAreReadAsDeclared)
{
    struct CaseS
    {
        std::string strBytes;
        std::wstring strExpected;
    };
    // The lengths are given because every second byte is zero: built from the bare literals, the
    // string would stop at the first zero. There is no XML declaration, so the byte-order mark
    // alone tells the encoding.
    const std::string strUtf16 = std::string("\xFF\xFE", 2) + std::string("<\0R\0>\0\xE9\0<\0/\0R\0>\0", 16);
    // Byte 0x80 is the euro sign in windows-1252 but a control character in ISO-8859-1, so
    // treating the two encodings as one would fail here.
    const std::vector<CaseS> vecCases = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</R>", L"\u00e9\u20ac\U0001F600"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R>\xE9</R>", L"\u00e9"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><R>\x80\xE9</R>", L"\u20ac\u00e9"},
        {strUtf16, L"\u00e9"},
    };
    for (const CaseS& oCase : vecCases)
    {
        XML::ControllerC oController(Write(oCase.strBytes).c_str());
        oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
        auto spRoot = oController.ReadRoot();
        ASSERT_TRUE(spRoot && spRoot->Process()) << oCase.strBytes;
        EXPECT_EQ(std::wstring(spRoot->GetText()), oCase.strExpected) << oCase.strBytes;
    }
}

TEST_F(ControllerTest, MalformedDocumentsThrowWithFileLineColumnAndReason)
{
    const std::string strSecret = Write("secret", "secret.txt");
    std::string strDeep;
    // The elements are never closed, so the depth limit has to be reported before the parser can
    // reach the end and complain about missing end tags.
    for (int i = 0; i < 100000; ++i)
    {
        strDeep += "<a>";
    }
    struct CaseS
    {
        std::string strContent;
        uint64_t ullLine;
        std::string strReason;
    };
    // For both DOCTYPE cases the expected line is 3, that of the first entity declaration. The
    // document is thus refused there and not at the reference further down, before any entity is
    // expanded or the other file read.
    const std::vector<CaseS> vecCases = {
        {"not xml at all", 1, "syntax error"},
        {"<R>\n<A x=\"1\">\n<B>", 3, "no element found"},
        {"<?xml version=\"1.0\" encoding=\"KOI8-Q\"?>\n<R/>", 1, "KOI8-Q"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;\">\n]>\n"
         "<R>&b;</R>",
         3, "DOCTYPE that declares entities"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n<!ENTITY s SYSTEM \"file://" + strSecret + "\">\n]>\n<R>&s;</R>", 3,
         "DOCTYPE that declares entities"},
        {strDeep, 1, "nested deeper"},
        {"<R><A></B></R>", 1, "mismatched tag"},
    };
    for (const CaseS& oCase : vecCases)
    {
        const std::string strPath = Write(oCase.strContent);
        XML::ControllerC oController(strPath.c_str());
        oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
        // The error may come from ReadRoot or only from Process, depending on where the fault
        // lies. Getting past both is a failure, even if Process returned false.
        try
        {
            auto spRoot = oController.ReadRoot();
            if (spRoot)
            {
                spRoot->Process();
            }
            ADD_FAILURE() << "read without error: " << oCase.strReason;
        }
        catch (const XML::XmlErrorC& oError)
        {
            EXPECT_EQ(oError.GetFile(), strPath);
            EXPECT_EQ(oError.GetLine(), oCase.ullLine) << oError.GetMessage();
            EXPECT_GT(oError.GetColumn(), 0u) << oError.GetMessage();
            EXPECT_NE(std::string(oError.GetMessage()).find(oCase.strReason), std::string::npos) << oError.GetMessage();
        }
    }
}

// Readers follow one another on the same thread: each begins afresh whatever the one before
// met (an error, another encoding), and a file longer than a first read is read whole.
TEST_F(ControllerTest, EachReaderBeginsAfreshAndReadsALongFileWhole)
{
    std::string strLong = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>";
    // Makes a document of roughly 134,000 bytes.
    for (int i = 0; i < 5000; ++i)
    {
        strLong += "<E n=\"" + std::to_string(i) + "\">" + std::string(10, 'x') + "</E>\n";
    }
    strLong += "</R>\n";
    const std::string strLatin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R a=\"\xe9\"/>";
    // The second round puts the broken document after the Latin-1 one, so an encoding left over
    // from the reader before would show as well.
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        {
            XML::ControllerC oBroken(Write("<R><A></B></R>", "broken.xml").c_str());
            oBroken.SetDefaultCreator(&XML::CreateDefaultDocObject);
            EXPECT_THROW(
                {
                    auto spRoot = oBroken.ReadRoot();
                    spRoot->Process();
                },
                XML::XmlErrorC);
        }
        XML::ControllerC oLong(Write(strLong, "long.xml").c_str());
        oLong.SetDefaultCreator(&XML::CreateDefaultDocObject);
        auto spRoot = oLong.ReadRoot();
        ASSERT_TRUE(spRoot);
        ASSERT_TRUE(spRoot->Process());
        EXPECT_EQ(5000u, spRoot->GetChildCount());

        XML::ControllerC oLatin(Write(strLatin, "latin.xml").c_str());
        oLatin.SetDefaultCreator(&XML::CreateDefaultDocObject);
        auto spLatin = oLatin.ReadRoot();
        ASSERT_TRUE(spLatin);
        EXPECT_EQ(StringC(L"\u00e9"), StringC(spLatin->GetAttribute(L"a")));
    }
}

TEST_F(ControllerTest, AFileThatCannotBeOpenedThrows)
{
    XML::ControllerC oController((m_oFolder / "missing.xml").string().c_str());
    // The constructor stands outside the expectation: a missing file must surface at the first
    // read, not when the controller is made.
    EXPECT_THROW(oController.ReadRoot(), XML::XmlErrorC);
}
} // namespace
