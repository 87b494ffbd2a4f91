#pragma once
// What a host walk left: the message boxes its screens met, and the rows of a job file read
// with sqlite3 as another program reads them.
#include <gtest/gtest.h>
#include "HostJsonTree.h"
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace HostJobFile
{
// Number and text of every message box, in the order the walk met them.
inline std::vector<std::pair<int, std::string>> MessageBoxes(const std::vector<HostJson::Tree>& vecScreens)
{
    std::vector<std::pair<int, std::string>> vec;
    for (const HostJson::Tree& oScreen : vecScreens)
    {
        if (const auto oBox = oScreen.get_child_optional("screen.box"); oBox && !oBox->empty())
        {
            vec.emplace_back(oBox->get<int>("number"), oBox->get<std::string>("text"));
        }
    }
    return vec;
}

// A query's rows of a job file, columns joined by "|".
inline std::vector<std::string> Query(const std::filesystem::path& oFile, const char* pszSql)
{
    std::vector<std::string> vecRows;
    sqlite3* poDb = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(oFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr)) << oFile;
    sqlite3_stmt* poSelect = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, pszSql, -1, &poSelect, nullptr)) << pszSql;
    while (poSelect != nullptr && sqlite3_step(poSelect) == SQLITE_ROW)
    {
        std::string strRow;
        for (int i = 0; i < sqlite3_column_count(poSelect); ++i)
        {
            const auto* pszText = reinterpret_cast<const char*>(sqlite3_column_text(poSelect, i));
            strRow += (i == 0 ? "" : "|") + std::string(pszText == nullptr ? "" : pszText);
        }
        vecRows.push_back(strRow);
    }
    sqlite3_finalize(poSelect);
    sqlite3_close(poDb);
    return vecRows;
}
} // namespace HostJobFile
