/*
 * Looks up a message number in a fixed table when constructed, composes the text at once and keeps
 * it, so that Show only has to pass the finished values to a message box.
 */
#include "CVL_MsgDef.h"

#include "CV_GeneralRoutines.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
struct MessageS
{
    long lId;
    long lKind;
    unsigned long ulToken;
};

// Each row holds the message number, the box's kind and the text's token.
constexpr MessageS s_aMessages[] = {{7201, 3, 672}, {7202, 0, 673}, {7203, 0, 674},
                                    {7204, 0, 281}, {7205, 0, 700}, {7206, 0, 701}};
constexpr long MSG_OUT_OF_RANGE = 7204;
constexpr long BUTTONS_OK = 2;
} // namespace

MsgDefC::MsgDefC(long lMessageId, long lTextModule, StringC strParam1, StringC strParam2)
    : m_strParam1(std::move(strParam1)), m_strParam2(std::move(strParam2)), m_lTextModule(lTextModule)
{
    for (const MessageS& oMessage : s_aMessages)
    {
        if (oMessage.lId != lMessageId)
        {
            continue;
        }
        m_lMessageId = lMessageId;
        m_lKind = oMessage.lKind;
        m_lButtons = BUTTONS_OK;
        // Only this message has its two parameters inserted, and its text comes from AT_Corvane;
        // the others use the caller's text module.
        if (lMessageId == MSG_OUT_OF_RANGE)
        {
            m_strText = CV::InsertTextArguments(StringC(ODM::DbApplicationC::AT_Corvane, oMessage.ulToken),
                                                {m_strParam1, m_strParam2});
        }
        else
        {
            m_strText = StringC(m_lTextModule, oMessage.ulToken);
        }
        return;
    }
    // An unknown number leaves the text empty and the kind and buttons at 0.
    UTL_ASSERT_TEXT("false");
}

long MsgDefC::Show() const
{
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(m_lKind, m_lMessageId);
    oBox.SetText(m_strText);
    oBox.SetButtons(m_lButtons);
    return oBox.Run();
}
} // namespace CVL
