#pragma once
#include "Common/StringC.h"

namespace CVL
{
// A rail message box by its number: kind, text and keys from the rail message table.
class MsgDefC
{
public:
    MsgDefC(long lMessageId, long lTextModule, StringC strParam1, StringC strParam2);
    virtual ~MsgDefC() = default;

    // Runs the box modally; the key that closed it.
    long Show() const;

    long GetKind() const { return m_lKind; }
    long GetButtons() const { return m_lButtons; }
    const StringC& GetText() const { return m_strText; }

private:
    StringC m_strParam1;
    StringC m_strParam2;
    long m_lKind = 0;
    long m_lMessageId = 0;
    long m_lButtons = 0;
    StringC m_strText;
    long m_lTextModule;
};
} // namespace CVL
