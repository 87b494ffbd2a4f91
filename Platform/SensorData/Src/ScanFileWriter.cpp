/*
 * Writes points as the text format that ScanFileReaderC reads: header, identification, one line
 * per point and a closing count. The text is built in memory and then replaces the file's content.
 */
#include "ScanData/ScanFileWriter.h"

#include <charconv>
#include <fstream>

namespace ScanData
{
namespace
{
void AppendNumber(std::string& strLine, double dValue)
{
    char acBuffer[32];
    // Gives the shortest text that reads back as the same double, whatever the locale; 32
    // characters are enough for it.
    const auto oResult = std::to_chars(acBuffer, acBuffer + sizeof(acBuffer), dValue);
    strLine.append(acBuffer, oResult.ptr);
}
} // namespace

bool WriteScanFile(const std::filesystem::path& oPath, const std::string& strIdentification,
                   const std::vector<ScanFileReaderC::PointS>& vPoints)
{
    std::error_code oError;
    std::filesystem::create_directories(oPath.parent_path(), oError);
    std::string strText = "SDB 1\nSCAN " + strIdentification + "\n";
    for (const ScanFileReaderC::PointS& oPoint : vPoints)
    {
        AppendNumber(strText, oPoint.dX);
        strText += ' ';
        AppendNumber(strText, oPoint.dY);
        strText += ' ';
        AppendNumber(strText, oPoint.dZ);
        strText += '\n';
    }
    strText += "END " + std::to_string(vPoints.size()) + "\n";
    std::ofstream oFile(oPath, std::ios::binary | std::ios::trunc);
    oFile.write(strText.data(), static_cast<std::streamsize>(strText.size()));
    oFile.close();
    // Tested after close, so a failed open, write or final flush is reported.
    return static_cast<bool>(oFile);
}
} // namespace ScanData
