#include "GUI/ListMultiColCtrlC.h"

#include <algorithm>

namespace GUI
{
namespace
{
// The common "None" text.
constexpr unsigned long TOK_None = 5544;
} // namespace

bool ListMultiColCtrlC::ColumnConfigC::AddCol(AlignmentE eAlignment, short nColumnId)
{
    const bool bThere = std::any_of(m_vColumns.begin(), m_vColumns.end(),
                                    [nColumnId](const ColumnS& oColumn) { return oColumn.nColumnId == nColumnId; });
    if (bThere)
    {
        return false;
    }
    m_vColumns.push_back({eAlignment, nColumnId});
    return true;
}

ListMultiColCtrlC::ListMultiColCtrlC(long lId, const StringC& strLabel) : BaseCtrlC(lId, strLabel)
{
}

bool ListMultiColCtrlC::AddCol(const StringC& strTitle, short nColumnId)
{
    return m_mapColumns.emplace(nColumnId, strTitle).second;
}

StringC ListMultiColCtrlC::GetColTitle(short nColumnId) const
{
    const auto it = m_mapColumns.find(nColumnId);
    return it == m_mapColumns.end() ? StringC() : it->second;
}

bool ListMultiColCtrlC::AddConfig(const ColumnConfigC& oConfig)
{
    for (const ColumnConfigC::ColumnS& oColumn : oConfig.GetColumns())
    {
        if (m_mapColumns.count(oColumn.nColumnId) == 0)
        {
            return false;
        }
    }
    m_vConfigs.push_back(oConfig);
    return true;
}

bool ListMultiColCtrlC::SetConfig(short nIndex)
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_vConfigs.size())
    {
        return false;
    }
    m_nConfig = nIndex;
    return true;
}

const ListMultiColCtrlC::ColumnConfigC* ListMultiColCtrlC::GetShownConfig() const
{
    return m_nConfig < 0 ? nullptr : &m_vConfigs[static_cast<size_t>(m_nConfig)];
}

const ListMultiColCtrlC::ColumnConfigC* ListMultiColCtrlC::GetConfigAt(size_t nIndex) const
{
    return nIndex < m_vConfigs.size() ? &m_vConfigs[nIndex] : nullptr;
}

bool ListMultiColCtrlC::HasRow(short nRowId) const
{
    return m_setRows.count(nRowId) != 0;
}

bool ListMultiColCtrlC::AddRow(short nRowId)
{
    if (HasRow(nRowId))
    {
        return false;
    }
    m_vnRows.push_back(nRowId);
    m_setRows.insert(nRowId);
    return true;
}

bool ListMultiColCtrlC::RemoveRow(short nRowId)
{
    if (!HasRow(nRowId))
    {
        return false;
    }
    std::erase(m_vnRows, nRowId);
    m_setRows.erase(nRowId);
    std::erase_if(m_mapCells, [nRowId](const auto& oCell) { return oCell.first.second == nRowId; });
    if (m_nSelected == nRowId)
    {
        m_nSelected = NO_ROW;
    }
    return true;
}

void ListMultiColCtrlC::RemoveRowsFrom(size_t nPlace)
{
    for (size_t n = nPlace; n < m_vnRows.size(); ++n)
    {
        const short nRowId = m_vnRows[n];
        m_setRows.erase(nRowId);
        for (const auto& oColumn : m_mapColumns)
        {
            m_mapCells.erase({oColumn.first, nRowId});
        }
        if (m_nSelected == nRowId)
        {
            m_nSelected = NO_ROW;
        }
    }
    if (nPlace < m_vnRows.size())
    {
        m_vnRows.resize(nPlace);
    }
}

void ListMultiColCtrlC::ClearRows()
{
    m_vnRows.clear();
    m_setRows.clear();
    m_mapCells.clear();
    m_nSelected = NO_ROW;
}

bool ListMultiColCtrlC::SetNoneRow(bool bNoneRow)
{
    if (bNoneRow)
    {
        AddNoneRow();
    }
    else if (m_bNoneRow)
    {
        RemoveRow(NONE_ROW_ID);
    }
    m_bNoneRow = bNoneRow;
    return true;
}

