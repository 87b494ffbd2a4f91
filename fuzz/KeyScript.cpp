// Key scripts: every line of any input reads as a command or as an error, the terminal
// key sequences included.
#include "HostCommandC.h"
#include "KeyScriptC.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace
{
// A message holds its reason, which may give the whole usage of its command (GMS's runs to
// some 300 bytes), a word of its line cut to 12 bytes and the line cut to 80: it stays
// within this however long the line.
constexpr size_t MAX_MESSAGE = 512;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    std::istringstream oStream(std::string(reinterpret_cast<const char*>(pData), nSize));
    KeyScriptC oScript(oStream);
    while (const std::optional<std::string> oLine = oScript.NextCommand())
    {
        const HostCommandC oCommand = oScript.IsLineCut() ? HostCommandC::TooLong(*oLine, oScript.GetLineBytes())
                                                          : HostCommandC::Parse(*oLine);
        if (oCommand.GetKind() == HostCommandC::CMD_Invalid && oCommand.GetError().size() > MAX_MESSAGE)
        {
            __builtin_trap(); // a message must stay short, however long the line
        }
        KeyScriptC::TerminalKeys(*oLine);
    }
    return 0;
}
