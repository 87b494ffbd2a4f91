/*
 * Moves a selection through a sorted item list, finds items by typed text or time stamp and
 * formats the selected item for display. The general part works only through GetItem, GetItemCount
 * and SetSelectedIndex, and each move or search ends in SetSelectedIndex, which may refuse it. The
 * task part supplies these from the object wizard model bound in its constructor and stores just
 * an index and a list kind. An index is therefore meaningful only together with the current kind
 * and the model's current list.
 */
#include "CV_LastUsedItemIterator.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "UTL/Report.h"

#include <ctime>

namespace CV
{
namespace
{
const wchar_t* const NO_TEXT = L"----";

StringC FormatClock(double dDateTime, const char* pszFormat)
{
    // The value is taken as seconds since the epoch; the cast drops fractions, and gmtime_r gives
    // UTC, not local time.
    const std::time_t tTime = static_cast<std::time_t>(dDateTime);
    std::tm oTime{};
    gmtime_r(&tTime, &oTime);
    char szText[32];
    std::strftime(szText, sizeof(szText), pszFormat, &oTime);
    return StringC::FromAscii(szText);
}

StringC Prefix(const StringC& strName, size_t nLength)
{
    return strName.Mid(0, nLength);
}
} // namespace

StringC LastUsedItemIteratorC::DateTimeKey(double dDateTime)
{
    // Six decimals are written, so 12.5 becomes 12.500000. SearchDateTime compares these texts, so
    // a text to be found must have been made here.
    return StringC::Format(L"%f", dDateTime);
}

bool LastUsedItemIteratorC::Next()
{
    return SetSelectedIndex(static_cast<unsigned short>(GetSelectedIndex() + 1));
}

bool LastUsedItemIteratorC::Previous()
{
    // From index 0 the cast turns -1 into 65535. A 16-bit item count can never exceed that, so a
    // range check against the count refuses it.
    return SetSelectedIndex(static_cast<unsigned short>(GetSelectedIndex() - 1));
}

void LastUsedItemIteratorC::GoToEnd(bool bLast)
{
    if (bLast && !SetSelectedIndex(static_cast<unsigned short>(GetItemCount() - 1)))
    {
        UTL_ASSERT_TEXT("SetSelectedIndex(GetItemCount() - 1)");
    }
    if (!bLast)
    {
        UTL_VERIFY(SetSelectedIndex(0));
    }
}

bool LastUsedItemIteratorC::IsAtFirst() const
{
    // The index is 0 over an empty list too; the count test keeps that from passing as the first
    // item.
    return GetItemCount() != 0 && GetSelectedIndex() == 0;
}

bool LastUsedItemIteratorC::IsAtLast() const
{
    return GetItemCount() != 0 && GetSelectedIndex() == GetItemCount() - 1;
}

bool LastUsedItemIteratorC::GetSelectedItem(GMP::RefCountPtrC<LastUsedItemC>& spItem) const
{
    return GetItem(GetSelectedIndex(), spItem) && spItem.Get() != nullptr;
}

// Names are cut to the length of the typed text and compared; the first equal one is selected. In
// name order the scan stops at the first prefix after the text, and bNearest then takes the item
// before it: with Alpha and Delta, the text C selects Alpha. In value order names are unsorted, so
// the whole list is scanned and a best candidate kept.
bool LastUsedItemIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    if (GetItemCount() == 0)
    {
        return false;
    }
    const size_t nLength = strText.Length();
    GMP::RefCountPtrC<LastUsedItemC> spItem;
    bool bHaveCandidate = false;
    StringC strCandidate;
    unsigned short unCandidate = 0;
    for (unsigned short unIndex = 0; GetItem(unIndex, spItem) && spItem.Get() != nullptr; ++unIndex)
    {
        const StringC strPrefix = Prefix(spItem->GetName(), nLength);
        if (strPrefix == strText)
        {
            return SetSelectedIndex(unIndex);
        }
        const bool bPrefixAfter = strText < strPrefix;
        if (GetSortMode() == CompareLastUsedItems::SORT_ByName && bPrefixAfter)
        {
            return bNearest && SetSelectedIndex(unIndex == 0 ? 0 : static_cast<unsigned short>(unIndex - 1));
        }
        if (GetSortMode() != CompareLastUsedItems::SORT_ByValue || !bNearest)
        {
            continue;
        }
        // The smallest name after the text wins; without one, the largest before it.
        const StringC& strName = spItem->GetName();
        // For the text M and the names Z, N, B in this order, Z becomes the candidate, N replaces
        // it as the smaller name after M, and B is ignored.
        const bool bCandidateAfter = strText < strCandidate;
        const bool bReplace = !bHaveCandidate ||
                              (bCandidateAfter ? (bPrefixAfter && strName < strCandidate)
                                               : (bPrefixAfter || strCandidate < strName));
        if (bReplace)
        {
            bHaveCandidate = true;
            strCandidate = strName;
            unCandidate = unIndex;
        }
    }
    return bHaveCandidate && SetSelectedIndex(unCandidate);
}

