#pragma once

namespace GUI
{
// Receives the twelve function keys. Handlers in slot order 1-6 = F1-F6,
// 7-12 = SHIFT F1-SHIFT F6; the defaults do nothing.
class FunctionKeyEventI
{
public:
    virtual ~FunctionKeyEventI() = default;
    virtual void OnF1Pressed() {}
    virtual void OnF2Pressed() {}
    virtual void OnF3Pressed() {}
    virtual void OnF4Pressed() {}
    virtual void OnF5Pressed() {}
    virtual void OnF6Pressed() {}
    virtual void OnShiftF1Pressed() {}
    virtual void OnShiftF2Pressed() {}
    virtual void OnShiftF3Pressed() {}
    virtual void OnShiftF4Pressed() {}
    virtual void OnShiftF5Pressed() {}
    virtual void OnShiftF6Pressed() {}

    // Calls the handler of a key index 0-11 (0 = F1, 6 = SHIFT F1).
    void DispatchFunctionKey(unsigned short unIndex);
};
} // namespace GUI
