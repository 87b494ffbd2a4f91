#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
// The framework's follow-up of a measuring error that the surveyor asked to handle (the
// error box's HANDLE key): a page that tells what went wrong and goes back on any key,
// after which the application measures as its remeasure policy says. The host registers
// it as controller 141 of the controller factories while an application runs.
class ErrorFollowUpControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_Id = 141;

    ErrorFollowUpControllerC();

    void OnF1Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnF2Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnF3Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnF4Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnF5Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnF6Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnShiftF1Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnShiftF2Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnShiftF3Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnShiftF4Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnShiftF5Pressed() override { Close(GUI::EC_KEY_CONT); }
    void OnShiftF6Pressed() override { Close(GUI::EC_KEY_CONT); }
};
} // namespace ABL
