#pragma once
#include "STW_StandardErrorHandler.h"

namespace STW
{
class TiepointCheckC;

// The errors during a tie-point check: the telescope turns back and the check ends; the
// framework's message only when the surveyor started it (not for the machine PC's check).
class TiepointCheckErrorHandlerC : public StandardErrorHandlerC
{
public:
    explicit TiepointCheckErrorHandlerC(TiepointCheckC* poTiepointCheck);

    using StandardErrorHandlerC::HandleMeasError;
    int HandleMeasError(unsigned unError, int nKind, long lParameter) override;
    void SetInteractive(bool bInteractive) { m_bInteractive = bInteractive; }
    bool IsInteractive() const { return m_bInteractive; }

private:
    TiepointCheckC* m_poTiepointCheck;
    bool m_bInteractive = true;
};
} // namespace STW
