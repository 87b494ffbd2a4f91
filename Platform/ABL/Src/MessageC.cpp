#include "ABL/MessageC.h"

#include "ABL/MessageBoxC.h"

namespace ABL
{
namespace
{
struct StandardS
{
    long lNumber;
    long lKind;
    long lButtons;
};
constexpr long BUTTONS_Confirm = 12;
constexpr StandardS s_aStandard[] = {{MessageC::MSG_Exists, 2, GUI::MessageDialogC::BTN_Ok},
                                     {MessageC::MSG_DeleteAsk, 2, BUTTONS_Confirm}};
} // namespace

MessageC::MessageC(long lNumber, long lApplType, const StringC& strArgument) : m_lNumber(lNumber), m_lApplType(lApplType)
{
    if (!strArgument.IsEmpty())
    {
        m_vecArguments.push_back(strArgument);
    }
}

long MessageC::Show(bool) const
{
    long lKind = 0;
    long lButtons = GUI::MessageDialogC::BTN_Ok;
    for (const StandardS& oStandard : s_aStandard)
    {
        if (oStandard.lNumber == m_lNumber)
        {
            lKind = oStandard.lKind;
            lButtons = oStandard.lButtons;
        }
    }
    MessageBoxC oBox(lKind, m_lNumber, m_lApplType, static_cast<unsigned long>(m_lNumber), lButtons);
    for (const StringC& strArgument : m_vecArguments)
    {
        oBox.AddArgument(strArgument);
    }
    return oBox.Run();
}
} // namespace ABL
