#pragma once
#include "STW_ComSync.h"
#include "STW_MessageRecords.h"

#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

#include <cstdint>

namespace STW
{
// What the total station tells the machine PC (events, sent and gone) and what it asks of
// it (commands, each waiting for its answer and asking the user whether to send again).
// A measurement goes out only with a valid horizontal distance.
class ComPerformC : public ComSyncC
{
public:
    // The machine PC's answer to a control measurement; "C0" and zeros while unanswered.
    struct CtrlMeasAnswerS
    {
        bool bAnswered = false;
        uint16_t unAnswerId = 0;
        StringC strResult = L"C0";
        int16_t nResultCode = 0;
        double adValues[4] = {0.0, 0.0, 0.0, 0.0};
        double dFifthValue = 0.0;
    };
    struct SlipfAnswerS
    {
        bool bAnswered = false;
        uint16_t unAnswerId = 0;
        double dValue = 0.0;
    };
    // The kinds of SendSearchEvent.
    enum SearchEventE : int
    {
        SE_Prediction = 0,
        SE_ATR = 1,
        SE_WideSweep = 2
    };

    bool SendTrackingStarted();
    bool SendTrackingStopped();
    // Only a three-dimensional position goes out.
    bool SendTrackingData(const TPI::MeasDataC& oMeas, const SensorData::PositionC& oPos);
    bool SendMaxDist();
    // With the flag the sensor's inclinations, which it may not have: then as not updated.
    bool SendCompUpdated(bool bUpdated);
    bool SendCompUpdateTimeout();
    bool SendInstrumentMessage(uint8_t ucType, int32_t lNumber, const StringC& strText);
    bool SendSearchEvent(int nKind);
    bool SendWrongPrism();
    bool SendPrismFound(bool bFound);
    // The tie-point check's verdict and differences, with the station's and the tie point's ids.
    // The set-up results go out only as the answer to the machine PC's request: nothing in the
    // application has reason to send them unasked, so there is no event of them.
    bool SendTiepointResults(const TiepointResultsS& oResults);
    bool SendStartup();
    bool SendShutdown();

    // True when any answer came.
    bool SendTestMPC();
    bool SendPrismSelection(const StringC& strPointId, const TPI::MeasDataC& oMeas, const SensorData::PositionC& oPos);
    CtrlMeasAnswerS SendCtrlMeas(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                 const SensorData::PositionC& oPos);
    bool SendSlipfConfigStart();
    SlipfAnswerS SendSlipfConfig(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                 const SensorData::PositionC& oPos);
    bool SendSlipfConfigEnd();

protected:
    // A message of the machine PC's whose parameters run past the data it carries holds
    // values that are not the machine PC's: true (logged as a warning, the message named as
    // a command or an answer) when it is to be refused, nothing of it used.
    static bool IsCutShort(const ComMessageC& oMessage, const char* pszKind);

private:
    bool SendEvent(uint16_t unId);
    bool SendCommand(uint16_t unId, unsigned long ulTimeoutMs);
    // A command that carries the measured point (control measurement, slipform), waiting
    // for its answer; false when the measurement may not go out or nothing answered.
    bool AskWithPoint(uint16_t unId, const StringC& strPointId, const TPI::MeasDataC& oMeas,
                      const SensorData::PositionC& oPos, ComMessageC& oAnswer);
    static MeasuredPointS ToMeasuredPoint(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                          const SensorData::PositionC& oPos);
    // The log's text of a point id; empty for one too long for it.
    static std::string LogId(const StringC& strPointId);
};
} // namespace STW
