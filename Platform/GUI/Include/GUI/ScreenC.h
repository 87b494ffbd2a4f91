#pragma once
#include <functional>
#include <string>

namespace GUI
{
// What the screen shows right now, as text for people or as one line of JSON for tests:
// application id, the controller ids from the application down to the active one, the
// active dialog (id, title, the help topic of the page shown, message line, the tabs of a
// tabbed dialog with the shown one, the lines of the page shown), the twelve function
// keys, an open message box, the busy indicator and the assertion count.
class ScreenC
{
public:
    static std::string ToText();
    static std::string ToJson();
    // The same appended to the text, so that a caller keeping one text for every screen
    // keeps its memory too: a map of a large job makes the line megabytes long. With
    // bKeepUnchanged a map's layers that drew nothing new since the screen before are kept
    // (MapDialogC::AppendJson).
    static void AppendJson(std::string& strOut, bool bKeepUnchanged);
    // A part of the screen the framework adds, e.g. the instrument: its JSON value under
    // the name and its text line (none when empty); an empty function removes it.
    using SectionT = std::function<std::string(bool bJson)>;
    static void SetSection(const std::string& strName, SectionT fnSection);
};
} // namespace GUI
