#pragma once
// Walks of the reference planes' test application through the host, and what its screens
// and its job show.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The screens of a walk are searched as every host test searches them.
using HostJson::After;

class HostProbeFixture : public ::testing::Test
{
protected:
    using Tree = HostJson::Tree;

    void SetUp() override
    {
        char szTemplate[] = "/tmp/rephost-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
    }
    void TearDown() override { std::filesystem::remove_all(m_oRoot); }

    // The test application, or the application given as "--load <library> --start <id>".
    std::vector<Tree> Walk(const std::filesystem::path& oKeys, const std::string& strJob = std::string(),
                            const std::string& strApplication = "--load RefPlaneProbe --start 99004")
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + m_oRoot.string() +
                                       (strJob.empty() ? "" : " --meas-job " + strJob) +
                                       " " + strApplication + " --screen json --keys " + oKeys.string() +
                                       " >" + (m_oRoot / "out").string() + " 2>" + (m_oRoot / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oRoot / "out");
    }

    // The demo's walks up to the wall's first plane: the configuration, the wall imported
    // afresh as DemoWall and Wall1 from its points, whose screens it gives; none when the
    // import fails.
    std::vector<Tree> WalkToTheWallsFirstPlane()
    {
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " +
                                      (Demo() / "data" / "demo-wall.txt").string() + " --job DemoWall --data " +
                                      m_oRoot.string() + " >/dev/null";
        if (std::system(strImport.c_str()) != 0)
        {
            return {};
        }
        Walk(Demo() / "refplane-config.keys");
        return Walk(Demo() / "refplane-points.keys", "DemoWall");
    }
    static std::filesystem::path Demo() { return std::filesystem::path(FIELD_SOURCE_DIR) / "demo"; }
    // The host's log of the last walk.
    std::string Log() const
    {
        std::ifstream oLog(m_oRoot / "fieldhost.log");
        return std::string((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    }

    // A walk of the demo takes every key it presses, and no screen reports an assertion.
    static void ExpectEveryKeyTaken(const std::vector<Tree>& vecScreens)
    {
        for (const Tree& oScreen : vecScreens)
        {
            const std::string strCommand = oScreen.get<std::string>("command", "");
            EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
            EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0)) << strCommand;
        }
    }

    static std::string Value(const Tree& oScreen, long lId)
    {
        return HostJson::LineOf(oScreen, lId).get<std::string>("value", "");
    }

    static bool HasLine(const Tree& oScreen, long lId)
    {
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            if (oLine.second.get<long>("id") == lId)
            {
                return true;
            }
        }
        return false;
    }

    // What the sqlite3 shell prints for the query, one row a line.
    static std::string Sql(const std::string& strJob, const std::string& strQuery)
    {
        const std::string strCommand = "sqlite3 -readonly '" + strJob + "' \"" + strQuery + "\"";
        std::string strOut;
        if (FILE* poPipe = popen(strCommand.c_str(), "r"))
        {
            char szBuffer[4096];
            for (size_t n; (n = fread(szBuffer, 1, sizeof(szBuffer), poPipe)) > 0;)
            {
                strOut.append(szBuffer, n);
            }
            pclose(poPipe);
        }
        return strOut;
    }

    static std::string KeyCaption(const Tree& oScreen, const std::string& strKey)
    {
        for (const auto& oKey : oScreen.get_child("screen.keys"))
        {
            if (oKey.second.get<std::string>("key") == strKey)
            {
                return oKey.second.get<std::string>("caption", "");
            }
        }
        return std::string();
    }

    static std::string ActiveTab(const Tree& oScreen)
    {
        for (const auto& oTab : oScreen.get_child("screen.tabs"))
        {
            if (oTab.second.get<bool>("active"))
            {
                return oTab.second.get<std::string>("title");
            }
        }
        return std::string();
    }

    // The rows of the screen's table, their cells apart by "|".
    static std::vector<std::string> Rows(const Tree& oScreen)
    {
        std::vector<std::string> vecRows;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            for (const auto& oRow : HostJson::ChildOrEmpty(oLine.second, "rows"))
            {
                std::string strRow;
                bool bFirst = true;
                for (const auto& oCell : oRow.second.get_child("cells"))
                {
                    strRow += (bFirst ? "" : "|") + oCell.second.get_value<std::string>();
                    bFirst = false;
                }
                vecRows.push_back(strRow);
            }
        }
        return vecRows;
    }

    std::filesystem::path m_oRoot;
};
