#pragma once
#include "MscKernel/KitApi.h"
#include <string>

namespace MscKernel::Exception
{
// The kit's exceptions: the only ones that leave it.
class MSC_KIT_API E_Exception
{
public:
    explicit E_Exception(std::wstring strMessage) : m_strMessage(std::move(strMessage)) {}
    virtual ~E_Exception() = default;
    const wchar_t* GetMsg() const { return m_strMessage.c_str(); }

private:
    std::wstring m_strMessage;
};

class MSC_KIT_API E_NotEnoughMemory : public E_Exception
{
public:
    using E_Exception::E_Exception;
};

// The escape flag of an operation's thermometer was found set.
class MSC_KIT_API E_Escape : public E_Exception
{
public:
    using E_Exception::E_Exception;
};

// A failure inside the geometry engine; the message is the engine's own.
class MSC_KIT_API E_CriticalException : public E_Exception
{
public:
    using E_Exception::E_Exception;
};

namespace EFileError
{
class MSC_KIT_API E_FileError : public E_Exception
{
public:
    using E_Exception::E_Exception;
};
} // namespace EFileError

namespace EGeometric
{
class MSC_KIT_API E_NegativeVolume : public E_Exception
{
public:
    using E_Exception::E_Exception;
};
} // namespace EGeometric
} // namespace MscKernel::Exception
