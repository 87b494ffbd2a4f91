#pragma once
// Reading the host's JSON screens: one JSON object a line.
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace HostJson
{
// A map layer the host marked kept drew what it drew on the last screen with a map: its
// primitives, left out of the line, are put back in their place from that screen.
inline void RestoreKeptPrimitives(std::vector<boost::property_tree::ptree>& vLines)
{
    using boost::property_tree::ptree;
    std::map<long, std::vector<ptree>> mapLast;
    for (ptree& oLine : vLines)
    {
        const auto oMap = oLine.get_child_optional("screen.map");
        if (!oMap)
        {
            continue;
        }
        const ptree oWritten = oMap->get_child("primitives");
        auto itWritten = oWritten.begin();
        std::map<long, std::vector<ptree>> mapNow;
        ptree oAll;
        for (const auto& oLayer : oMap->get_child("layers"))
        {
            if (!oLayer.second.get<bool>("visible"))
            {
                continue;
            }
            std::vector<ptree>& vecDrawn = mapNow[oLayer.second.get<long>("id")];
            if (oLayer.second.get<bool>("kept", false))
            {
                vecDrawn = mapLast.at(oLayer.second.get<long>("id"));
            }
            for (size_t n = oLayer.second.get<size_t>("drawn"); vecDrawn.size() < n && itWritten != oWritten.end(); ++itWritten)
            {
                vecDrawn.push_back(itWritten->second);
            }
            for (const ptree& oDrawn : vecDrawn)
            {
                oAll.push_back({"", oDrawn});
            }
        }
        oMap->put_child("primitives", oAll);
        mapLast = std::move(mapNow);
    }
}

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
    RestoreKeptPrimitives(vLines);
    return vLines;
}

// The child at that path, an empty tree when there is none. get_child's own default would be
// a temporary, gone before a loop over it or a reference to it is used.
inline const boost::property_tree::ptree& ChildOrEmpty(const boost::property_tree::ptree& oTree,
                                                       const std::string& strPath)
{
    static const boost::property_tree::ptree s_oEmpty;
    return oTree.get_child(strPath, s_oEmpty);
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
// The line of that id on a screen.
inline boost::property_tree::ptree LineOf(const boost::property_tree::ptree& oLine, long lId)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
    {
        if (oEntry.second.get<long>("id") == lId)
        {
            return oEntry.second;
        }
    }
    ADD_FAILURE() << "no line " << lId << " after " << oLine.get<std::string>("command");
    return boost::property_tree::ptree();
}

// The shown value of the line with that label on a screen.
inline std::string ValueLabelled(const boost::property_tree::ptree& oLine, const std::string& strLabel)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
    {
        if (oEntry.second.get<std::string>("label") == strLabel)
        {
            return oEntry.second.get<std::string>("value");
        }
    }
    ADD_FAILURE() << "no line " << strLabel << " after " << oLine.get<std::string>("command");
    return "";
}

// The title of the page shown on a tabbed screen, empty on any other.
inline std::string ActiveTab(const boost::property_tree::ptree& oLine)
{
    const auto oTabs = oLine.get_child_optional("screen.tabs");
    for (const auto& oEntry : oTabs ? *oTabs : boost::property_tree::ptree())
    {
        if (oEntry.second.get<bool>("active"))
        {
            return oEntry.second.get<std::string>("title");
        }
    }
    return "";
}

// A walk that went as written: every line taken, no assertion, ended with back (exit code 2).
inline void ExpectQuietWalk(const std::vector<boost::property_tree::ptree>& vLines)
{
    ASSERT_FALSE(vLines.empty());
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
        EXPECT_TRUE(vLines[n].get<bool>("taken", true));
    }
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
    EXPECT_EQ(2, vLines.back().get<int>("exit"));
}

// The first screen after the command at or after index nFrom.
inline size_t Find(const std::vector<boost::property_tree::ptree>& vLines, const std::string& strCommand,
                   size_t nFrom = 0)
{
    for (size_t n = nFrom; n < vLines.size(); ++n)
    {
        if (vLines[n].get<std::string>("command", "") == strCommand)
        {
            return n;
        }
    }
    ADD_FAILURE() << "no command " << strCommand;
    return vLines.size() - 1;
}
// The screen after the nth time the command ran (from 1); an empty screen, and a failure, if
// it did not run that often.
inline const boost::property_tree::ptree& After(const std::vector<boost::property_tree::ptree>& vLines,
                                                const std::string& strCommand, int nNth = 1)
{
    for (const boost::property_tree::ptree& oLine : vLines)
    {
        if (oLine.get<std::string>("command", "") == strCommand && --nNth == 0)
        {
            return oLine;
        }
    }
    ADD_FAILURE() << "no screen after " << strCommand << " " << nNth;
    static const boost::property_tree::ptree s_oNone;
    return s_oNone;
}
// A length in metres as the screen shows it, to the millimetre.
inline std::string Format3(double dValue)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%.3f", dValue);
    return szText;
}

} // namespace HostJson
