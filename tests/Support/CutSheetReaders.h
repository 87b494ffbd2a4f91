#pragma once
// Readers of the cut sheets written for other programs, run as those programs would read
// them: Python's csv and xml.etree modules and xmllint's XPath. Texts come back in UTF-8.
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{
// Whether python3 and xmllint can be run here.
bool HasPython();
bool HasXmllint();
// The rows of a CSV file as Python's csv module reads it (skipinitialspace); empty when it
// cannot be read.
std::vector<std::vector<std::string>> ReadCsvWithPython(const std::string& strPath);
// The elements of an XML file in document order, as xml.etree reads it (the declared
// encoding applied); empty when it cannot be read.
struct XmlElementS
{
    int nDepth = 0;
    std::string strTag;
    std::string strText;
    std::vector<std::pair<std::string, std::string>> vecAttributes;
    // Empty when the element has no such attribute.
    std::string Attribute(const std::string& strName) const;
};
std::vector<XmlElementS> ReadXmlWithPython(const std::string& strPath);
// xmllint --xpath of the expression on the file; "failed" when xmllint refuses it.
std::string XmllintXpath(const std::string& strPath, const std::string& strExpression);
} // namespace TestSupport
