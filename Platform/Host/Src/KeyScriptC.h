#pragma once
#include <istream>
#include <memory>
#include <optional>
#include <string>

// The host's input: one command a line from a key script or from the terminal.
// Blank lines and lines starting with '#' are skipped.
class KeyScriptC
{
public:
    // Reads the script file; IsOpen is false when it cannot be read.
    explicit KeyScriptC(const std::string& strPath);
    // Reads the terminal.
    KeyScriptC();

    bool IsOpen() const { return m_poStream != nullptr && !m_poStream->fail(); }
    bool IsInteractive() const { return m_bInteractive; }
    // The next command line, trimmed; empty when the input has ended.
    std::optional<std::string> NextCommand();
    // The line number of the last command, for messages.
    unsigned long GetLineNumber() const { return m_ulLine; }

private:
    std::unique_ptr<std::istream> m_poOwnedStream;
    std::istream* m_poStream = nullptr;
    bool m_bInteractive = false;
    unsigned long m_ulLine = 0;
};
