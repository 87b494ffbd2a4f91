/*
 * Checks the importer's model of layers, alignments and cross-sections without files or pages.
 * Alignments are held by reference, so the same line can stand in a layer's collection and also be
 * its centreline or a rail, and the tests follow how switching a line off affects both. Profiles
 * are made from the sections of a layer, with a recording progress object that can also cancel the
 * run.
 */
#include "CNV_Elements.h"
#include "GMP/LineC.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

namespace
{
using GMP::Point3DC;

// A straight line along the x axis from the origin. A length of 0 leaves the alignment without a
// segment, which is how the tests get a line that cannot be the longest.
CNV::AlignmentRef Line(const wchar_t* pszName, double dLength)
{
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(pszName)));
    if (dLength > 0)
    {
        spLine->AddSegment(GMP::LineC(Point3DC(0, 0), Point3DC(dLength, 0)));
    }
    return spLine;
}

TEST(ModelTest, ActiveNamesAndCountsOfALayer)
{
    CNV::LayerElmC oLayer(StringC(L"Top"));
    EXPECT_EQ(oLayer.GetActiveNames(), StringC());
    EXPECT_EQ(oLayer.GetActiveCount(), 0u);
    CNV::AlignmentRef spA = Line(L"A", 10), spB = Line(L"B", 20), spC = Line(L"C", 20);
    for (const auto& sp : {spA, spB, spC})
    {
        oLayer.AddAlignment(sp);
    }
    oLayer.SetCenterline(spB);
    oLayer.SetAlignmentActive(spA, false);
    // Switching the same line off twice must count once: three lines less A leave 2, not 1.
    oLayer.SetAlignmentActive(spA, false);
    EXPECT_EQ(oLayer.GetActiveNames(), StringC(L"B,C"));
    EXPECT_EQ(oLayer.GetActiveCount(), 2u);
    oLayer.SetAlignmentActive(spB, false);
    // A line that is switched off cannot stay centreline, but it stays in the collection, so it
    // can be switched on again.
    EXPECT_FALSE(oLayer.GetCenterline());
    EXPECT_EQ(oLayer.AlignmentCollection.size(), 3u);
    oLayer.SetAlignmentActive(spA, true);
    // The names follow the order of the collection, not the order of switching: A came back last
    // and is still named first.
    EXPECT_EQ(oLayer.GetActiveNames(), StringC(L"A,C"));
    oLayer.SetAllAlignmentsActive(false);
    EXPECT_EQ(oLayer.GetActiveCount(), 0u);
    oLayer.SetAllAlignmentsActive(true);
    EXPECT_EQ(oLayer.GetActiveCount(), 3u);
    // Of two equally long lines the first is the longest.
    EXPECT_EQ(CNV::GetLongestAlignment(oLayer.AlignmentCollection), spB);
    EXPECT_EQ(oLayer.GetLongestMasterline(), spB);
    oLayer.SetCrossSectionLayer(true);
    // For a cross-section layer the count is no number of lines: it answers 0xFFFFFFFF although
    // three are active, so it must not be used as a loop limit or in a sum.
    EXPECT_EQ(oLayer.GetActiveCount(), 0xFFFFFFFFu);

    CNV::LayerElmC oRail(StringC(L"Rail"));
    oRail.SetRail(true);
    oRail.SetCenterline(spA);
    // No line was added to this layer's collection: a rail layer takes its names from the lines
    // set for its roles.
    EXPECT_EQ(oRail.GetActiveNames(), StringC(L"A"));
    EXPECT_EQ(oRail.GetActiveCount(), 1u);
    oRail.SetLeftRail(spB);
    oRail.SetChainageCenterline(spC);
    // The order is left rail, centreline, chainage line, whatever was set first. The auxiliary
    // names are the same list without the rail.
    EXPECT_EQ(oRail.GetActiveNames(), StringC(L"B,A,C"));
    EXPECT_EQ(oRail.GetActiveAuxNames(), StringC(L"A,C"));
}

