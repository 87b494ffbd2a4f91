/*
 * Walks the element vector of a template by a zero-based index, while searches and keys use the
 * element's own number. The vector belongs to the template and is read afresh on each call, so the
 * index can fall behind changes made elsewhere; reading an element brings it back into range.
 */
#include "SXS_TemplateElementListIterator.h"

#include "SXS_Template.h"

namespace SXS
{
unsigned short TemplateElementListIteratorC::GetItemCount() const
{
    return m_poTemplate == nullptr ? 0 : CountOf(m_poTemplate->m_vecElements.size());
}

bool TemplateElementListIteratorC::Next()
{
    if (IsEmpty() || IsAtLast())
    {
        return false;
    }
    ++m_ucIndex;
    return true;
}

bool TemplateElementListIteratorC::Previous()
{
    if (IsAtFirst())
    {
        return false;
    }
    --m_ucIndex;
    return true;
}

void TemplateElementListIteratorC::GoToEnd(bool bLast)
{
    m_ucIndex = bLast ? static_cast<unsigned char>(GetItemCount() - 1) : 0;
}

// The first match in list order wins: with elements 1 to 12 the prefix "1" selects 1, not 10.
// Without a match the index stays where it was.
bool TemplateElementListIteratorC::SearchName(const StringC& strText, bool bPrefix)
{
    if (strText.IsEmpty())
    {
        return false;
    }
    for (unsigned short n = 0; n < GetItemCount(); ++n)
    {
        const StringC strNumber = StringC::Format(L"%d", m_poTemplate->m_vecElements[n].m_ucNumber);
        const StringC strCompared = bPrefix ? strNumber.Mid(0, strText.Length()) : strNumber;
        if (strCompared.CompareNoCase(strText) == 0)
        {
            m_ucIndex = static_cast<unsigned char>(n);
            return true;
        }
    }
    return false;
}

// The reference points to a member that the next call overwrites.
const StringC& TemplateElementListIteratorC::GetElementStr() const
{
    m_strKey.Empty();
    if (m_ucIndex < GetItemCount())
    {
        m_strKey = StringC::Format(L"%d", m_poTemplate->m_vecElements[m_ucIndex].m_ucNumber);
    }
    return m_strKey;
}

bool TemplateElementListIteratorC::DeleteSelected()
{
    if (m_ucIndex >= GetItemCount())
    {
        return false;
    }
    m_poTemplate->m_vecElements.erase(m_poTemplate->m_vecElements.begin() + m_ucIndex);
    // The selection moves to the element before the deleted one, or stays at index 0 when the
    // first was deleted.
    if (m_ucIndex > 0)
    {
        --m_ucIndex;
    }
    return true;
}

bool TemplateElementListIteratorC::GetTemplateElement(TemplateElementC& oTemplateElement)
{
    if (IsEmpty())
    {
        m_ucIndex = 0;
        return false;
    }
    if (m_ucIndex >= GetItemCount())
    {
        m_ucIndex = 0;
    }
    oTemplateElement = m_poTemplate->m_vecElements[m_ucIndex];
    return true;
}
} // namespace SXS
