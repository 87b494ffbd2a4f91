/*
 * Turns a message number into a ready message box. The constructor looks the number up in a fixed
 * table, loads the row's text from the caller's text module and puts in the parameters the row
 * takes. Show later hands the stored kind, number, text and buttons to a modal dialog and needs no
 * further lookup.
 */
#include "CVN_MsgDef.h"

#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <vector>

namespace CVN
{
namespace
{
// Which parameters a message puts into its text.
enum ParamsE
{
    PARAMS_None,
    PARAMS_First,
    PARAMS_Both
};

struct MsgS
{
    long lNumber;
    long lKind;
    unsigned long ulTok;
    ParamsE eParams;
    long lButtons;
};

constexpr long BTN_Ok = 2;
// 4 + 8, the values of the two keys Show can then answer.
constexpr long BTN_Question = 12;

constexpr MsgS s_aMessages[] = {
    {6715, 3, 804, PARAMS_None, BTN_Ok},        {7000, 1, 775, PARAMS_None, BTN_Question},
    {7001, 0, 790, PARAMS_None, BTN_Ok},        {7002, 0, 794, PARAMS_None, BTN_Ok},
    {7003, 1, 792, PARAMS_None, BTN_Ok},        {7004, 1, 793, PARAMS_None, BTN_Ok},
    {7005, 3, 795, PARAMS_None, BTN_Ok},        {7006, 1, 915, PARAMS_None, BTN_Ok},
    {7009, 1, 797, PARAMS_Both, BTN_Ok},        {7010, 1, 798, PARAMS_None, BTN_Ok},
    {7011, 0, 799, PARAMS_None, BTN_Ok},        {7012, 0, 800, PARAMS_First, BTN_Ok},
    {7013, 1, 802, PARAMS_First, BTN_Question}, {7014, 0, 803, PARAMS_None, BTN_Ok},
    {7015, 1, 808, PARAMS_None, BTN_Question},  {7016, 3, 815, PARAMS_None, BTN_Ok},
    {7017, 0, 826, PARAMS_None, BTN_Ok},        {7018, 0, 838, PARAMS_None, BTN_Ok},
    {7019, 0, 835, PARAMS_None, BTN_Ok},        {7021, 1, 918, PARAMS_None, BTN_Ok},
    {7022, 1, 919, PARAMS_None, BTN_Ok},        {7023, 1, 916, PARAMS_None, BTN_Ok},
    {7024, 1, 917, PARAMS_None, BTN_Ok},        {7026, 0, 801, PARAMS_First, BTN_Ok}};

// Compares row by row, so the numbers may have gaps: 7007 has no row and gives null. The pointer
// leads into the constant table and stays valid.
const MsgS* FindMessage(long lNumber)
{
    for (const MsgS& oMsg : s_aMessages)
    {
        if (oMsg.lNumber == lNumber)
        {
            return &oMsg;
        }
    }
    return nullptr;
}
} // namespace

MsgDefC::MsgDefC(long lMsgNumber, long lTextApplType, const StringC& strFirst, const StringC& strSecond)
    : m_strFirst(strFirst), m_strSecond(strSecond), m_lNumber(lMsgNumber), m_lTextApplType(lTextApplType)
{
    // Reads the number and the text module, so it has to run after the initialisers.
    FillFromTable();
}

void MsgDefC::FillFromTable()
{
    const MsgS* poMsg = FindMessage(m_lNumber);
    if (poMsg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // An unknown number leaves kind and buttons at 0 and the text as it was constructed.
        return;
    }
    // 7012, for instance, loads token 800 and takes the first parameter; its second is ignored.
    StringC strText(m_lTextApplType, poMsg->ulTok);
    // The parameters go in as text: a parameter is never read as a format.
    switch (poMsg->eParams)
    {
    case PARAMS_Both: strText = StringC::InsertArguments(strText, {m_strFirst, m_strSecond}); break;
    case PARAMS_First: strText = StringC::InsertArguments(strText, {m_strFirst}); break;
    case PARAMS_None: break;
    }
    m_lKind = poMsg->lKind;
    m_strText = strText;
    m_lButtons = poMsg->lButtons;
}

long MsgDefC::Show() const
{
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(m_lKind, m_lNumber);
    oBox.SetText(m_strText);
    oBox.SetButtons(m_lButtons);
    return oBox.Run();
}
} // namespace CVN
