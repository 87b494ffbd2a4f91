#pragma once

namespace UTL
{
// Decides whether a command (or an application start) may run now. It carries the number
// of the command it is asked about and the framework's flag, which a menu that asks on
// behalf of its entries sets to 1.
class ExecuteTesterI
{
public:
    ExecuteTesterI() = default;
    explicit ExecuteTesterI(long lCommandId) : m_lCommandId(lCommandId) {}
    ExecuteTesterI(long lCommandId, short nFlag) : m_lCommandId(lCommandId), m_nFlag(nFlag) {}
    virtual ~ExecuteTesterI() = default;
    virtual bool IsExecutable() = 0;

    void SetCommandId(long lCommandId) { m_lCommandId = lCommandId; }
    long GetCommandId() const { return m_lCommandId; }
    void SetFlag(short nFlag) { m_nFlag = nFlag; }
    short GetFlag() const { return m_nFlag; }

private:
    long m_lCommandId = 0;
    short m_nFlag = 0;
};

// A command of the framework's command system. A command that can be refused answers
// whether it can run now, and hands out a tester that decides it (the caller owns it).
class CommandI
{
public:
    virtual ~CommandI() = default;
    virtual void Execute() = 0;
    virtual bool IsExecutable() { return true; }
    virtual ExecuteTesterI* CreateExecuteTester() { return nullptr; }
};
} // namespace UTL
