#pragma once
#include "GTK_RowDataListIterator.h"

namespace GTK
{
// A list whose rows are all of one class: its rows handed out as that class, and the text
// of the current row's key.
template <class RowT>
class TypedRowDataListIteratorC : public RowDataListIteratorC
{
public:
    // Null while the list is empty or past its end.
    RowT* GetRowDataAt(unsigned short nIndex) const
    {
        return dynamic_cast<RowT*>(RowDataListIteratorC::GetRowDataAt(nIndex));
    }
    RowT* GetRowData() const { return GetRowDataAt(m_nIndex); }
    void DeleteAllRows() override { FreeAllRows(); }

protected:
    // The key of the current row; an empty text without one.
    const StringC& GetCurrentKey(StringC RowT::*pKey) const
    {
        const RowT* poRow = GetRowData();
        return poRow != nullptr ? poRow->*pKey : m_strEmpty;
    }

private:
    StringC m_strEmpty;
};
} // namespace GTK
