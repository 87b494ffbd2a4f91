/*
 * Links subjects and observers and carries events from one to the other. Each link is held twice,
 * in the subject's list and in the observer's, and Attach, Detach and both destructors keep the
 * two in step, so either side may go first. Announce calls the observers in the order of
 * attachment; while it runs, detached ones leave null slots, which the outermost call removes.
 */
#include "OBS/SubjectC.h"

#include <algorithm>

namespace OBS
{
ObserverC::~ObserverC()
{
    DetachAll();
}

void ObserverC::DetachAll()
{
    // Copy: Detach edits the list we walk.
    const std::vector<SubjectC*> vpoSubjects = m_vpoSubjects;
    for (SubjectC* poSubject : vpoSubjects)
    {
        poSubject->Detach(this);
    }
}

bool ObserverC::IsAttachedTo(const SubjectC* poSubject) const
{
    return std::find(m_vpoSubjects.begin(), m_vpoSubjects.end(), poSubject) != m_vpoSubjects.end();
}

// Takes itself out of the observers' lists, or their DetachAll would later call a subject that is
// gone.
SubjectC::~SubjectC()
{
    for (ObserverC* poObserver : m_vpoObservers)
    {
        if (poObserver)
        {
            auto& v = poObserver->m_vpoSubjects;
            v.erase(std::remove(v.begin(), v.end(), this), v.end());
        }
    }
}

void SubjectC::Attach(ObserverC* poObserver)
{
    // An observer is held once at most, so a second Attach does not make it hear events twice.
    if (!poObserver || IsAttached(poObserver))
    {
        return;
    }
    m_vpoObservers.push_back(poObserver);
    poObserver->m_vpoSubjects.push_back(this);
}

void SubjectC::Detach(ObserverC* poObserver)
{
    const auto it = std::find(m_vpoObservers.begin(), m_vpoObservers.end(), poObserver);
    // A null observer could match a blanked slot, so it is turned away even when the search finds
    // something.
    if (it == m_vpoObservers.end() || !poObserver)
    {
        return;
    }
    // While an announcement runs, blank the slot so that the loop keeps its place.
    if (m_nNotifyDepth > 0)
    {
        *it = nullptr;
    }
    else
    {
        m_vpoObservers.erase(it);
    }
    auto& v = poObserver->m_vpoSubjects;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Null must give false here as well, for the same blanked slots.
bool SubjectC::IsAttached(const ObserverC* poObserver) const
{
    return poObserver &&
           std::find(m_vpoObservers.begin(), m_vpoObservers.end(), poObserver) != m_vpoObservers.end();
}

size_t SubjectC::GetObserverCount() const
{
    return static_cast<size_t>(
        std::count_if(m_vpoObservers.begin(), m_vpoObservers.end(), [](auto* po) { return po != nullptr; }));
}

void SubjectC::Announce(long lEventId, long lArgument)
{
    // Observers attached during the announcement hear the next one.
    const size_t nCount = m_vpoObservers.size();
    // Counts nested announcements, as an observer may announce again from OnNotify; the slots may
    // close up only when no loop is left.
    ++m_nNotifyDepth;
    // Goes by index, since an Attach from OnNotify may move the vector's storage. With A, B and C
    // attached, if B detaches C, the third slot is null and C is not called.
    for (size_t i = 0; i < nCount && i < m_vpoObservers.size(); ++i)
    {
        if (ObserverC* poObserver = m_vpoObservers[i])
        {
            poObserver->OnNotify(this, lEventId, lArgument);
        }
    }
    if (--m_nNotifyDepth == 0)
    {
        m_vpoObservers.erase(std::remove(m_vpoObservers.begin(), m_vpoObservers.end(), nullptr),
                             m_vpoObservers.end());
    }
}

void CommandC::OnNotify(SubjectC* poSubject, long lEventId, long lArgument)
{
    // Execute may set off another event for this same command; putting the previous subject back
    // lets the outer Execute still see its own.
    SubjectC* poPrevious = m_poCurrentSubject;
    m_poCurrentSubject = poSubject;
    Execute(lEventId, lArgument);
    m_poCurrentSubject = poPrevious;
}
} // namespace OBS
