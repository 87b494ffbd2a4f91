#include "CAR_CarlsonText.h"
#include "CNV_Error.h"
#include "IO_TextFunctions.h"
#include "UTL_Log.h"

namespace CAR
{
std::string CarlsonTextC::Trimmed(const std::string& strLine)
{
    const size_t nFirst = strLine.find_first_not_of(" \t\r\n");
    if (nFirst == std::string::npos)
    {
        return "";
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

std::vector<std::string> CarlsonTextC::BlankFields(const std::string& strLine)
{
    std::vector<std::string> vecFields;
    size_t nStart = strLine.find_first_not_of(" \t");
    while (nStart != std::string::npos)
    {
        const size_t nEnd = strLine.find_first_of(" \t", nStart);
        vecFields.push_back(strLine.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart));
        nStart = nEnd == std::string::npos ? nEnd : strLine.find_first_not_of(" \t", nEnd);
    }
    return vecFields;
}

std::optional<double> CarlsonTextC::Number(const std::string& strField)
{
    return IO::ParseNumber(std::string_view(strField));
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
