#pragma once
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The host's input: one command a line from a key script or from standard input.
// Blank lines and lines starting with '#' are skipped. At a terminal the keys may also
// be pressed themselves: a line of the sequences a terminal sends for F1-F6, SHIFT
// F1-F6, the arrows and Esc gives those keys, and an empty line is ENTER.
class KeyScriptC
{
public:
    // The longest line read as a command; of a longer one only this much is kept.
    static constexpr size_t MAX_LINE_BYTES = 65536;

    // Reads the script file; IsOpen is false when it cannot be read.
    explicit KeyScriptC(const std::string& strPath);
    // Reads the script from a stream that stays the caller's.
    explicit KeyScriptC(std::istream& oStream);
    // Reads standard input.
    KeyScriptC();

    bool IsOpen() const { return !m_bUnreadable && m_poStream != nullptr && !m_poStream->fail(); }
    bool IsInteractive() const { return m_bInteractive; }
    // Standard input is a terminal: a person types, so mistakes need not end the run.
    bool IsTerminal() const { return m_bTerminal; }
    // The next command line, trimmed; empty when the input has ended or could not be read.
    std::optional<std::string> NextCommand();
    // The input ended because it could not be read any further.
    bool HasFailed() const { return m_bFailed; }
    // The line number of the last command, for messages.
    unsigned long GetLineNumber() const { return m_ulLine; }
    // The last command's line was longer than MAX_LINE_BYTES: the command holds its start,
    // and GetLineBytes the length it had.
    bool IsLineCut() const { return m_nLineBytes > MAX_LINE_BYTES; }
    size_t GetLineBytes() const { return m_nLineBytes; }

    // The commands of a line of terminal key sequences, e.g. "\x1bOP" gives "F1";
    // empty when the line holds anything else.
    static std::optional<std::vector<std::string>> TerminalKeys(const std::string& strLine);

private:
    std::optional<std::string> ReadLine();

    std::unique_ptr<std::istream> m_poOwnedStream;
    std::istream* m_poStream = nullptr;
    bool m_bInteractive = false;
    bool m_bTerminal = false;
    bool m_bUnreadable = false;
    bool m_bFailed = false;
    unsigned long m_ulLine = 0;
    size_t m_nLineBytes = 0;
    std::deque<std::string> m_vstrPending;
};
