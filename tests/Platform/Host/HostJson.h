#pragma once
// Reading the host's JSON screens: one JSON object a line.
#include "HostJsonTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <istream>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace HostJson
{
// A map layer the host marked kept drew what it drew on the last screen with a map: its
// primitives, left out of the line, are put back in their place from that screen.
inline void RestoreKeptPrimitives(std::vector<Tree::Json>& vLines)
{
    using Json = Tree::Json;
    std::map<long, std::vector<Json>> mapLast;
    for (Json& oLine : vLines)
    {
        if (!oLine.contains("screen") || !oLine["screen"].contains("map"))
        {
            continue;
        }
        Json& oMap = oLine["screen"]["map"];
        const Json& oWritten = oMap.at("primitives");
        auto itWritten = oWritten.begin();
        std::map<long, std::vector<Json>> mapNow;
        Json oAll = Json::array();
        for (const Json& oLayer : oMap.at("layers"))
        {
            if (!oLayer.at("visible").get<bool>())
            {
                continue;
            }
            std::vector<Json>& vecDrawn = mapNow[oLayer.at("id").get<long>()];
            if (oLayer.value("kept", false))
            {
                vecDrawn = mapLast.at(oLayer.at("id").get<long>());
            }
            for (size_t n = oLayer.at("drawn").get<size_t>(); vecDrawn.size() < n && itWritten != oWritten.end(); ++itWritten)
            {
                vecDrawn.push_back(*itWritten);
            }
            for (const Json& oDrawn : vecDrawn)
            {
                oAll.push_back(oDrawn);
            }
        }
        oMap["primitives"] = std::move(oAll);
        mapLast = std::move(mapNow);
    }
}

// The same for screens already read.
inline void RestoreKeptPrimitives(std::vector<Tree>& vLines)
{
    std::vector<Tree::Json> vDocuments;
    vDocuments.reserve(vLines.size());
    for (const Tree& oLine : vLines)
    {
        vDocuments.push_back(oLine.Raw());
    }
    RestoreKeptPrimitives(vDocuments);
    for (size_t n = 0; n < vLines.size(); ++n)
    {
        vLines[n] = Tree(std::move(vDocuments[n]));
    }
}

inline std::vector<Tree> ParseLines(std::istream& oIn)
{
    std::vector<Tree::Json> vDocuments;
    std::string strLine;
    while (std::getline(oIn, strLine))
    {
        vDocuments.push_back(Tree::Json::parse(strLine));
    }
    RestoreKeptPrimitives(vDocuments);
    std::vector<Tree> vLines;
    vLines.reserve(vDocuments.size());
    for (Tree::Json& oDocument : vDocuments)
    {
        vLines.emplace_back(std::move(oDocument));
    }
    return vLines;
}

inline std::vector<Tree> ReadLines(const std::filesystem::path& oFile)
{
    std::ifstream oIn(oFile);
    return ParseLines(oIn);
}

// The child at that path, an empty tree when there is none.
inline Tree ChildOrEmpty(const Tree& oTree, const std::string& strPath)
{
    return oTree.get_child(strPath, Tree());
}

// The controller ids of a screen, from the application's down to the active one.
inline std::vector<long> Controllers(const Tree& oLine)
{
    std::vector<long> vlIds;
    for (const auto& oEntry : oLine.get_child("screen.controllers"))
    {
        vlIds.push_back(oEntry.second.get_value<long>());
    }
    return vlIds;
}
// The line of that id on a screen.
inline Tree LineOf(const Tree& oLine, long lId)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
    {
        if (oEntry.second.get<long>("id") == lId)
        {
            return oEntry.second;
        }
    }
    ADD_FAILURE() << "no line " << lId << " after " << oLine.get<std::string>("command");
    return Tree();
}

// The shown value of the line with that label on a screen.
inline std::string ValueLabelled(const Tree& oLine, const std::string& strLabel)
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
inline std::string ActiveTab(const Tree& oLine)
{
    const auto oTabs = oLine.get_child_optional("screen.tabs");
    for (const auto& oEntry : oTabs ? *oTabs : Tree())
    {
        if (oEntry.second.get<bool>("active"))
        {
            return oEntry.second.get<std::string>("title");
        }
    }
    return "";
}

// A walk that went as written: every line taken, no assertion, ended with back (exit code 2).
inline void ExpectQuietWalk(const std::vector<Tree>& vLines)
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
inline size_t Find(const std::vector<Tree>& vLines, const std::string& strCommand,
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
inline const Tree& After(const std::vector<Tree>& vLines,
                                                const std::string& strCommand, int nNth = 1)
{
    for (const Tree& oLine : vLines)
    {
        if (oLine.get<std::string>("command", "") == strCommand && --nNth == 0)
        {
            return oLine;
        }
    }
    ADD_FAILURE() << "no screen after " << strCommand << " " << nNth;
    static const Tree s_oNone;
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
