#pragma once
#include "Common/StringC.h"

namespace CVN
{
// A tunnel message: its box kind, text and buttons come from the tunnel's message table
// by number; the text is loaded from the given text module, with the parameters put in
// where the message takes them.
class MsgDefC
{
public:
    MsgDefC(long lMsgNumber, long lTextApplType, const StringC& strFirst, const StringC& strSecond);
    virtual ~MsgDefC() = default;

    // Shows the message as a modal box and answers the key that closed it: 2 for the one
    // button, 4 or 8 for the two of button set 12.
    long Show() const;

    long GetKind() const { return m_lKind; }
    long GetNumber() const { return m_lNumber; }
    long GetButtons() const { return m_lButtons; }
    const StringC& GetText() const { return m_strText; }

private:
    void FillFromTable();

    StringC m_strFirst;
    StringC m_strSecond;
    long m_lKind = 0;
    long m_lNumber = 0;
    long m_lButtons = 0;
    StringC m_strText;
    long m_lTextApplType = 0;
};
} // namespace CVN
