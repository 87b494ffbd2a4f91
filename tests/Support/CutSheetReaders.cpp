/*
 * Runs python3 and xmllint as shell commands and turns what they print into rows, elements and
 * strings that tests can compare. The CSV and XML readers both go through ReadWithPython, which
 * starts a helper script and splits its lines at '|'; the texts in those parts travel as hex
 * digits. A command that fails gives an empty list there, while XmllintXpath answers with a word
 * of its own. No state is kept between calls.
 */
#include "CutSheetReaders.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace TestSupport
{
namespace
{
// The command's standard output; false when it could not run or ended with an error.
bool Run(const std::string& strCommand, std::string& strOutput)
{
    std::FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
    {
        return false;
    }
    strOutput.clear();
    std::array<char, 4096> aBuffer{};
    size_t nRead = 0;
    while ((nRead = std::fread(aBuffer.data(), 1, aBuffer.size(), pPipe)) > 0)
    {
        strOutput.append(aBuffer.data(), nRead);
    }
    // pclose gives the shell's wait status, which is 0 only after a normal exit with code 0. What
    // was read stays in strOutput even when this returns false.
    return ::pclose(pPipe) == 0;
}

// Two hex digits make one byte, so "4142" gives "AB"; an odd last digit is ignored. Hex keeps a
// '|' or line break inside a text from being taken for a separator.
std::string Unhex(const std::string& strHex)
{
    std::string strText;
    for (size_t n = 0; n + 1 < strHex.size(); n += 2)
    {
        strText += static_cast<char>(std::stoi(strHex.substr(n, 2), nullptr, 16));
    }
    return strText;
}

std::vector<std::string> Split(const std::string& strLine)
{
    std::vector<std::string> vecParts;
    std::string strPart;
    std::istringstream oIn(strLine);
    while (std::getline(oIn, strPart, '|'))
    {
        vecParts.push_back(strPart);
    }
    // getline yields no part after a final '|', so "a|" would lose its empty last text; this adds
    // it, giving "a" and "".
    if (!strLine.empty() && strLine.back() == '|')
    {
        vecParts.emplace_back();
    }
    return vecParts;
}

std::vector<std::vector<std::string>> ReadWithPython(const char* pszKind, const std::string& strPath)
{
    std::string strOutput;
    const std::string strCommand = std::string("python3 '") + FIELD_SOURCE_DIR + "/tests/Support/read_cutsheet.py' " +
                                   pszKind + " '" + strPath + "' 2>/dev/null";
    std::vector<std::vector<std::string>> vecLines;
    if (!Run(strCommand, strOutput))
    {
        return vecLines;
    }
    std::istringstream oIn(strOutput);
    std::string strLine;
    while (std::getline(oIn, strLine))
    {
        vecLines.push_back(Split(strLine));
    }
    return vecLines;
}
} // namespace

bool HasPython()
{
    std::string strOutput;
    return Run("python3 -c 'import csv, xml.etree.ElementTree' 2>/dev/null", strOutput);
}

bool HasXmllint()
{
    std::string strOutput;
    return Run("xmllint --version >/dev/null 2>&1", strOutput);
}

std::vector<std::vector<std::string>> ReadCsvWithPython(const std::string& strPath)
{
    std::vector<std::vector<std::string>> vecRows;
    for (const std::vector<std::string>& vecLine : ReadWithPython("csv", strPath))
    {
        std::vector<std::string>& vecRow = vecRows.emplace_back();
        // Part 0 is not used. A line with nothing after it still gives an empty row, so rows stay
        // in step with lines.
        for (size_t n = 1; n < vecLine.size(); ++n)
        {
            vecRow.push_back(Unhex(vecLine[n]));
        }
    }
    return vecRows;
}

std::string XmlElementS::Attribute(const std::string& strName) const
{
    for (const auto& [strKey, strValue] : vecAttributes)
    {
        if (strKey == strName)
        {
            return strValue;
        }
    }
    return std::string();
}

std::vector<XmlElementS> ReadXmlWithPython(const std::string& strPath)
{
    std::vector<XmlElementS> vecElements;
    for (const std::vector<std::string>& vecLine : ReadWithPython("xml", strPath))
    {
        if (vecLine.size() < 4)
        {
            continue;
        }
        XmlElementS& oElement = vecElements.emplace_back();
        oElement.nDepth = std::stoi(vecLine[1]);
        oElement.strTag = Unhex(vecLine[2]);
        oElement.strText = Unhex(vecLine[3]);
        // Names and values alternate from part 4 on: "x|1|41||6e|31" gives depth 1, tag "A", an
        // empty text and the attribute n = "1".
        for (size_t n = 4; n + 1 < vecLine.size(); n += 2)
        {
            oElement.vecAttributes.emplace_back(Unhex(vecLine[n]), Unhex(vecLine[n + 1]));
        }
    }
    return vecElements;
}

std::string XmllintXpath(const std::string& strPath, const std::string& strExpression)
{
    std::string strOutput;
    if (!Run("xmllint --xpath \"" + strExpression + "\" '" + strPath + "' 2>/dev/null", strOutput))
    {
        return "failed";
    }
    while (!strOutput.empty() && (strOutput.back() == '\n' || strOutput.back() == '\r'))
    {
        strOutput.pop_back();
    }
    return strOutput;
}
} // namespace TestSupport
