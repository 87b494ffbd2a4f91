#include "KeyScriptC.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

KeyScriptC::KeyScriptC(const std::string& strPath)
    : m_poOwnedStream(std::make_unique<std::ifstream>(strPath)), m_poStream(m_poOwnedStream.get())
{
}

KeyScriptC::KeyScriptC() : m_poStream(&std::cin), m_bInteractive(true)
{
}

std::optional<std::string> KeyScriptC::NextCommand()
{
    std::string strLine;
    while (true)
    {
        if (m_bInteractive && isatty(STDIN_FILENO))
        {
            std::fputs("> ", stdout);
            std::fflush(stdout);
        }
        if (!std::getline(*m_poStream, strLine))
        {
            return std::nullopt;
        }
        ++m_ulLine;
        const size_t nFirst = strLine.find_first_not_of(" \t\r");
        if (nFirst == std::string::npos || strLine[nFirst] == '#')
        {
            continue;
        }
        const size_t nLast = strLine.find_last_not_of(" \t\r");
        return strLine.substr(nFirst, nLast - nFirst + 1);
    }
}
