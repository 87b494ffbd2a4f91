#pragma once

namespace ABL
{
class CommandFactoryI;

// The part of a command factory that its library owns: the factory is registered with
// the framework's command container under its number from its construction on, and
// removed again when it goes, unless the framework has already let the container go.
class BaseCommandFactoryI
{
public:
    BaseCommandFactoryI(const BaseCommandFactoryI&) = delete;
    BaseCommandFactoryI& operator=(const BaseCommandFactoryI&) = delete;

protected:
    BaseCommandFactoryI(long lCommandId, CommandFactoryI* poFactory);
    virtual ~BaseCommandFactoryI();

private:
    long m_lCommandId;
    CommandFactoryI* m_poFactory;
};
} // namespace ABL
