#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

namespace CNV
{
namespace
{
constexpr size_t LONGEST_KEPT = 13;
constexpr size_t KEY_LENGTH = 11;
constexpr wchar_t SUFFIX_CHARACTERS[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int SUFFIX_BASE = 36;

// The n-th suffix: one letter for the first 26, then two or more letters and digits.
std::wstring Suffix(int n)
{
    if (n < 26)
    {
        return std::wstring(1, SUFFIX_CHARACTERS[n]);
    }
    n -= 26;
    std::wstring strSuffix;
    int nWidth = 2;
    for (int nRange = SUFFIX_BASE * SUFFIX_BASE; n >= nRange; nRange *= SUFFIX_BASE)
    {
        n -= nRange;
        ++nWidth;
    }
    for (int i = 0; i < nWidth; ++i, n /= SUFFIX_BASE)
    {
        strSuffix.insert(strSuffix.begin(), SUFFIX_CHARACTERS[n % SUFFIX_BASE]);
    }
    return strSuffix;
}
} // namespace

void ParserC::Parse(JobPropertiesC* pJobProp, ProgressI* pProgress)
{
    UTL_VERIFY(pJobProp);
    UTL_VERIFY(pProgress);
    m_pJobProp = pJobProp;
    m_pProgress = pProgress;
    Reset();
}

void ParserC::Reset()
{
    m_nPosition = 0;
    m_nCount = 0;
    m_pCurrent = nullptr;
    if (m_pProgress != nullptr)
    {
        m_pProgress->SetProgress(0.0f);
    }
}

float ParserC::GetPercent() const
{
    if (m_nMaximum == 0)
    {
        return 0.0f;
    }
    return static_cast<float>(m_nPosition) * 100.0f / static_cast<float>(m_nMaximum);
}

StringC UniqueNameMapC::MakeUniqueName(StringC strName)
{
    // A short name stays as it is unless a shortened name handed out before is the same text
    // ("ABCDEFGHIJK~A"); the same short name twice is the design's own, as the two ends "EP"
    // of a section.
    if (strName.Length() <= LONGEST_KEPT && m_setShortened.count(strName) == 0)
    {
        // Every shortened name holds its "~": a short name without one can never be the
        // same, and most names of a design are kept without a copy.
        if (strName.Std().find(L'~') != std::wstring::npos)
        {
            m_setIssued.insert(strName);
        }
        return strName;
    }
    const StringC strKey = strName.Mid(0, KEY_LENGTH);
    int& nCounter = m_mapKeys.try_emplace(strKey, -1).first->second;
    StringC strUnique;
    do
    {
        const std::wstring strSuffix = Suffix(++nCounter);
        const size_t nKept = std::min(KEY_LENGTH, LONGEST_KEPT - 1 - strSuffix.size());
        strUnique = strKey.Mid(0, nKept) + StringC(L"~") + StringC(strSuffix);
    } while (!m_setIssued.insert(strUnique).second);
    m_setShortened.insert(strUnique);
    UTL::Log::Instance().Message(123, strName.GetWStr(), strUnique.GetWStr());
    return strUnique;
}
} // namespace CNV
