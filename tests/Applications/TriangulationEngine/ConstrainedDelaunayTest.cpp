/*
 * Builds a surface from generated surveys and checks the plain triangulation and the constrained
 * one made in the same build. The test parameter carries only a size and two indices, from which
 * the fixture generates the survey inside the running case. A triangulation error is turned into a
 * test failure that shows its kind.
 */
#include "SurveySets.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace TriTest;

namespace
{
// The number of points, the kind of set and the place; a case of its own each, so that the
// large sets run side by side.
using SurveyCaseT = std::tuple<std::size_t, std::size_t, std::size_t>;

class ConstrainedDelaunay : public testing::TestWithParam<SurveyCaseT>
{
protected:
    SurveyS Survey() const
    {
        const auto [n, nSet, nPlace] = GetParam();
        const auto& oPlace = Places()[nPlace].second;
        return SurveySets(n, oPlace.first, oPlace.second)[nSet];
    }
};

std::string CaseName(const testing::TestParamInfo<SurveyCaseT>& oInfo)
{
    const auto [n, nSet, nPlace] = oInfo.param;
    // Ten points at the origin are enough here, as only the set's name is read.
    const SurveyS o = SurveySets(10, 0.0, 0.0)[nSet];
    std::string s = std::to_string(n) + "_" + o.sName + "_" + Places()[nPlace].first;
    for (char& c : s)
    {
        // GoogleTest takes only letters, digits and underscores in a case name, so "a b" becomes
        // "a_b". The cast matters because std::isalnum is undefined for negative char values.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return s;
}
} // namespace

TEST_P(ConstrainedDelaunay, EveryInnerSideThatIsNoConstraintPassesTheInCircleTest)
{
    const SurveyS o = Survey();
    const std::size_t nAssertions = AssertionCount();
    try
    {
        const SurfaceBuildS oBuild(o);
        ExpectConstrainedDelaunay(oBuild.oDelaunay);
        ExpectSoundMesh(oBuild.oConstrained);
        ExpectConstrainedDelaunay(oBuild.oConstrained);
        // Each input node must be accounted for once: kept, coincident or removed.
        EXPECT_EQ(oBuild.oConstrained.GetNodes().size() + oBuild.vCoincident.size() + oBuild.vRemoved.size(),
                  oBuild.oNodes.size());
    }
    catch (const TRI::TriangulationErrorC& e)
    {
        ADD_FAILURE() << "error " << e.GetKind();
    }
    EXPECT_EQ(AssertionCount(), nAssertions);
}

// The range ends are exclusive: sets 0 to 4 and places 0 to 1, giving 2 * 5 * 2 = 20 cases.
INSTANTIATE_TEST_SUITE_P(Surveys, ConstrainedDelaunay,
                         testing::Combine(testing::Values(std::size_t(1000), std::size_t(100000)),
                                          testing::Range(std::size_t(0), std::size_t(5)),
                                          testing::Range(std::size_t(0), std::size_t(2))),
                         CaseName);
