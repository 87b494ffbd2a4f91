#pragma once
#include <stdexcept>
#include <string>

namespace LandXmlToJbX
{
// A file the converter cannot take: the message names the element and the line, so that
// the surveyor can find the fault in the file. Line 0 is a fault of the file as a whole.
class LandXmlErrorC : public std::runtime_error
{
public:
    LandXmlErrorC(const std::string& strElement, int nLine, const std::string& strProblem);

    // A value of the file as a message shows it: control characters escaped, and cut
    // after 40 characters.
    static std::string Excerpt(const std::string& strValue);

    const std::string& GetElement() const { return m_strElement; }
    int GetLine() const { return m_nLine; }
    // What is wrong, without the place.
    const std::string& GetProblem() const { return m_strProblem; }

private:
    std::string m_strElement;
    int m_nLine;
    std::string m_strProblem;
};
} // namespace LandXmlToJbX
