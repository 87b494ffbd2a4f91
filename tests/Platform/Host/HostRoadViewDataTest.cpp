// The demo walk of the road data viewed at a chainage, through the host's JSON screens: the
// line values of CL at chainage 60 and the lines table against the demo design file, the
// tap on R1 marking it in the cross section and in the plan, the plan's picture, and the
// chainage stepped to 70, the segment data of R1 on the design's element ends, and the
// chainage carried back to the view/edit data; and a plan tap on a line outside a narrowed
// working corridor refused with the line's name; and the chainages of the plot and of the
// segment data under a scale factor.
#include "HostDemoDesign.h"
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
constexpr double CHAINAGE = 60.0;

// A line of the demo design at the chainage, on its first straight and first grade.
struct DesignLineS
{
    std::string strName;
    double dOffset;
    double dE;
    double dN;
    double dHeight;
    double dGrade;
    double dAzimuth;
};

DesignLineS DesignLine(const std::string& strXml, const std::string& strName, double dOffset)
{
    HostDesign::PlanS oStart{};
    HostDesign::PlanS oEnd{};
    double dH0 = 0.0;
    double dStation1 = 0.0;
    double dH1 = 0.0;
    HostDesign::ReadAlignment(strXml, strName, oStart, oEnd, dH0, dStation1, dH1);
    const double dLength = std::hypot(oEnd.dE - oStart.dE, oEnd.dN - oStart.dN);
    const double dGrade = (dH1 - dH0) / dStation1;
    return {strName,
            dOffset,
            oStart.dE + (oEnd.dE - oStart.dE) * CHAINAGE / dLength,
            oStart.dN + (oEnd.dN - oStart.dN) * CHAINAGE / dLength,
            dH0 + dGrade * CHAINAGE,
            dGrade,
            std::atan2(oEnd.dE - oStart.dE, oEnd.dN - oStart.dN)};
}

// The end of the first transition of a line of the demo design.
HostDesign::PlanS SpiralEnd(const std::string& strXml, const std::string& strName)
{
    const size_t nAt = strXml.find("<Alignment name=\"" + strName + "\"");
    std::smatch oSpiral;
    const std::string strPart = strXml.substr(nAt, strXml.find("</Alignment>", nAt) - nAt);
    if (!std::regex_search(strPart, oSpiral, std::regex("<Spiral[^>]*>.*?<End>([-0-9.]+) ([-0-9.]+)</End>")))
        return {};
    return {std::stod(oSpiral[2]), std::stod(oSpiral[1])};
}

double Raw(const Tree& oLine, long lId) { return HostJson::LineOf(oLine, lId).get<double>("raw", -1e9); }

std::string Value(const Tree& oLine, long lId) { return HostJson::LineOf(oLine, lId).get<std::string>("value", ""); }

class HostRoadViewDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = fs::temp_directory_path() / ("fieldhost-viewdata-" + std::to_string(getpid()));
        fs::remove_all(m_oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oFolder / "data").string() +
                                       " --load CorvaneTPS --start 10051 --screen json --keys " + FIELD_SOURCE_DIR +
                                       "/demo/road-view-data.keys >" + (m_oFolder / "out").string() + " 2>/dev/null";
        ASSERT_EQ(0, std::system(strCommand.c_str()));
        m_vLines = HostJson::ReadLines(m_oFolder / "out");
        ASSERT_FALSE(m_vLines.empty());
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    const Tree& After(const std::string& strCommand, size_t nFrom = 0) const
    {
        return m_vLines[HostJson::Find(m_vLines, strCommand, nFrom)];
    }

    fs::path m_oFolder;
    std::vector<Tree> m_vLines;
};

