#pragma once
#include "Common/StringC.h"
#include <cstdio>
#include <exception>

namespace CNV
{
class ErrorC;
class JobPropertiesC;
} // namespace CNV

namespace UTL
{
// The importer's own log: time-stamped lines at three levels in a UTF-8 text file. The
// numbered messages take their format from the importer's text module.
class Log
{
public:
    static Log& Instance();
    static void DestroyInstance();
    virtual ~Log();

    // Closes a file that is open and creates or empties the new one; null when it cannot.
    std::FILE* Open(const char* pszPath);
    void Flush();

    void Info(const StringC& strText);
    void Warning(const StringC& strText);
    void Error(const StringC& strText);

    // Message n with its arguments (wide texts as const wchar_t*, integers, doubles), at the
    // level the message has.
    void Message(unsigned long ulToken, ...);
    // Message 95: the file name of a design file.
    void DesignFile(const StringC& strPath);
    // Message 143: the text and the value.
    void CannotReadAt(double dChainage);

    StringC DescribeError(const CNV::ErrorC& oError);
    StringC DescribeException(const std::exception& oException);
    void LogJobProperties(const CNV::JobPropertiesC& oProperties);

private:
    Log() = default;
    void Write(const char* pszLevel, const StringC& strText);

    std::FILE* m_pStream = nullptr;
    StringC m_strTime;
};

// Metres per unit of a linear unit index; 1.0 for metres and any unknown index.
double GetUnitFactor(int nLinearUnit);
// Both negative or both not negative.
bool SameSign(double dFirst, double dSecond);
} // namespace UTL
