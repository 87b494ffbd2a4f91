#pragma once
#include "FFX_TPS_ComInterpret.h"

namespace FFX::TPS
{
// The link of application 10142, one for its run: every frame the machine system sends
// is sorted into a repeat, an acknowledgement, a data answer, an event or a command.
class ComInterfaceC : public ComInterpretC
{
public:
    static ComInterfaceC* Instance();
    static void DestroyInstance();

    void ProcessMsg(ComFFXMessageC& oMessage, uint16_t unPort) override;
    bool InterpretSyncAnswer(ComFFXMessageC& oMessage);
    bool InterpretEvent(ComFFXMessageC& oMessage);

private:
    ComInterfaceC() = default;
};
} // namespace FFX::TPS
