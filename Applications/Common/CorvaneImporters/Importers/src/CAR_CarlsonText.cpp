#include "CAR_CarlsonText.h"
#include "CNV_Error.h"
#include "IO_TextFunctions.h"
#include "UTL_Log.h"

namespace CAR
{
std::string CarlsonTextC::Trimmed(const std::string& strLine)
{
    return std::string(TrimmedView(strLine));
}

std::string_view CarlsonTextC::TrimmedView(std::string_view strLine)
{
    const size_t nFirst = strLine.find_first_not_of(" \t\r\n");
    if (nFirst == std::string_view::npos)
    {
        return {};
    }
    return strLine.substr(nFirst, strLine.find_last_not_of(" \t\r\n") - nFirst + 1);
}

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

size_t CarlsonTextC::BlankFields(std::string_view strLine, std::string_view* pFields, size_t nMax)
{
    size_t nCount = 0;
    size_t nStart = strLine.find_first_not_of(" \t");
    while (nStart != std::string_view::npos && nCount < nMax)
    {
        const size_t nEnd = strLine.find_first_of(" \t", nStart);
        pFields[nCount++] = strLine.substr(nStart, nEnd == std::string_view::npos ? std::string_view::npos : nEnd - nStart);
        nStart = nEnd == std::string_view::npos ? nEnd : strLine.find_first_not_of(" \t", nEnd);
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
