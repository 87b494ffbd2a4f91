// The rail layer: the demo track's two layers classified as the rail loader loads them,
// chainages of the chainage centreline carried onto the track, and layers built here for
// the cases the demo track does not show.
#include "RailFixture.h"

#include "CVL_RailLoader.h"
#include "CV_RoadStringline.h"

#include <cmath>

using namespace RailTest;

namespace
{
using LineT = GMP::RefCountPtrC<CV::RoadStringlineC>;

// A straight line along the easting axis, an offset to the right (south) of it, from a
// start easting to an end easting, at height 10.
LineT MakeLine(std::uint32_t ulId, double dOffset, double dFrom = 0.0, double dTo = 100.0)
{
    LineT spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("L" + std::to_string(ulId));
    EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(dFrom, -dOffset), GMP::Point3DC(dTo, -dOffset))));
    EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 10.0), GMP::Point3DC(dTo - dFrom, 10.0))));
    return spLine;
}

// A layer of a centreline (id 1) and further lines: (id, offset, in the layer's surface).
struct MemberS
{
    std::uint32_t ulId;
    double dOffset;
    bool bInSurface;
};

GMP::RefCountPtrC<CVL::RailLayerC> MakeLayer(const std::vector<MemberS>& vecMembers)
{
    GMP::RefCountPtrC<CVL::RailLayerC> spLayer(new CVL::RailLayerC());
    LineT spCentre = MakeLine(1, 0.0);
    spCentre->SetInLayerSurface(false);
    spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get()));
    for (const MemberS& oMember : vecMembers)
    {
        LineT spLine = MakeLine(oMember.ulId, oMember.dOffset);
        spLine->SetInLayerSurface(oMember.bInSurface);
        spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get()));
    }
    spLayer->SetCentrelineId(1);
    return spLayer;
}

std::uint32_t IdOf(const CVL::RailLayerC& oLayer, const std::string& strName)
{
    for (size_t n = 0; n < oLayer.GetStringlineCount(); ++n)
    {
        if (oLayer.GetStringline(n)->GetStringlineName() == strName)
        {
            return oLayer.GetStringline(n)->GetUniqueId();
        }
    }
    ADD_FAILURE() << "no line " << strName;
    return 0;
}

using S = CVL::RailLayerC;

class RailLayerTest : public RailFixture
{
};

TEST_F(RailLayerTest, TheDemoTrackLayersAreClassifiedWhenLoaded)
{
    UseDemoRail();
    const auto spTrack = LoadLayer("Track");
    ASSERT_TRUE(spTrack);
    // The track centreline has a profile: bit 4; CH is the chainage centreline.
    EXPECT_TRUE(spTrack->HasFlags(S::ST_TrackCentreline3D | S::ST_ChainageCentreline | S::ST_RailsSorted));
    EXPECT_FALSE(spTrack->HasFlags(S::ST_TrackCentreline));
    EXPECT_FALSE(spTrack->HasFlags(S::ST_RailSideUnknown));
    EXPECT_EQ(spTrack->GetLeftRailId(), IdOf(*spTrack, "RL"));
    EXPECT_EQ(spTrack->GetRightRailId(), IdOf(*spTrack, "RR"));
    EXPECT_EQ(spTrack->GetChainageCentrelineId(), IdOf(*spTrack, "CH"));
    // Chainages count along CH: the road application's centreline of the layer.
    ASSERT_TRUE(spTrack->GetCentreline());
    EXPECT_EQ(spTrack->GetCentreline()->GetStringlineName(), "CH");

    const auto spTrackCl = LoadLayer("Track CL");
    ASSERT_TRUE(spTrackCl);
    EXPECT_TRUE(spTrackCl->HasFlags(S::ST_TrackCentreline3D | S::ST_RailsSorted));
    EXPECT_FALSE(spTrackCl->HasFlags(S::ST_ChainageCentreline));
    EXPECT_EQ(spTrackCl->GetChainageCentrelineId(), IdOf(*spTrackCl, "TC"));
    EXPECT_EQ(spTrackCl->GetLeftRailId(), IdOf(*spTrackCl, "RL"));
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(RailLayerTest, AConfigurationWithoutChainageCentrelineCountsOnTheTrack)
{
    UseDemoRail();
    ASSERT_TRUE(ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_bDisableChainageCL, true));
    const auto spTrack = LoadLayer("Track");
    ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_bDisableChainageCL, false);
    ASSERT_TRUE(spTrack);
    EXPECT_FALSE(spTrack->HasFlags(S::ST_ChainageCentreline));
    EXPECT_TRUE(spTrack->HasFlags(S::ST_RailsSorted));
    EXPECT_EQ(spTrack->GetChainageCentrelineId(), IdOf(*spTrack, "TC"));
}

