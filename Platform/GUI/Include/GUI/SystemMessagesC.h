#pragma once
#include "OBS/SubjectC.h"

namespace GUI
{
class MessageDialogC;

// The framework's system messages: each modal message box announces itself on the subject
// when it opens (event EVT_MessageShown, its handle); while it is open the handle finds it.
class SystemMessagesC
{
public:
    static constexpr long EVT_MessageShown = 1;

    static OBS::SubjectC& GetSubject();
    // The open box of that handle; null once it has closed.
    static const MessageDialogC* Find(long lHandle);

    // For MessageDialogC: the box opens (its new handle, announced) and closes.
    static long Opened(const MessageDialogC& oBox);
    static void Closed(long lHandle);
};
} // namespace GUI
