/*
 * Walks the model's sector vector by index, without a copy of its own. The stored index may lie
 * past the end after the list has shrunk, so the methods that read or step go through Place, which
 * brings it back into range. IsEmpty guards the access to the vector and also covers a null model.
 */
#include "CVN_AngularLimitsIterator.h"

#include "CVN_AngularLimitsModel.h"
#include "UTL/Report.h"

#include <algorithm>

namespace CVN
{
AngularLimitsIteratorC::AngularLimitsIteratorC(AngularLimitsModelC* poModel) : m_poModel(poModel) {}

AngularLimitsModelC* AngularLimitsIteratorC::Model() const
{
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pAngLimitModel");
    }
    return m_poModel;
}

size_t AngularLimitsIteratorC::Place() const
{
    // The empty case comes first because size() - 1 would wrap round to a huge number. Otherwise a
    // stored position 4 in a list of 3 gives min(4, 2) = 2.
    return IsEmpty() ? 0 : std::min(m_nPosition, Model()->GetSectors().size() - 1);
}

bool AngularLimitsIteratorC::IsEmpty() const
{
    const AngularLimitsModelC* poModel = Model();
    return poModel == nullptr || poModel->GetSectors().empty();
}

unsigned short AngularLimitsIteratorC::GetItemCount() const
{
    const AngularLimitsModelC* poModel = Model();
    return poModel == nullptr ? 0 : CountOf(poModel->GetSectors().size());
}

bool AngularLimitsIteratorC::IsAtFirst() const
{
    return Place() == 0;
}

bool AngularLimitsIteratorC::IsAtLast() const
{
    // An empty list is at its first and its last place at once, so Next and Previous both return
    // false on it.
    return IsEmpty() || Place() + 1 == Model()->GetSectors().size();
}

bool AngularLimitsIteratorC::Next()
{
    if (IsAtLast())
    {
        return false;
    }
    m_nPosition = Place() + 1;
    return true;
}

bool AngularLimitsIteratorC::Previous()
{
    if (IsAtFirst())
    {
        return false;
    }
    m_nPosition = Place() - 1;
    return true;
}

void AngularLimitsIteratorC::GoToEnd(bool bLast)
{
    m_nPosition = bLast && !IsEmpty() ? Model()->GetSectors().size() - 1 : 0;
}

// The list is not sorted by name, so the nearest search looks at every sector. With the names "5",
// "3", "1" and the key "2" it passes "5", then settles on "3". An exact search that fails leaves
// the position as it was.
bool AngularLimitsIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    if (IsEmpty())
    {
        return false;
    }
    const std::vector<AngularSectorC>& vecSectors = Model()->GetSectors();
    const AngularSectorC* poBest = nullptr;
    size_t nBest = 0;
    for (size_t n = 0; n < vecSectors.size(); ++n)
    {
        const StringC& strName = vecSectors[n].m_strName;
        if (!bNearest && strName == strKey)
        {
            m_nPosition = n;
            return true;
        }
        if (bNearest && !(strName < strKey) && (poBest == nullptr || strName < poBest->m_strName))
        {
            poBest = &vecSectors[n];
            nBest = n;
        }
    }
    if (!bNearest)
    {
        return false;
    }
    m_nPosition = poBest == nullptr ? 0 : nBest;
    return true;
}

const StringC& AngularLimitsIteratorC::GetElementStr() const
{
    if (IsEmpty())
    {
        return GUI::ListIteratorC::GetElementStr();
    }
    return Model()->GetSectors()[Place()].m_strName;
}

GUI::ListIteratorC* AngularLimitsIteratorC::Clone() const
{
    auto* poClone = new AngularLimitsIteratorC(m_poModel);
    poClone->m_nPosition = Place();
    return poClone;
}

bool AngularLimitsIteratorC::DeleteSelected()
{
    if (IsEmpty())
    {
        return false;
    }
    // The position is brought into range before the erase, which needs a valid element. Deleting
    // at 2 of three sectors leaves the position at 1; deleting at 0 leaves it at 0.
    m_nPosition = Place();
    std::vector<AngularSectorC>& vecSectors = Model()->GetSectors();
    vecSectors.erase(vecSectors.begin() + static_cast<std::ptrdiff_t>(m_nPosition));
    if (m_nPosition > 0)
    {
        --m_nPosition;
    }
    return true;
}

bool AngularLimitsIteratorC::GetCurrentSector(AngularSectorC& oSector) const
{
    if (IsEmpty())
    {
        return false;
    }
    // The caller gets a copy, so values changed in it reach the list only when they are written
    // back through the model.
    oSector = Model()->GetSectors()[Place()];
    return true;
}
} // namespace CVN
