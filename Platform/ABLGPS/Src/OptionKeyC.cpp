/*
 * Switches the receiver's option from a function key whose caption follows the state the receiver
 * reports.
 */
#include "GBL/OptionKeyC.h"

#include "GUI/AppC.h"
#include "Kesta/ReceiverC.h"

namespace GBL
{
void OptionKeyC::Setup(bool bShow)
{
    if (bShow)
    {
        ShowKey();
    }
}

bool OptionKeyC::IsOn() const
{
    return Kesta::ReceiverC::Instance().IsOptionOn();
}

void OptionKeyC::Switch(bool bOn)
{
    // ToggleOption flips the state, so a request for the state already set must not reach it.
    if (bOn != IsOn())
    {
        Kesta::ReceiverC::Instance().ToggleOption();
    }
    ShowKey();
    GUI::AppC::UpdateFunctionKeys();
}

void OptionKeyC::ShowKey() const
{
    ShowCaption(IsOn() ? TXT_OptionOn : TXT_OptionOff);
}
} // namespace GBL
