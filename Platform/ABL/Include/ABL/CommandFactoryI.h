#pragma once

namespace ABL
{
// A command that the framework runs by its number (an extras-menu entry, a set-up step):
// its number, the menu text that offers it and the application whose texts hold it, and
// whether it is a controller command (1) or a function command (3).
class CommandFactoryI
{
public:
    CommandFactoryI(long lCommandId, unsigned long ulReserved, unsigned long ulMenuTok, unsigned long ulApplType,
                    int nKind)
        : m_lCommandId(lCommandId), m_ulMenuTok(ulMenuTok), m_ulApplType(ulApplType), m_nKind(nKind)
    {
        (void)ulReserved;
    }
    CommandFactoryI(const CommandFactoryI&) = delete;
    CommandFactoryI& operator=(const CommandFactoryI&) = delete;
    virtual ~CommandFactoryI() = default;

    // Whether the command can run now.
    virtual bool IsExecutable() { return true; }
    virtual void Execute() = 0;

    long GetCommandId() const { return m_lCommandId; }
    unsigned long GetMenuTok() const { return m_ulMenuTok; }
    unsigned long GetApplType() const { return m_ulApplType; }
    int GetKind() const { return m_nKind; }

private:
    long m_lCommandId;
    unsigned long m_ulMenuTok;
    unsigned long m_ulApplType;
    int m_nKind;
};
} // namespace ABL
