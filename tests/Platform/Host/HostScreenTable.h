#pragma once
// What a JSON screen shows of its keys and of the table on its line 0.
#include "HostJson.h"


#include <string>
#include <vector>

namespace HostScreenTable
{
// The caption of a key; empty when it has none.
inline std::string Key(const HostJson::Tree& oScreen, const std::string& strKey)
{
    for (const auto& oKey : oScreen.get_child("screen.keys"))
        if (oKey.second.get<std::string>("key") == strKey)
            return oKey.second.get<std::string>("caption");
    return "";
}

// The rows of the table, cells joined by "|".
inline std::vector<std::string> Rows(const HostJson::Tree& oScreen)
{
    std::vector<std::string> vRows;
    const HostJson::Tree oTable = HostJson::LineOf(oScreen, 0);
    for (const auto& oRow : oTable.get_child("rows"))
    {
        std::string strRow;
        for (const auto& oCell : oRow.second.get_child("cells"))
            strRow += (strRow.empty() ? "" : "|") + oCell.second.get_value<std::string>();
        vRows.push_back(strRow);
    }
    return vRows;
}
} // namespace HostScreenTable