void ListMultiColCtrlC::AddNoneRow()
{
    if (!HasRow(NONE_ROW_ID))
    {
        m_vnRows.insert(m_vnRows.begin(), NONE_ROW_ID);
        m_setRows.insert(NONE_ROW_ID);
    }
    const short nName = NameColumn();
    for (const auto& oColumn : m_mapColumns)
    {
        m_mapCells[{oColumn.first, NONE_ROW_ID}] = oColumn.first == nName ? StringC(0, TOK_None) : EmptyCellText();
    }
}

short ListMultiColCtrlC::NameColumn() const
{
    const ColumnConfigC* poConfig = GetShownConfig() != nullptr ? GetShownConfig() : GetConfigAt(0);
    if (poConfig != nullptr && !poConfig->GetColumns().empty())
    {
        return poConfig->GetColumns().front().nColumnId;
    }
    return m_mapColumns.empty() ? -1 : m_mapColumns.begin()->first;
}

short ListMultiColCtrlC::FindRowByText(const StringC& strText) const
{
    const short nName = NameColumn();
    const auto it = std::find_if(m_vnRows.begin(), m_vnRows.end(),
                                 [&](short nRow) { return GetCellText(nName, nRow) == strText; });
    return it == m_vnRows.end() ? NO_ROW : *it;
}

bool ListMultiColCtrlC::SetSelectedStr(const StringC& strText, bool bNotify)
{
    const short nRow = FindRowByText(strText);
    if (nRow == NO_ROW || !SetSelectedId(nRow))
    {
        return false;
    }
    if (bNotify)
    {
        NotifyRowChosen();
    }
    return true;
}

void ListMultiColCtrlC::NotifyRowChosen()
{
    GetSubject().Notify(EVT_ChoiceChanged, GetId());
    GetSubject().Notify(EVT_RowChosen, GetId());
}

bool ListMultiColCtrlC::SetCellText(short nColumnId, short nRowId, const StringC& strText)
{
    if (m_mapColumns.count(nColumnId) == 0 || !HasRow(nRowId))
    {
        return false;
    }
    m_mapCells[{nColumnId, nRowId}] = strText;
    return true;
}

StringC ListMultiColCtrlC::GetCellText(short nColumnId, short nRowId) const
{
    const auto it = m_mapCells.find({nColumnId, nRowId});
    return it == m_mapCells.end() ? StringC() : it->second;
}

bool ListMultiColCtrlC::SetSelectedId(short nRowId)
{
    if (!HasRow(nRowId))
    {
        return false;
    }
    m_nSelected = nRowId;
    return true;
}

StringC ListMultiColCtrlC::GetShownText() const
{
    const ColumnConfigC* poConfig = GetShownConfig();
    if (poConfig == nullptr || m_nSelected == NO_ROW)
    {
        return StringC();
    }
    StringC strText;
    for (const ColumnConfigC::ColumnS& oColumn : poConfig->GetColumns())
    {
        strText += (strText.IsEmpty() ? StringC() : StringC(L" | ")) + GetCellText(oColumn.nColumnId, m_nSelected);
    }
    return strText;
}

bool ListMultiColCtrlC::OnSelect(long lEntryId)
{
    if (lEntryId < -32768 || lEntryId > 32767 || !SetSelectedId(static_cast<short>(lEntryId)))
    {
        return false;
    }
    NotifyRowChosen();
    return true;
}

bool ListMultiColCtrlC::OnLeftRight(bool bRight)
{
    const short nCount = static_cast<short>(m_vConfigs.size());
    if (nCount < 2)
    {
        return false;
    }
    // The views go round: after the last the first again.
    if (!SetConfig(static_cast<short>((m_nConfig + (bRight ? 1 : nCount - 1)) % nCount)))
    {
        return false;
    }
    GetSubject().Notify(EVT_ConfigChanged, GetId());
    return true;
}

bool ListMultiColCtrlC::MoveSelection(bool bDown)
{
    if (m_vnRows.empty())
    {
        return false;
    }
    const auto it = std::find(m_vnRows.begin(), m_vnRows.end(), m_nSelected);
    if (it == m_vnRows.end())
    {
        return OnSelect(bDown ? m_vnRows.front() : m_vnRows.back());
    }
    if (bDown ? it + 1 == m_vnRows.end() : it == m_vnRows.begin())
    {
        return false;
    }
    return OnSelect(bDown ? *(it + 1) : *(it - 1));
}
} // namespace GUI
