#pragma once
#include "Common/StringC.h"

namespace GUI
{
// The framework's transient information message as a service of the GUI thread: what it
// shows is the information line's text (GUI/InfoMessage.h) until the next key.
class InfoServiceC
{
public:
    static void ShowMessage(const StringC& strText);
};
} // namespace GUI
