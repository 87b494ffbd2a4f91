/*
 * Keeps the stringlines of a layer in the order they were added and finds them by position or
 * unique id. AddStringline keeps null pointers out, which the search by id relies on.
 */
#include "KRT/LayerC.h"

namespace KRT
{
GMP::RefCountPtrC<StringlineC> LayerC::GetCentreline() const
{
    // Zero means no centreline; searching for it could return a line that merely has no id.
    return m_ulCentrelineId != 0 ? GetStringlineById(m_ulCentrelineId) : GMP::RefCountPtrC<StringlineC>();
}

bool LayerC::ComputeSection(const GMP::LineC&, const ChainageC&, SectionC&)
{
    return false;
}

GMP::RefCountPtrC<StringlineC> LayerC::GetStringline(size_t nIndex) const
{
    return nIndex < m_vecStringlines.size() ? m_vecStringlines[nIndex] : GMP::RefCountPtrC<StringlineC>();
}

GMP::RefCountPtrC<StringlineC> LayerC::GetStringlineById(std::uint32_t ulUniqueId) const
{
    for (const GMP::RefCountPtrC<StringlineC>& spStringline : m_vecStringlines)
    {
        if (spStringline->GetUniqueId() == ulUniqueId)
        {
            return spStringline;
        }
    }
    return {};
}

bool LayerC::AddStringline(const GMP::RefCountPtrC<StringlineC>& spStringline)
{
    if (!spStringline)
    {
        return false;
    }
    const std::uint32_t ulId = spStringline->GetUniqueId();
    // Lines with id zero may repeat. For others the set spares the search when the id is new, and
    // the search confirms that a line still has it.
    if (ulId != 0 && m_setIds.count(ulId) != 0 && GetStringlineById(ulId))
    {
        return false;
    }
    m_vecStringlines.push_back(spStringline);
    m_setIds.insert(ulId);
    return true;
}
} // namespace KRT
