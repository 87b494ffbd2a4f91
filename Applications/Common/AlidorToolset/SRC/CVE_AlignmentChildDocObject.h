#pragma once
#include "Common/StringC.h"

namespace CVE
{
// What belongs to one alignment learns its name before it is read and finds the alignment
// through the manager by it.
class AlignmentChildDocObjectC
{
public:
    virtual ~AlignmentChildDocObjectC() = default;
    virtual void SetAlignmentName(const wchar_t* pszName) { m_strAlignmentName = pszName != nullptr ? pszName : L""; }
    const StringC& GetAlignmentName() const { return m_strAlignmentName; }

private:
    StringC m_strAlignmentName;
};
} // namespace CVE
