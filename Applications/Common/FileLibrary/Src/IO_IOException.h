#pragma once
#include "Common/StringC.h"

namespace IO
{
// A file that cannot be written: the message and the class that threw.
class IOException
{
public:
    IOException(const StringC& strMessage, const StringC& strSource) : m_strMessage(strMessage), m_strSource(strSource)
    {
    }
    IOException(const IOException&) = default;
    ~IOException() = default;

    const StringC& GetMessage() const { return m_strMessage; }
    const StringC& GetSource() const { return m_strSource; }

private:
    StringC m_strMessage;
    StringC m_strSource;
};
} // namespace IO
