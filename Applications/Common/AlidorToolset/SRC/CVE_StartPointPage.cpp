/*
 * Asks in a message box how an alignment should follow its changed start point and turns the key
 * pressed into a MoveE value for the page.
 */
#include "CVE_StartPointPage.h"

#include "ABL/MessageBoxC.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_MoveAll = 93;
constexpr unsigned long TOK_FirstOnly = 94;
constexpr unsigned long K_ALL_TOK = 5728;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr long MSG_MoveAll = 6142;
} // namespace

StartPointPageC::MoveE StartPointPageC::AskHowToMove()
{
    ABL::MessageBoxC oBox(2, MSG_MoveAll, EDITOR_TEXTS, TOK_MoveAll);
    oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_ALL_TOK));
    oBox.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_FirstOnly));
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
    switch (oBox.Run())
    {
    case GUI::FKEY_F1: return MOVE_All;
    case GUI::FKEY_F6: return MOVE_None;
    // F4 has no case of its own: any result other than F1 and F6 means that only the first element
    // begins anew.
    default: return MOVE_FirstOnly;
    }
}
} // namespace CVE
