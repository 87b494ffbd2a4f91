#pragma once
#include "TBL/MeasErrorHandlerC.h"

namespace FFX::TPS
{
// The instrument errors of application 10142: each is told to the machine system as a
// sensor error and answered by a fixed table; nothing reaches the screen.
class StandardErrorHandlerC : public TBL::MeasErrorHandlerC
{
public:
    explicit StandardErrorHandlerC(GUI::ControllerC* poOwner = nullptr);
    ~StandardErrorHandlerC() override = default;

    using TBL::MeasErrorHandlerC::HandleMeasError;
    int HandleMeasError(unsigned unError, int nKind, long lParameter) override;
};
} // namespace FFX::TPS
