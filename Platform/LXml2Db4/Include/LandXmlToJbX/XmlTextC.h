#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace LandXmlToJbX
{
// The text of an XML file as UTF-8, decoded from what its byte-order mark or its
// declaration names: UTF-8, UTF-16 and UTF-32 (either byte order), ISO-8859-1 and
// Windows-1252, US-ASCII. A file without either is UTF-8. Lines end at LF, CR or CRLF.
class XmlTextC
{
public:
    // Throws LandXmlErrorC naming the encoding, and the line, when the file uses another
    // encoding or bytes that its encoding does not allow.
    explicit XmlTextC(const std::string& strBytes);

    const std::string& GetText() const { return m_strText; }
    // The line (from 1) of a byte offset into the text; 0 for no offset.
    int LineOf(std::ptrdiff_t nOffset) const;

private:
    void Decode(const std::string& strBytes);
    void IndexLines();

    std::string m_strText;
    std::vector<size_t> m_vecLineStarts;
};
} // namespace LandXmlToJbX
