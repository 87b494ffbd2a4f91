#pragma once
#include <string>

namespace GUI
{
// What the screen shows right now, as text for people or as one line of JSON for tests:
// application id, the controller ids from the application down to the active one, the
// active dialog (id, title, message line, the tabs of a tabbed dialog with the shown
// one, the lines of the page shown), the twelve function keys, an open
// message box, the busy indicator and the assertion count.
class ScreenC
{
public:
    static std::string ToText();
    static std::string ToJson();
};
} // namespace GUI
