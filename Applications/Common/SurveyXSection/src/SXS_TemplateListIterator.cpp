/*
 * Gives a list a movable position over the names of the template collection. The position is a
 * plain index into the collection's vector, which can change elsewhere, so the reading and
 * deleting methods check it against the current count. The collection is borrowed, not owned.
 */
#include "SXS_TemplateListIterator.h"

#include "SXS_TemplateCollection.h"
#include "UTL/Report.h"

namespace SXS
{
TemplateListIteratorC::TemplateListIteratorC(TemplateCollectionC* poTemplateCollection)
    : m_poTemplateCollection(poTemplateCollection)
{
    if (m_poTemplateCollection == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateCollection");
        return;
    }
    Reset();
}

// Starts on the template last used, if its name is still found, and otherwise on the first.
void TemplateListIteratorC::Reset()
{
    if (m_poTemplateCollection == nullptr || !SearchName(m_poTemplateCollection->GetTemplateNameLast(), false))
    {
        GoToEnd(false);
    }
}

unsigned short TemplateListIteratorC::GetItemCount() const
{
    // A missing collection counts as zero items; GetTemplate, GetElementStr and DeleteSelected
    // rely on this to stop before using the null pointer.
    return m_poTemplateCollection == nullptr ? 0 : CountOf(m_poTemplateCollection->m_vecTemplates.size());
}

bool TemplateListIteratorC::Next()
{
    if (IsEmpty() || IsAtLast())
    {
        return false;
    }
    ++m_ucIndex;
    return true;
}

bool TemplateListIteratorC::Previous()
{
    if (IsAtFirst())
    {
        return false;
    }
    --m_ucIndex;
    return true;
}

void TemplateListIteratorC::GoToEnd(bool bLast)
{
    m_ucIndex = bLast ? static_cast<unsigned char>(GetItemCount() - 1) : 0;
}

// Ignores case and takes the first match; without one the position stays as it was. With bPrefix
// only the beginning is compared, so "ro" finds "Road".
bool TemplateListIteratorC::SearchName(const StringC& strText, bool bPrefix)
{
    if (strText.IsEmpty() || m_poTemplateCollection == nullptr)
    {
        return false;
    }
    const std::vector<TemplateC>& vecTemplates = m_poTemplateCollection->m_vecTemplates;
    for (size_t n = 0; n < vecTemplates.size(); ++n)
    {
        const StringC& strName = vecTemplates[n].m_strName;
        const StringC strCompared = bPrefix ? strName.Mid(0, strText.Length()) : strName;
        if (strCompared.CompareNoCase(strText) == 0)
        {
            m_ucIndex = static_cast<unsigned char>(n);
            return true;
        }
    }
    return false;
}

bool TemplateListIteratorC::GetTemplate(TemplateC& oTemplate)
{
    if (m_ucIndex == SXS_NONE || m_ucIndex >= GetItemCount())
    {
        // An index that is no longer valid is put back to the first entry, so a later call can
        // succeed.
        GoToEnd(false);
        return false;
    }
    oTemplate = m_poTemplateCollection->m_vecTemplates[m_ucIndex];
    return true;
}

// The reference is to a shared buffer that the next call overwrites; copy the text if it is needed
// longer.
const StringC& TemplateListIteratorC::GetElementStr() const
{
    m_strKey.Empty();
    if (GetItemCount() != 0 && m_ucIndex < GetItemCount())
    {
        m_strKey = m_poTemplateCollection->m_vecTemplates[m_ucIndex].m_strName;
    }
    return m_strKey;
}

bool TemplateListIteratorC::DeleteSelected()
{
    if (m_ucIndex >= GetItemCount())
    {
        return false;
    }
    std::vector<TemplateC>& vecTemplates = m_poTemplateCollection->m_vecTemplates;
    vecTemplates.erase(vecTemplates.begin() + m_ucIndex);
    // The selection moves to the entry before the deleted one: deleting index 2 selects 1. At
    // index 0 it stays, so the entry that followed is selected.
    if (m_ucIndex > 0)
    {
        --m_ucIndex;
    }
    return true;
}
} // namespace SXS
