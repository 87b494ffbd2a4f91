#pragma once

namespace UTL
{
// Decides whether a command (or an application start) may run now.
class ExecuteTesterI
{
public:
    virtual ~ExecuteTesterI() = default;
    virtual bool IsExecutable() = 0;

    void SetCommandId(long lCommandId) { m_lCommandId = lCommandId; }
    long GetCommandId() const { return m_lCommandId; }

private:
    long m_lCommandId = 0;
};

// A command of the framework's command system.
class CommandI
{
public:
    virtual ~CommandI() = default;
    virtual void Execute() = 0;
};
} // namespace UTL
