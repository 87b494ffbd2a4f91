/*
 * Fills a combo box with the jobs of one kind and switches the framework's current job of that
 * kind. Refresh rebuilds the entries from m_oJobs and uses the list index as entry id, which is
 * how a selection finds its job info again. ActivateJob opens a database, registers it with the
 * framework and parks its ownership in a map keyed by job kind; DeactivateJob undoes this. Both
 * notify the framework only after its state and the map agree.
 */
#include "ABL/JobComboBoxC.h"

#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

#include <map>
#include <memory>

namespace ABL
{
namespace
{
// The largest short value; the fill loop stops below it, so no list index can collide with this
// id.
constexpr short NONE_ENTRY_ID = 0x7FFF;

// A job the framework holds open as the current job of a kind.
struct OpenJobS
{
    // Declared before the database so that it is destroyed after it: the database stays attached
    // to this connection.
    std::unique_ptr<ODM::DbConnectionC> poConnection;
    std::unique_ptr<ODM::DbDatabaseC> poDatabase;
};

std::map<long, OpenJobS>& OpenJobs()
{
    static std::map<long, OpenJobS> s_mapJobs;
    return s_mapJobs;
}

void CloseJob(long lKind)
{
    auto it = OpenJobs().find(lKind);
    if (it == OpenJobs().end())
    {
        return;
    }
    // The framework has to let go of the pointer while the database still exists; the erase below
    // destroys it.
    AppSystemInfoC::Instance()->ReleaseDatabase(it->second.poDatabase.get());
    try
    {
        it->second.poDatabase->Close();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "closing a job failed (%ld): %s\n", oError.GetCode(), oError.GetText());
    }
    // Reached after a failed Close as well, so the kind never keeps a stale entry.
    OpenJobs().erase(it);
}

bool IsCurrentJob(const ODM::JobInfoC& oInfo, unsigned long ulDevice, long lKind)
{
    const AppSystemInfoC* poFramework = AppSystemInfoC::Instance();
    // The device counts too: a job of the same name on another device is a different job.
    return poFramework->GetJobDatabase(lKind) != nullptr && poFramework->GetJobDevice(lKind) == ulDevice &&
           poFramework->GetJobInfo(lKind).GetJobName() == oInfo.GetJobName();
}
} // namespace

JobComboBoxC::JobComboBoxC(long lKind) : JobComboBoxC(lKind, GetSubKindOfKind(lKind)) {}

JobComboBoxC::JobComboBoxC(long lKind, short nSubKind)
    : m_lKind(lKind), m_oJobs(AppSystemInfoC::Instance()->GetJobDevice(lKind), 0, nSubKind)
{
    Refresh();
}

void JobComboBoxC::Refresh()
{
    // Taken before RemoveAll drops the selection. With nothing selected, as on the first fill, the
    // framework's current job is preselected.
    const StringC strSelect =
        HasSelection() ? GetSelectedText() : AppSystemInfoC::Instance()->GetJobInfo(m_lKind).GetJobName();
    RemoveAll();
    m_oJobs.Reload();
    const unsigned short unCount = m_oJobs.GetItemCount();
    for (unsigned short n = 0; n < unCount && n < NONE_ENTRY_ID; ++n)
    {
        m_oJobs.GoToEntry(n);
        // A file whose kind cannot be read is no job of this line's kind: the lists of the
        // road and rail jobs show it, no line offers it as a job to work in.
        const ODM::JobInfoC* poJob = m_oJobs.GetSelectedJobInfo();
        if (poJob != nullptr && poJob->IsDamaged())
        {
            continue;
        }
        // The id is the index in m_oJobs, not the row in the box. If entry 1 of three is damaged,
        // the box shows two rows with the ids 0 and 2.
        if (AddItem(m_oJobs.GetElementStr(), static_cast<short>(n)) == NO_ENTRY)
        {
            break;
        }
    }
    AddFurtherEntries();
    SelectText(strSelect);
    StandOnShownEntry();
}

void JobComboBoxC::StandOnShownEntry() const
{
    // The list stands on the entry shown, as the line's users read it from there.
    const short nId = GetSelectedId();
    // With no selection or the NONE entry there is no matching list entry, so the list goes to its
    // first one.
    m_oJobs.GoToEntry(nId < 0 || nId == NONE_ENTRY_ID ? 0 : static_cast<unsigned short>(nId));
}

short JobComboBoxC::GetSubKindOfKind(long lKind)
{
    return lKind == AppSystemInfoC::JM_DtmJob ? ODM::DbJobC::JSK_Dtm : ODM::DbJobC::JSK_None;
}

const ODM::JobInfoC* JobComboBoxC::GetSelectedJobInfo() const
{
    const short nId = GetSelectedId();
    if (nId < 0 || !m_oJobs.GoToEntry(static_cast<unsigned short>(nId)))
    {
        return nullptr;
    }
    return m_oJobs.GetSelectedJobInfo();
}

bool JobComboBoxC::ActivateJob(const ODM::JobInfoC* poInfo, unsigned long ulDevice, long lKind)
{
    if (poInfo == nullptr || AppSystemInfoC::Instance()->GetJobErrorState(lKind) != 0)
    {
        return false;
    }
    if (IsCurrentJob(*poInfo, ulDevice, lKind))
    {
        return true;
    }
    // Everything is opened in this local first. If a step throws, the local closes down on return
    // and the job that was current stays untouched.
    OpenJobS oJob;
    try
    {
        oJob.poConnection = std::make_unique<ODM::DbConnectionC>();
        oJob.poConnection->Open(ulDevice);
        oJob.poDatabase = std::make_unique<ODM::DbDatabaseC>();
        oJob.poDatabase->Attach(oJob.poConnection.get());
        oJob.poDatabase->OpenJob(*poInfo, ODM::DbDatabaseC::OM_ReadWrite);
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "activating a job failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        return false;
    }
    // Only now, with the new job open, is the old one of this kind given up.
    CloseJob(lKind);
    AppSystemInfoC* poFramework = AppSystemInfoC::Instance();
    poFramework->SetJob(lKind, oJob.poDatabase.get(), oJob.poDatabase->GetJobInfo(), ulDevice);
    // Moving the unique pointers does not move the database itself, so the raw pointer just given
    // to the framework stays valid.
    OpenJobs()[lKind] = std::move(oJob);
    poFramework->NotifyJobChanged(lKind);
    return true;
}

void JobComboBoxC::DeactivateJob(long lKind)
{
    AppSystemInfoC* poFramework = AppSystemInfoC::Instance();
    if (poFramework->GetJobDatabase(lKind) == nullptr)
        return;
    CloseJob(lKind);
    poFramework->ClearJob(lKind);
    poFramework->NotifyJobChanged(lKind);
}

DTMJobComboBoxC::DTMJobComboBoxC() : JobComboBoxC(AppSystemInfoC::JM_DtmJob)
{
    // While the base constructor ran its own Refresh, the override of AddFurtherEntries in this
    // class was not yet in effect. This second pass adds the NONE entry.
    Refresh();
}

bool DTMJobComboBoxC::CommitSelection()
{
    if (GetSelectedId() != NONE_ENTRY_ID)
        return JobComboBoxC::CommitSelection();
    DeactivateJob(GetKind());
    return true;
}

void DTMJobComboBoxC::AddFurtherEntries()
{
    AddItem(StringC(0, P_NONE_TOK), NONE_ENTRY_ID);
}
} // namespace ABL
