#pragma once
#include <functional>
#include <string>
#include <vector>

namespace UTL
{
// The assertion call: names the expression, the source file and the line; execution
// always goes on. The reports are counted and kept so that a host and tests can see them.
struct AssertionReportS
{
    std::string strExpression;
    std::string strFile;
    int nLine = 0;
};

void ReportAssertion(const char* pszExpression, const char* pszFile, int nLine);
unsigned long GetAssertionCount();
const std::vector<AssertionReportS>& GetAssertionReports();
void ClearAssertionReports();

enum LogLevelE { LOG_Debug = 0, LOG_Info = 1, LOG_Warning = 2, LOG_Error = 3 };

// The framework's log call: source file, line, level, printf-style format. A line below
// the log level is neither written nor counted.
void WriteLog(const char* pszFile, int nLine, int nLevel, const char* pszFormat, ...)
    __attribute__((format(printf, 4, 5)));
unsigned long GetLogCount();
// The lowest level the log takes; LOG_Info until set, so that the applications' routine
// chatter (LOG_Debug) stays out of it unless a run asks for it. Warnings and errors are
// always taken.
void SetLogLevel(LogLevelE eLevel);
LogLevelE GetLogLevel();

// Where assertion and log lines go besides being counted (the host: standard error
// and its log file). Without a sink they go to standard error.
using ReportSinkT = std::function<void(const std::string& strLine)>;
void SetReportSink(ReportSinkT fnSink);
} // namespace UTL

// Evaluates the expression once and reports it when it is false; yields its truth.
#define UTL_VERIFY(expr) \
    ((expr) ? true : (::UTL::ReportAssertion(#expr, __FILE__, __LINE__), false))
// Reports a failed precondition written as text, e.g. UTL_ASSERT_TEXT("false").
#define UTL_ASSERT_TEXT(text) ::UTL::ReportAssertion(text, __FILE__, __LINE__)
#define UTL_LOG(level, ...) ::UTL::WriteLog(__FILE__, __LINE__, level, __VA_ARGS__)
