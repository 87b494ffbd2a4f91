/*
 * Holds the program's texts by module and token, read from tab-separated .txt files in UTF-8.
 * LoadFolder passes each file to LoadFile, which parses it line by line and hands the entries to
 * Add. Find tells whether an entry exists, while Get always returns something to show. Every Add
 * and Clear steps the revision, so a changed number tells that the texts may have changed.
 */
#include "Common/TextDatabaseC.h"

#include "Common/StringC.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

TextDatabaseC& TextDatabaseC::Instance()
{
    static TextDatabaseC oInstance;
    return oInstance;
}

bool TextDatabaseC::LoadFolder(const std::string& strFolder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(strFolder, ec))
    {
        return false;
    }
    std::vector<std::filesystem::path> vFiles;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder, ec))
    {
        if (entry.path().extension() == ".txt")
        {
            vFiles.push_back(entry.path());
        }
    }
    // Directory order is not defined; sorting makes sure that the same file wins each time two
    // files hold the same entry, namely the later name.
    std::sort(vFiles.begin(), vFiles.end());
    bool bAll = true;
    for (const auto& path : vFiles)
    {
        // LoadFile stands on the left so that it still runs after an earlier file has failed. A
        // folder without .txt files gives true.
        bAll = LoadFile(path.string()) && bAll;
    }
    return bAll;
}

namespace
{
// Backslash n and backslash t become newline and tab; before any other character the backslash is
// dropped, so a doubled one gives a single one. A lone backslash at the end stays.
std::wstring Unescape(const std::wstring& strText)
{
    std::wstring strOut;
    for (size_t i = 0; i < strText.size(); ++i)
    {
        if (strText[i] == L'\\' && i + 1 < strText.size())
        {
            const wchar_t c = strText[++i];
            strOut += (c == L'n') ? L'\n' : (c == L't') ? L'\t' : c;
        }
        else
        {
            strOut += strText[i];
        }
    }
    return strOut;
}
} // namespace

// False only if the file cannot be opened. Lines that are no entries are passed over without a
// sign to the caller.
bool TextDatabaseC::LoadFile(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::string strLine;
    while (std::getline(in, strLine))
    {
        // Binary mode keeps the carriage return of CRLF files, which would otherwise end up in the
        // text.
        if (!strLine.empty() && strLine.back() == '\r')
        {
            strLine.pop_back();
        }
        if (strLine.empty() || strLine[0] == '#')
        {
            continue;
        }
        const size_t nTab1 = strLine.find('\t');
        // npos + 1 would wrap to 0 and search from the start again, so a line without a first tab
        // is not searched further. Tabs after the second belong to the text.
        const size_t nTab2 = nTab1 == std::string::npos ? nTab1 : strLine.find('\t', nTab1 + 1);
        if (nTab2 == std::string::npos)
        {
            continue;
        }
        try
        {
            const long lModule = std::stol(strLine.substr(0, nTab1));
            const unsigned long ulToken = std::stoul(strLine.substr(nTab1 + 1, nTab2 - nTab1 - 1));
            Add(lModule, ulToken, Unescape(StringC::FromUtf8(strLine.substr(nTab2 + 1)).Std()));
        }
        catch (const std::exception&)
        {
            // A line that does not start with two numbers is no text entry.
        }
    }
    return true;
}

// An entry that is already there gets the new text.
void TextDatabaseC::Add(long lModule, unsigned long ulToken, const std::wstring& strText)
{
    m_texts[{lModule, ulToken}] = strText;
    ++m_ulRevision;
}

void TextDatabaseC::Clear()
{
    m_texts.clear();
    ++m_ulRevision;
}

// On a miss strText is left untouched.
bool TextDatabaseC::Find(long lModule, unsigned long ulToken, std::wstring& strText) const
{
    const auto it = m_texts.find({lModule, ulToken});
    if (it == m_texts.end())
    {
        return false;
    }
    strText = it->second;
    return true;
}

std::wstring TextDatabaseC::Get(long lModule, unsigned long ulToken) const
{
    std::wstring strText;
    if (Find(lModule, ulToken, strText))
    {
        return strText;
    }
    // Names the missing entry, such as "[12:34]" for module 12 and token 34.
    return L"[" + std::to_wstring(lModule) + L":" + std::to_wstring(ulToken) + L"]";
}