TEST(ModelTest, LookupsAndNullHeights)
{
    CNV::LayerVector vecLayers{CNV::LayerElmC(StringC(L"Top")), CNV::LayerElmC(StringC(L"Sub"))};
    EXPECT_EQ(CNV::FindLayer(StringC(L"SUB"), vecLayers), &vecLayers[1]);
    vecLayers[1].SetImportName(StringC(L"Base"));
    // Once an import name is set, the layer is found by that name alone, in either case of
    // letters; its first name no longer leads to it.
    EXPECT_EQ(CNV::FindLayer(StringC(L"Sub"), vecLayers), nullptr);
    EXPECT_EQ(CNV::FindLayer(StringC(L"base"), vecLayers), &vecLayers[1]);
    CNV::AlignmentVector vecLines{Line(L"CL", 1), Line(L"EP", 1)};
    // Alignments, unlike layers, are matched with the exact case.
    EXPECT_FALSE(CNV::FindAlignment(StringC(L"cl"), vecLines));
    EXPECT_EQ(CNV::IndexOfAlignment(StringC(L"EP"), vecLines), 1);
    vecLines[0]->SetSelected(false);
    // New lines are selected from the start, so deselecting one of two leaves 1.
    EXPECT_EQ(CNV::CountSelected(vecLines), 1);
    EXPECT_TRUE(CNV::AlignmentElmC::IsNullHeight(-999.00001));
    // The first value is off -999 by 0.00001 and still counts as null; this one is off by 0.0001
    // and is a height.
    EXPECT_FALSE(CNV::AlignmentElmC::IsNullHeight(-999.0001));
    EXPECT_FALSE(CNV::GetLongestAlignment({Line(L"Z", 0)}));
    const CNV::StationC oMissing = vecLines[0]->GetStation(3);
    // An index without a record gives a station with path index -1 instead of failing.
    EXPECT_EQ(oMissing.pathIndex, -1);
}

TEST(ModelTest, AProfileIsMadeFromCrossSectionsInSegmentsOfAHundred)
{
    CNV::CrLayer oLayer(StringC(L"Top"));
    for (int i = 0; i < 250; ++i)
    {
        // Sections stand at 0, 10 and so on to 2490. Their vertices lie one to each side at 100 +
        // i and 102 + i, so the height on the line is the mean, 101 + i.
        CNV::CrSectionRef spSection(new CNV::CrSection(i * 10.0));
        spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(StringC(), -1.0, 100.0 + i)));
        spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(StringC(), 1.0, 102.0 + i)));
        oLayer.AddSection(spSection);
    }
    CNV::AlignmentRef spLine = Line(L"CL", 2500);
    TestSupport::RecordingProgressC oProgress;
    spLine->CreateProfileFromCrossSections(oLayer, &oProgress);
    const GMP::Polyline2DC& oProfile = spLine->GetVerticalAlignment();
    // 250 sections in pieces of a hundred make three segments, the last one shorter.
    ASSERT_EQ(oProfile.GetSegmentCount(), 3u);
    EXPECT_DOUBLE_EQ(oProfile.GetSegment(0)->GetFromPoint().GetY(), 101.0);
    EXPECT_DOUBLE_EQ(oProfile.GetSegment(2)->GetToPoint().GetX(), 2490.0);
    EXPECT_EQ(oProgress.m_vecStatus, std::vector<int>{8});
    TestSupport::RecordingProgressC oCancel(10);
    CNV::AlignmentRef spOther = Line(L"EP", 2500);
    spOther->CreateProfileFromCrossSections(oLayer, &oCancel);
    // A cancelled run leaves no part of a profile behind.
    EXPECT_EQ(spOther->GetVerticalAlignment().GetSegmentCount(), 0u);
    // Clearing the plan empties the station records and keeps the profile.
    spLine->AddStation({0, 0.0, 0.0});
    spLine->SetEmpty();
    EXPECT_TRUE(spLine->StationCollection().empty());
    EXPECT_EQ(spLine->GetVerticalAlignment().GetSegmentCount(), 3u);
}

// Sections in one place at one height give the profile nothing to follow: the importer's log
// says that the profile cannot be read, and nothing asserts.
TEST(ModelTest, SectionsInOnePlaceGiveNoProfileAndSaySo)
{
    CNV::CrLayer oLayer(StringC(L"Top"));
    for (int i = 0; i < 2; ++i)
    {
        CNV::CrSectionRef spSection(new CNV::CrSection(100.0));
        spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(StringC(L"CL"), 0.0, 100.0)));
        oLayer.AddSection(spSection);
    }
    CNV::AlignmentRef spLine = Line(L"CL", 200);
    TestSupport::RecordingProgressC oProgress;
    UTL::ClearAssertionReports();
    // The log is shared by the whole program, so only the growth of its error count says something
    // about this call.
    const unsigned long ulErrors = UTL::Log::Instance().GetErrorCount();
    spLine->CreateProfileFromCrossSections(oLayer, &oProgress);
    EXPECT_EQ(spLine->GetVerticalAlignment().GetSegmentCount(), 0u);
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), ulErrors + 1);
    EXPECT_EQ(UTL::GetAssertionCount(), 0u);
}
} // namespace
