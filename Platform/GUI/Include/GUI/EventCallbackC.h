#pragma once
#include <functional>

namespace GUI
{
// What a list control calls with its events (1: another row selected, 2: a row confirmed).
class EventCallbackC
{
public:
    using HandlerT = std::function<void(long lEvent)>;
    static constexpr long EVT_SelChanged = 1;
    static constexpr long EVT_Confirmed = 2;

    explicit EventCallbackC(HandlerT fnHandler) : m_fnHandler(std::move(fnHandler)) {}
    void OnEvent(long lEvent) const
    {
        if (m_fnHandler)
        {
            m_fnHandler(lEvent);
        }
    }

private:
    HandlerT m_fnHandler;
};
} // namespace GUI
