// The document objects' reading: children created, processed and done in file order.
#include "AlidorTestSupport.h"
#include "CVE_AnyXMLDocObject.h"
#include "CVE_LandXmlDocObjects.h"
#include "XML/ControllerC.h"
#include <stdexcept>

namespace AlidorTest
{
namespace
{
// The trace and the counter are globals because the controller creates objects through a plain
// function without arguments, which has no other way to hand them to a test.
std::vector<std::string> g_vecTrace;
int g_nAlive = 0;

class TraceDocObjectC : public CVE::CVEAnyXMLDocObjectC
{
public:
    TraceDocObjectC() { ++g_nAlive; }
    ~TraceDocObjectC() override { --g_nAlive; }
    // The base class runs first and processes the children, then an element named "Fail" reports
    // failure. Its own children are therefore traced completely before the failure shows.
    bool Process() override
    {
        const bool bOk = CVE::CVEAnyXMLDocObjectC::Process();
        return bOk && StringC(GetElementName()) != StringC(L"Fail");
    }
    void OnBeginProcess() override { g_vecTrace.push_back("begin " + Name(this)); }
    void OnEndProcess() override { g_vecTrace.push_back("end " + Name(this)); }
    void OnChildCreated(HandleT spChild) override { g_vecTrace.push_back("created " + Name(spChild.Get())); }
    void OnChildProcessed(HandleT spChild) override { g_vecTrace.push_back("processed " + Name(spChild.Get())); }

private:
    static std::string Name(const XML::XMLDocObjectC* p) { return StringC(p->GetElementName()).ToUtf8(); }
};

// Nothing here deletes the new object. It lives as long as handles refer to it, which the count of
// living objects confirms at the end of the test.
XML::XMLDocObjectC* CreateTrace()
{
    return new TraceDocObjectC;
}
} // namespace

TEST_F(DesignFileTest, ChildrenAreCreatedProcessedAndDoneInOrderAndAFailingChildStopsTheRest)
{
    WriteDesign("d.xml", "<R><A><A1/></A><Fail><F1/></Fail><B/></R>");
    g_vecTrace.clear();
    {
        XML::ControllerC oController(DesignPath("d.xml").c_str());
        // No creator is registered for single element names, so the default one builds every
        // object, the root included.
        oController.SetDefaultCreator(&CreateTrace);
        const auto spRoot = oController.ReadRoot();
        EXPECT_FALSE(spRoot->Process());
        // The two children are A and Fail.
        EXPECT_EQ(2U, spRoot->GetChildCount()); // the failed child is kept, B never read
    }
    // The failure does not cut off the closing calls: "end Fail", "processed Fail" and "end R"
    // still follow. A child's whole subtree is finished before its parent hears that it was
    // processed, as A1 shows inside A.
    EXPECT_EQ((std::vector<std::string>{"begin R", "created A", "begin A", "created A1", "begin A1", "end A1",
                                        "processed A1", "end A", "processed A", "created Fail", "begin Fail",
                                        "created F1", "begin F1", "end F1", "processed F1", "end Fail",
                                        "processed Fail", "end R"}),
              g_vecTrace);
    EXPECT_EQ(0, g_nAlive); // releasing the root released every object of the file
}

// Processing needs the controller that built the object. One made by hand throws instead of
// returning false.
TEST_F(DesignFileTest, AnObjectNoControllerBuiltCannotBeProcessed)
{
    g_vecTrace.clear();
    TraceDocObjectC oObject;
    oObject.SetTag(L"W");
    try
    {
        oObject.Process();
        FAIL() << "no error";
    }
    catch (const std::runtime_error& oError)
    {
        EXPECT_STREQ("Document object is not created by a ControllerC - process not possible.", oError.what());
    }
    // OnBeginProcess has already run when the missing controller is noticed, but OnEndProcess is
    // not called. Code that pairs the two must allow for this.
    EXPECT_EQ(std::vector<std::string>{"begin W"}, g_vecTrace);
}

TEST_F(DesignFileTest, AnAttributeWithoutValueGoesToThePlatformUnread)
{
    // A null value is accepted and reads back as an empty string, not as a null pointer, so the
    // result can be used without a check.
    CVE::CurveDocObjectC oCurve;
    oCurve.SetAttribute(L"rot", nullptr);
    EXPECT_STREQ(L"", oCurve.GetAttribute(L"rot"));
}
} // namespace AlidorTest
