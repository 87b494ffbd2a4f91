#pragma once
#include "TBL/MeasErrorHandlerC.h"

namespace REP::TPS
{
// The scan's answer to the instrument's errors: it keeps the code of the last one, which
// the scan reads after the shot, and lets the measurement end quietly where the scan
// decides itself what follows (a retry, a rejection or a pause).
class MeasErrorHandlerC : public TBL::MeasErrorHandlerC
{
public:
    static constexpr unsigned ERR_None = 0;
    static constexpr unsigned ERR_Default = 1;
    // The motorisation cannot turn the telescope: the scan pauses at once.
    static constexpr unsigned ERR_Motorisation = 27;
    // The measurement ends without the framework's word, or with it.
    static constexpr int ACT_Quiet = 5;
    static constexpr int ACT_Framework = 1;

    // The kind is the measurement's context: 1 the turn, 2 the prism search.
    int HandleError(unsigned unError, int nKind, long lValue) override;
    // The code of the error last handled, then the default again.
    unsigned TakeErrorCode();
    // Between the scan's start and its leaving scanning errors are the scan's.
    void Activate() { m_bActive = true; }
    void Deactivate() { m_bActive = false; }
    bool IsActive() const { return m_bActive; }

private:
    unsigned m_unErrorCode = ERR_Default;
    bool m_bActive = false;
};
} // namespace REP::TPS
