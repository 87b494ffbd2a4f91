/*
 * Loads a scan text file into memory and extracts its points after checking its whole structure.
 * Open must succeed before ReadPoints, which works on the loaded text and can be called
 * repeatedly. The text is split into lines, then the header, the scan identification, each point
 * and the closing count are checked in turn. Points reach the caller's vector only when all of
 * this holds.
 */
#include "ScanData/ScanFileReaderC.h"

#include "IO/FileServices.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace ScanData
{
namespace
{
constexpr std::string_view HEADER = "SDB 1";
constexpr std::string_view SCAN_PREFIX = "SCAN ";
constexpr std::string_view END_PREFIX = "END ";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The lines of the text, LF or CRLF ended; a last line without its end counts as well.
std::vector<std::string_view> SplitLines(std::string_view strText)
{
    std::vector<std::string_view> vLines;
    while (!strText.empty())
    {
        // Without a further LF, nEnd is npos and substr takes the rest. A final LF adds no empty
        // line: "A\r\nB\n" gives "A" and "B".
        const size_t nEnd = strText.find('\n');
        std::string_view strLine = strText.substr(0, nEnd);
        if (!strLine.empty() && strLine.back() == '\r')
        {
            strLine.remove_suffix(1);
        }
        vLines.push_back(strLine);
        strText = nEnd == std::string_view::npos ? std::string_view() : strText.substr(nEnd + 1);
    }
    return vLines;
}

std::optional<double> ParseNumber(std::string_view strToken)
{
    double dValue = 0.0;
    const auto [pEnd, eError] = std::from_chars(strToken.data(), strToken.data() + strToken.size(), dValue);
    // from_chars stops at the first character it can't use, so the end is compared too: "1.5x" is
    // refused. It also reads "inf" and "nan", hence the finite test.
    if (strToken.empty() || eError != std::errc() || pEnd != strToken.data() + strToken.size() || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

// Three numbers parted by single spaces, as the service writes them.
std::optional<ScanFileReaderC::PointS> ParsePoint(std::string_view strLine)
{
    std::vector<double> vValues;
    size_t nStart = 0;
    for (;;)
    {
        // Two spaces in a row give an empty token, which ParseNumber refuses, as does a space at
        // the end of the line.
        const size_t nSpace = strLine.find(' ', nStart);
        const std::optional<double> oValue =
            ParseNumber(strLine.substr(nStart, nSpace == std::string_view::npos ? nSpace : nSpace - nStart));
        if (!oValue)
        {
            return std::nullopt;
        }
        vValues.push_back(*oValue);
        if (nSpace == std::string_view::npos)
        {
            break;
        }
        nStart = nSpace + 1;
    }
    if (vValues.size() != 3)
    {
        return std::nullopt;
    }
    return ScanFileReaderC::PointS{vValues[0], vValues[1], vValues[2]};
}

std::optional<size_t> ParseCount(std::string_view strToken)
{
    size_t nCount = 0;
    const auto [pEnd, eError] = std::from_chars(strToken.data(), strToken.data() + strToken.size(), nCount);
    // A sign, a trailing character or a value too large for size_t gives no count.
    if (strToken.empty() || eError != std::errc() || pEnd != strToken.data() + strToken.size())
    {
        return std::nullopt;
    }
    return nCount;
}
} // namespace

int ScanFileReaderC::Open(const std::filesystem::path& oPath)
{
    // A failed Open therefore leaves the reader closed, without the earlier file's text.
    Close();
    if (!IO::Native::ReadWholeFile(oPath.string(), m_strContent))
    {
        return OPEN_Failed;
    }
    m_bOpen = true;
    return OPEN_Done;
}

bool ScanFileReaderC::ReadPoints(const std::string& strIdentification, std::vector<PointS>& vPoints) const
{
    if (!m_bOpen)
    {
        return false;
    }
    std::string_view strText = m_strContent;
    if (strText.starts_with(UTF8_BOM))
    {
        strText.remove_prefix(UTF8_BOM.size());
    }
    const std::vector<std::string_view> vLines = SplitLines(strText);
    // Three lines are the least: header, scan and END, for a scan without points. The size is
    // tested first because the indexing after it relies on it.
    if (vLines.size() < 3 || vLines[0] != HEADER || !vLines[1].starts_with(SCAN_PREFIX) ||
        vLines[1].substr(SCAN_PREFIX.size()) != strIdentification)
    {
        return false;
    }
    // Collected apart, so a bad line halfway leaves vPoints untouched; on success the points are
    // appended to what it already holds.
    std::vector<PointS> vRead;
    for (size_t n = 2; n < vLines.size(); ++n)
    {
        if (vLines[n].starts_with(END_PREFIX))
        {
            const std::optional<size_t> oCount = ParseCount(vLines[n].substr(END_PREFIX.size()));
            // Only the end of the text may follow the END line.
            if (!oCount || *oCount != vRead.size() || n + 1 != vLines.size())
            {
                return false;
            }
            vPoints.insert(vPoints.end(), vRead.begin(), vRead.end());
            return true;
        }
        const std::optional<PointS> oPoint = ParsePoint(vLines[n]);
        if (!oPoint)
        {
            return false;
        }
        vRead.push_back(*oPoint);
    }
    // The text ended without an END line, so it counts as incomplete.
    return false;
}

void ScanFileReaderC::Close()
{
    m_strContent.clear();
    m_bOpen = false;
}
} // namespace ScanData
