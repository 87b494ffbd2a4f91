#pragma once
#include "Common/StringC.h"
#include <cstdio>
#include <exception>

namespace CNV
{
class ErrorC;
class JobPropertiesC;
} // namespace CNV
namespace ODM
{
class DbErrorC;
}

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
    // The error count starts again.
    std::FILE* Open(const char* pszPath);
    // The text module of the user texts that FormatDatabaseError and FormatConverterError
    // build (the road design importer's until set).
    void SetApplicationId(long lApplId) { m_lApplId = lApplId; }
    long GetApplicationId() const { return m_lApplId; }
    // The error lines since the file was opened.
    unsigned long GetErrorCount() const { return m_ulErrors; }
    void Flush();

    void Info(const StringC& strText);
    void Warning(const StringC& strText);
    void Error(const StringC& strText);
    // A line of its own without a level.
    void Message(const StringC& strText);

    // Message n with its arguments (wide texts as const wchar_t*, integers, doubles), at the
    // level the message has.
    void Message(unsigned long ulToken, ...);
    // Message 95: the file name of a design file.
    void DesignFile(const StringC& strPath);
    // Message 143: the text and the value.
    void CannotReadAt(double dChainage);

    StringC DescribeError(const CNV::ErrorC& oError);
    // The user text of a job-database error (text 15 and the error's text), also written as
    // an error line.
    StringC FormatDatabaseError(const ODM::DbErrorC& oError);
    // The user text of a reader's error by its code: 1 text 15 and the error's text, 8 (a
    // failed read or malformed content) text 36 with the error's text, 13 text 18 with it,
    // any other text 15; codes 1 and 13 are written as error lines too.
    StringC FormatConverterError(const CNV::ErrorC& oError);
    StringC DescribeException(const std::exception& oException);
    void LogJobProperties(const CNV::JobPropertiesC& oProperties);

private:
    Log() = default;
    void Write(const char* pszLevel, const StringC& strText);

    StringC WithText(unsigned long ulToken, const StringC& strText) const;

    std::FILE* m_pStream = nullptr;
    StringC m_strTime;
    long m_lApplId = 14001;
    unsigned long m_ulErrors = 0;
};

// Metres per unit of a linear unit index; 1.0 for metres and any unknown index.
double GetUnitFactor(int nLinearUnit);
// Both negative or both not negative.
bool SameSign(double dFirst, double dSecond);
} // namespace UTL
