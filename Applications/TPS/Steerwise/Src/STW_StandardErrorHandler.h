#pragma once
#include "TBL/MeasErrorHandlerC.h"

namespace STW
{
// The instrument's errors as machine guidance shows them: the framework's message of each
// error code (with the error's parameter where the message names it), the instrument's
// tracking reset after the errors that stop the instrument, and the answer the framework
// measurement acts on. Errors of kind 1, and of kind 2 outside the codes 2 to 13, are
// left to the framework.
class StandardErrorHandlerC : public TBL::MeasErrorHandlerC
{
public:
    StandardErrorHandlerC();
    ~StandardErrorHandlerC() override = default;

    using TBL::MeasErrorHandlerC::HandleMeasError;
    int HandleMeasError(unsigned unError, int nKind, long lParameter) override;

protected:
    static bool IsLeftToFramework(unsigned unError, int nKind);
    // The closing key of a question whether to measure again: repeat or handled.
    static int AnswerOf(long lKey);
};
} // namespace STW
