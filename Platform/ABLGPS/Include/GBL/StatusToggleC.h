#pragma once
#include "GBL/KeyBindingC.h"

#include <string>

namespace GBL
{
// The measurement's receiver status on the screen: the solution of the receiver's last
// epoch and its 3D coordinate quality, for the surveyor to see whether the position is
// good enough to stake. Bound to one key of its owner's key bar, which names what a press
// does next (hide or show), it is shown while it is on and its owner is the screen shown.
class StatusToggleC : public KeyBindingC
{
public:
    static constexpr unsigned long TXT_Hide = 7522;
    static constexpr unsigned long TXT_Show = 7523;
    // "<solution>  3D CQ <quality>"; the solutions by the receiver's fix kind follow it.
    static constexpr unsigned long TXT_Status = 7524;
    static constexpr unsigned long TXT_FirstSolution = 7525;
    // The screen's part the status is shown in.
    static constexpr const char* SECTION = "status";

    StatusToggleC() = default;
    ~StatusToggleC();
    StatusToggleC(const StatusToggleC&) = delete;
    StatusToggleC& operator=(const StatusToggleC&) = delete;

    // Puts the key on the bar as the toggle stands: hidden until it is switched on.
    void Init();
    bool IsShown() const { return m_bShown; }
    void Switch(bool bShow);
    // What the status line shows now: empty while hidden or its owner is not on the screen.
    std::string GetText(bool bJson) const;

private:
    void ShowKey() const;
    bool IsOwnerShown() const;

    bool m_bShown = false;
};
} // namespace GBL
