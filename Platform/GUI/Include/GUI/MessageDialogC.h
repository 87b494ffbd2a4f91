#pragma once
#include "Common/StringC.h"
#include "GUI/FunctionKeyI.h"

#include <optional>
#include <vector>

namespace GUI
{
class KeyC;

// A modal message box: kind and number of the message, its text, and either a button
// set or keys of its own. Run shows it and waits for the answer (in the host: the next
// key line of the script), then answers the key that closed it: the button's value for
// a button set, the key index (0 = F1 ... 5 = F6) for keys of its own.
class MessageDialogC : public FunctionKeyI
{
public:
    // Values of the buttons; a button set is their sum.
    enum ButtonE
    {
        BTN_Ok = 2,
        // Agrees to what the box asks, e.g. positioning once more (F6).
        BTN_Yes = 16,
        // Declines what the box asks, e.g. storing a point (F1).
        BTN_No = 32
    };
    static constexpr long NO_RESULT = -1;

    explicit MessageDialogC(long lType = 0);
    virtual ~MessageDialogC() = default;

    void SetText(const StringC& strText) { m_strText = strText; }
    const StringC& GetText() const { return m_strText; }
    // The box's title line; empty for none.
    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    const StringC& GetTitle() const { return m_strTitle; }
    void SetMessageId(long lKind, long lNumber);
    long GetMessageKind() const { return m_lKind; }
    long GetMessageNumber() const { return m_lNumber; }
    void SetButtons(long lButtonSet) { m_lButtons = lButtonSet; }
    long GetButtons() const { return m_lButtons; }
    long GetType() const { return m_lType; }
    // The result that ENTER and ESC answer when the box has several keys (NO_RESULT: none).
    void SetDefaultResult(long lResult) { m_lDefaultResult = lResult; }
    long GetDefaultResult() const { return m_lDefaultResult; }

    virtual long Run();
    long GetResult() const { return m_lResult; }
    // The program closes the box while it is shown (from a timer, say): Run answers
    // lResult once the event that closed it has been handled.
    void Close(long lResult) { m_oClosedWith = lResult; }
    bool IsClosed() const { return m_oClosedWith.has_value(); }

    // The keys the box shows (its own keys, else those of its button set) with the result
    // each gives; key index 0-11.
    struct KeyS
    {
        unsigned short unIndex;
        StringC strCaption;
        long lResult;
    };
    std::vector<KeyS> GetKeys() const;
    // The key of the box that the answer presses: a function key of the box, or ENTER or
    // ESC for its default result or for a box with one key; empty when none is pressed.
    std::optional<KeyS> FindAnswer(const KeyC& oAnswer) const;

private:
    long m_lType;
    long m_lKind = 0;
    long m_lNumber = 0;
    long m_lButtons = BTN_Ok;
    long m_lDefaultResult = NO_RESULT;
    StringC m_strText;
    StringC m_strTitle;
    long m_lResult = NO_RESULT;
    std::optional<long> m_oClosedWith;
};
} // namespace GUI
