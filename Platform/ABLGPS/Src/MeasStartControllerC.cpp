/*
 * Closes itself on activation: with CONT when the receiver is on, otherwise with ESC after telling
 * the user.
 */
#include "GBL/MeasStartControllerC.h"

#include "GUI/AppC.h"
#include "Kesta/ReceiverC.h"

namespace GBL
{
void MeasStartControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (Kesta::ReceiverC::Instance().IsOn())
    {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    GUI::AppC::ShowMessage(StringC(0, TXT_ReceiverOff));
    Close(GUI::EC_KEY_ESC);
}
} // namespace GBL
