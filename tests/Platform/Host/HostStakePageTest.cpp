// The stake page through the host for every stake method: the surveyor measures on the
// general page and then turns to the stake page, whose lines show the chainage, the offset,
// the distance to the tangent point and, for the crown, the height differences to both
// cross slopes; each as the information page and the demo design give it.
#include "HostDemoDesign.h"
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

using HostJson::Tree;
using HostDesign::PlanS;

namespace
{
constexpr double CHAINAGE = 50.3;

// A line of the demo road on its first straight: its start, its direction, the straight's
// length, and its height along the first grade.
struct StraightS
{
    PlanS oStart;
    PlanS oDirection;
    double dLength;
    double dH0;
    double dGrade;

    double HeightAt(double dChainage) const { return dH0 + dChainage * dGrade; }
    // How far the point lies right of this line, the lines running side by side.
    double OffsetOf(const PlanS& oPoint) const
    {
        return (oPoint.dE - oStart.dE) * oDirection.dN - (oPoint.dN - oStart.dN) * oDirection.dE;
    }
};

StraightS Straight(const std::string& strName)
{
    PlanS oStart{}, oEnd{};
    double dH0 = 0.0, dStation = 0.0, dH1 = 0.0;
    HostDesign::ReadAlignment(HostDesign::DemoRoad(), strName, oStart, oEnd, dH0, dStation, dH1);
    const double dLength = std::hypot(oEnd.dE - oStart.dE, oEnd.dN - oStart.dN);
    return {oStart, {(oEnd.dE - oStart.dE) / dLength, (oEnd.dN - oStart.dN) / dLength}, dLength, dH0,
            (dH1 - dH0) / dStation};
}

struct CaseS
{
    long lMethod;
    const char* pszName;
    // The define screen's keys after the method is chosen.
    const char* pszDefine;
    // Where the prism's pole foot stands: across the centreline at CHAINAGE, and its height.
    double dOffset;
    double dHeight;
    // The line the offsets are taken from, and the information page's line for it.
    const char* pszReference;
    const char* pszInfoOffset;
};

std::ostream& operator<<(std::ostream& oOut, const CaseS& oCase)
{
    return oOut << oCase.pszName;
}

class HostStakePageTest : public HostRun::FolderTest, public ::testing::WithParamInterface<CaseS>
{
protected:
    HostStakePageTest() : HostRun::FolderTest("stakepage") {}

    std::vector<Tree> Walk(const CaseS& oCase, const PlanS& oPrism) const
    {
        EXPECT_TRUE(HostDemo::ImportDemoJobs(Data()));
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        std::ofstream(oScript) << "TEXT DemoMeas\nF1\nSELECT " << oCase.lMethod << "\nF1\n" << oCase.pszDefine
                               << "\nF1\nSTATION S7 2030 5010 100 1.6 0\nPRISM " << HostJson::Format3(oPrism.dE) << " "
                               << HostJson::Format3(oPrism.dN) << " " << HostJson::Format3(oCase.dHeight)
                               << " 1.8\nF2\nWAIT 1000\nRIGHT\nRIGHT\nRIGHT\nESC\nESC\nESC\nESC\n";
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                            oScript.string()))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
};

