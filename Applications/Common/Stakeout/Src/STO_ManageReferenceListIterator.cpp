/*
 * Walks the reference lines or arcs of a job in name order and loads or deletes the one it stands
 * on. Refresh sets up the walk and raises m_bExtent; until then the other methods answer as for an
 * empty list, except the count of all features, which asks the job itself. Database work started
 * here runs through one guard that shows the error and lets the method return a neutral result.
 */
#include "STO_ManageReferenceListIterator.h"

#include "ABL/ListItertorAbortTesterC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
StringC& SharedName()
{
    static StringC s_strName;
    return s_strName;
}

// Runs a read or write of the list, showing a job-database error; false after one.
template <typename StepT> bool Guarded(StepT fnStep)
{
    // Only ODM::DbErrorC is handled here; an exception of another type passes on to the caller.
    try
    {
        fnStep();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}
} // namespace

ManageReferenceListIteratorC::ManageReferenceListIteratorC(bool bArcs, ODM::DbDatabaseC* poDatabase)
    : ABL::CommonDbListIteratorC(poDatabase), m_poAbortTester(new ABL::ListItertorAbortTesterC()), m_bArcs(bArcs)
{
    UTL_VERIFY(0 != poDatabase);
    if (poDatabase != nullptr)
        Refresh();
}

ManageReferenceListIteratorC::~ManageReferenceListIteratorC() = default;

void ManageReferenceListIteratorC::SetDatabase(ODM::DbDatabaseC* poDb)
{
    if (!UTL_VERIFY(0 != poDb))
        return;
    SetBaseDatabase(poDb);
    Refresh();
}

void ManageReferenceListIteratorC::Refresh()
{
    UTL_LOG(UTL::LOG_Debug, "ManageReferenceListIteratorC::Refresh()\n");
    if (GetDatabase() == nullptr)
        return;
    // Set before the walk is known to work: after a failed read the list counts as read but empty,
    // so the methods below still have a walk to work on.
    m_bExtent = true;
    if (!Guarded([this] { SetupWalk(FeatureType(), ABL::FeatureListIteratorC::SORT_Name); }))
        SetupEmptyWalk();
    GoToEnd(false);
}

bool ManageReferenceListIteratorC::Search(const StringC& strName, bool bPartial)
{
    UTL_LOG(UTL::LOG_Debug, "ManageReferenceListIteratorC::Search()\n");
    return m_bExtent && FindByName(strName, bPartial);
}

const StringC& ManageReferenceListIteratorC::GetElementStr() const
{
    UTL_LOG(UTL::LOG_Debug, "ManageReferenceListIteratorC::GetElementStr()\n");
    StringC& strName = SharedName();
    // The names were read with the list: a table of thousands of rows draws without a
    // read of each.
    strName = m_bExtent ? GetCurrentName() : StringC();
    return strName;
}

unsigned short ManageReferenceListIteratorC::GetItemCount() const
{
    UTL_LOG(UTL::LOG_Debug, "ManageReferenceListIteratorC::GetItemCount()\n");
    return m_bExtent ? ABL::CommonDbListIteratorC::GetItemCount() : 0;
}

bool ManageReferenceListIteratorC::Delete()
{
    UTL_LOG(UTL::LOG_Debug, "ManageReferenceListIteratorC::Delete\n");
    // Taken before the deletion, since ElementDeleted changes the walk and the current element
    // with it.
    const ODM::DbObjectC oRefToDelete = GetCurrentElement();
    UTL_VERIFY(!oRefToDelete.IsNull());
    bool bDeleted = oRefToDelete.IsNull();
    if (!oRefToDelete.IsNull())
        bDeleted = Guarded([&] { GetDatabase()->DeleteFeature(oRefToDelete); });
    // Called after a refused deletion as well, so the return value, not the state of the list,
    // tells whether the job dropped the feature.
    ElementDeleted();
    return bDeleted && !oRefToDelete.IsNull();
}

bool ManageReferenceListIteratorC::SetupIterator()
{
    UTL_LOG(UTL::LOG_Debug, "ManageReferenceListIteratorC::SetupIterator()\n");
    return m_bExtent;
}

ODM::DbFeatureRefC& ManageReferenceListIteratorC::GetCurrentRef(ODM::DbFeatureRefC& oRef) const
{
    oRef = m_bExtent ? ODM::DbFeatureRefC(GetCurrentElement()) : ODM::DbFeatureRefC();
    return oRef;
}

ODM::DbFeatureC* ManageReferenceListIteratorC::GetCurrentFeature() const
{
    const ODM::DbObjectC oCurrent = m_bExtent ? GetCurrentElement() : ODM::DbObjectC();
    if (oCurrent.IsNull())
        return nullptr;
    auto poFeature = std::make_unique<ODM::DbFeatureC>();
    bool bLoaded = false;
    // After a database error bLoaded stays false and the half-filled feature is freed by its
    // unique_ptr, so the caller receives either a loaded feature or null.
    Guarded([&] { bLoaded = GetDatabase()->LoadFeature(oCurrent, *poFeature); });
    return bLoaded ? poFeature.release() : nullptr;
}

unsigned long ManageReferenceListIteratorC::GetAllFeatureCount() const
{
    if (m_bExtent)
        return GetItemCount();
    // Stays 0 without a database or when the search fails, because the assignment below is then
    // not reached.
    unsigned long ulCount = 0;
    if (GetDatabase() != nullptr)
        Guarded([&] { ulCount = static_cast<unsigned long>(GetDatabase()->FindFeatures().size()); });
    return ulCount;
}
} // namespace STO
