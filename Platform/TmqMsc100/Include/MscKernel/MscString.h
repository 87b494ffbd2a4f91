#pragma once
#include "MscKernel/KitApi.h"
#include <string>

namespace MscKernel::General
{
// The kit's string. Mode 1 takes the characters as UTF-8, the form of the file paths the
// kit opens; any other mode takes them byte for byte as Latin-1.
class MSC_KIT_API MscString
{
public:
    MscString() = default;
    MscString(const char* pszText, int nMode);
    const std::string& GetUtf8() const { return m_strUtf8; }
    bool IsEmpty() const { return m_strUtf8.empty(); }

private:
    std::string m_strUtf8;
};
} // namespace MscKernel::General
