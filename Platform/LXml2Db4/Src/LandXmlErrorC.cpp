#include "LandXmlToJbX/LandXmlErrorC.h"

namespace LandXmlToJbX
{
namespace
{
std::string ComposeMessage(const std::string& strElement, int nLine, const std::string& strProblem)
{
    std::string strWhere = "line " + std::to_string(nLine);
    if (!strElement.empty())
        strWhere += ", element <" + strElement + ">";
    return strWhere + ": " + strProblem;
}
} // namespace

LandXmlErrorC::LandXmlErrorC(const std::string& strElement, int nLine, const std::string& strProblem)
    : std::runtime_error(ComposeMessage(strElement, nLine, strProblem)), m_strElement(strElement),
      m_nLine(nLine)
{
}
} // namespace LandXmlToJbX
