#include "PtsReader.h"
#include "ProgressRun.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace MscKernel::Cloud
{
namespace
{
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

const char* LineEnd(const char* p, const char* pEnd)
{
    while (p < pEnd && !IsLineEnd(*p))
    {
        ++p;
    }
    return p;
}

// One token as a double, the whole token and nothing else; a leading '+' as other
// programs write it. The decimal point is '.', whatever the locale.
bool ParseDouble(std::string_view strToken, double& dValue)
{
    if (!strToken.empty() && strToken.front() == '+')
    {
        strToken.remove_prefix(1);
    }
    const char* pEnd = strToken.data() + strToken.size();
    const auto oResult = std::from_chars(strToken.data(), pEnd, dValue);
    return oResult.ec == std::errc() && oResult.ptr == pEnd;
}

bool ParseCount(std::string_view strToken, unsigned long long& nCount)
{
    const char* pEnd = strToken.data() + strToken.size();
    const auto oResult = std::from_chars(strToken.data(), pEnd, nCount);
    return oResult.ec == std::errc() && oResult.ptr == pEnd;
}

// The shortest point line, "0 0 0" and its line end.
constexpr std::size_t SHORTEST_POINT_LINE = 6;
} // namespace

PtsReader::PtsReader(std::string_view strText, General::Thermometer* poThermometer)
    : m_strText(strText), m_poThermometer(poThermometer)
{
    if (m_strText.substr(0, 3) == "\xEF\xBB\xBF")
    {
        m_nPos = 3;
    }
}

PtsReader::LineKind PtsReader::NextLine()
{
    const char* const pBegin = m_strText.data();
    const char* const pEnd = pBegin + m_strText.size();
    const char* p = pBegin + m_nPos;
    for (;;)
    {
        // Line ends, blank lines and leading blanks alike.
        while (p < pEnd && (IsBlank(*p) || IsLineEnd(*p)))
        {
            ++p;
        }
        if (p == pEnd)
        {
            m_nPos = m_strText.size();
            return LINE_NONE;
        }
        if (*p != '#' && !(*p == '/' && p + 1 < pEnd && p[1] == '/'))
        {
            break;
        }
        p = LineEnd(p, pEnd);
    }
    std::string_view astrTokens[3];
    std::size_t nTokens = 0;
    while (p < pEnd && !IsLineEnd(*p) && nTokens < 3)
    {
        const char* const pToken = p;
        while (p < pEnd && !IsBlank(*p) && !IsLineEnd(*p))
        {
            ++p;
        }
        astrTokens[nTokens++] = std::string_view(pToken, static_cast<std::size_t>(p - pToken));
        while (p < pEnd && IsBlank(*p))
        {
            ++p;
        }
    }
    // Further columns (intensity, colour) are read past.
    m_nPos = static_cast<std::size_t>(LineEnd(p, pEnd) - pBegin);
    if (nTokens == 1)
    {
        return ParseCount(astrTokens[0], m_nCount) ? LINE_COUNT : LINE_BAD;
    }
    if (nTokens < 3 || !ParseDouble(astrTokens[0], m_oPoint.x) || !ParseDouble(astrTokens[1], m_oPoint.y) ||
        !ParseDouble(astrTokens[2], m_oPoint.z) || !GCloud::IsStorable(m_oPoint))
    {
        return LINE_BAD;
    }
    return LINE_POINT;
}

std::size_t PtsReader::LinesLeft() const
{
    // The lines that may hold a point: neither blank nor a comment. In a well-formed file
    // they are exactly its point lines, so the cloud needs no trimming, which would hold
    // its points twice for a moment.
    std::size_t nLines = 0;
    std::size_t i = m_nPos;
    while (i < m_strText.size())
    {
        while (i < m_strText.size() && (IsBlank(m_strText[i]) || m_strText[i] == '\r' || m_strText[i] == '\n'))
        {
            ++i;
        }
        if (i == m_strText.size())
        {
            break;
        }
        if (m_strText[i] != '#' && m_strText.compare(i, 2, "//") != 0)
        {
            ++nLines;
        }
        i = std::min(m_strText.find_first_of("\r\n", i), m_strText.size());
    }
    return nLines;
}

GCloud* PtsReader::NewCloud(std::size_t nReserve)
{
    m_vecClouds.push_back(std::make_unique<GCloud>(0, 0, 0, true, nullptr));
    m_vecClouds.back()->Reserve(nReserve);
    return m_vecClouds.back().get();
}

int PtsReader::Read(Collection::TableSimpleOf<GCloud*>& oClouds)
{
    const int nResult = ReadBlocks();
    if (nResult == READ)
    {
        oClouds.Reserve(oClouds.GetSize() + m_vecClouds.size());
        for (std::unique_ptr<GCloud>& poCloud : m_vecClouds)
        {
            oClouds.Add(poCloud.release());
        }
    }
    m_vecClouds.clear();
    return nResult;
}

int PtsReader::ReadBlocks()
{
    General::ProgressRun oRun(m_poThermometer, m_strText.size());
    LineKind eKind = NextLine();
    if (eKind == LINE_POINT)
    {
        // Point lines without a count line: one cloud, trimmed to its points at the end.
        GCloud* poCloud = NewCloud(LinesLeft() + 1); // and the line just read
        for (; eKind == LINE_POINT; eKind = NextLine())
        {
            poCloud->m_vecXyz.insert(poCloud->m_vecXyz.end(), {m_oPoint.x, m_oPoint.y, m_oPoint.z});
            oRun.Step(m_nPos);
        }
        if (eKind != LINE_NONE)
        {
            return REJECTED;
        }
        poCloud->Compact();
        oRun.Finish();
        return READ;
    }
    for (; eKind == LINE_COUNT; eKind = NextLine())
    {
        if (m_nCount > (m_strText.size() - m_nPos + 1) / SHORTEST_POINT_LINE)
        {
            return REJECTED; // more points announced than the rest of the file can hold
        }
        if (m_nCount > std::numeric_limits<std::uint32_t>::max())
        {
            return TOO_LARGE;
        }
        GCloud* poCloud = NewCloud(static_cast<std::size_t>(m_nCount));
        for (unsigned long long nLeft = m_nCount; nLeft > 0; --nLeft)
        {
            if (NextLine() != LINE_POINT)
            {
                return REJECTED;
            }
            poCloud->m_vecXyz.insert(poCloud->m_vecXyz.end(), {m_oPoint.x, m_oPoint.y, m_oPoint.z});
            oRun.Step(m_nPos);
        }
    }
    if (eKind != LINE_NONE)
    {
        return REJECTED;
    }
    oRun.Finish();
    return READ;
}
} // namespace MscKernel::Cloud
