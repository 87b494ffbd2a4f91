#pragma once
// Reading the host's JSON screens: one JSON object a line.
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace HostJson
{
inline std::vector<boost::property_tree::ptree> ReadLines(const std::filesystem::path& oFile)
{
    std::vector<boost::property_tree::ptree> vLines;
    std::ifstream oIn(oFile);
    std::string strLine;
    while (std::getline(oIn, strLine))
    {
        std::istringstream oLine(strLine);
        boost::property_tree::ptree oTree;
        boost::property_tree::read_json(oLine, oTree);
        vLines.push_back(oTree);
    }
    return vLines;
}

// The controller ids of a screen, from the application's down to the active one.
inline std::vector<long> Controllers(const boost::property_tree::ptree& oLine)
{
    std::vector<long> vlIds;
    for (const auto& oEntry : oLine.get_child("screen.controllers"))
    {
        vlIds.push_back(oEntry.second.get_value<long>());
    }
    return vlIds;
}
} // namespace HostJson
