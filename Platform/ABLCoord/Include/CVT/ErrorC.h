#pragma once
#include <exception>

namespace CVT
{
// What a failing conversion throws: the converter's error code says why.
class ErrorC : public std::exception
{
public:
    explicit ErrorC(long lErrorCode) : m_lErrorCode(lErrorCode) {}
    long GetErrorCode() const { return m_lErrorCode; }
    const char* what() const noexcept override { return "coordinate conversion failed"; }

private:
    long m_lErrorCode;
};

// The common text (and message number) that tells the user why a position could not be
// converted.
unsigned long ConverterMessageToken(long lErrorCode);
} // namespace CVT
