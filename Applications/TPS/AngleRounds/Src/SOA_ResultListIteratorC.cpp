/*
 * Translates the moves and searches of a list control into moves of the sets model's current set
 * or target. Each public query or move first has ListKind choose the list from the view mode.
 * Without a model, or with a mode above 7, the iterator behaves like an empty list: moves and
 * searches fail, both ends count as reached and texts are empty. Since the position lives in the
 * model, moving here also changes what other users of that model see as current.
 */
#include "SOA_ResultListIteratorC.h"

#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <cwctype>

namespace SOA
{
namespace
{
constexpr unsigned long RV_Last = 7;

// Compares without regard to case, as a beginning when bPrefix is true and as the whole text
// otherwise: "1" fits "12" only as a beginning. An empty strText is the beginning of everything.
bool StartsWith(const StringC& strCandidate, const StringC& strText, bool bPrefix)
{
    const std::wstring strA(strCandidate.GetWStr());
    const std::wstring strB(strText.GetWStr());
    if (bPrefix ? strA.size() < strB.size() : strA.size() != strB.size())
    {
        return false;
    }
    for (size_t n = 0; n < strB.size(); ++n)
    {
        if (std::towlower(strA[n]) != std::towlower(strB[n]))
        {
            return false;
        }
    }
    return true;
}
} // namespace

ResultListIteratorC::ResultListIteratorC(SetsModelC* poSetsModel)
{
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ResultListIteratorC::SetModel(poSetsModel)");
    }
}

SetsModelC* ResultListIteratorC::Model() const
{
    auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

// When this returns true the model exists and has the right type, which is why the callers use
// Model() afterwards without testing it.
bool ResultListIteratorC::ListKind(int& eList) const
{
    const SetsModelC* poModel = Model();
    if (poModel == nullptr)
    {
        return false;
    }
    const unsigned long unMode = poModel->GetViewMode();
    if (unMode > RV_Last)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The condition of the choice is the whole "or" expression: modes 0 and 2 give sets, while
    // mode 5, for example, gives targets.
    eList = unMode == 0 || unMode == 2 ? LIST_Set : LIST_Target;
    return true;
}

bool ResultListIteratorC::Next()
{
    int eList = LIST_Set;
    return ListKind(eList) && Model()->MoveNext(eList);
}

bool ResultListIteratorC::Previous()
{
    int eList = LIST_Set;
    return ListKind(eList) && Model()->MovePrevious(eList);
}

void ResultListIteratorC::GoToEnd(bool bLast)
{
    int eList = LIST_Set;
    if (ListKind(eList))
    {
        Model()->MoveFirstLast(bLast, eList);
    }
}

bool ResultListIteratorC::IsAtFirst() const
{
    int eList = LIST_Set;
    // Without a valid list the answer is true, so a walk that runs until the end is reached stops
    // at once.
    return !ListKind(eList) || Model()->IsFirst(eList);
}

bool ResultListIteratorC::IsAtLast() const
{
    int eList = LIST_Set;
    return !ListKind(eList) || Model()->IsLast(eList);
}

bool ResultListIteratorC::IsEmpty() const
{
    int eList = LIST_Set;
    return !ListKind(eList) || Model()->IsEmpty(eList);
}

unsigned short ResultListIteratorC::GetItemCount() const
{
    int eList = LIST_Set;
    if (!ListKind(eList))
    {
        return 0;
    }
    return eList == LIST_Set ? Model()->GetSetCount(SK_All) : Model()->GetTargetCount(TK_All);
}

const StringC& ResultListIteratorC::GetElementStr() const
{
    // The text is kept in a member because a reference is returned. The next call overwrites it,
    // so a caller that needs it longer has to copy it.
    m_strElement = StringC();
    int eList = LIST_Set;
    if (!ListKind(eList) || Model()->IsEmpty(eList))
    {
        return m_strElement;
    }
    m_strElement = eList == LIST_Set ? StringC::Format(L"%u", static_cast<unsigned>(Model()->GetCurrentSet()))
                                     : Model()->GetTargetId(0);
    return m_strElement;
}

const StringC& ResultListIteratorC::GetDateTimeStr() const
{
    m_strKey = StringC();
    int eList = LIST_Set;
    if (ListKind(eList) && !Model()->IsEmpty(eList))
    {
        // The key is the number even where the row shows an id: target 12 with the id "P7" has the
        // element text "P7" and the key "12". SearchDateTime turns this key back into the current
        // element.
        const unsigned short unNumber = eList == LIST_Set ? Model()->GetCurrentSet() : Model()->GetCurrentTarget();
        m_strKey = StringC::Format(L"%u", static_cast<unsigned>(unNumber));
    }
    return m_strKey;
}

bool ResultListIteratorC::SearchDateTime(const StringC& strKey, bool)
{
    int eList = LIST_Set;
    if (!ListKind(eList))
    {
        return false;
    }
    // Text that does not begin with a number gives 0, and whether that is accepted is left to the
    // model.
    const unsigned long ulNumber = std::wcstoul(strKey.GetWStr(), nullptr, 10);
    return eList == LIST_Set ? Model()->SetCurrentSet(static_cast<unsigned short>(ulNumber))
                             : Model()->SetCurrentTarget(static_cast<unsigned short>(ulNumber));
}

bool ResultListIteratorC::SearchName(const StringC& strText, bool bNearest) { return Search(strText, bNearest); }

bool ResultListIteratorC::Search(const StringC& strText, bool bPrefix)
{
    int eList = LIST_Set;
    if (!ListKind(eList))
    {
        return false;
    }
    SetsModelC& oModel = *Model();
    if (eList == LIST_Set)
    {
        // The lowest fitting number wins: among 12 sets the prefix "1" selects set 1, and "12" is
        // needed to reach the last.
        for (unsigned short n = 1; n <= oModel.GetSetCount(SK_All); ++n)
        {
            if (StartsWith(StringC::Format(L"%u", static_cast<unsigned>(n)), strText, bPrefix))
            {
                return oModel.SetCurrentSet(n);
            }
        }
        return false;
    }
    if (!bPrefix)
    {
        const unsigned short unTarget = oModel.FindTarget(strText);
        // 0 means that no target has this id; the current target then stays as it was.
        return unTarget != 0 && oModel.SetCurrentTarget(unTarget);
    }
    // Targets are tried in the order of their numbers, not of their ids: if target 1 is "A10" and
    // target 2 is "A2", the prefix "a" selects "A10".
    for (unsigned short n = 1; n <= oModel.GetTargetCount(TK_All); ++n)
    {
        if (StartsWith(oModel.GetTargetId(n), strText, true))
        {
            return oModel.SetCurrentTarget(n);
        }
    }
    return false;
}
} // namespace SOA
