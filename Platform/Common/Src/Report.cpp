/*
 * Collects failed assertions and log lines in one process-wide state and sends each as a line of
 * text to a sink, or to stderr while no sink is set. ReportAssertion stores a report before it
 * emits it, so a sink that asks for the count or the list already finds the new entry. WriteLog
 * filters by level first and keeps only a count. Both shorten the source path with TreeName.
 */
#include "UTL/Report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace UTL
{
namespace
{
struct ReportStateS
{
    std::vector<AssertionReportS> vReports;
    unsigned long ulAssertions = 0;
    unsigned long ulLogs = 0;
    LogLevelE eLogLevel = LOG_Info;
    // Empty until SetReportSink gives one; setting an empty one brings the output back to stderr.
    ReportSinkT fnSink;
};

ReportStateS& State()
{
    // Built at the first call, so a report made while other static objects are still being
    // constructed finds it ready.
    static ReportStateS oState;
    return oState;
}

void Emit(const std::string& strLine)
{
    if (State().fnSink)
    {
        State().fnSink(strLine);
    }
    else
    {
        std::fprintf(stderr, "%s\n", strLine.c_str());
    }
}

const char* LevelName(int nLevel)
{
    switch (nLevel)
    {
    case LOG_Debug: return "DEBUG";
    case LOG_Info: return "INFO";
    case LOG_Warning: return "WARNING";
    default: return "ERROR";
    }
}

// The compiler is handed sources relative to the build folder when ccache shares its cache
// between clones ("../Platform/..."): such a name loses its way up to the tree.
const char* TreeName(const char* pszFile)
{
    if (!pszFile)
    {
        return "";
    }
    for (;;)
    {
        if (std::strncmp(pszFile, "../", 3) == 0)
        {
            pszFile += 3;
        }
        else if (std::strncmp(pszFile, "./", 2) == 0)
        {
            pszFile += 2;
        }
        else
        {
            return pszFile;
        }
    }
}
} // namespace

// Null texts are stored as empty strings, since a std::string must not be built from a null
// pointer.
void ReportAssertion(const char* pszExpression, const char* pszFile, int nLine)
{
    ReportStateS& oState = State();
    ++oState.ulAssertions;
    oState.vReports.push_back({pszExpression ? pszExpression : "", TreeName(pszFile), nLine});
    Emit(std::string("ASSERTION \"") + oState.vReports.back().strExpression + "\" at " +
         oState.vReports.back().strFile + ":" + std::to_string(nLine));
}

unsigned long GetAssertionCount()
{
    return State().ulAssertions;
}

// Refers to the live list: a later assertion may move its entries, and ClearAssertionReports
// empties it.
const std::vector<AssertionReportS>& GetAssertionReports()
{
    return State().vReports;
}

// The log count, the level and the sink stay as they are.
void ClearAssertionReports()
{
    State().vReports.clear();
    State().ulAssertions = 0;
}

void WriteLog(const char* pszFile, int nLine, int nLevel, const char* pszFormat, ...)
{
    // Warnings and errors pass whatever level is set: with LOG_Error set, a warning still comes
    // out, while an info line is dropped and not counted.
    if (nLevel < State().eLogLevel && nLevel < LOG_Warning)
    {
        return;
    }
    char szBuffer[2048];
    va_list args;
    va_start(args, pszFormat);
    // Longer text is cut to 2047 characters and the terminator.
    std::vsnprintf(szBuffer, sizeof(szBuffer), pszFormat, args);
    va_end(args);
    ++State().ulLogs;
    std::string strText(szBuffer);
    // The sink gets one line without its end, so newlines that callers put at the end of a format
    // are taken off.
    while (!strText.empty() && strText.back() == '\n')
    {
        strText.pop_back();
    }
    Emit(std::string("LOG [") + LevelName(nLevel) + "] " + strText + " (" + TreeName(pszFile) +
         ":" + std::to_string(nLine) + ")");
}

unsigned long GetLogCount()
{
    return State().ulLogs;
}

void SetLogLevel(LogLevelE eLevel)
{
    State().eLogLevel = eLevel;
}

LogLevelE GetLogLevel()
{
    return State().eLogLevel;
}

void SetReportSink(ReportSinkT fnSink)
{
    State().fnSink = std::move(fnSink);
}
} // namespace UTL
