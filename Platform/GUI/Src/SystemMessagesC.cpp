/*
 * Registers open message boxes under handles counted up from 1; it holds plain pointers, so Closed
 * must be called before a box is destroyed.
 */
#include "GUI/SystemMessagesC.h"

#include <map>

namespace GUI
{
namespace
{
std::map<long, const MessageDialogC*>& OpenBoxes()
{
    static std::map<long, const MessageDialogC*> s_mapBoxes;
    return s_mapBoxes;
}
} // namespace

OBS::SubjectC& SystemMessagesC::GetSubject()
{
    static OBS::SubjectC s_oSubject;
    return s_oSubject;
}

const MessageDialogC* SystemMessagesC::Find(long lHandle)
{
    const auto it = OpenBoxes().find(lHandle);
    return it == OpenBoxes().end() ? nullptr : it->second;
}

long SystemMessagesC::Opened(const MessageDialogC& oBox)
{
    static long s_lLastHandle = 0;
    const long lHandle = ++s_lLastHandle;
    OpenBoxes()[lHandle] = &oBox;
    // Notified after the box is entered, so an observer can already look it up with Find.
    GetSubject().Notify(EVT_MessageShown, lHandle);
    return lHandle;
}

void SystemMessagesC::Closed(long lHandle)
{
    OpenBoxes().erase(lHandle);
}
} // namespace GUI
