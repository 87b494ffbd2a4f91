/*
 * Builds the text of a read error from an element name, a line and a problem, with quoted file
 * text cut short.
 */
#include "LandXmlToJbX/LandXmlErrorC.h"

#include "UTL/TextExcerpt.h"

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
} // namespace

LandXmlErrorC::LandXmlErrorC(const std::string& strElement, int nLine, const std::string& strProblem)
    : std::runtime_error(ComposeMessage(strElement, nLine, strProblem)), m_strElement(strElement),
      m_nLine(nLine), m_strProblem(strProblem)
{
}

std::string LandXmlErrorC::Excerpt(const std::string& strValue)
{
    return UTL::Excerpt(strValue, EXCERPT_CHARACTERS);
}
} // namespace LandXmlToJbX
