/*
 * Turns the lines of a script file, a caller's stream or standard input into single commands, one
 * for each call of NextCommand. ReadLine fetches a line of bounded length; at a terminal a line of
 * key sequences may decode into several commands, which wait in m_vstrPending and are handed out
 * before the next read. The line number and length describe the line read last, so they must be
 * asked for before the next call.
 */
#include "KeyScriptC.h"

#include "UTL/BoundedLine.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace
{
// One key as a terminal sends it; several sequences may stand for the same command.
struct TerminalKeyS
{
    const char* pszSequence;
    const char* pszCommand;
};

// What xterm and its kin, the Linux console and rxvt send for the controller's keys.
constexpr TerminalKeyS TERMINAL_KEYS[] = {
    {"\x1bOP", "F1"},          {"\x1bOQ", "F2"},          {"\x1bOR", "F3"},          {"\x1bOS", "F4"},
    {"\x1b[11~", "F1"},        {"\x1b[12~", "F2"},        {"\x1b[13~", "F3"},        {"\x1b[14~", "F4"},
    {"\x1b[15~", "F5"},        {"\x1b[17~", "F6"},        {"\x1b[[A", "F1"},         {"\x1b[[B", "F2"},
    {"\x1b[[C", "F3"},         {"\x1b[[D", "F4"},         {"\x1b[[E", "F5"},         {"\x1b[1;2P", "SHIFT F1"},
    {"\x1b[1;2Q", "SHIFT F2"}, {"\x1b[1;2R", "SHIFT F3"}, {"\x1b[1;2S", "SHIFT F4"}, {"\x1b[15;2~", "SHIFT F5"},
    {"\x1b[17;2~", "SHIFT F6"}, {"\x1bO2P", "SHIFT F1"},  {"\x1bO2Q", "SHIFT F2"},   {"\x1bO2R", "SHIFT F3"},
    {"\x1bO2S", "SHIFT F4"},   {"\x1b[23~", "SHIFT F1"},  {"\x1b[24~", "SHIFT F2"},  {"\x1b[25~", "SHIFT F3"},
    {"\x1b[26~", "SHIFT F4"},  {"\x1b[28~", "SHIFT F5"},  {"\x1b[29~", "SHIFT F6"},  {"\x1b[A", "UP"},
    {"\x1b[B", "DOWN"},        {"\x1b[C", "RIGHT"},       {"\x1b[D", "LEFT"},        {"\x1bOA", "UP"},
    {"\x1bOB", "DOWN"},        {"\x1bOC", "RIGHT"},       {"\x1bOD", "LEFT"},
};

constexpr char ESCAPE = '\x1b';

// The carriage return is stripped too, so a script with CRLF line ends works: "  F1 \r" gives
// "F1". A line of blanks alone gives an empty string.
std::string Trimmed(const std::string& strLine)
{
    const size_t nFirst = strLine.find_first_not_of(" \t\r");
    if (nFirst == std::string::npos)
    {
        return std::string();
    }
    const size_t nLast = strLine.find_last_not_of(" \t\r");
    return strLine.substr(nFirst, nLast - nFirst + 1);
}
} // namespace

KeyScriptC::KeyScriptC(const std::string& strPath)
    : m_poOwnedStream(std::make_unique<std::ifstream>(strPath)), m_poStream(m_poOwnedStream.get())
{
    // A folder opens like a file here, and would read as an empty script.
    std::error_code oError;
    // With the error code this call does not throw. A path that does not exist gives false here,
    // and IsOpen then reports it through the stream's own fail state.
    m_bUnreadable = std::filesystem::is_directory(strPath, oError);
}

KeyScriptC::KeyScriptC(std::istream& oStream) : m_poStream(&oStream)
{
}

KeyScriptC::KeyScriptC() : m_poStream(&std::cin), m_bInteractive(true), m_bTerminal(isatty(STDIN_FILENO) == 1)
{
}

// All or nothing: Esc O P followed by Esc [ A gives "F1" and "UP", while any ordinary character
// makes the line no key line.
std::optional<std::vector<std::string>> KeyScriptC::TerminalKeys(const std::string& strLine)
{
    std::vector<std::string> vstrCommands;
    for (size_t nPos = 0; nPos < strLine.size();)
    {
        if (strLine[nPos] != ESCAPE)
        {
            return std::nullopt;
        }
        const TerminalKeyS* poLongest = nullptr;
        size_t nLongest = 0;
        for (const TerminalKeyS& oKey : TERMINAL_KEYS)
        {
            const std::string_view oSequence(oKey.pszSequence);
            // The longest match wins, so the order of the table does not matter.
            if (oSequence.size() > nLongest && strLine.compare(nPos, oSequence.size(), oSequence) == 0)
            {
                poLongest = &oKey;
                nLongest = oSequence.size();
            }
        }
        if (poLongest != nullptr)
        {
            vstrCommands.emplace_back(poLongest->pszCommand);
            nPos += nLongest;
        }
        else if (nPos + 1 == strLine.size() || strLine[nPos + 1] == ESCAPE)
        {
            // Esc itself: nothing, or another key, follows it.
            vstrCommands.emplace_back("ESC");
            ++nPos;
        }
        else
        {
            // An unknown sequence also discards the keys decoded before it; NextCommand then
            // returns the line as plain text.
            return std::nullopt;
        }
    }
    return vstrCommands;
}

std::optional<std::string> KeyScriptC::ReadLine()
{
    if (m_bTerminal)
    {
        std::fputs("> ", stdout);
        // The prompt has no newline, so without the flush it could stay in the buffer while the
        // host waits.
        std::fflush(stdout);
    }
    std::string strLine;
    const std::optional<size_t> onBytes = UTL::ReadBoundedLine(*m_poStream, MAX_LINE_BYTES, strLine);
    if (!onBytes)
    {
        // Tells a read error from the ordinary end of the input, which leaves HasFailed false.
        m_bFailed = m_poStream->bad();
        return std::nullopt;
    }
    m_nLineBytes = *onBytes;
    // Blank and comment lines count as well, so the number matches the line in the script.
    ++m_ulLine;
    return strLine;
}

std::optional<std::string> KeyScriptC::NextCommand()
{
    while (m_vstrPending.empty())
    {
        const std::optional<std::string> oLine = ReadLine();
        if (!oLine)
        {
            return std::nullopt;
        }
        if (IsLineCut())
        {
            return oLine; // a bad line, whatever it starts with
        }
        const std::string strLine = Trimmed(*oLine);
        // Must come before the test for blank lines below, which would swallow the ENTER.
        if (m_bTerminal && strLine.empty())
        {
            return std::string("ENTER");
        }
        if (strLine.empty() || strLine[0] == '#')
        {
            continue;
        }
        if (m_bTerminal)
        {
            if (std::optional<std::vector<std::string>> ovstrKeys = TerminalKeys(strLine))
            {
                m_vstrPending.assign(ovstrKeys->begin(), ovstrKeys->end());
                continue;
            }
        }
        return strLine;
    }
    std::string strCommand = m_vstrPending.front();
    m_vstrPending.pop_front();
    return strCommand;
}
