#pragma once
#include "Common/StringC.h"
#include <map>
#include <set>
#include <vector>

namespace CNV
{
class ElementC;
class JobPropertiesC;
class ProgressI;

// The base of every format reader: Parse reads the design into the model, then the
// converter walks the elements with Reset and Next.
class ParserC
{
public:
    ParserC() = default;
    virtual ~ParserC() = default;
    ParserC(const ParserC&) = delete;
    ParserC& operator=(const ParserC&) = delete;

    virtual void Parse(JobPropertiesC* pJobProp, ProgressI* pProgress);
    virtual void Reset();
    virtual bool Next() = 0;
    virtual ElementC* GetCurrentElement() { return m_pCurrent; }
    virtual void SetCurrentElement(ElementC* pElement) { m_pCurrent = pElement; }

    int GetMaximum() const { return m_nMaximum; }
    void SetMaximum(int nMaximum) { m_nMaximum = nMaximum; }
    void SetPosition(int nPosition) { m_nPosition = nPosition; }
    int GetCount() const { return m_nCount; }
    void SetCount(const int& nCount) { m_nCount = nCount; }
    void IncrementCount() { ++m_nCount; }
    float GetPercent() const;
    JobPropertiesC* GetJobProperties() const { return m_pJobProp; }
    ProgressI* GetProgress() const { return m_pProgress; }
    // What of the file gives nothing to the design, each as its kind and where to find it, so
    // that the import's outcome can name it beside the log.
    void AddLeftOut(const StringC& strEntity) { m_vecLeftOut.push_back(strEntity); }
    const std::vector<StringC>& GetLeftOut() const { return m_vecLeftOut; }

private:
    int m_nMaximum = 0;
    int m_nPosition = 0;
    int m_nCount = 0;
    ElementC* m_pCurrent = nullptr;
    ProgressI* m_pProgress = nullptr;
    JobPropertiesC* m_pJobProp = nullptr;
    std::vector<StringC> m_vecLeftOut;
};

// Shortens names longer than 13 characters to 13, each distinct: the first 11 characters,
// "~" and a letter (A for the first name of those 11, B for the second ...). Past Z the
// key gives up characters for a longer suffix of letters and digits. A shortened name differs
// from every name handed out before, short or shortened, and a short name that is the text
// of a shortened one is shortened too.
class UniqueNameMapC
{
public:
    StringC MakeUniqueName(StringC strName);

private:
    std::map<StringC, int> m_mapKeys;
    // The names handed out that hold a "~", the only ones a shortened name can equal.
    std::set<StringC> m_setIssued;
    std::set<StringC> m_setShortened;
};
} // namespace CNV
