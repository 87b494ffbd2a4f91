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
    // encoding or bytes that its encoding does not allow. UTF-8 and US-ASCII bytes are
    // checked where they lie and kept, without a copy.
    explicit XmlTextC(std::string strBytes);

    const std::string& GetText() const { return m_strText; }
    // The text to parse where it lies; LineOf then no longer counts in what was read.
    std::string& GetTextToParse() { return m_strText; }
    // The line (from 1) of a byte offset into the text as decoded; 0 for no offset. The
    // table of lines is built at the first question.
    int LineOf(std::ptrdiff_t nOffset) const;

private:
    void Decode(std::string& strBytes);

    std::string m_strText;
    mutable std::vector<size_t> m_vecLineStarts;
};
} // namespace LandXmlToJbX
