/*
 * Appends numbers and lists of coordinate pairs to m_strText, or nothing while m_bDiscarding is
 * set.
 */
#include "GUI/SvgOutC.h"

#include "GUI/SvgText.h"

#include <iterator>

namespace GUI
{
SvgOutC& SvgOutC::operator<<(double dValue)
{
    if (!m_bDiscarding)
        AppendSvgNumber(m_strText, dValue);
    return *this;
}

void SvgOutC::WritePlaces(const std::vector<std::pair<double, double>>& vecPlaces)
{
    if (m_bDiscarding)
        return;
    // The most one place can take: two numbers, the comma and the blank before it. The buffer is
    // emptied once less than this is left, so the writes below cannot overrun it.
    constexpr size_t PLACE_CHARS = 2 * SVG_NUMBER_CHARS + 2;
    char aBuffer[64 * PLACE_CHARS];
    char* pAt = aBuffer;
    for (size_t n = 0; n < vecPlaces.size(); ++n)
    {
        if (pAt + PLACE_CHARS > std::end(aBuffer))
        {
            m_strText.append(aBuffer, static_cast<size_t>(pAt - aBuffer));
            pAt = aBuffer;
        }
        if (n != 0)
            *pAt++ = ' ';
        pAt = WriteSvgNumber(pAt, vecPlaces[n].first);
        *pAt++ = ',';
        pAt = WriteSvgNumber(pAt, vecPlaces[n].second);
    }
    m_strText.append(aBuffer, static_cast<size_t>(pAt - aBuffer));
}
} // namespace GUI
