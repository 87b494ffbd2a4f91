// The segment data of a line whose plan jumps between two paths: the jump is shown as an
// element of its own, forward and back, and the path stays that of the element left.
#include "CV_Crosssection.h"
#include "CV_Layer.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewSegDataModel.h"
#include "GMP/LineC.h"
#include "KRT/LoaderC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
constexpr std::uint32_t CL_ID = 11;
constexpr std::uint32_t LINE_ID = 12;

GMP::RefCountPtrC<KRT::StringlineC> Straights(std::uint32_t ulId, double dNorth, bool bJump)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName(ulId == CL_ID ? "CL" : "G");
    const double adStarts[] = {0.0, 40.0, bJump ? 82.0 : 80.0};
    const double adEnds[] = {40.0, 80.0, 140.0};
    for (size_t n = 0; n < 3; ++n)
    {
        GMP::LineC oStraight(GMP::Point3DC(1000.0 + adStarts[n], dNorth), GMP::Point3DC(1000.0 + adEnds[n], dNorth));
        EXPECT_TRUE(spLine->AddHorizontalElement(oStraight));
    }
    return spLine;
}

TEST(ViewSegDataModelTest, AJumpBetweenPathsIsAGapElementForwardAndBack)
{
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer = new CV::RoadLayerC;
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = Straights(CL_ID, 2000.0, false);
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = Straights(LINE_ID, 1997.0, true);
    ASSERT_TRUE(spLayer->AddStringline(spCentreline));
    ASSERT_TRUE(spLayer->AddStringline(spLine));
    spLayer->SetCentrelineId(CL_ID);
    spLayer->SetCentreline(CV::ElementIdentityC(CL_ID, CV::ElementIdentityC::SD_RoadJob));
    KRT::LayerCollectionT oLayers;
    oLayers.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));

    // The line's node in the section normal to the centreline at 60 m.
    GMP::LineC oNormal;
    ASSERT_EQ(GMP::GMP_S_OK, oNormal.Create(GMP::Point3DC(1060.0, 2000.0), -0.5 * 3.141592653589793, 100.0));
    KRT::InfoCollectionT oInfos;
    KRT::IntersectCollectionT oCrossings;
    ASSERT_EQ(1, spLine->Intersect(oNormal, oInfos, oCrossings));
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    ASSERT_TRUE(oCrossings.GetItem(0, spCrossing));
    GMP::RefCountPtrC<CV::CrossSectionC> spSection = new CV::CrossSectionC;
    ASSERT_TRUE(spSection->AddNode(new CV::CrossSectionNodeC(spLine.Get(), spCrossing.Get(), 0)));
    GMP::RefCountPtrC<CV::ViewDataModelC> spViewData = new CV::ViewDataModelC;
    spViewData->SetLayerCollection(&oLayers);
    spViewData->GetCrossSectionCollection().AddItem(spSection);
    spViewData->SetSelectedLineId(LINE_ID);

    CV::ViewSegDataModelC oModel(spViewData.Get());
    const auto fnEasting = [&](bool bStart) {
        GMP::Point3DC oPoint;
        oModel.GetBoundaryPoint(oPoint, 0, bStart);
        return oPoint.GetX();
    };
    ASSERT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
    EXPECT_NEAR(1040.0, fnEasting(true), 1e-6);
    EXPECT_NEAR(1080.0, fnEasting(false), 1e-6);
    EXPECT_NEAR(40.0, oModel.GetBoundaryChainage(0, true).GetDbl(), 1e-6);
    ASSERT_TRUE(spLayer->GetCentreline());

    const struct
    {
        bool bForward;
        int nStatus;
        double dStart;
        double dEnd;
    } aoSteps[] = {{true, KRT::EXT_InGap, 1080.0, 1082.0}, {true, KRT::EXT_None, 1082.0, 1140.0},
                   {false, KRT::EXT_InGap, 1080.0, 1082.0}, {false, KRT::EXT_None, 1040.0, 1080.0}};
    for (const auto& oStep : aoSteps)
    {
        ASSERT_TRUE(oStep.bForward ? oModel.NextElement(0) : oModel.PrevElement(0)) << oStep.dStart;
        EXPECT_EQ(oStep.nStatus, oModel.GetExtStatus(0)) << oStep.dStart;
        EXPECT_NEAR(oStep.dStart, fnEasting(true), 1e-6);
        EXPECT_NEAR(oStep.dEnd, fnEasting(false), 1e-6);
        const bool bGap = oStep.nStatus == KRT::EXT_InGap;
        EXPECT_EQ(bGap ? 1000 : KRT::SEG_Line, oModel.GetSegmentType(0, true)) << oStep.dStart;
        EXPECT_EQ(!bGap, oModel.GetBoundaryDirection(0, true).IsValid()) << oStep.dStart;
        EXPECT_FALSE(oModel.GetBoundaryRadius(0, false).IsValid());
        EXPECT_TRUE(oModel.GetBoundaryChainage(0, false).IsValid()) << oStep.dStart;
    }
    // Back on the first path the jump comes again; beyond the last element there is none.
    ASSERT_TRUE(oModel.NextElement(0));
    EXPECT_EQ(KRT::EXT_InGap, oModel.GetExtStatus(0));
    ASSERT_TRUE(oModel.NextElement(0));
    EXPECT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
    EXPECT_FALSE(oModel.NextElement(0));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
