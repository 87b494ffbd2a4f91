/*
 * Builds UTF-8 text: mode 1 copies the input unchanged, any other mode reads each byte as Latin-1.
 * A null pointer leaves the string empty.
 */
#include "MscKernel/MscString.h"

namespace MscKernel::General
{
MscString::MscString(const char* pszText, int nMode)
{
    if (pszText == nullptr)
    {
        return;
    }
    if (nMode == 1)
    {
        m_strUtf8 = pszText;
        return;
    }
    for (const char* p = pszText; *p != '\0'; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80)
        {
            m_strUtf8 += static_cast<char>(c);
        }
        else
        {
            // For example, 0xE9 becomes 0xC3 0xA9.
            m_strUtf8 += static_cast<char>(0xC0 | (c >> 6));
            m_strUtf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}
} // namespace MscKernel::General
