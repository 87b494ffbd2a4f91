// The stringline stake page through the host 5 m before the demo road's start and 5 m past
// its end: with the extension accepted the pages show the chainage along the end's tangent
// and the offsets from the centreline and the extended stringline L1, without telling the
// line missing; refused, the pages stay empty and the surveyor is told that the task line
// is not defined there.
#include "HostDemoDesign.h"
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

using HostJson::Tree;
using HostDesign::PlanS;

namespace
{
const std::string NOT_DEFINED = "A task line is not defined at this chainage.";

// The straight at one end of an alignment: the point at that end, the direction away
// from the road, the end's chainage, and the alignment's direction there.
struct EndS
{
    PlanS oEnd;
    PlanS oOutwards;
    PlanS oForwards;
    double dChainage;
};

EndS EndOf(const std::string& strName, bool bAtEnd)
{
    const std::string strXml = HostDesign::DemoRoad();
    const size_t nAt = strXml.find("<Alignment name=\"" + strName + "\"");
    EXPECT_NE(std::string::npos, nAt) << strName;
    const std::string strPart = strXml.substr(nAt, strXml.find("</Alignment>", nAt) - nAt);
    const std::regex oLine("<Line[^>]*><Start>([-0-9.]+) ([-0-9.]+)</Start><End>([-0-9.]+) ([-0-9.]+)</End>");
    std::vector<std::smatch> vStraights;
    for (auto it = std::sregex_iterator(strPart.begin(), strPart.end(), oLine); it != std::sregex_iterator(); ++it)
    {
        vStraights.push_back(*it);
    }
    EXPECT_FALSE(vStraights.empty()) << strName;
    std::smatch oLength;
    EXPECT_TRUE(std::regex_search(strPart, oLength, std::regex("length=\"([0-9.]+)\" staStart=\"([-0-9.]+)\"")));
    const std::smatch& oStraight = bAtEnd ? vStraights.back() : vStraights.front();
    const PlanS oStart{std::stod(oStraight[2]), std::stod(oStraight[1])};
    const PlanS oStop{std::stod(oStraight[4]), std::stod(oStraight[3])};
    const double dLength = std::hypot(oStop.dE - oStart.dE, oStop.dN - oStart.dN);
    const PlanS oForwards{(oStop.dE - oStart.dE) / dLength, (oStop.dN - oStart.dN) / dLength};
    const double dStart = std::stod(oLength[2]);
    if (bAtEnd)
    {
        return {oStop, oForwards, oForwards, dStart + std::stod(oLength[1])};
    }
    return {oStart, {-oForwards.dE, -oForwards.dN}, oForwards, dStart};
}

struct CaseS
{
    const char* pszName;
    bool bAtEnd;
    bool bAccepted;
};

std::ostream& operator<<(std::ostream& oOut, const CaseS& oCase)
{
    return oOut << oCase.pszName;
}

class HostStakeBeyondTheEndTest : public HostRun::FolderTest, public ::testing::WithParamInterface<CaseS>
{
protected:
    HostStakeBeyondTheEndTest() : HostRun::FolderTest("beyondend") {}

    // The stringline method on L1, the stake page shown, one distance, the extension box
    // answered with both alignments (F2) or no (F4), then the information page.
    std::vector<Tree> Walk(const CaseS& oCase, const PlanS& oPrism, double dChainage) const
    {
        EXPECT_TRUE(HostDemo::ImportDemoJobs(Data()));
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        std::ofstream(oScript) << "TEXT DemoMeas\nF1\nF1\nTEXT " << HostJson::Format3(dChainage)
                               << "\nDOWN\nSELECT 1\nF1\nSTATION S7 2030 5010 100 1.6 0\nPRISM "
                               << HostJson::Format3(oPrism.dE) << " " << HostJson::Format3(oPrism.dN)
                               << " 100.000 1.8\nRIGHT\nRIGHT\nF2\nWAIT 1000\n"
                               << (oCase.bAccepted ? "F2" : "F4") << "\nWAIT 500\nRIGHT\nESC\nESC\nESC\nESC\n";
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                            oScript.string()))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
};

TEST_P(HostStakeBeyondTheEndTest, TheStakePageFiveMetresBeyondTheEnd)
{
    const CaseS& oCase = GetParam();
    const EndS oCentreline = EndOf("CL", oCase.bAtEnd);
    const EndS oReference = EndOf("L1", oCase.bAtEnd);
    // 5 m beyond the end on the centreline's tangent, 1 m right of it.
    const PlanS oRight{oCentreline.oForwards.dN, -oCentreline.oForwards.dE};
    const PlanS oPrism{oCentreline.oEnd.dE + 5.0 * oCentreline.oOutwards.dE + oRight.dE,
                       oCentreline.oEnd.dN + 5.0 * oCentreline.oOutwards.dN + oRight.dN};
    const std::vector<Tree> vLines = Walk(oCase, oPrism, oCentreline.dChainage);
    ASSERT_GT(vLines.size(), 10u);
    const size_t nAnswered = HostJson::Find(vLines, "WAIT 500");
    const Tree& oStake = vLines[nAnswered];
    ASSERT_EQ("Stake", HostJson::ActiveTab(oStake));
    const Tree& oInfo = vLines[nAnswered + 1];
    ASSERT_EQ("Info", HostJson::ActiveTab(oInfo));
    const auto Shown = [&oStake](long lId) { return HostJson::LineOf(oStake, lId).get<std::string>("value"); };
    if (!oCase.bAccepted)
    {
        EXPECT_EQ(NOT_DEFINED, oStake.get<std::string>("screen.info", ""));
        EXPECT_EQ("", Shown(3));
        EXPECT_EQ("", Shown(4));
        EXPECT_EQ("", HostJson::ValueLabelled(oInfo, "Chainage"));
        return;
    }
    EXPECT_EQ("", oStake.get<std::string>("screen.info", ""));
    const double dBeyond = oCentreline.dChainage + (oCase.bAtEnd ? 5.0 : -5.0);
    EXPECT_EQ(HostJson::Format3(dBeyond), Shown(3));
    EXPECT_EQ(HostJson::Format3(dBeyond), HostJson::ValueLabelled(oInfo, "Chainage"));
    EXPECT_EQ(HostJson::Format3(1.0), Shown(4));
    EXPECT_EQ(HostJson::Format3(1.0), HostJson::ValueLabelled(oInfo, "Offset CL"));
    // The offset from L1's end straight carried on beyond its end.
    const double dOffset = (oPrism.dE - oReference.oEnd.dE) * oReference.oForwards.dN -
                           (oPrism.dN - oReference.oEnd.dN) * oReference.oForwards.dE;
    EXPECT_EQ(HostJson::Format3(dOffset), HostJson::ValueLabelled(oInfo, "Offset Ref. Line"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}

INSTANTIATE_TEST_SUITE_P(BothEnds, HostStakeBeyondTheEndTest,
                         ::testing::Values(CaseS{"before the start, accepted", false, true},
                                           CaseS{"past the end, accepted", true, true},
                                           CaseS{"before the start, refused", false, false},
                                           CaseS{"past the end, refused", true, false}),
                         [](const ::testing::TestParamInfo<CaseS>& oInfo) {
                             return std::string(oInfo.param.bAtEnd ? "PastTheEnd" : "BeforeTheStart") +
                                    (oInfo.param.bAccepted ? "Accepted" : "Refused");
                         });
} // namespace