TEST_F(HostRoadViewDataTest, TheLinesAtTheChainageShowTheDesignAndTheTapMarksTheLineInBothViews)
{
    const std::string strXml = HostDesign::DemoRoad();
    const std::vector<DesignLineS> vDesign{DesignLine(strXml, "LE", -4.5), DesignLine(strXml, "L1", -3.5),
                                           DesignLine(strXml, "CL", 0.0), DesignLine(strXml, "R1", 3.5),
                                           DesignLine(strXml, "RE", 4.5)};
    const DesignLineS& oCentreline = vDesign[2];

    const Tree& oOpened = After("F5");
    EXPECT_EQ((std::vector<long>{2026, 0, 2021}), HostJson::Controllers(oOpened));
    EXPECT_EQ("DemoRoad", Value(oOpened, 1));
    EXPECT_EQ("Finished", Value(oOpened, 2));
    EXPECT_EQ("5", Value(oOpened, 3));
    EXPECT_EQ("CL", Value(oOpened, 4));
    EXPECT_EQ("10.000", Value(oOpened, 6));

    // The horizontal values of the centreline, then its vertical ones.
    const Tree& oInfo = After("F4");
    EXPECT_EQ((std::vector<long>{2026, 0, 2021, 2023}), HostJson::Controllers(oInfo));
    EXPECT_EQ("Ch 0+060.000", oInfo.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("CL", Value(oInfo, 1));
    EXPECT_NEAR(oCentreline.dE, Raw(oInfo, 2), 1e-3);
    EXPECT_NEAR(oCentreline.dN, Raw(oInfo, 3), 1e-3);
    EXPECT_NEAR(oCentreline.dHeight, Raw(oInfo, 4), 1e-3);
    EXPECT_NEAR(oCentreline.dAzimuth, Raw(oInfo, 5), 1e-6);
    EXPECT_EQ("", Value(oInfo, 6)) << "a straight has no radius";
    EXPECT_EQ("Straight", Value(oInfo, 7));
    EXPECT_NEAR(0.0, Raw(oInfo, 8), 1e-9);
    const Tree& oVertical = After("F5", HostJson::Find(m_vLines, "F4"));
    EXPECT_EQ("Grade", HostJson::LineOf(oVertical, 5).get<std::string>("label"));
    EXPECT_NEAR(0.5 * std::numbers::pi - std::atan(oCentreline.dGrade), Raw(oVertical, 5), 1e-6);
    EXPECT_EQ("Grade", Value(oVertical, 7));
    EXPECT_NEAR(0.0, Raw(oVertical, 8), 1e-9);

    // The lines table: offsets and height differences to the centreline; UP picks L1.
    const size_t nTable = HostJson::Find(m_vLines, "RIGHT");
    const Tree oTable = HostJson::LineOf(m_vLines[nTable], 0);
    std::vector<std::string> vViews;
    for (const auto& oView : oTable.get_child("views"))
        vViews.push_back(oView.second.get<std::string>("title"));
    EXPECT_EQ((std::vector<std::string>{"Ht Diff", "Height"}), vViews) << "each view named by its last column";
    std::vector<Tree> vRows;
    for (const auto& oRow : oTable.get_child("rows"))
        vRows.push_back(oRow.second);
    ASSERT_EQ(vDesign.size(), vRows.size());
    for (size_t n = 0; n < vRows.size(); ++n)
    {
        std::vector<std::string> vCells;
        for (const auto& oCell : vRows[n].get_child("cells"))
            vCells.push_back(oCell.second.get_value<std::string>());
        ASSERT_EQ(3u, vCells.size());
        EXPECT_EQ(vDesign[n].strName, vCells[0]);
        EXPECT_EQ(HostJson::Format3(vDesign[n].dOffset), vCells[1]);
        EXPECT_NEAR(vDesign[n].dHeight - oCentreline.dHeight, std::stod(vCells[2]), 1.5e-3) << vDesign[n].strName;
    }
    EXPECT_EQ(1, HostJson::LineOf(After("UP"), 0).get<long>("selectedRow"));

    // The tap beside R1's node picks R1 in the cross section; the plan marks it too.
    const Tree& oTapped = After("TAP 3.5 101.1");
    EXPECT_EQ("Plot", HostJson::ActiveTab(oTapped));
    EXPECT_EQ("R1", Value(oTapped, 1));
    const size_t nPlan = HostJson::Find(m_vLines, "DUMP");
    const Tree& oPlan = m_vLines[nPlan];
    EXPECT_EQ("plan", oPlan.get<std::string>("screen.map.view"));
    std::vector<std::string> vSelected;
    for (const auto& oPrimitive : oPlan.get_child("screen.map.primitives"))
        if (oPrimitive.second.get<bool>("selected", false))
            vSelected.push_back(oPrimitive.second.get<std::string>("label", ""));
    EXPECT_EQ((std::vector<std::string>{"R1"}), vSelected);
    const fs::path oPicture = m_oFolder / "data" / "map-10051-3-1.svg";
    ASSERT_TRUE(fs::exists(oPicture));
    EXPECT_EQ(0, std::system(("xmllint --noout " + oPicture.string()).c_str()));

    // F3 steps on; F4 opens the segment data of R1 at its first straight, F4 shows the
    // straight's end, F3 the end of the clothoid after it, RIGHT the vertical element.
    const size_t nStepped = HostJson::Find(m_vLines, "F3");
    EXPECT_EQ("Ch 0+070.000", m_vLines[nStepped].get<std::string>("screen.dialog.title"));
    const size_t nSegment = HostJson::Find(m_vLines, "F4", nStepped);
    HostDesign::PlanS oR1Start{};
    HostDesign::PlanS oR1End{};
    double dR1H0 = 0.0;
    double dR1Station = 0.0;
    double dR1H1 = 0.0;
    HostDesign::ReadAlignment(strXml, "R1", oR1Start, oR1End, dR1H0, dR1Station, dR1H1);
    const HostDesign::PlanS oClothoidEnd = SpiralEnd(strXml, "R1");
    const struct
    {
        size_t nLine;
        const char* pszTitle;
        HostDesign::PlanS oPoint;
        const char* pszElement;
    } aoBoundaries[] = {{nSegment, "Element Start", oR1Start, "Straight"},
                        {nSegment + 1, "Element End", oR1End, "Straight"},
                        {nSegment + 2, "Element End", oClothoidEnd, "Clothoid in"}};
    for (const auto& oBoundary : aoBoundaries)
    {
        const Tree& oScreen = m_vLines[oBoundary.nLine];
        EXPECT_EQ((std::vector<long>{2026, 0, 2021, 2023, 2024}), HostJson::Controllers(oScreen));
        EXPECT_EQ(oBoundary.pszTitle, oScreen.get<std::string>("screen.dialog.title"));
        EXPECT_EQ("Horizontal", HostJson::ActiveTab(oScreen));
        EXPECT_EQ("R1", Value(oScreen, 1));
        EXPECT_NEAR(oBoundary.oPoint.dE, Raw(oScreen, 3), 1e-4) << oBoundary.nLine;
        EXPECT_NEAR(oBoundary.oPoint.dN, Raw(oScreen, 4), 1e-4) << oBoundary.nLine;
        EXPECT_EQ(oBoundary.pszElement, Value(oScreen, 8));
    }
    EXPECT_NEAR(0.0, Raw(m_vLines[nSegment], 2), 1e-3);
    EXPECT_NEAR(dR1H0, Raw(m_vLines[nSegment], 5), 1e-3);
    EXPECT_EQ("", Value(m_vLines[nSegment], 7)) << "a straight has no radius";
    EXPECT_NEAR(303.5, Raw(m_vLines[nSegment + 2], 7), 1e-3) << "the clothoid ends on the arc's radius";
    EXPECT_LT(Raw(m_vLines[nSegment + 1], 2), Raw(m_vLines[nSegment + 2], 2));
    const Tree& oVerticalElement = After("RIGHT", nSegment);
    EXPECT_EQ("Vertical", HostJson::ActiveTab(oVerticalElement));
    EXPECT_EQ("Element Start", oVerticalElement.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Grade", HostJson::LineOf(oVerticalElement, 6).get<std::string>("label"));
    EXPECT_EQ("Grade", Value(oVerticalElement, 8));
    EXPECT_NEAR(dR1H0, Raw(oVerticalElement, 5), 1e-3);

    // CONT leaves the segment data; CONT carries the chainage back to the view/edit data.
    const size_t nLeft = HostJson::Find(m_vLines, "F1", nSegment);
    EXPECT_EQ((std::vector<long>{2026, 0, 2021, 2023}), HostJson::Controllers(m_vLines[nLeft]));
    const Tree& oBack = After("F1", nLeft + 1);
    EXPECT_EQ((std::vector<long>{2026, 0, 2021}), HostJson::Controllers(oBack));
    EXPECT_EQ("70.000", Value(oBack, 5));
    for (const Tree& oLine : m_vLines)
        EXPECT_EQ(0, oLine.get<long>("screen.assertions", 0)) << oLine.get<std::string>("command", "");
    EXPECT_EQ(0, m_vLines.back().get<long>("assertions", -1));
}

// The working corridor narrowed to 4 m in the configuration: on the plan of the viewed
// chainage, a tap on LE (4.5 m off the centreline) is refused with a box that names it and
// leaves the line shown marked, and a tap on R1 (3.5 m) shows R1.
TEST_F(HostRoadViewDataTest, APlanTapOnALineOutsideTheWorkingCorridorIsRefusedWithItsName)
{
    const std::string strXml = HostDesign::DemoRoad();
    const DesignLineS oEdge = DesignLine(strXml, "LE", -4.5);
    const DesignLineS oRight = DesignLine(strXml, "R1", 3.5);
    const std::string strKeys = "TEXT DemoMeas\nF1\nF2\nRIGHT\nTEXT 4\nF1\nESC\nDOWN\nDOWN\nLIST\nF5\nDOWN\nTEXT 60\nF4\n"
                                "RIGHT\nRIGHT\nMAPKEY 204\nMAPKEY 204\nTAP " +
                                std::to_string(oEdge.dE) + " " + std::to_string(oEdge.dN) + "\nF6\nTAP " +
                                std::to_string(oRight.dE) + " " + std::to_string(oRight.dN) +
                                "\nF1\nF1\nF1\nESC\nESC\n";
    const fs::path oScript = m_oFolder / "corridor.keys";
    std::ofstream(oScript) << strKeys;
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (m_oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + oScript.string() + " >" +
                                   (m_oFolder / "corridor.out").string() + " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "corridor.out");
    HostJson::ExpectQuietWalk(vLines);

    const size_t nRefused = HostJson::Find(vLines, "(message box)");
    ASSERT_LT(nRefused, vLines.size());
    EXPECT_EQ("plan", vLines[nRefused].get<std::string>("screen.map.view"));
    EXPECT_NE(std::string::npos, vLines[nRefused].get<std::string>("screen.box.text").find("LE"));
    // The tap's own screen comes once the box is answered, then the tap on R1.
    ASSERT_LT(nRefused + 2, vLines.size());
    const Tree& oAnswered = vLines[nRefused + 1];
    EXPECT_TRUE(oAnswered.IsNull("screen.box"));
    EXPECT_EQ("CL", Value(oAnswered, 1));
    // The plan marks the line shown, not the one refused.
    std::vector<std::string> vSelected;
    for (const auto& oPrimitive : oAnswered.get_child("screen.map.primitives"))
        if (oPrimitive.second.get<bool>("selected", false))
            vSelected.push_back(oPrimitive.second.get<std::string>("label", ""));
    EXPECT_EQ((std::vector<std::string>{"CL"}), vSelected);
    EXPECT_EQ("R1", Value(vLines[nRefused + 2], 1));
}

// With a scale factor of 0.5 the plot's chainage field reads as the tool's title does, the
// ground chainage: 200 typed in the view/edit data shows 200 there, and 210 typed into the
// field moves the title to 210 and comes back to the view/edit data as 210, not as the start
// (the centreline's 540 m are 270 m on the ground).
TEST(HostRoadViewDataScaleTest, UnderAScaleFactorTheChainageIsShownAndKeptAsOnTheGround)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-viewscale-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    const fs::path oScript = oFolder / "scale.keys";
    std::ofstream(oScript) << "TEXT DemoMeas\nF1\nF2\nRIGHT\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nENTER\nDOWN\nTEXT 0.5\n"
                              "F1\nESC\nDOWN\nDOWN\nLIST\nF5\nDOWN\nTEXT 200\nF4\nRIGHT\nRIGHT\nTEXT 210\nF1\nF1\nESC\nESC\n";
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + oScript.string() + " >" +
                                   (oFolder / "scale.out").string() + " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<Tree> vLines = HostJson::ReadLines(oFolder / "scale.out");
    fs::remove_all(oFolder);
    HostJson::ExpectQuietWalk(vLines);

    const size_t nPlot = HostJson::Find(vLines, "RIGHT", HostJson::Find(vLines, "RIGHT", HostJson::Find(vLines, "F4")) + 1);
    ASSERT_LT(nPlot, vLines.size());
    EXPECT_EQ("Plot", HostJson::ActiveTab(vLines[nPlot]));
    EXPECT_EQ("Ch 0+200.000", vLines[nPlot].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("200.000", Value(vLines[nPlot], 2));
    const Tree& oEntered = vLines[HostJson::Find(vLines, "TEXT 210")];
    EXPECT_EQ("Ch 0+210.000", oEntered.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("210.000", Value(oEntered, 2));
    const Tree& oBack = vLines[HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT 210"))];
    EXPECT_EQ((std::vector<long>{2026, 0, 2021}), HostJson::Controllers(oBack));
    EXPECT_EQ("210.000", Value(oBack, 5));
}

// The segment data of R1 under a scale factor of 0.5 give the chainage of its element's start
// along the centreline, shown from the centreline's start: the same whether R1 is stationed
// from 0, as the centreline, or from 1000.
TEST(HostRoadViewDataScaleTest, TheSegmentChainageDoesNotHangOnTheLinesOwnStationing)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-segscale-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    fs::create_directories(oFolder);
    const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    std::string strXml = HostDesign::DemoRoad();
    const std::string strR1 = "<Alignment name=\"R1\"";
    const size_t nStation = strXml.find("staStart=\"0\"", strXml.find(strR1));
    ASSERT_NE(std::string::npos, nStation);
    const fs::path oShifted = oFolder / "shifted.xml";
    std::ofstream(oShifted) << strXml.replace(nStation, 12, "staStart=\"1000\"");
    const fs::path oScript = oFolder / "segment.keys";
    std::ofstream(oScript) << "TEXT DemoMeas\nF1\nF2\nRIGHT\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nENTER\nDOWN\nTEXT 0.5\n"
                              "F1\nESC\nDOWN\nDOWN\nLIST\nF5\nDOWN\nTEXT 60\nF4\nSELECT 3\nF4\nF1\nF1\nF1\nESC\nESC\n";
    std::vector<std::string> vChainages;
    for (const fs::path& oDesign : {fs::path(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml"), oShifted})
    {
        const fs::path oData = oFolder / ("data-" + std::to_string(vChainages.size()));
        for (const char* pszJob : {"DemoRoad --kind road", "DemoMeas --kind data"})
        {
            ASSERT_EQ(0, std::system((strHost + " --import-landxml " + oDesign.string() + " --device local --data " +
                                      oData.string() + " --job " + pszJob + " >/dev/null 2>&1")
                                         .c_str()));
        }
        const fs::path oOut = oFolder / "segment.out";
        ASSERT_EQ(0, std::system((strHost + " --data " + oData.string() +
                                  " --load CorvaneTPS --start 10051 --screen json --keys " + oScript.string() + " >" +
                                  oOut.string() + " 2>/dev/null")
                                     .c_str()));
        const std::vector<Tree> vLines = HostJson::ReadLines(oOut);
        HostJson::ExpectQuietWalk(vLines);
        const Tree& oSegment = vLines[HostJson::Find(vLines, "F4", HostJson::Find(vLines, "SELECT 3"))];
        EXPECT_EQ((std::vector<long>{2026, 0, 2021, 2023, 2024}), HostJson::Controllers(oSegment));
        EXPECT_EQ("R1", Value(oSegment, 1));
        vChainages.push_back(Value(oSegment, 2));
    }
    fs::remove_all(oFolder);
    ASSERT_EQ(2u, vChainages.size());
    EXPECT_LT(std::stod(vChainages[0]), 60.0) << "the element starts before the chainage viewed";
    EXPECT_EQ(vChainages[0], vChainages[1]);
}
} // namespace
