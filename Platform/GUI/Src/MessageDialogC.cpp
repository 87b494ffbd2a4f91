#include "GUI/MessageDialogC.h"

#include "GUI/AppManagerC.h"
#include "GUI/SystemMessagesC.h"
#include "UTL/Report.h"

namespace GUI
{
namespace
{
// The buttons of a button set: value, key index and caption (common text).
struct ButtonS
{
    long lValue;
    unsigned short unIndex;
    unsigned long ulCaptionTok;
};
// The answers of the set 12: yes carries the question out, no leaves it.
constexpr long BTN_Confirm = 4;
constexpr long BTN_Decline = 8;
constexpr unsigned long TOK_Yes = 5079;
constexpr unsigned long TOK_No = 5462;
constexpr unsigned long TOK_Ok = 5457;
constexpr unsigned short KEY_No = 0;
constexpr unsigned short KEY_Yes = 5;
constexpr unsigned short KEY_Ok = 5;
// Every question puts its answer no on F1 and its answer yes on F6, so that a surveyor
// finds the same answer in the same place whichever set the question uses: the set 12
// (4 and 8), 34 (32 with the OK key) and 48 (16 and 32). The box lists its keys in this order.
constexpr ButtonS s_aButtons[] = {{BTN_Decline, KEY_No, TOK_No}, {MessageDialogC::BTN_No, KEY_No, TOK_No},
                                  {MessageDialogC::BTN_Ok, KEY_Ok, TOK_Ok}, {BTN_Confirm, KEY_Yes, TOK_Yes},
                                  {MessageDialogC::BTN_Yes, KEY_Yes, TOK_Yes}};
} // namespace

MessageDialogC::MessageDialogC(long lType) : m_lType(lType)
{
}

void MessageDialogC::SetMessageId(long lKind, long lNumber)
{
    m_lKind = lKind;
    m_lNumber = lNumber;
}

std::vector<MessageDialogC::KeyS> MessageDialogC::GetKeys() const
{
    std::vector<KeyS> vKeys;
    for (unsigned short un = 0; un < FKEY_COUNT; ++un)
    {
        FKeyDef oDef;
        if (GetFunctionKey(un, oDef))
        {
            vKeys.push_back({un, oDef.strLable, un});
        }
    }
    if (!vKeys.empty())
    {
        return vKeys;
    }
    for (const ButtonS& oButton : s_aButtons)
    {
        if ((m_lButtons & oButton.lValue) != 0)
        {
            // Beside yes (the set 18: send again) OK gives the question up: no's place.
            const bool bOkBesideYes = oButton.lValue == BTN_Ok && (m_lButtons & BTN_Yes) != 0;
            vKeys.push_back({bOkBesideYes ? KEY_No : oButton.unIndex, StringC(0, oButton.ulCaptionTok), oButton.lValue});
        }
    }
    if (vKeys.empty())
    {
        // A set without a known button still has to be answerable.
        UTL_ASSERT_TEXT("known button set");
        vKeys.push_back({KEY_Ok, StringC(0, TOK_Ok), BTN_Ok});
    }
    return vKeys;
}

std::optional<MessageDialogC::KeyS> MessageDialogC::FindAnswer(const KeyC& oAnswer) const
{
    const std::vector<KeyS> vKeys = GetKeys();
    const bool bConfirm = oAnswer.GetKind() == KeyC::KEY_Esc || oAnswer.GetKind() == KeyC::KEY_Enter;
    for (const KeyS& oKey : vKeys)
    {
        // A key of the box's own shown disabled answers nothing.
        if (FKeyDef oDef; GetFunctionKey(oKey.unIndex, oDef) && !oDef.bEnabled)
        {
            continue;
        }
        const bool bPressed = oAnswer.GetKind() == KeyC::KEY_Function && oAnswer.GetFunctionIndex() == oKey.unIndex;
        // ENTER takes the box's default, and so does ESC, which leaves a question as its
        // default answers it.
        const bool bDefault = bConfirm && oKey.lResult == m_lDefaultResult;
        if (bPressed || bDefault || (bConfirm && vKeys.size() == 1))
        {
            return oKey;
        }
    }
    return std::nullopt;
}

long MessageDialogC::Run()
{
    m_lResult = NO_RESULT;
    m_oClosedWith.reset();
    const long lHandle = SystemMessagesC::Opened(*this);
    const std::optional<KeyC> oAnswer = AppManagerC::Instance().RunModal(*this);
    SystemMessagesC::Closed(lHandle);
    if (m_oClosedWith)
    {
        m_lResult = *m_oClosedWith;
        return m_lResult;
    }
    if (!oAnswer)
    {
        return m_lResult;
    }
    if (const std::optional<KeyS> oKey = FindAnswer(*oAnswer))
    {
        m_lResult = oKey->lResult;
        return m_lResult;
    }
    AppManagerC::Instance().SetFatalError("the message box \"" + m_strText.ToUtf8() + "\" has no key " + oAnswer->ToString());
    return m_lResult;
}
} // namespace GUI
