#pragma once
#include "Common/StringC.h"

namespace GUI
{
// The framework's text entry: which characters a typed text may hold.
class EditCtrlC
{
public:
    enum AllowedCharsE : short
    {
        AC_All = 0,
        // What a file name of the controller's file system may hold: no path separators,
        // no wildcards or quoting characters, no control characters.
        AC_FileName = 1,
        // What a point id may hold: printable characters, without the wildcards by which a
        // job's search takes an id as a pattern.
        AC_PointId = 2
    };

    static bool IsAllowedChar(AllowedCharsE eAllowed, wchar_t c);
    static bool IsAllowedText(AllowedCharsE eAllowed, const StringC& strText);
};
} // namespace GUI
