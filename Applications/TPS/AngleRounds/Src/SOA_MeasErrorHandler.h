#pragma once
#include "Common/StringC.h"
#include "TBL/MeasErrorHandlerC.h"

namespace GUI
{
class ControllerC;
}

namespace SOA
{
class SetsModelC;

// What the sets survey does when the measurement reports an error: the framework's
// message for it, shown as long as the time-out and stop-for settings allow, whether the
// observation is to be measured again, and for errors 14 to 16 the offer of the
// framework's error-handling controller.
class SoaMeasErrorHandlerC : public TBL::MeasErrorHandlerC
{
public:
    // Kinds of message for the stop-for setting.
    static constexpr long MK_Tolerance = 1;
    static constexpr long MK_Measuring = 2;
    // The framework's error-handling controller.
    static constexpr long CTL_ErrorHandler = 141;

    explicit SoaMeasErrorHandlerC(GUI::ControllerC* poOwner = nullptr, long lApplType = 0);
    ~SoaMeasErrorHandlerC() override = default;

    void SetTimeOut(int eTimeOut) { m_eTimeOut = eTimeOut; }
    int GetTimeOut() const { return m_eTimeOut; }
    void SetStopFor(int eStopFor) { m_eStopFor = eStopFor; }
    int GetStopFor() const { return m_eStopFor; }
    bool IsRetry() const { return m_bRetry; }

    int HandleMeasError(unsigned unError, unsigned unValue) override;
    // The controller the surveyor asked for, once; null without a request.
    GUI::ControllerC* TakeErrorHandlerController();
    // Shows the message with the offer of the error handling (F1); 2.
    long ShowErrorHandlerMessage(long lNumber, long lTimeOut);

    // The seconds of a time-out setting, -1 for none.
    static long GetTimeOutSeconds(int eTimeOut);
    // A message of the measuring whose time-out follows the sets model's settings: a
    // tolerance message closes at once under SF_Never, another one under SF_TolExceedOnly
    // too. A message that closes by itself answers lExtra.
    static long ShowTimedMessage(const SetsModelC* poSetsModel, long lMessageKind, long lKind, long lNumber,
                                 const StringC& strText, long lExtra);

private:
    int m_eTimeOut = 0;
    int m_eStopFor = 0;
    bool m_bRetry = false;
    bool m_bErrorHandlerRequest = false;
};
} // namespace SOA
