#pragma once
#include "UTL/ExecuteTesterI.h"

namespace ABL
{
// A command that the framework runs by its number (an extras-menu entry, a set-up step):
// its number, the menu text that offers it and the application whose texts hold it, and
// whether it is a controller command (1) or a function command (3). Virtual operations
// keep the platform's order: destructor, GetCommandId, GetMenuTok, GetApplType,
// GetReserved, IsAvailable, IsExecutable, IsExecutableForMenu, GetKind,
// CreateExecuteTester, CreateCommand, Execute.
class CommandFactoryI
{
public:
    CommandFactoryI(long lCommandId, unsigned long ulReserved, unsigned long ulMenuTok, unsigned long ulApplType,
                    int nKind)
        : m_lCommandId(lCommandId), m_ulReserved(ulReserved), m_ulMenuTok(ulMenuTok), m_ulApplType(ulApplType),
          m_nKind(nKind)
    {
    }
    CommandFactoryI(const CommandFactoryI&) = delete;
    CommandFactoryI& operator=(const CommandFactoryI&) = delete;
    virtual ~CommandFactoryI() = default;

    virtual long GetCommandId() const { return m_lCommandId; }
    virtual unsigned long GetMenuTok() const { return m_ulMenuTok; }
    virtual unsigned long GetApplType() const { return m_ulApplType; }
    virtual unsigned long GetReserved() const { return m_ulReserved; }
    // Whether the command belongs where it is asked for (a menu of the active task);
    // the framework offers every command.
    virtual bool IsAvailable() { return true; }
    // Whether the command can run now.
    virtual bool IsExecutable() { return true; }
    // The same question asked by a menu for its entry.
    virtual bool IsExecutableForMenu() { return IsExecutable(); }
    virtual int GetKind() const { return m_nKind; }
    // The tester that decides whether the command can run; the caller owns it. Null for a
    // command that nothing tests.
    virtual UTL::ExecuteTesterI* CreateExecuteTester() { return nullptr; }
    // A new command object; the caller owns it. Null when the factory runs its command
    // itself.
    virtual UTL::CommandI* CreateCommand() { return nullptr; }
    // Creates the command and runs it.
    virtual void Execute();

private:
    long m_lCommandId;
    unsigned long m_ulReserved;
    unsigned long m_ulMenuTok;
    unsigned long m_ulApplType;
    int m_nKind;
};
} // namespace ABL
