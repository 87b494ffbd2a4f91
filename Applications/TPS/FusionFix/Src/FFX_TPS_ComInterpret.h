/*
 * Declares the command side of the link to the machine system, on top of the events and requests
 * of ComPerformC. InterpretCommand takes a received message and the port it came from; FindHandler
 * maps a message id to one of the private On handlers, which share one signature. A handler gets
 * the command read-only and reports back through the Answer helpers, which take the same command
 * and port so that the answer can be tied to both.
 */
#pragma once
#include "FFX_TPS_ComPerform.h"

#include <cstdint>

namespace FFX::TPS
{
// One handler a command of the machine system: it checks the application's state and the
// parameters, acts, and sends exactly one answer, built as the answer to the command.
class ComInterpretC : public ComPerformC
{
public:
    // There is no state of its own to set up: this class declares no data members, so whatever a
    // handler needs between two commands has to live in the base class or the application.
    ComInterpretC() = default;

    // True when the message was a command (it is then answered).
    bool InterpretCommand(ComFFXMessageC& oMessage, uint16_t unPort);

protected:
    using HandlerT = bool (ComInterpretC::*)(const ComFFXMessageC&, uint16_t);
    // Static because the choice depends on the id alone. The result is a pointer to member, so the
    // caller still has to supply the object and call it as (this->*pHandler)(oCommand, unPort).
    static HandlerT FindHandler(uint16_t unId);

private:
    // The answer conventions: log, answer numbered and kept for repeats.
    bool Answer(const ComFFXMessageC& oCommand, ComTPSMessageC& oAnswer, uint16_t unPort);
    bool AnswerId(const ComFFXMessageC& oCommand, uint16_t unAnswerId, uint16_t unPort);
    bool AnswerAck(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool AnswerStateFailure(const ComFFXMessageC& oCommand, uint16_t unPort);
    // Takes the outcome of an action as a flag, so a handler can act first and pass the result
    // straight on.
    bool AnswerResult(const ComFFXMessageC& oCommand, bool bDone, uint16_t unPort);
    long State() const;

    // From here on each handler must keep exactly the signature of HandlerT, including being
    // non-const, or its address no longer converts to that type. The handlers are private, so a
    // derived class can reach one only through the pointer that the protected FindHandler returns.
    bool OnUnknown(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnTestLink(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnStartApplication(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnStopApplication(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnShutdown(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetApplStatus(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetSoftwareVersion(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnStartTracking(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnStopTracking(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetSetupResults(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetBenchingHeight(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnCalcResection(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnPositTelescope(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnPositTelescopeAngles(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSearchPrism(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetSearchWindow(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnClockSync(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetReflectorHeight(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetReflectorHeight(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetOperatingRange(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetOperationRange(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetAtmPpm(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetAtmPpm(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetGeoPpm(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetGeoPpm(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetRefractiveCorr(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetRefractiveCorr(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetSearchStrategy(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetSearchStrategy(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetLowVisMode(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetLowVisMode(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnSetReflector(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetReflector(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetReflectorList(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnGetAngles(const ComFFXMessageC& oCommand, uint16_t unPort);
    bool OnNotPossible(const ComFFXMessageC& oCommand, uint16_t unPort);
};
} // namespace FFX::TPS
