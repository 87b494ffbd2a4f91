#include "GUI/MessageDialogC.h"

#include "GUI/AppManagerC.h"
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
// 4 and 8 make the set 12 of a stop offered on the way: stop there (F1) or go on (F6).
// 32 with the OK key makes the set 34 of a question whose answer is no (F1) or yes (F6).
constexpr ButtonS s_aButtons[] = {{MessageDialogC::BTN_Ok, 5, 5457}, {4, 0, 5461}, {8, 5, 5459},
                                  {MessageDialogC::BTN_No, 0, 5462}, {MessageDialogC::BTN_Yes, 5, 5079}};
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
            vKeys.push_back({oButton.unIndex, StringC(0, oButton.ulCaptionTok), oButton.lValue});
        }
    }
    if (vKeys.empty())
    {
        // A set without a known button still has to be answerable.
        UTL_ASSERT_TEXT("known button set");
        vKeys.push_back({s_aButtons[0].unIndex, StringC(0, s_aButtons[0].ulCaptionTok), s_aButtons[0].lValue});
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
        const bool bDefault = oAnswer.GetKind() == KeyC::KEY_Enter && oKey.lResult == m_lDefaultResult;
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
    const std::optional<KeyC> oAnswer = AppManagerC::Instance().RunModal(*this);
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