bool LastUsedItemIteratorC::SearchDateTime(const StringC& strText, bool bFlag)
{
    if (bFlag)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<LastUsedItemC> spItem;
    for (unsigned short unIndex = 0; GetItem(unIndex, spItem) && spItem.Get() != nullptr; ++unIndex)
    {
        if (DateTimeKey(spItem->GetDateTime()) == strText)
        {
            return SetSelectedIndex(unIndex);
        }
    }
    return false;
}

const StringC& LastUsedItemIteratorC::GetElementStr() const
{
    // One buffer serves all iterators, so a call on another iterator overwrites the text as well.
    static StringC s_strElement;
    GMP::RefCountPtrC<LastUsedItemC> spItem;
    s_strElement = GetSelectedItem(spItem) ? spItem->GetName() : StringC();
    return s_strElement;
}

const StringC& LastUsedItemIteratorC::GetDateTimeStr() const
{
    static StringC s_strDateTime;
    GMP::RefCountPtrC<LastUsedItemC> spItem;
    s_strDateTime = GetSelectedItem(spItem) ? DateTimeKey(spItem->GetDateTime()) : StringC();
    return s_strDateTime;
}

StringC LastUsedItemIteratorC::GetDateStr() const
{
    GMP::RefCountPtrC<LastUsedItemC> spItem;
    return GetSelectedItem(spItem) ? FormatClock(spItem->GetDateTime(), "%Y-%m-%d") : StringC(NO_TEXT);
}

StringC LastUsedItemIteratorC::GetTimeStr() const
{
    GMP::RefCountPtrC<LastUsedItemC> spItem;
    return GetSelectedItem(spItem) ? FormatClock(spItem->GetDateTime(), "%H:%M:%S") : StringC(NO_TEXT);
}

TaskMgmtIteratorC::TaskMgmtIteratorC()
{
    if (!ModelHandlerC::SetModel(ConfigContainerC::Instance()->GetActiveObjectWizardModel()))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(ConfigContainerC::Instance()->GetActiveObjectWizardModel())");
    }
}

ObjectWizardModelC* TaskMgmtIteratorC::GetObjectWizardModel() const
{
    // The result is null both without a model and with a model of another type, so callers test
    // it.
    return dynamic_cast<ObjectWizardModelC*>(GetModel());
}

TaskItemC* TaskMgmtIteratorC::GetSelectedTask() const
{
    const ObjectWizardModelC* poModel = GetObjectWizardModel();
    return poModel == nullptr ? nullptr : poModel->GetTaskItem(m_unSelectedIndex, m_lListKind);
}

unsigned short TaskMgmtIteratorC::GetItemCount() const
{
    const ObjectWizardModelC* poModel = GetObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return poModel->GetTaskCount();
}

bool TaskMgmtIteratorC::IsEmpty() const
{
    // The model is tested first because GetItemCount() reports a missing one.
    return GetObjectWizardModel() == nullptr || GetItemCount() == 0;
}

bool TaskMgmtIteratorC::GetItem(unsigned short unIndex, GMP::RefCountPtrC<LastUsedItemC>& spItem) const
{
    const ObjectWizardModelC* poModel = GetObjectWizardModel();
    spItem = poModel == nullptr ? nullptr : poModel->GetTaskItem(unIndex, m_lListKind);
    return spItem.Get() != nullptr;
}

bool TaskMgmtIteratorC::SetSelectedIndex(unsigned short unIndex)
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    m_unSelectedIndex = unIndex;
    return true;
}

bool TaskMgmtIteratorC::DeleteSelected()
{
    const TaskItemC* poItem = GetSelectedTask();
    // A task found implies a model, so the second call needs no test of its own.
    if (poItem == nullptr || !GetObjectWizardModel()->DeleteTask(poItem->GetRecordId()))
    {
        return false;
    }
    // Deleting index 4 of five tasks selects 3, the new last one. Index 0 stays and then
    // designates the task that followed.
    if (m_unSelectedIndex != 0)
    {
        --m_unSelectedIndex;
    }
    return true;
}

StringC TaskMgmtIteratorC::GetCreator() const
{
    const TaskItemC* poItem = GetSelectedTask();
    return poItem == nullptr || poItem->GetCreator().IsEmpty() ? StringC(NO_TEXT) : poItem->GetCreator();
}

StringC TaskMgmtIteratorC::GetDescription() const
{
    const TaskItemC* poItem = GetSelectedTask();
    StringC strDescription = poItem == nullptr ? StringC() : poItem->GetDescription();
    // Trimming makes a description of blanks alone count as empty.
    strDescription.Trim();
    return strDescription.IsEmpty() ? StringC(NO_TEXT) : strDescription;
}

void TaskMgmtIteratorC::SelectTask()
{
    const TaskItemC* poItem = GetSelectedTask();
    if (poItem != nullptr)
    {
        GetObjectWizardModel()->SetCurrentTaskId(poItem->GetRecordId());
    }
}
} // namespace CV
