#pragma once
// L1 of the demo road file as the reference-line walks stake to it: the plane geometry of
// its first straight and its first vertical grade, read from the LandXML file itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace RefLineTest
{
struct PointS
{
    double dEast;
    double dNorth;
    double dHeight;
};

// The point of L1's first straight at a distance along it and an offset (right positive),
// with the line's height there (LandXML: northing before easting).
inline PointS OnDemoRoadL1(const std::filesystem::path& oRoadFile, double dAlong, double dOffset)
{
    std::ifstream oIn(oRoadFile);
    const std::string strXml((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    const std::string strL1 = strXml.substr(strXml.find("<Alignment name=\"L1\""));
    std::smatch oLine;
    EXPECT_TRUE(std::regex_search(strL1, oLine,
                                  std::regex("<Start>([0-9.]+) ([0-9.]+)</Start><End>([0-9.]+) ([0-9.]+)</End>")));
    std::smatch oPvi;
    EXPECT_TRUE(std::regex_search(strL1, oPvi,
                                  std::regex("<PVI>0.000000 ([0-9.]+)</PVI>\\s*<ParaCurve[^>]*>([0-9.]+) ([0-9.]+)<")));
    const double dE0 = std::stod(oLine[2]);
    const double dN0 = std::stod(oLine[1]);
    const double dLength = std::hypot(std::stod(oLine[4]) - dE0, std::stod(oLine[3]) - dN0);
    const double dUe = (std::stod(oLine[4]) - dE0) / dLength;
    const double dUn = (std::stod(oLine[3]) - dN0) / dLength;
    const double dH0 = std::stod(oPvi[1]);
    const double dGrade = (std::stod(oPvi[3]) - dH0) / std::stod(oPvi[2]);
    return {dE0 + dUe * dAlong + dUn * dOffset, dN0 + dUn * dAlong - dUe * dOffset, dH0 + dGrade * dAlong};
}
} // namespace RefLineTest
