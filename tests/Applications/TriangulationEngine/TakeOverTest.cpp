#include "SurveySets.h"

#include <algorithm>
#include <tuple>

using namespace TriTest;

namespace
{
// The boundary and the break lines, as the engine applies them after the copy.
void Constrain(TRI::TriangulationC& T, const SurveyS& oSurvey, std::vector<TRI::NodeC*>& rRemoved)
{
    const NodeSetC oRing(oSurvey.vRing);
    T.ApplyBoundary(oRing.Nodes(), true, &rRemoved);
    for (const std::vector<XyzS>& vLine : oSurvey.vBreakLines)
    {
        const NodeSetC oLine(vLine);
        for (std::size_t i = 1; i < oLine.size(); ++i)
        {
            if (!oLine[i - 1]->IsEqual2D(*oLine[i]))
            {
                T.AddConstraint(oLine[i - 1], oLine[i], true);
            }
        }
    }
}

// The places of removed nodes, which are then deleted.
std::vector<std::tuple<double, double, double>> Removed(const std::vector<TRI::NodeC*>& v)
{
    std::vector<std::tuple<double, double, double>> vPlaces;
    for (const TRI::NodeC* N : v)
    {
        vPlaces.emplace_back(N->GetX(), N->GetY(), N->GetZ());
        delete N;
    }
    return vPlaces;
}
} // namespace

// The engine takes the Delaunay triangulation over instead of copying it: every survey set
// gives the same constrained surface both ways, the removed nodes and statistics included.
TEST(TakeOver, GivesWhatTheCopyGivesOnEverySurveySet)
{
    for (const auto& [pszPlace, oOffset] : TriTest::Places())
    {
        for (const SurveyS& oSurvey : SurveySets(3000, oOffset.first, oOffset.second))
        {
            SCOPED_TRACE(std::string(pszPlace) + ", " + oSurvey.sName);
            const NodeSetC oNodes(oSurvey.vPoints);
            EventRecorderC oEvents;
            std::vector<TRI::NodeC*> vCopyCoincident, vTakenCoincident, vCopyRemoved, vTakenRemoved;
            const TRI::DelaunayC oCopied(oNodes.Nodes(), &vCopyCoincident, &oEvents, 3, 0);
            TRI::DelaunayC oTaken(oNodes.Nodes(), &vTakenCoincident, &oEvents, 3, 0);
            const LayoutS oDelaunay = Layout(oTaken);
            TRI::ConstrainedC oCopy, oOver;
            oCopy.Copy(oCopied);
            oOver.TakeOver(oTaken);
            EXPECT_TRUE(oTaken.IsEmpty());
            EXPECT_TRUE(oDelaunay == Layout(oOver));
            const std::size_t nBefore = oEvents.m_vCodes.size();
            Constrain(oCopy, oSurvey, vCopyRemoved);
            const std::size_t nCopyEvents = oEvents.m_vCodes.size() - nBefore;
            Constrain(oOver, oSurvey, vTakenRemoved);
            // The handler came along: the second boundary sent the same events.
            EXPECT_EQ(nCopyEvents > 0, !oSurvey.vRing.empty());
            EXPECT_EQ(oEvents.m_vCodes.size() - nBefore - nCopyEvents, nCopyEvents);
            EXPECT_TRUE(Layout(oCopy) == Layout(oOver));
            EXPECT_EQ(Removed(vCopyRemoved), Removed(vTakenRemoved));
            TRI::StatisticsC oCopyStats, oOverStats;
            oCopy.GetStatistics(oCopyStats);
            oOver.GetStatistics(oOverStats);
            EXPECT_EQ(oCopyStats.m_dArea3D, oOverStats.m_dArea3D);
            EXPECT_EQ(oCopyStats.m_dStockpileVolume, oOverStats.m_dStockpileVolume);
            EXPECT_EQ(oCopy.GetNetVolume(100.0), oOver.GetNetVolume(100.0));
        }
    }
}

// A constrained, trimmed source loses its constraint bits and keeps its concave start
// triangles either way; into a triangulation that holds nodes, taking over appends a copy.
TEST(TakeOver, DropsConstraintsAndAppendsLikeTheCopy)
{
    const SurveyS oSurvey = SurveySets(500, 0.0, 0.0)[3];
    const NodeSetC oNodes(oSurvey.vPoints);
    std::vector<TRI::NodeC*> vCoincident, vRemoved, vOtherRemoved;
    const auto Constrained = [&](std::vector<TRI::NodeC*>& rRemoved) {
        auto pSource = std::make_unique<TRI::ConstrainedC>();
        pSource->Copy(TRI::DelaunayC(oNodes.Nodes(), &vCoincident, nullptr, 3, 0));
        Constrain(*pSource, oSurvey, rRemoved);
        return pSource;
    };
    const auto pCopied = Constrained(vRemoved);
    const auto pTaken = Constrained(vOtherRemoved);
    TRI::ConstrainedC oCopy, oOver;
    oCopy.Copy(*pCopied);
    oOver.TakeOver(*pTaken);
    const LayoutS oLayout = Layout(oOver);
    EXPECT_TRUE(Layout(oCopy) == oLayout);
    EXPECT_TRUE(std::all_of(oLayout.vTrigs.begin(), oLayout.vTrigs.end(), [](const auto& a) { return a[6] == 0; }));
    const TRI::NodeC oOutside(-1000.0, -1000.0, 0.0);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { oCopy.InsertNode(const_cast<TRI::NodeC*>(&oOutside), nullptr, 3); }),
              KindOf<TRI::LogicalErrorC>([&] { oOver.InsertNode(const_cast<TRI::NodeC*>(&oOutside), nullptr, 3); }));
    oCopy.Copy(*pCopied);
    oOver.TakeOver(*pCopied);
    EXPECT_TRUE(Layout(oCopy) == Layout(oOver));
    EXPECT_EQ(oOver.GetTrigs().size(), 2 * pCopied->GetTrigs().size());
    Removed(vRemoved);
    Removed(vOtherRemoved);
}