// CH starts on the normal through TC's start and ends on the one through its end; on the
// straights both lines run parallel, so a chainage there maps by its distance.
TEST_F(RailLayerTest, ChainagesOfTheChainageCentrelineAreCarriedOntoTheTrack)
{
    UseDemoRail();
    const auto spTrack = LoadLayer("Track");
    ASSERT_TRUE(spTrack);
    const double dChEnd = 1000.0 + spTrack->GetCentreline()->GetLength();
    GMP::RefCountPtrC<KRT::StringlineC> spTc;
    spTrack->GetCentrelineStringline(spTc);
    const double dTcEnd = spTc->GetLength();
    const struct
    {
        double dOnCh;
        double dOnTrack;
    } aCases[] = {{1000.0, 0.0}, {1050.0, 50.0}, {dChEnd - 10.0, dTcEnd - 10.0}};
    for (const auto& oCase : aCases)
    {
        KRT::ChainageC oChainage(oCase.dOnCh);
        EXPECT_TRUE(spTrack->CheckChainage(oChainage)) << oCase.dOnCh;
        EXPECT_NEAR(oChainage.GetDbl(), oCase.dOnTrack, 1e-4) << oCase.dOnCh;
    }
    // Before CH's start there is nothing to carry, and the chainage stays.
    KRT::ChainageC oBefore(990.0);
    EXPECT_FALSE(spTrack->CheckChainage(oBefore));
    EXPECT_DOUBLE_EQ(oBefore.GetDbl(), 990.0);

    // Without a chainage centreline the chainage is the track's own: only its validity.
    const auto spTrackCl = LoadLayer("Track CL");
    KRT::ChainageC oOwn(1050.0);
    EXPECT_TRUE(spTrackCl->CheckChainage(oOwn));
    EXPECT_DOUBLE_EQ(oOwn.GetDbl(), 1050.0);
    KRT::ChainageC oNone;
    EXPECT_FALSE(spTrackCl->CheckChainage(oNone));
}

TEST_F(RailLayerTest, ARangeOffTheTrackIsToldByItsFirstBadEnd)
{
    UseDemoRail();
    const auto spTrack = LoadLayer("Track");
    ASSERT_TRUE(spTrack);
    const struct
    {
        double dBegin;
        double dEnd;
        bool bMessages;
        bool bResult;
        std::vector<long> vlShown;
    } aCases[] = {{1010.0, 1050.0, true, true, {}},
                  {900.0, 5000.0, true, false, {154}},
                  {1010.0, 5000.0, true, false, {155}},
                  {900.0, 5000.0, false, false, {}}};
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        const KRT::ChainageC oBegin(oCase.dBegin);
        const KRT::ChainageC oEnd(oCase.dEnd);
        EXPECT_EQ(spTrack->CheckChainageRange(oBegin, oEnd, oCase.bMessages), oCase.bResult) << oCase.dBegin;
        std::vector<long> vlShown;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vlShown.push_back(oBox.lNumber);
            EXPECT_FALSE(oBox.strText.empty());
        }
        EXPECT_EQ(vlShown, oCase.vlShown) << oCase.dBegin << " " << oCase.dEnd;
        EXPECT_DOUBLE_EQ(oBegin.GetDbl(), oCase.dBegin);
    }
    // A layer without a chainage centreline takes every range.
    EXPECT_TRUE(LoadLayer("Track CL")->CheckChainageRange(KRT::ChainageC(), KRT::ChainageC(), true));
}

