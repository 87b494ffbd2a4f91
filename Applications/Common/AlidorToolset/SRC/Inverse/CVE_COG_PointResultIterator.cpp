/*
 * Walks the rows by moving the current index of the list model; the iterator holds no position of
 * its own. Iterators over one model, clones included, therefore share one position, and a step on
 * one moves the others. Without a model it behaves like an empty list. Rows are found by their
 * From point or by the id of their record, the latter being the unambiguous key.
 */
#include "CVE_COG_PointResultIterator.h"

#include "CVE_COG_LastInverseModel.h"

#include <string>

namespace CVE_COG
{
// Attaches the model through the tagged constructor and then has it read the stored results. Clone
// calls the tagged one directly, so that copying an iterator does not read the job again.
PointResultIteratorC::PointResultIteratorC(LastInverseModelC* poModel) : PointResultIteratorC(poModel, CloneTag())
{
    if (poModel != nullptr)
    {
        poModel->ReadStoredResults();
    }
}

PointResultIteratorC::PointResultIteratorC(LastInverseModelC* poModel, CloneTag)
{
    SetModel(poModel);
}

LastInverseModelC* PointResultIteratorC::List() const
{
    return dynamic_cast<LastInverseModelC*>(GetModel());
}

bool PointResultIteratorC::Next()
{
    LastInverseModelC* poList = List();
    // An empty list also counts as being at its last row, so the index is never moved past the
    // end.
    if (poList == nullptr || IsAtLast())
    {
        return false;
    }
    poList->SetCurrentIndex(poList->GetCurrentIndex() + 1);
    return true;
}

bool PointResultIteratorC::Previous()
{
    LastInverseModelC* poList = List();
    if (poList == nullptr || IsAtFirst())
    {
        return false;
    }
    poList->SetCurrentIndex(poList->GetCurrentIndex() - 1);
    return true;
}

void PointResultIteratorC::GoToEnd(bool bLast)
{
    if (LastInverseModelC* poList = List(); poList != nullptr && poList->HasRows())
    {
        // HasRows comes first because size() - 1 would wrap around to a huge index on an empty
        // list.
        poList->SetCurrentIndex(bLast ? poList->GetRows().size() - 1 : 0);
    }
}

bool PointResultIteratorC::IsAtFirst() const
{
    const LastInverseModelC* poList = List();
    return poList == nullptr || poList->GetCurrentIndex() == 0;
}

bool PointResultIteratorC::IsAtLast() const
{
    const LastInverseModelC* poList = List();
    // Adding to the index instead of subtracting from the unsigned size keeps the empty list
    // right: 0 + 1 >= 0 is true. With three rows, index 2 is the last, as 3 >= 3.
    return poList == nullptr || poList->GetCurrentIndex() + 1 >= poList->GetRows().size();
}

bool PointResultIteratorC::SearchName(const StringC& strKey, bool bPartial)
{
    LastInverseModelC* poList = List();
    if (poList == nullptr || !poList->HasRows())
    {
        return false;
    }
    const auto& vecRows = poList->GetRows();
    // The row count, which is no valid index, means nothing found so far.
    size_t nFound = vecRows.size();
    for (size_t k = 0; k < vecRows.size(); ++k)
    {
        const StringC& strFrom = vecRows[k].strPointFrom;
        if (!bPartial)
        {
            if (strFrom == strKey)
            {
                nFound = k;
                break;
            }
        }
        else if (!(strFrom < strKey) && (nFound == vecRows.size() || strFrom < vecRows[nFound].strPointFrom))
        {
            // The rows need not be sorted, so a partial search looks at all of them. For the key B
            // among D, A, C it takes row 0, skips A and ends at row 2. Of equal names the first
            // one stays.
            nFound = k;
        }
    }
    if (nFound == vecRows.size())
    {
        if (!bPartial)
        {
            return false;
        }
        nFound = 0;
    }
    poList->SetCurrentIndex(nFound);
    return true;
}

// The list finds its current row again by the record.
bool PointResultIteratorC::SearchDateTime(const StringC& strKey, bool)
{
    LastInverseModelC* poList = List();
    if (poList == nullptr)
    {
        return false;
    }
    const auto& vecRows = poList->GetRows();
    for (size_t k = 0; k < vecRows.size(); ++k)
    {
        // The key must be formed as GetDateTimeStr forms it: the record id as decimal text.
        if (StringC::FromUtf8(std::to_string(vecRows[k].refRecord.GetId())) == strKey)
        {
            poList->SetCurrentIndex(k);
            return true;
        }
    }
    return false;
}

const StringC& PointResultIteratorC::GetElementStr() const
{
    const LastInverseModelC* poList = List();
    const InverseResultRowC* poRow = poList != nullptr ? poList->GetCurrentRow() : nullptr;
    // The member string gives the returned reference something to refer to when there is no row.
    return poRow != nullptr ? poRow->strPointFrom : m_strEmpty;
}

const StringC& PointResultIteratorC::GetDateTimeStr() const
{
    const LastInverseModelC* poList = List();
    const InverseResultRowC* poRow = poList != nullptr ? poList->GetCurrentRow() : nullptr;
    // The key is built in a member because a reference is returned; the next call overwrites it,
    // so a caller that moves on must copy it first.
    m_strKey = poRow != nullptr ? StringC::FromUtf8(std::to_string(poRow->refRecord.GetId())) : StringC();
    return m_strKey;
}

unsigned short PointResultIteratorC::GetItemCount() const
{
    const LastInverseModelC* poList = List();
    return poList != nullptr ? CountOf(poList->GetRows().size()) : 0;
}

GUI::ListIteratorC* PointResultIteratorC::Clone() const
{
    return new PointResultIteratorC(List(), CloneTag());
}

bool PointResultIteratorC::DeleteSelected()
{
    LastInverseModelC* poList = List();
    if (poList == nullptr || !poList->HasRows())
    {
        return false;
    }
    // True says that there was a row to remove; the model's removal reports nothing back here.
    poList->RemoveCurrentRow();
    return true;
}

bool PointResultIteratorC::IsEmpty() const
{
    const LastInverseModelC* poList = List();
    return poList == nullptr || !poList->HasRows();
}
} // namespace CVE_COG
