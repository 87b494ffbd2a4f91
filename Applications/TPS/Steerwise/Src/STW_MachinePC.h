#pragma once
#include "STW_ComInterpret.h"

namespace STW
{
// The link to the machine PC of the running application: repeats and late answers are
// filtered out, every other message goes to its command's handler.
class MachinePcC : public ComInterpretC
{
public:
    // Made on first use.
    static MachinePcC* GetInstance();
    static void DestroyInstance();

    void ProcessMsg(ComMessageC& oMessage) override;
    bool InterpretMsg(const ComMessageC& oMessage);

private:
    MachinePcC() = default;
};
} // namespace STW
