/*
 * Writes the time-stamped log and turns message numbers, reader errors and database errors into
 * texts. A numbered message takes its format from the fixed module APP, is filled with its
 * arguments and goes to Info, Warning or Error by its number; these end in Write, which drops the
 * line when no file is open. The Describe and Format functions return a text to the caller and log
 * it only in some cases. The one instance is shared by all callers and lives until
 * DestroyInstance.
 */
#include "UTL_Log.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "GUI/DateTime.h"
#include "IO_Path.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"
#include <cstdarg>

namespace UTL
{
namespace
{
constexpr long APP = ODM::DbApplicationC::AT_MX_Road_Importer;
constexpr unsigned long M_CVI_LOG_ERR_CANT_READ_DESIGN_AT_CH_TOK = 143;
constexpr unsigned long TOK_WRITE_FAILED = 15;
constexpr unsigned long TOK_NOT_VALID = 18;
constexpr unsigned long TOK_CANNOT_READ = 36;
Log* s_pInstance = nullptr;

enum LevelE { LV_Info, LV_Warning, LV_Error };

// A number not listed here counts as an error, so a new informational message must be added or it
// raises the error count. For example, 95 and 123 are information, 121 is a warning and 143 an
// error.
LevelE LevelOf(unsigned long ulToken)
{
    if (ulToken >= 90 && ulToken <= 103)
    {
        return LV_Info;
    }
    if (ulToken == 120 || ulToken == 121 || ulToken == 122)
    {
        return LV_Warning;
    }
    return (ulToken == 123 || ulToken == 124) ? LV_Info : LV_Error;
}

const wchar_t* LinearUnitText(int nUnit)
{
    // Unit indices start at one: 3 gives "m", while 0 and 8 give "?".
    static const wchar_t* const aTexts[] = {L"mm", L"cm", L"m", L"km", L"fti", L"fts", L"in"};
    return nUnit >= 1 && nUnit <= 7 ? aTexts[nUnit - 1] : L"?";
}

const wchar_t* AngleUnitText(int nUnit)
{
    static const wchar_t* const aTexts[] = {L"rad", L"Gon", L"Degress (decimal)", L"Degress (sexagesimal)"};
    return nUnit >= 1 && nUnit <= 4 ? aTexts[nUnit - 1] : L"?";
}
} // namespace

Log& Log::Instance()
{
    if (s_pInstance == nullptr)
    {
        s_pInstance = new Log;
    }
    return *s_pInstance;
}

void Log::DestroyInstance()
{
    delete s_pInstance;
    // Cleared so that the next Instance call creates a new log, with no file open and the default
    // text module, instead of returning the deleted one.
    s_pInstance = nullptr;
}

Log::~Log()
{
    if (m_pStream != nullptr)
    {
        std::fclose(m_pStream);
    }
}

std::FILE* Log::Open(const char* pszPath)
{
    if (m_pStream != nullptr)
    {
        std::fclose(m_pStream);
    }
    m_ulErrors = 0;
    // Binary mode keeps "\n" a single byte on Windows too. A null path leaves the log closed, and
    // later lines are dropped.
    m_pStream = pszPath != nullptr ? std::fopen(pszPath, "wb") : nullptr;
    return m_pStream;
}

void Log::Flush()
{
    if (m_pStream != nullptr)
    {
        std::fflush(m_pStream);
    }
}

void Log::Write(const char* pszLevel, const StringC& strText)
{
    m_strTime = GUI::FormatTime(GUI::CurrentDateTime(), 1);
    if (m_pStream == nullptr)
    {
        return;
    }
    std::fprintf(m_pStream, "[%s] [%s] %s\n", m_strTime.ToUtf8().c_str(), pszLevel, strText.ToUtf8().c_str());
}

void Log::Info(const StringC& strText)
{
    Write("INFO", strText);
}

void Log::Warning(const StringC& strText)
{
    Write("WARNING", strText);
}

void Log::Error(const StringC& strText)
{
    // Counted even when no file is open, so the count can exceed the lines written.
    ++m_ulErrors;
    Write("ERROR", strText);
}

void Log::Message(const StringC& strText)
{
    m_strTime = GUI::FormatTime(GUI::CurrentDateTime(), 1);
    if (m_pStream != nullptr)
    {
        std::fprintf(m_pStream, "[%s] %s\n", m_strTime.ToUtf8().c_str(), strText.ToUtf8().c_str());
    }
}

StringC Log::WithText(unsigned long ulToken, const StringC& strText) const
{
    // This module is the one set by SetApplicationId, unlike the numbered messages, which stay
    // with APP.
    const StringC strHead(m_lApplId, ulToken);
    return strText.IsEmpty() ? strHead : strHead + StringC(L" ") + strText;
}

StringC Log::FormatDatabaseError(const ODM::DbErrorC& oError)
{
    const StringC strText = WithText(TOK_WRITE_FAILED, StringC::FromUtf8(oError.GetText()));
    Error(strText);
    return strText;
}

StringC Log::FormatConverterError(const CNV::ErrorC& oError)
{
    switch (oError.GetCode())
    {
    case 1:
    {
        const StringC strText = WithText(TOK_WRITE_FAILED, oError.GetText());
        Error(strText);
        return strText;
    }
    // A file that would not open is as unreadable as one that failed half-way: the surveyor
    // is told which file, not that the job could not be written.
    case 6:
    // Unlike codes 1 and 13, this text is only returned: no error line is written and the error
    // count stays as it was.
    case 8: return StringC::InsertArguments(StringC(m_lApplId, TOK_CANNOT_READ), {oError.GetText()});
    case 13:
    {
        const StringC strText = StringC::InsertArguments(StringC(m_lApplId, TOK_NOT_VALID), {oError.GetText()});
        Error(strText);
        return strText;
    }
    default: return StringC(m_lApplId, TOK_WRITE_FAILED);
    }
}

void Log::Message(unsigned long ulToken, ...)
{
    const StringC strFormat(APP, ulToken);
    va_list args;
    va_start(args, ulToken);
    // The format is looked up at run time, so the compiler cannot check the arguments: their
    // number and types must fit the text, and a StringC has to be passed as GetWStr().
    const StringC strText = StringC::FormatV(strFormat.GetWStr(), args);
    va_end(args);
    switch (LevelOf(ulToken))
    {
    case LV_Info: Info(strText); break;
    case LV_Warning: Warning(strText); break;
    case LV_Error: Error(strText); break;
    }
}

void Log::DesignFile(const StringC& strPath)
{
    Message(95, IO::Path::GetFileName(strPath).GetWStr());
}

void Log::CannotReadAt(double dChainage)
{
    // The placeholder for the value is appended here, so a conversion inside the looked-up text
    // would take the chainage first.
    const StringC strFormat = StringC(APP, M_CVI_LOG_ERR_CANT_READ_DESIGN_AT_CH_TOK) + StringC(L" %lf");
    Error(StringC::Format(strFormat.GetWStr(), dChainage));
}

// Only codes 1 and 12 are logged and counted here; for the others the caller gets just the text.
// The texts come from APP whatever SetApplicationId has set.
StringC Log::DescribeError(const CNV::ErrorC& oError)
{
    StringC strText;
    switch (oError.GetCode())
    {
    case 1:
        strText = StringC(APP, 29);
        if (!oError.GetText().IsEmpty())
        {
            strText += StringC(L" ") + oError.GetText();
        }
        Error(strText);
        break;
    case 8:
        strText = StringC::Format(StringC(APP, 89).GetWStr(), oError.GetText().GetWStr());
        break;
    case 11:
        UTL_VERIFY(strText.LoadTxt(ODM::DbApplicationC::AT_MX_Road_Importer, M_CVI_LOG_ERR_CANT_READ_DESIGN_AT_CH_TOK));
        strText += StringC(L" ") + oError.GetText();
        break;
    case 12:
        strText = StringC::Format(StringC(APP, 41).GetWStr(), oError.GetText().GetWStr());
        Error(strText);
        break;
    default:
        strText = StringC(APP, 29);
        break;
    }
    return strText;
}

StringC Log::DescribeException(const std::exception& oException)
{
    StringC strText(APP, 29);
    const std::string strWhat = oException.what();
    if (!strWhat.empty())
    {
        strText += StringC(L" ") + StringC::FromUtf8(strWhat);
    }
    Error(strText);
    return strText;
}

void Log::LogJobProperties(const CNV::JobPropertiesC& oProperties)
{
    Message(90, oProperties.GetName().GetWStr());
    Message(91, oProperties.GetDescription().GetWStr());
    Message(92, oProperties.GetAuthor().GetWStr());
    Message(93, LinearUnitText(oProperties.GetLinearUnit()));
    Message(94, AngleUnitText(oProperties.GetAngleUnit()));
}

// Multiplying by the factor gives metres: 100 international feet become 100 / 3.280839895 = 30.48.
double GetUnitFactor(int nLinearUnit)
{
    switch (nLinearUnit)
    {
    case CNV::UD_Millimeter: return 0.001;
    case CNV::UD_Centimeter: return 0.01;
    case CNV::UD_Kilometer: return 1000.0;
    case CNV::UD_IntFoot: return 1.0 / 3.280839895;
    case CNV::UD_USFoot: return 1.0 / 3.28083333333;
    case CNV::UD_Inch: return 0.0254;
    // Equals 5280 of the US feet above, slightly more than the international mile of 1609.344 m.
    case CNV::UD_Mile: return 1609.347219;
    default: return 1.0;
    }
}

bool SameSign(double dFirst, double dSecond)
{
    // Zero counts as positive: 0 and 5 agree, 0 and -5 do not.
    return (dFirst < 0.0) == (dSecond < 0.0);
}
} // namespace UTL
