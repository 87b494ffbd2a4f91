#include "HostCommandC.h"

#include <cctype>

namespace
{
// What a host command takes after its word.
enum ArgumentE
{
    ARG_None,
    ARG_Milliseconds
};

struct HostCommandDefS
{
    const char* pszName;
    ArgumentE eArgument;
    HostCommandC::KindE eKind;
    const char* pszUsage;
    const char* pszHelp;
};

// The host's own commands; a new one is a row here and a case where the host runs it.
constexpr HostCommandDefS HOST_COMMANDS[] = {
    {"WAIT", ARG_Milliseconds, HostCommandC::CMD_Wait, "WAIT <ms>", "moves the clock on by that many milliseconds"},
    {"DUMP", ARG_None, HostCommandC::CMD_Dump, "DUMP", "shows the screen once more"},
    {"HELP", ARG_None, HostCommandC::CMD_Help, "HELP", "lists the commands"},
};

// The longest WAIT the clock takes in one step.
constexpr size_t MAX_WAIT_DIGITS = 9;
constexpr size_t MAX_SHOWN = 80;

std::string Upper(std::string str)
{
    for (char& c : str)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return str;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

const HostCommandDefS* FindHostCommand(const std::string& strWord)
{
    const std::string strUpper = Upper(strWord);
    for (const HostCommandDefS& oDef : HOST_COMMANDS)
    {
        if (strUpper == oDef.pszName)
        {
            return &oDef;
        }
    }
    return nullptr;
}

bool IsMilliseconds(const std::string& str)
{
    if (str.empty() || str.size() > MAX_WAIT_DIGITS)
    {
        return false;
    }
    for (const char c : str)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
    }
    return true;
}
} // namespace

HostCommandC HostCommandC::Invalid(const std::string& strReason, const std::string& strLine)
{
    HostCommandC oCommand(CMD_Invalid);
    oCommand.m_strError = strReason + ": " + Shown(strLine);
    return oCommand;
}

HostCommandC HostCommandC::Parse(const std::string& strLine)
{
    size_t nFirst = 0;
    while (nFirst < strLine.size() && IsBlank(strLine[nFirst]))
    {
        ++nFirst;
    }
    size_t nEnd = nFirst;
    while (nEnd < strLine.size() && !IsBlank(strLine[nEnd]))
    {
        ++nEnd;
    }
    size_t nRest = nEnd;
    while (nRest < strLine.size() && IsBlank(strLine[nRest]))
    {
        ++nRest;
    }
    size_t nRestEnd = strLine.size();
    while (nRestEnd > nRest && IsBlank(strLine[nRestEnd - 1]))
    {
        --nRestEnd;
    }
    const std::string strRest = strLine.substr(nRest, nRestEnd - nRest);
    if (const HostCommandDefS* poDef = FindHostCommand(strLine.substr(nFirst, nEnd - nFirst)))
    {
        if (poDef->eArgument == ARG_None)
        {
            return strRest.empty() ? HostCommandC(poDef->eKind)
                                   : Invalid(std::string(poDef->pszName) + " takes nothing after it", strLine);
        }
        if (!IsMilliseconds(strRest))
        {
            return Invalid(std::string(poDef->pszName) + " takes a number of milliseconds (up to " +
                               std::to_string(MAX_WAIT_DIGITS) + " digits)",
                           strLine);
        }
        HostCommandC oCommand(poDef->eKind);
        oCommand.m_lMilliseconds = std::stol(strRest);
        return oCommand;
    }
    std::optional<GUI::KeyC> oKey = GUI::KeyC::Parse(strLine);
    if (!oKey)
    {
        return Invalid("not a command", strLine);
    }
    HostCommandC oCommand(CMD_Key);
    oCommand.m_oKey = std::move(oKey);
    return oCommand;
}

std::string HostCommandC::GetHelp()
{
    std::string strHelp = "commands (one a line; words in any case):\n"
                          "  F1 ... F6, SHIFT F1 ... SHIFT F6   a function key\n"
                          "  ESC                                back\n"
                          "  ENTER, UP, DOWN, LEFT, RIGHT       the navigation keys\n"
                          "  TEXT <value>                       types the value into the focused line\n"
                          "  SELECT <id>                        chooses the list entry with that id\n";
    for (const HostCommandDefS& oDef : HOST_COMMANDS)
    {
        const std::string strUsage = oDef.pszUsage;
        strHelp += "  " + strUsage + std::string(strUsage.size() < 35 ? 35 - strUsage.size() : 1, ' ') + oDef.pszHelp + "\n";
    }
    return strHelp + "At a terminal the keys themselves may be pressed, each followed by Enter;\n"
                     "Enter alone is ENTER.\n";
}

std::string HostCommandC::Shown(const std::string& strLine)
{
    std::string strOut;
    for (size_t n = 0; n < strLine.size(); ++n)
    {
        if (strOut.size() >= MAX_SHOWN)
        {
            // The rest of a character cut in two (at most three bytes; more are no UTF-8).
            for (int nMore = 0; nMore < 3 && n < strLine.size() && (static_cast<unsigned char>(strLine[n]) & 0xC0) == 0x80;
                 ++nMore)
            {
                strOut += strLine[n++];
            }
            return strOut + "... (" + std::to_string(strLine.size()) + " bytes)";
        }
        const unsigned char uc = static_cast<unsigned char>(strLine[n]);
        if (uc < 0x20 || uc == 0x7f)
        {
            strOut += '^';
            strOut += static_cast<char>(uc ^ 0x40);
        }
        else
        {
            strOut += strLine[n];
        }
    }
    return strOut;
}
