/*
 * Adapts the drilling pattern of the active stake-out model to the list interface. The iterator
 * holds no position: each call fetches the pattern again and works on its current point. All
 * iterators, clones included, therefore move together, and scrolling the table changes the current
 * point for every other user of the pattern.
 */
#include "CVN_ShotDiagramPointsIterator.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

namespace CVN
{
GMP::RefCountPtrC<ShotDiagramContainerC> ShotDiagramPointsIteratorC::GetShotDiagram()
{
    // The cast gives null when another kind of model is active, or none. The pattern of a matching
    // model is passed on unchecked, so callers test the result.
    const auto* poModel = dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poStakeModel");
        return {};
    }
    return poModel->GetShotDiagram();
}

GMP::RefCountPtrC<ShotDiagramPointC> ShotDiagramPointsIteratorC::GetCurrentPoint()
{
    const auto spPattern = GetShotDiagram();
    return spPattern ? spPattern->GetSelectedPoint() : GMP::RefCountPtrC<ShotDiagramPointC>();
}

bool ShotDiagramPointsIteratorC::Next()
{
    const auto spPattern = GetShotDiagram();
    // Without a pattern there is no move, and the false result looks the same as reaching the end.
    return spPattern && spPattern->MoveNext();
}

bool ShotDiagramPointsIteratorC::Previous()
{
    const auto spPattern = GetShotDiagram();
    return spPattern && spPattern->MovePrevious();
}

void ShotDiagramPointsIteratorC::GoToEnd(bool bLast)
{
    if (const auto spPattern = GetShotDiagram())
    {
        spPattern->MoveToEnd(bLast);
    }
}

bool ShotDiagramPointsIteratorC::IsAtFirst() const
{
    const auto spPattern = GetShotDiagram();
    // Without a pattern this and IsAtLast both answer false; IsEmpty is the call that tells the
    // case apart.
    return spPattern && spPattern->IsFirst();
}

bool ShotDiagramPointsIteratorC::IsAtLast() const
{
    const auto spPattern = GetShotDiagram();
    return spPattern && spPattern->IsLast();
}

bool ShotDiagramPointsIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    const auto spPattern = GetShotDiagram();
    if (!spPattern)
    {
        return false;
    }
    std::vector<StringC> vecKeys;
    // The keys are gathered in pattern order, so the position of a key is also the index of its
    // point: a hit on key 4 makes point 4 current.
    for (unsigned short n = 0; n < spPattern->GetCount(); ++n)
    {
        vecKeys.push_back(spPattern->GetPointAt(n)->m_strPointId);
    }
    const std::optional<size_t> oFound = SearchKeys(vecKeys, strText, bNearest);
    // When nothing is found the current point stays where it was.
    return oFound && spPattern->SetSelectedIndex(static_cast<uint32_t>(*oFound));
}

const StringC& ShotDiagramPointsIteratorC::GetElementStr() const
{
    const auto spPattern = GetShotDiagram();
    const auto spPoint = spPattern ? spPattern->GetSelectedPoint() : GMP::RefCountPtrC<ShotDiagramPointC>();
    if (!spPoint)
    {
        UTL_ASSERT_TEXT(spPattern ? "spPoint" : "spContainer");
        return m_strElement;
    }
    // The reference returned is to this member, so the next call on the same iterator may change
    // the text a caller still refers to.
    m_strElement = spPoint->m_strPointId;
    return m_strElement;
}

unsigned short ShotDiagramPointsIteratorC::GetItemCount() const
{
    const auto spPattern = GetShotDiagram();
    return spPattern ? spPattern->GetCount() : 0;
}

bool ShotDiagramPointsIteratorC::IsEmpty() const
{
    const auto spPattern = GetShotDiagram();
    // A missing pattern counts as empty, in line with the item count of 0.
    return !spPattern || spPattern->IsEmpty();
}
} // namespace CVN
