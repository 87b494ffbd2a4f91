#pragma once
// The demo road's design as its LandXML file gives it, for the tests to work out what the
// screens should show (points are written northing first).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace HostDesign
{
struct PlanS
{
    double dE;
    double dN;
};

inline std::string ReadFile(const std::filesystem::path& oFile)
{
    std::ifstream oIn(oFile);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// The first straight's start and end and the first two profile points of an alignment.
inline void ReadAlignment(const std::string& strXml, const std::string& strName, PlanS& oStart, PlanS& oEnd,
                          double& dH0, double& dStation1, double& dH1)
{
    const size_t nAt = strXml.find("<Alignment name=\"" + strName + "\"");
    ASSERT_NE(std::string::npos, nAt) << strName;
    const std::string strPart = strXml.substr(nAt, strXml.find("</Alignment>", nAt) - nAt);
    std::smatch oLine;
    ASSERT_TRUE(std::regex_search(strPart, oLine,
                                  std::regex("<Line[^>]*><Start>([-0-9.]+) ([-0-9.]+)</Start><End>([-0-9.]+) ([-0-9.]+)</End>")));
    oStart = {std::stod(oLine[2]), std::stod(oLine[1])};
    oEnd = {std::stod(oLine[4]), std::stod(oLine[3])};
    std::smatch oFirst;
    ASSERT_TRUE(std::regex_search(strPart, oFirst, std::regex("<PVI>([-0-9.]+) ([-0-9.]+)</PVI>")));
    dH0 = std::stod(oFirst[2]);
    std::smatch oNext;
    ASSERT_TRUE(std::regex_search(strPart, oNext, std::regex("<ParaCurve[^>]*>([-0-9.]+) ([-0-9.]+)</ParaCurve>")));
    dStation1 = std::stod(oNext[1]);
    dH1 = std::stod(oNext[2]);
}

// The demo design file.
inline std::string DemoRoad()
{
    return ReadFile(std::filesystem::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-road.xml");
}
} // namespace HostDesign
