#pragma once
#include "Common/StringC.h"

// Built with the application base: the viewer is a screen of the framework.
namespace CPI
{
// The framework's file services for applications.
class FileUtilitiesC
{
public:
    // The framework's file viewer: a screen of its own, titled with the file's name, whose
    // lines are the file's (read as UTF-8); ESC or F1 closes it. False, nothing shown, for
    // a file that cannot be read.
    static bool DisplayFile(const StringC& strPath);
};
} // namespace CPI
