/*
 * Walks, searches and positions a list of database features by forwarding to an inner
 * FeatureListIteratorC. The inner walk exists only after SetupWalk or SetupEmptyWalk, and
 * SetBaseDatabase drops it, so a set-up call has to follow a change of database. Without a walk
 * the object behaves as an empty list: moves and searches fail, the count is 0 and both ends count
 * as reached.
 */
#include "ABL/CommonDbListIteratorC.h"

#include "ODM/DbFeatureRefC.h"

namespace ABL
{
CommonDbListIteratorC::CommonDbListIteratorC(ODM::DbDatabaseC* poDatabase) : m_poDatabase(poDatabase) {}

CommonDbListIteratorC::~CommonDbListIteratorC() = default;

void CommonDbListIteratorC::SetBaseDatabase(ODM::DbDatabaseC* poDatabase)
{
    m_poDatabase = poDatabase;
    // The old walk was built on the previous database and must not be used any further.
    m_poWalk.reset();
}

void CommonDbListIteratorC::SetupWalk(long lFeatureType, int nSortCriterion)
{
    m_lFeatureType = lFeatureType;
    m_nSortCriterion = nSortCriterion;
    m_poWalk = std::make_unique<FeatureListIteratorC>(lFeatureType, m_poDatabase, nSortCriterion, 0);
}

void CommonDbListIteratorC::SetupEmptyWalk()
{
    m_poWalk = std::make_unique<FeatureListIteratorC>(0, nullptr, 0, 0);
}

bool CommonDbListIteratorC::Next() { return m_poWalk != nullptr && m_poWalk->Next(); }

bool CommonDbListIteratorC::Previous() { return m_poWalk != nullptr && m_poWalk->Previous(); }

void CommonDbListIteratorC::GoToEnd(bool bLast)
{
    if (m_poWalk != nullptr)
        m_poWalk->GoToEnd(bLast);
}

bool CommonDbListIteratorC::IsAtFirst() const { return m_poWalk == nullptr || m_poWalk->IsAtFirst(); }

bool CommonDbListIteratorC::IsAtLast() const { return m_poWalk == nullptr || m_poWalk->IsAtLast(); }

bool CommonDbListIteratorC::IsEmpty() const { return !IsNotDone(); }

unsigned short CommonDbListIteratorC::GetItemCount() const { return m_poWalk == nullptr ? 0 : m_poWalk->GetItemCount(); }

const StringC& CommonDbListIteratorC::GetDateTimeStr() const
{
    return m_poWalk == nullptr ? GUI::ListIteratorC::GetDateTimeStr() : m_poWalk->GetDateTimeStr();
}

bool CommonDbListIteratorC::SearchDateTime(const StringC& strKey, bool bFlag)
{
    return m_poWalk != nullptr && m_poWalk->SearchDateTime(strKey, bFlag);
}

// Tells whether the list has entries at all, not whether the walk has passed its end.
bool CommonDbListIteratorC::IsNotDone() const { return GetItemCount() != 0; }

const StringC& CommonDbListIteratorC::GetCurrentName() const
{
    return m_poWalk == nullptr ? GUI::ListIteratorC::GetElementStr() : m_poWalk->GetElementStr();
}

ODM::DbObjectC CommonDbListIteratorC::GetCurrentElement() const
{
    // A count other than 0 implies that a walk exists, so this one test also guards the pointer
    // used below.
    if (!IsNotDone())
        return ODM::DbObjectC();
    ODM::DbFeatureRefC oFeature;
    m_poWalk->GetCurrentFeature(oFeature);
    return oFeature.GetObject();
}

bool CommonDbListIteratorC::FindByName(const StringC& strName, bool bNearest)
{
    return m_poWalk != nullptr && m_poWalk->SearchName(strName, bNearest);
}

void CommonDbListIteratorC::ElementDeleted()
{
    if (m_poWalk == nullptr)
        return;
    // The row has to be read before the old walk is replaced.
    const size_t nRow = m_poWalk->GetRow();
    m_poWalk = std::make_unique<FeatureListIteratorC>(m_lFeatureType, m_poDatabase, m_nSortCriterion, 0);
    // Steps the new walk forward once per former row. With row 4 that is up to four steps, fewer
    // if the list has become too short and Next fails.
    for (size_t n = 0; n < nRow && m_poWalk->Next(); ++n)
    {
    }
}
} // namespace ABL
