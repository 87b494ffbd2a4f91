#include "GUI/SvgOutC.h"

#include "GUI/SvgText.h"

namespace GUI
{
SvgOutC& SvgOutC::operator<<(double dValue)
{
    AppendSvgNumber(m_strText, dValue);
    return *this;
}
} // namespace GUI
