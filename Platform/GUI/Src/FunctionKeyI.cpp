#include "GUI/FunctionKeyI.h"

#include "GUI/FunctionKeyEventI.h"

namespace GUI
{
void FunctionKeyEventI::DispatchFunctionKey(unsigned short unIndex)
{
    using HandlerT = void (FunctionKeyEventI::*)();
    static constexpr HandlerT s_aHandlers[FunctionKeyI::FKEY_COUNT] = {
        &FunctionKeyEventI::OnF1Pressed,      &FunctionKeyEventI::OnF2Pressed,
        &FunctionKeyEventI::OnF3Pressed,      &FunctionKeyEventI::OnF4Pressed,
        &FunctionKeyEventI::OnF5Pressed,      &FunctionKeyEventI::OnF6Pressed,
        &FunctionKeyEventI::OnShiftF1Pressed, &FunctionKeyEventI::OnShiftF2Pressed,
        &FunctionKeyEventI::OnShiftF3Pressed, &FunctionKeyEventI::OnShiftF4Pressed,
        &FunctionKeyEventI::OnShiftF5Pressed, &FunctionKeyEventI::OnShiftF6Pressed};
    if (unIndex < FunctionKeyI::FKEY_COUNT)
    {
        (this->*s_aHandlers[unIndex])();
    }
}

bool FunctionKeyI::SetFunctionKey(unsigned short unIndex, const FKeyDef& oDef)
{
    if (unIndex >= FKEY_COUNT)
    {
        return false;
    }
    m_aoKeys[unIndex] = oDef;
    return true;
}

bool FunctionKeyI::GetFunctionKey(unsigned short unIndex, FKeyDef& oDef) const
{
    if (!HasFunctionKey(unIndex))
    {
        return false;
    }
    oDef = *m_aoKeys[unIndex];
    return true;
}

bool FunctionKeyI::HasFunctionKey(unsigned short unIndex) const
{
    return unIndex < FKEY_COUNT && m_aoKeys[unIndex].has_value() && !m_abHidden[unIndex];
}

bool FunctionKeyI::ShowFunctionKey(unsigned short unIndex)
{
    if (unIndex >= FKEY_COUNT)
    {
        return false;
    }
    m_abHidden[unIndex] = false;
    return true;
}

bool FunctionKeyI::HideFunctionKey(unsigned short unIndex)
{
    if (unIndex >= FKEY_COUNT)
    {
        return false;
    }
    m_abHidden[unIndex] = true;
    return true;
}

bool FunctionKeyI::ClearFunctionKey(unsigned short unIndex)
{
    if (unIndex >= FKEY_COUNT)
    {
        return false;
    }
    m_aoKeys[unIndex].reset();
    return true;
}

void FunctionKeyI::ClearFunctionKeys()
{
    for (auto& oKey : m_aoKeys)
    {
        oKey.reset();
    }
}

bool FunctionKeyI::EnableFunctionKey(unsigned short unIndex, bool bEnabled)
{
    if (!HasFunctionKey(unIndex))
    {
        return false;
    }
    m_aoKeys[unIndex]->bEnabled = bEnabled;
    return true;
}
} // namespace GUI
