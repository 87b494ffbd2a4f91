#pragma once
#include "STW_ComMessage.h"
#include "STW_ComPerform.h"

#include <cstdint>

namespace STW
{
// The machine PC's commands: each handler checks what the command needs and sends its one
// answer, built as the answer to the request. Ending the application and switching the
// instrument off are answered later, once the application has acted on them.
class ComInterpretC : public ComPerformC
{
public:
    // Sends the kept answer of the delayed command with the answer id; false for a command
    // that is not answered later or when the answer could not be sent.
    bool SendPendingAnswer(uint16_t unCommandId, uint16_t unAnswerId);

protected:
    bool HandleTestSteerwise(const ComMessageC& oRequest);
    bool HandleStartSteerwise(const ComMessageC& oRequest);
    bool HandleStopSteerwise(const ComMessageC& oRequest);
    bool HandleShutdownInstrument(const ComMessageC& oRequest);
    bool HandleGetJobInfo(const ComMessageC& oRequest);
    bool HandleInitInstrument(const ComMessageC& oRequest);
    bool HandleGetSetupResults(const ComMessageC& oRequest);
    bool HandleGetInstrumentInfo(const ComMessageC& oRequest);
    bool HandleSetTimeAndDate(const ComMessageC& oRequest);
    bool HandleSetConfiguration(const ComMessageC& oRequest);
    bool HandleTrackingStart(const ComMessageC& oRequest);
    bool HandleStartTrackingAtPos(const ComMessageC& oRequest);
    bool HandleTrackingStop(const ComMessageC& oRequest);
    bool HandleTiepointCheck(const ComMessageC& oRequest);
    bool HandleSearchManual(const ComMessageC& oRequest);
    bool HandleSearchManualInWin(const ComMessageC& oRequest);
    bool HandleRefused(const ComMessageC& oRequest);
    bool HandleUnknown(const ComMessageC& oRequest);

private:
    // Sends the answer to the request with that id and no data, logged under its name.
    bool Answer(const ComMessageC& oRequest, uint16_t unAnswerId);
    bool Acknowledge(const ComMessageC& oRequest);
    // The instrument's id and its station; false without a station set up.
    static bool GetInitData(InitDataS& oInit);
    // The station set up and what its set-up record holds of its standard deviations;
    // false without a station set up, or when the job cannot be read.
    static bool GetSetupData(SetupDataS& oSetup);
    // The clock, the instrument, the measurement job and the configuration in use; false
    // when the instrument's records cannot be read (it does not answer). They report
    // nothing beyond its model: those fields stay 0.
    bool GetInstrumentInfo(InstrumentInfoS& oInfo) const;
    // The command cannot be carried out in the application's state, which it is told.
    bool AnswerNotReady(const ComMessageC& oRequest, int32_t lState);
    bool SendLogged(ComMessageC& oAnswer);

    ComMessageC m_oStopAnswer;
    ComMessageC m_oShutdownAnswer;
};
} // namespace STW
