#pragma once
#include "Common/StringC.h"

namespace CNV
{
// Why a reader or a file stopped: a code and its detail.
class ErrorC
{
public:
    explicit ErrorC(int nCode) : m_nCode(nCode) {}
    ErrorC(int nCode, const StringC& strText) : m_nCode(nCode), m_strText(strText) {}
    ErrorC(int nCode, int nValue) : m_nCode(nCode), m_strText(StringC::Format(L"%d", nValue)) {}
    ErrorC(const ErrorC&) = default;
    virtual ~ErrorC() = default;
    int GetCode() const { return m_nCode; }
    virtual const StringC& GetText() const { return m_strText; }

private:
    int m_nCode;
    StringC m_strText;
};
} // namespace CNV
