/*
 * Collects changes to an XML file by the position of the elements and applies them in one pass
 * from the input to a copy or to memory. The positions come from an element finder on in.xml, so
 * Input has to write that file before Position is asked. Without changes the bytes are copied;
 * with changes the elements are written anew, which alters the layout of untouched ones too.
 */
#include "LXML_ModificationBag.h"
#include "TestSupport.h"
#include "XML/AnyXMLDocObjectC.h"

namespace
{
// The same kind of object serves as a new element and as the carrier of a new name. A null name is
// passed for an element that has none.
XML::RGCRefC<XML::XMLDocObjectC> Element(const wchar_t* pszElement, const wchar_t* pszName)
{
    XML::RGCRefC<XML::XMLDocObjectC> sp(XML::CreateDefaultDocObject());
    sp->SetElementName(pszElement);
    sp->SetName(pszName);
    return sp;
}

class ModificationBagTest : public TestSupport::ImporterTest
{
protected:
    const std::string m_strLongName = std::string(300, 'E');
    std::string Input()
    {
        return Write("<?xml version=\"1.0\"?>\n<R>\n<A name=\"one\" k=\"v\"><P>1 &amp; 2</P></A>\n"
                     "<A name=\"two\"><Q><P>inner</P></Q></A>\n<F code=\"x\">a&lt;b</F>\n<S> </S>\n<" +
                         m_strLongName + "/>\n</R>\n",
                     "in.xml");
    }
    // nSkip passes over matches in file order: Position(L"A", 1) is the second A, the one named
    // two.
    int64_t Position(const wchar_t* pszElement, int nSkip = 0)
    {
        LXML::ElementFinderC oFinder(PathOf("in.xml").c_str());
        XML::RGCRefC<XML::XMLDocObjectC> sp = oFinder.FindFirst(pszElement);
        for (int i = 0; i < nSkip; ++i)
        {
            sp = oFinder.FindNext();
        }
        return oFinder.GetCurrentPosition();
    }
    TestSupport::RecordingProgressC m_oProgress;
};

TEST_F(ModificationBagTest, WithoutChangesTheCopyIsByteForByte)
{
    const std::string strInput = Input();
    // The old output is longer than a few characters and must be replaced, with nothing of it left
    // in the copy.
    Write("older and longer content", "out.xml");
    LXML::ModificationBagC oBag(strInput.c_str());
    EXPECT_TRUE(oBag.Apply(PathOf("out.xml").c_str(), &m_oProgress));
    EXPECT_EQ(Read("out.xml"), Read("in.xml"));
    // In memory too: the text is the file's, and the copy counts as made.
    LXML::ModificationBagC oInMemory(strInput.c_str());
    // A null path means that the result is kept in the bag, for GetText.
    EXPECT_TRUE(oInMemory.Apply(nullptr, &m_oProgress));
    EXPECT_EQ(oInMemory.GetText(), Read("in.xml"));
}

TEST_F(ModificationBagTest, ChangesApplyInFilePositionOrder)
{
    LXML::ModificationBagC oBag(Input().c_str());
    // The changes are given out of file order: the second A is removed before the first is
    // renamed. Two additions at one position keep the order in which they were added.
    oBag.RemoveElements(L"A", {StringC(L"two")});
    oBag.AddElement(Position(L"R"), Element(L"Added", L"first"));
    oBag.AddElement(Position(L"R"), Element(L"Added", L"second"));
    // The old name is matched without regard to case: ONE finds the element named one.
    oBag.RenameElements(L"A", StringC(L"ONE"), StringC(L"uno"));
    EXPECT_EQ(oBag.CountModifications(LXML::ModificationBagC::MT_Remove, L"A"), 1);
    // Type 0 with a null element counts the lot: one removal, two additions and one renaming.
    EXPECT_EQ(oBag.CountModifications(0, nullptr), 4);
    ASSERT_TRUE(oBag.Apply(PathOf("out.xml").c_str(), &m_oProgress));
    const std::string strOut = Read("out.xml");
    // The rewritten file starts with a byte order mark and has no XML declaration; the blank in S
    // is dropped, while the escaped characters stay escaped.
    EXPECT_EQ(strOut, "\xEF\xBB\xBF<R>\n<A name=\"uno\" k=\"v\">\n<P>1 &amp; 2</P>\n</A>\n<F code=\"x\">a&lt;b</F>\n"
                      "<S />\n<" + m_strLongName + " />\n<Added name=\"first\" />\n<Added name=\"second\" />\n</R>\n");
}

TEST_F(ModificationBagTest, ItemsInsideALeftOutElementArePassedOver)
{
    LXML::ModificationBagC oBag(Input().c_str());
    oBag.ReplaceElement(Position(L"A", 1), Element(L"B", L"new"));
    // This P lies inside the second A, which is replaced as a whole, so its renaming has nothing
    // left to act on.
    oBag.RenameElement(Position(L"P", 1), Element(L"P", L"lost"));
    oBag.RemoveElement(Position(L"S"), Element(L"S", nullptr));
    ASSERT_TRUE(oBag.Apply(PathOf("out.xml").c_str(), &m_oProgress));
    const std::string strOut = Read("out.xml");
    EXPECT_NE(strOut.find("<B name=\"new\" />"), std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("inner"), std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("<S"), std::string::npos) << strOut; // the removal after it still applies
}

TEST_F(ModificationBagTest, AFailedCopyAnswersFalseAndLeavesNoOutput)
{
    LXML::ModificationBagC oBag(Input().c_str());
    oBag.RemoveElements(L"A", {StringC(L"one")});
    // The folder none does not exist, so the output cannot be opened.
    EXPECT_FALSE(oBag.Apply(PathOf("none/out.xml").c_str(), &m_oProgress));
    Write("<R><A name=\"one\"/><A>", "broken.xml");
    LXML::ModificationBagC oBroken(PathOf("broken.xml").c_str());
    oBroken.RemoveElement(0, Element(L"A", L"one"));
    EXPECT_FALSE(oBroken.Apply(PathOf("out.xml").c_str(), &m_oProgress));
    // The input breaks off with open elements after writing may have begun; a failed run must not
    // leave a partial file.
    EXPECT_FALSE(std::filesystem::exists(PathOf("out.xml")));
    LXML::ElementFinderC oFinder(Write("<R><Feature code=\"a\"/><X><Feature code=\"x\"/></X></R>", "f.xml").c_str());
    // FindNext continues a search, so without a FindFirst before it there is nothing to find.
    // FindFeature also finds the nested feature.
    EXPECT_FALSE(oFinder.FindNext());
    EXPECT_TRUE(oFinder.FindFeature(L"x"));
    EXPECT_FALSE(oFinder.FindFeature(L"y"));
}
} // namespace