TEST_P(HostStakePageTest, AfterAMeasurementOnAnotherPageEveryStakeLineShowsItsValue)
{
    const CaseS& oCase = GetParam();
    const StraightS oCentreline = Straight("CL");
    const PlanS oNormal = {oCentreline.oDirection.dN, -oCentreline.oDirection.dE};
    const PlanS oPrism = {oCentreline.oStart.dE + CHAINAGE * oCentreline.oDirection.dE + oCase.dOffset * oNormal.dE,
                          oCentreline.oStart.dN + CHAINAGE * oCentreline.oDirection.dN + oCase.dOffset * oNormal.dN};
    const std::vector<Tree> vLines = Walk(oCase, oPrism);
    ASSERT_GT(vLines.size(), 10u);
    const size_t nMeasured = HostJson::Find(vLines, "WAIT 1000");
    ASSERT_EQ("General", HostJson::ActiveTab(vLines[nMeasured]));
    const Tree& oStake = vLines[HostJson::Find(vLines, "RIGHT", nMeasured) + 1];
    ASSERT_EQ("Stake", HostJson::ActiveTab(oStake));
    const Tree& oInfo = vLines[HostJson::Find(vLines, "RIGHT", nMeasured) + 2];
    ASSERT_EQ("Info", HostJson::ActiveTab(oInfo));

    const auto Shown = [&oStake](long lId) { return HostJson::LineOf(oStake, lId).get<std::string>("value"); };
    const StraightS oReference = Straight(oCase.pszReference);
    const double dChainage = CHAINAGE;
    EXPECT_EQ(HostJson::Format3(dChainage), Shown(3));
    EXPECT_EQ(HostJson::ValueLabelled(oInfo, "Chainage"), Shown(3));
    EXPECT_EQ(HostJson::Format3(oReference.OffsetOf(oPrism)), Shown(4));
    EXPECT_EQ(HostJson::ValueLabelled(oInfo, oCase.pszInfoOffset), Shown(4));
    // The nearer end of the reference line's straight, ahead of the prism or behind it.
    const double dTangent = dChainage < oReference.dLength / 2.0 ? 0.0 : oReference.dLength;
    EXPECT_EQ(HostJson::Format3(dTangent - dChainage), Shown(10));

    if (oCase.lMethod == 5)
    {
        // Design height minus measured height on each cross slope of the crown, the right
        // one carried across the crown to the prism.
        const StraightS oLeft = Straight("L1");
        const StraightS oRight = Straight("R1");
        const double dCrown = oCentreline.HeightAt(dChainage);
        const auto DesignOn = [&](const StraightS& oEdge) {
            return dCrown + (oEdge.HeightAt(dChainage) - dCrown) * oCase.dOffset / oCentreline.OffsetOf(oEdge.oStart);
        };
        EXPECT_EQ(HostJson::Format3(DesignOn(oLeft) - oCase.dHeight), Shown(7));
        EXPECT_EQ(HostJson::Format3(DesignOn(oRight) - oCase.dHeight), Shown(8));
        EXPECT_EQ(HostJson::Format3(-std::stod(HostJson::ValueLabelled(oInfo, "Height Diff Left"))), Shown(7));
        EXPECT_EQ(HostJson::Format3(-std::stod(HostJson::ValueLabelled(oInfo, "Height Diff Right"))), Shown(8));
    }
    for (const auto& oEntry : oStake.get_child("screen.lines"))
    {
        if (oEntry.second.get<std::string>("kind") != "bullseye")
        {
            EXPECT_NE("", oEntry.second.get<std::string>("value")) << oEntry.second.get<long>("id");
        }
    }
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
    EXPECT_EQ(2, vLines.back().get<long>("exit"));
}

INSTANTIATE_TEST_SUITE_P(
    StakeMethods, HostStakePageTest,
    ::testing::Values(CaseS{1, "Stringline", "TEXT 50\nDOWN\nSELECT 1", -3.45, 100.95, "CL", "Offset CL"},
                      CaseS{7, "IndividualStringline", "SELECT 1", -3.45, 100.95, "L1", "Offset Ref. Line"},
                      CaseS{2, "Slope", "TEXT 50\nDOWN\nSELECT 0", -6.0, 100.78, "CL", "Offset CL"},
                      CaseS{3, "CrossSlope", "TEXT 50\nDOWN\nSELECT 2", -3.45, 100.95, "CL", "Offset CL"},
                      CaseS{4, "ManualSlope", "TEXT 50", -3.45, 100.95, "CL", "Offset CL"},
                      CaseS{8, "IndividualManualSlope", "DOWN\nTEXT 50", -3.45, 100.95, "CL", "Offset CL"},
                      CaseS{5, "Crown", "TEXT 50\nDOWN\nSELECT 2", -3.45, 100.95, "CL", "Offset CL"},
                      CaseS{6, "Layer", "TEXT 50", -3.45, 100.95, "CL", "Offset CL"}),
    [](const ::testing::TestParamInfo<CaseS>& oInfo) { return std::string(oInfo.param.pszName); });
} // namespace
