/*
 * Keeps the entries of a combo box and the position of the selected one. Entries are added at the
 * end and only removed all together, so a position stays valid until RemoveAll. Ids are unique
 * while texts may repeat, so selecting by id is exact and selecting by text takes the first match.
 * OpenList brings up the chooser in the way the actual class of the box offers.
 */
#include "GUI/ComboBoxDynCtrlC.h"

#include "GUI/ActivateSelectionI.h"
#include "GUI/AppBaseC.h"

#include <algorithm>
#include <limits>

namespace GUI
{
bool ComboBoxDynCtrlC::OpenList()
{
    // A box fed by a list reads it on first use; its chooser shows the same list.
    GetListIterator();
    // The casts ask whether the derived class of this box also is a host or has its own selection;
    // the host is activated before the selection opens.
    if (auto* poHost = dynamic_cast<AppBaseC*>(this))
    {
        poHost->ActivateAsHost();
    }
    if (auto* poSelection = dynamic_cast<ActivateSelectionI*>(this))
    {
        return poSelection->ActivateSelection() != nullptr;
    }
    return GetListDialog() != nullptr;
}

short ComboBoxDynCtrlC::AddItem(const StringC& strText, short nId)
{
    const bool bTaken = std::any_of(m_vEntries.begin(), m_vEntries.end(), [&](const EntryS& o) { return o.nId == nId; });
    // Positions are returned as short, so the list stops at 32767 entries, the last at position
    // 32766.
    if (bTaken || m_vEntries.size() >= static_cast<size_t>(std::numeric_limits<short>::max()))
    {
        return NO_ENTRY;
    }
    m_vEntries.push_back({strText, nId});
    const short nPosition = static_cast<short>(m_vEntries.size() - 1);
    // The first entry becomes the selection by itself, without a call to OnSelectionChanged.
    if (m_nSelected == NO_ENTRY)
    {
        m_nSelected = nPosition;
    }
    return nPosition;
}

void ComboBoxDynCtrlC::RemoveAll()
{
    m_vEntries.clear();
    // With the selection reset, the next entry added is selected again.
    m_nSelected = NO_ENTRY;
}

short ComboBoxDynCtrlC::GetItemId(size_t nPosition) const
{
    return nPosition < m_vEntries.size() ? m_vEntries[nPosition].nId : NO_ENTRY;
}

StringC ComboBoxDynCtrlC::GetEntryText(size_t nPosition) const
{
    return nPosition < m_vEntries.size() ? m_vEntries[nPosition].strText : StringC();
}

bool ComboBoxDynCtrlC::SetEntryDescription(size_t nPosition, const StringC& strDescription)
{
    if (nPosition >= m_vEntries.size())
    {
        return false;
    }
    m_vEntries[nPosition].strDescription = strDescription;
    return true;
}

StringC ComboBoxDynCtrlC::GetEntryDescription(size_t nPosition) const
{
    return nPosition < m_vEntries.size() ? m_vEntries[nPosition].strDescription : StringC();
}

short ComboBoxDynCtrlC::GetSelectedId() const
{
    return GetItemId(static_cast<size_t>(m_nSelected));
}

StringC ComboBoxDynCtrlC::GetSelectedText() const
{
    return HasSelection() ? m_vEntries[static_cast<size_t>(m_nSelected)].strText : StringC();
}

bool ComboBoxDynCtrlC::SetSelectedId(short nId)
{
    const auto it = std::find_if(m_vEntries.begin(), m_vEntries.end(), [&](const EntryS& o) { return o.nId == nId; });
    if (it == m_vEntries.end())
    {
        // An unknown id keeps the present selection.
        return false;
    }
    m_nSelected = static_cast<short>(it - m_vEntries.begin());
    // Called even when the same entry is chosen again.
    OnSelectionChanged();
    return true;
}

bool ComboBoxDynCtrlC::SelectText(const StringC& strText)
{
    const auto it =
        std::find_if(m_vEntries.begin(), m_vEntries.end(), [&](const EntryS& o) { return o.strText == strText; });
    if (it == m_vEntries.end())
    {
        return false;
    }
    m_nSelected = static_cast<short>(it - m_vEntries.begin());
    OnSelectionChanged();
    return true;
}
} // namespace GUI
