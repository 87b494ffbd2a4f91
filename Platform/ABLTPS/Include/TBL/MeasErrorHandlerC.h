#pragma once
#include "Common/StringC.h"

namespace GUI
{
class ControllerC;
}

namespace TBL
{
// What a measurement asks when the instrument reports an error: the handler decides what
// happens next and answers an action code (0: not handled, the framework's own handling
// applies). The framework's handler handles nothing; applications derive their own. It
// also offers the measurement's messages: a framework message by number shown with a
// time-out, and the instrument's reset after it.
class MeasErrorHandlerC
{
public:
    // The option of a message shown over a running measurement.
    static constexpr unsigned long OPT_MeasMessage = 128;
    // Time-out of a message that waits for the surveyor.
    static constexpr long TIMEOUT_None = -1;

    // The controller the messages belong to and the application type of its texts.
    explicit MeasErrorHandlerC(GUI::ControllerC* poOwner = nullptr, long lApplType = 0);
    virtual ~MeasErrorHandlerC() = default;

    // An error of the measurement itself (its error code and the framework's value).
    virtual int HandleMeasError(unsigned unError, unsigned unValue);
    // An error of a measuring kind with its parameter (the machine-guidance handlers).
    virtual int HandleMeasError(unsigned unError, int nKind, long lParameter);
    // An error in a context of the application's (the tunnel add-on's handlers).
    virtual int HandleError(unsigned unError, int nContext, long lValue);

    // The framework's measurement message of that number (common texts), shown as a
    // timed message (ShowTimedMessage) with the options; its answer.
    static long ShowMeasMessage(long lNumber, long lTimeOut, unsigned long ulOptions, long lDefault = 0);
    // Stops what the instrument is doing, as after an error.
    static void ResetInstrument();
    // A message box that closes itself: a time-out of -1 waits for a key; 0 is shown and
    // closes at once; n > 0 closes itself once the clock has moved n seconds while it was
    // open. A box that closed itself answers lDefault; one closed by a key the key's value.
    static long ShowTimedMessage(long lKind, long lNumber, const StringC& strText, long lTimeOut, long lDefault = 0);
    // The button set a framework message shows: its questions offer yes (16) and no (32).
    static long GetMessageButtons(long lNumber);

    GUI::ControllerC* GetOwner() const { return m_poOwner; }
    long GetApplType() const { return m_lApplType; }

private:
    GUI::ControllerC* m_poOwner;
    long m_lApplType;
};
} // namespace TBL
