/*
 * Holds its own copies of the place and the reason, so that the error outlives the reader that
 * threw it.
 */
#pragma once
#include <cstdint>
#include <string>

namespace XML
{
// A document that cannot be read: where and why.
class XmlErrorC
{
public:
    // Line and column count from 1; both are 0 when the failure has no place, as when the file
    // cannot be opened.
    XmlErrorC(std::string strFile, uint64_t ullLine, uint64_t ullColumn, std::string strReason);
    virtual ~XmlErrorC() = default;
    // "file:line:column: reason".
    virtual const char* GetMessage() const { return m_strMessage.c_str(); }

    const std::string& GetFile() const { return m_strFile; }
    uint64_t GetLine() const { return m_ullLine; }
    uint64_t GetColumn() const { return m_ullColumn; }
    const std::string& GetReason() const { return m_strReason; }

private:
    std::string m_strFile;
    uint64_t m_ullLine;
    uint64_t m_ullColumn;
    std::string m_strReason;
    std::string m_strMessage;
};
} // namespace XML
