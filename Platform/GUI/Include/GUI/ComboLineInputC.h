#pragma once
#include "Common/StringC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/InputValidationC.h"

namespace GUI
{
// The input part of a combo line: what the user types into or chooses from. Each part
// has its own state and says whether an empty value is a valid input.
class ComboLineInputC : public InputValidationC
{
public:
    ComboLineInputC() = default;

    bool SetCtrlState(BaseCtrlC::CtrlStateE eState);
    BaseCtrlC::CtrlStateE GetCtrlState() const { return m_eState; }

    virtual StringC GetShownText() const = 0;
    // What the user typed; false when the part refuses it (its state, an empty text that
    // is not allowed, a text that is no valid value) and nothing changes then.
    bool TakeText(const StringC& strText);

protected:
    explicit ComboLineInputC(bool bEmptyAllowed) : InputValidationC(bEmptyAllowed) {}
    // A text that is not empty, or an empty one that is allowed.
    virtual bool AcceptText(const StringC& strText) = 0;

private:
    BaseCtrlC::CtrlStateE m_eState = BaseCtrlC::CS_ReadWrite;
};
} // namespace GUI
