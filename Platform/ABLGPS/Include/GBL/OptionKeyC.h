#pragma once
#include "GBL/KeyBindingC.h"

namespace GBL
{
// The measurement's key-binding object: one key of its owner's key bar that shows and
// switches the receiver's two-state option. Bound to the owner's keys and a key index,
// set up (the caption of the state now), it then follows every switch.
class OptionKeyC : public KeyBindingC
{
public:
    static constexpr unsigned long TXT_OptionOn = 7516;
    static constexpr unsigned long TXT_OptionOff = 7517;

    // Puts the key on the bar; with bShow false it leaves the bar as it is until a switch.
    void Setup(bool bShow);
    bool IsOn() const;
    // Switches the option and the caption with it.
    void Switch(bool bOn);

private:
    void ShowKey() const;
};
} // namespace GBL
