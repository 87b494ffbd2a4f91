/*
 * Cuts lines into fields for the readers and reports a bad line with its path and number, as an
 * exception or as a log warning. Comma fields are copies, whereas blank-separated fields are views
 * that last only as long as the text they were cut from.
 */
#include "CAR_CarlsonText.h"
#include "CNV_Error.h"
#include "IO_TextFunctions.h"
#include "UTL/NumberText.h"
#include "UTL_Log.h"

namespace CAR
{
std::string CarlsonTextC::Trimmed(const std::string& strLine)
{
    return std::string(TrimmedView(strLine));
}

std::string_view CarlsonTextC::TrimmedView(std::string_view strLine)
{
    return UTL::TrimmedBlanks(strLine);
}

// Empty fields are kept, as their position matters: "1, ,3" gives "1", "" and "3". An empty line
// gives one empty field, so the first field can be read without a check.
std::vector<std::string> CarlsonTextC::CommaFields(const std::string& strLine)
{
    std::vector<std::string> vecFields;
    size_t nStart = 0;
    for (size_t nComma; (nComma = strLine.find(',', nStart)) != std::string::npos; nStart = nComma + 1)
    {
        vecFields.push_back(Trimmed(strLine.substr(nStart, nComma - nStart)));
    }
    vecFields.push_back(Trimmed(strLine.substr(nStart)));
    return vecFields;
}

// A run of blanks counts as one separator. With nMax 3, "3.5  10.2 edge of road" gives "3.5",
// "10.2" and "edge", and the rest stays unread.
size_t CarlsonTextC::BlankFields(std::string_view strLine, std::string_view* pFields, size_t nMax)
{
    const auto IsBlank = [](char c) { return c == ' ' || c == '\t'; };
    size_t nCount = 0;
    size_t nAt = 0;
    while (nCount < nMax)
    {
        while (nAt < strLine.size() && IsBlank(strLine[nAt]))
        {
            ++nAt;
        }
        if (nAt == strLine.size())
        {
            break;
        }
        const size_t nStart = nAt;
        while (nAt < strLine.size() && !IsBlank(strLine[nAt]))
        {
            ++nAt;
        }
        pFields[nCount++] = strLine.substr(nStart, nAt - nStart);
    }
    return nCount;
}

std::optional<double> CarlsonTextC::Number(std::string_view strField)
{
    return IO::ParseNumber(strField);
}

void CarlsonTextC::Fail(unsigned int nLine, const std::string& strText) const
{
    throw CNV::ErrorC(8, StringC::FromUtf8(m_oFile.GetPath() + ":" + std::to_string(nLine) + ": " + strText));
}

void CarlsonTextC::Warn(unsigned int nLine, const std::string& strText) const
{
    UTL::Log::Instance().Warning(StringC::FromUtf8(m_oFile.GetPath() + ":" + std::to_string(nLine) + ": " + strText));
}
} // namespace CAR
