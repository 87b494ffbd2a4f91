#pragma once
#include "Common/StringC.h"

#include <string>

namespace GUI
{
class ControllerC;

// The framework application's services to its screens: sounds, the information message
// and the redraw of the function-key bar. The screen shows the sound playing.
class AppC
{
public:
    // Plays a named sound repeating at an interval (ms); the interval -1 stops it.
    static void PlaySound(const char* pszName, short nInterval);
    // The sound playing; an empty name when none is.
    static const std::string& GetSoundName();
    static short GetSoundInterval();
    static void StopSounds();
    // Shows a text as the information message (until the next key).
    static void ShowMessage(const StringC& strText);
    // The status line: a short note after a step (a task loaded, ...). It shares its place
    // with the information message and stays until the next key.
    static void ShowStatusText(const StringC& strText);
    // The active controller deepest in the running application's tree; null when none.
    static ControllerC* GetActiveController();
    // The function-key bar is drawn again from the definitions.
    static void UpdateFunctionKeys();
    // Whether the screen has the wide display format (a text line of 40 characters
    // rather than 37).
    static bool IsWideFormat() { return true; }
    static unsigned long GetFunctionKeyUpdateCount();
};
} // namespace GUI
