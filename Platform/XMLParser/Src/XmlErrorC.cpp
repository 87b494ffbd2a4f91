#include "XML/XmlErrorC.h"

namespace XML
{
XmlErrorC::XmlErrorC(std::string strFile, uint64_t ullLine, uint64_t ullColumn, std::string strReason)
    : m_strFile(std::move(strFile)), m_ullLine(ullLine), m_ullColumn(ullColumn), m_strReason(std::move(strReason))
{
    m_strMessage = m_strFile + ":" + std::to_string(m_ullLine) + ":" + std::to_string(m_ullColumn) + ": " + m_strReason;
}
} // namespace XML
