#include "LandXmlToJbX/LandXmlErrorC.h"

#include <cstdio>

namespace LandXmlToJbX
{
namespace
{
constexpr size_t EXCERPT_CHARACTERS = 40;

std::string ComposeMessage(const std::string& strElement, int nLine, const std::string& strProblem)
{
    std::string strWhere = nLine > 0 ? "line " + std::to_string(nLine) : std::string();
    if (!strElement.empty())
        strWhere += (strWhere.empty() ? "element <" : ", element <") + LandXmlErrorC::Excerpt(strElement) + ">";
    return strWhere.empty() ? strProblem : strWhere + ": " + strProblem;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

LandXmlErrorC::LandXmlErrorC(const std::string& strElement, int nLine, const std::string& strProblem)
    : std::runtime_error(ComposeMessage(strElement, nLine, strProblem)), m_strElement(strElement),
      m_nLine(nLine)
{
}

std::string LandXmlErrorC::Excerpt(const std::string& strValue)
{
    std::string strOut;
    size_t nCharacters = 0;
    for (size_t i = 0; i < strValue.size(); ++i)
    {
        const char c = strValue[i];
        if (!IsContinuationByte(c) && ++nCharacters > EXCERPT_CHARACTERS)
            return strOut + "...";
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
        {
            char szEscape[8];
            std::snprintf(szEscape, sizeof(szEscape), "\\x%02X", u);
            strOut += szEscape;
        }
        else
            strOut += c;
    }
    return strOut;
}
} // namespace LandXmlToJbX
