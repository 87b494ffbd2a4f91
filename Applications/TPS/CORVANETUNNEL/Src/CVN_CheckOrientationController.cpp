#include "CVN_CheckOrientationController.h"

namespace CVN
{
void CheckOrientationControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    Close(EXIT_Continue);
}
} // namespace CVN
