#pragma once
#include "TBL/MeasErrorHandlerC.h"

namespace CVN
{
// The error handler of the automatic face run: errors 0 and 1, and any error of context 2,
// are handled by the run itself (5); the others as the framework handles them.
class MeasErrorHandlerC : public TBL::MeasErrorHandlerC
{
public:
    static constexpr int ACTION_HandledByRun = 5;

    using TBL::MeasErrorHandlerC::HandleMeasError;
    int HandleMeasError(unsigned unError, unsigned unContext) override;
};
} // namespace CVN