TEST_F(RailLayerTest, LayersOfFewOrOddRailsAreClassifiedAsTheyCan)
{
    const struct
    {
        const char* pszCase;
        std::vector<MemberS> vecMembers;
        bool bResult;
        std::uint32_t ulState;
        std::uint32_t ulLeft;
        std::uint32_t ulRight;
        std::uint32_t ulChainageLine;
    } aCases[] = {
        {"centreline alone", {}, true, S::ST_TrackCentreline3D, 0, 0, 1},
        {"one rail", {{2, -0.7, true}}, true, S::ST_TrackCentreline3D, 0, 0, 1},
        {"two lines outside the surface: the later counts", {{2, -3.0, false}, {3, 3.0, false}}, true,
         S::ST_TrackCentreline3D | S::ST_ChainageCentreline, 0, 0, 3},
        {"a third rail is ignored", {{2, 0.7, true}, {3, -0.7, true}, {4, -1.5, true}}, true,
         S::ST_TrackCentreline3D | S::ST_RailsSorted, 3, 2, 1},
        {"equal offsets: the first found is left", {{5, 0.7, true}, {6, 0.7, true}}, true,
         S::ST_TrackCentreline3D | S::ST_RailsSorted, 5, 6, 1},
        {"rails 2 m away at every probe", {{2, -2.0, true}, {3, 2.5, true}}, false,
         S::ST_TrackCentreline3D | S::ST_RailSideUnknown, 0, 0, 1},
    };
    ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_bDisableChainageCL, false);
    for (const auto& oCase : aCases)
    {
        UTL::ClearAssertionReports();
        const auto spLayer = MakeLayer(oCase.vecMembers);
        EXPECT_EQ(spLayer->CheckTrackDefinition(spLayer), oCase.bResult) << oCase.pszCase;
        // The loader classifies the layer it fills the same way and hands on its chainage line.
        EXPECT_EQ(CVL::RailLoaderC().GetCentrelineIdentity(*spLayer).GetUniqueId(), oCase.ulChainageLine) << oCase.pszCase;
        EXPECT_TRUE(spLayer->HasFlags(oCase.ulState)) << oCase.pszCase;
        for (const std::uint32_t ulBit : {S::ST_Unchecked, S::ST_TrackCentreline, S::ST_TrackCentreline3D,
                                          S::ST_ChainageCentreline, S::ST_RailsSorted, S::ST_RailSideUnknown})
        {
            EXPECT_EQ(spLayer->HasFlags(ulBit), (oCase.ulState & ulBit) != 0) << oCase.pszCase << " bit " << ulBit;
        }
        EXPECT_EQ(spLayer->GetLeftRailId(), oCase.ulLeft) << oCase.pszCase;
        EXPECT_EQ(spLayer->GetRightRailId(), oCase.ulRight) << oCase.pszCase;
        EXPECT_EQ(spLayer->GetChainageCentrelineId(), oCase.ulChainageLine) << oCase.pszCase;
        // Rails too far from the centreline are the design's, not a fault of the program: the
        // define page tells the surveyor, nothing asserts.
        EXPECT_TRUE(Assertions().empty()) << oCase.pszCase;
    }
}

TEST_F(RailLayerTest, ALayerWithoutCentrelineIsUnchecked)
{
    GMP::RefCountPtrC<CVL::RailLayerC> spLayer(new CVL::RailLayerC());
    spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(MakeLine(2, 0.7).Get()));
    EXPECT_FALSE(spLayer->CheckTrackDefinition(spLayer));
    EXPECT_TRUE(spLayer->HasFlags(S::ST_Unchecked));
    EXPECT_FALSE(spLayer->HasFlags(S::ST_RailsSorted));
    EXPECT_FALSE(Assertions().empty());
}
} // namespace
