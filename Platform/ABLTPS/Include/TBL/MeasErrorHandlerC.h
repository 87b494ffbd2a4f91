#pragma once
#include "Common/StringC.h"

namespace GUI
{
class ControllerC;
}

namespace TBL
{
// What a measurement asks when the instrument reports an error: the handler decides what
// happens next and answers an action code (0 or ANS_Framework: not handled, the
// framework's own handling applies). The framework's handler handles nothing;
// applications derive their own. A handler registered with the framework measurement
// answers for every measurement and search that has none of its own, until it is
// unregistered; a handler registered later (a sub-task's) answers in its place while it
// is registered. It also offers the measurement's messages: a framework message by number
// shown with a time-out, and the instrument's reset after it.
class MeasErrorHandlerC
{
public:
    // What the measurement does after the answer: a message was shown, or the error was
    // handled (both stop it); it is repeated (a search sets its repeat flag); the handler
    // has taken it over (it goes on); the framework's own handling (its message, then stop).
    static constexpr int ANS_MessageShown = 1;
    static constexpr int ANS_Handled = 2;
    static constexpr int ANS_Repeat = 3;
    static constexpr int ANS_TakenOver = 4;
    static constexpr int ANS_Framework = 5;
    // The instrument's errors that the framework names: its prism search found no prism in
    // the small field or in the wide range; the lock on the prism was lost.
    static constexpr unsigned ERR_NoPrismSmallRange = 18;
    static constexpr unsigned ERR_NoPrismWideRange = 19;
    static constexpr unsigned ERR_LockLost = 21;

    // The option of a message shown over a running measurement.
    static constexpr unsigned long OPT_MeasMessage = 128;
    // Time-out of a message that waits for the surveyor.
    static constexpr long TIMEOUT_None = -1;

    // The controller the messages belong to and the application type of its texts.
    explicit MeasErrorHandlerC(GUI::ControllerC* poOwner = nullptr, long lApplType = 0);
    // A handler still registered is unregistered.
    virtual ~MeasErrorHandlerC();
    MeasErrorHandlerC(const MeasErrorHandlerC&) = delete;
    MeasErrorHandlerC& operator=(const MeasErrorHandlerC&) = delete;

    // An error of the measurement itself (its error code and the framework's value).
    virtual int HandleMeasError(unsigned unError, unsigned unValue);
    // What the framework measurement asks: the error code, its kind and the error's
    // parameter. Unless a handler answers it itself, the kind goes on to the form above.
    virtual int HandleMeasError(unsigned unError, int nKind, long lParameter);
    // Registering again moves the handler to the front.
    virtual bool Register();
    virtual bool Unregister();
    // The framework's default handling of an error: left to the framework.
    virtual int DefaultHandling(unsigned unError, int nKind);
    bool IsRegistered() const;
    // The handler that answers now; null while none is registered.
    static MeasErrorHandlerC* GetRegistered();
    // The registered handler's answer, ANS_Framework without one.
    static int AskRegistered(unsigned unError, int nKind, long lParameter);
    // The framework's own handling: its message for the error on the information line.
    static void ShowFrameworkMessage(unsigned unError);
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
