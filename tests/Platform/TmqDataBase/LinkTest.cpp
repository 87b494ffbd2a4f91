// Links from an object of the job to its points: made with their time and fields of their
// own, listed by source in the order they were made, found by the point, deleted by source,
// and refused on demand.
#include "JobFixture.h"

#include "ODM/DbApplicationC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"

namespace
{
class LinkTest : public JobFixture
{
};

// Both sources are created from equal application values, so only the identity of the object can
// keep their links apart.
TEST_F(LinkTest, LinksAreListedBySourceFoundByTargetAndDeletedBySource)
{
    const ODM::DbObjectC oList = m_poDb->CreateApplication(ODM::DbApplicationC(StringC(L"ApplSetsList"), 2, 10200));
    const ODM::DbObjectC oOther = m_poDb->CreateApplication(ODM::DbApplicationC(StringC(L"ApplSetsList"), 2, 10200));
    const ODM::DbObjectC oA = StorePoint(L"A");
    const ODM::DbObjectC oB = StorePoint(L"B");
    // B is linked before A although A was stored first, so a listing ordered by point would fail
    // the check on order below.
    ODM::DbGenericResultC oToB = m_poDb->CreateLink(oList, oB, "SetList", 10.5);
    // The field is set on the returned link after its creation, and must show up in a link listed
    // afresh without any further call to save it.
    oToB.SetField("_TargetHeight", ODM::DbVariantC(ODM::VT_Double, 1.25, 1));
    m_poDb->CreateLink(oList, oA, "SetList", 11.0);
    m_poDb->CreateLink(oOther, oA, "SetList", 12.0);
    m_poDb->CreateLink(oList, oA, "OtherLink", 13.0);

    const std::vector<ODM::DbGenericResultC> vLinks = m_poDb->ListLinks(oList, "SetList");
    ASSERT_EQ(2u, vLinks.size());
    EXPECT_EQ(oB, vLinks[0].GetPointRef()) << "in the order they were made";
    EXPECT_EQ(oA, vLinks[1].GetPointRef());
    EXPECT_DOUBLE_EQ(10.5, vLinks[0].GetTimeStamp());
    ODM::DbVariantC oHeight;
    ASSERT_TRUE(vLinks[0].GetField("_TargetHeight", oHeight));
    EXPECT_DOUBLE_EQ(1.25, oHeight.GetDouble());
    EXPECT_EQ(oList, vLinks[0].GetOwner());

    // A is the target of three links, but only those made at 11.0 and 12.0 are of "SetList"; the
    // "OtherLink" one must not count.
    EXPECT_EQ(2u, m_poDb->FindLinksTo(oA, "SetList").size());
    EXPECT_EQ(1u, m_poDb->FindLinksTo(oB, "SetList").size());
    m_poDb->DeleteLinks(oList, "SetList");
    EXPECT_TRUE(m_poDb->ListLinks(oList, "SetList").empty());
    EXPECT_EQ(1u, m_poDb->FindLinksTo(oA, "SetList").size()) << "the other source keeps its link";
    EXPECT_EQ(1u, m_poDb->ListLinks(oList, "OtherLink").size());
    ODM::DbPointS oPoint;
    EXPECT_TRUE(m_poDb->LoadPoint(oA, oPoint)) << "the points stay";

    // The list was emptied above, so a link left behind by the refused call would show in the last
    // check.
    ODM::DbFaultC::FailAt("CreateLink");
    EXPECT_NE(0, ErrorCode([&]() { m_poDb->CreateLink(oList, oA, "SetList", 14.0); }));
    EXPECT_TRUE(m_poDb->ListLinks(oList, "SetList").empty());
}
} // namespace
