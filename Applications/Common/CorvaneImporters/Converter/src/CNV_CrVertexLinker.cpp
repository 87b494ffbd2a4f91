#include "CNV_CrVertexLinker.h"
#include "CNV_Progress.h"
#include "HAL/WideStrings.h"
#include <algorithm>

namespace CNV
{
void CrVertexLinker::LinkLayer(const CrLayerRef& spLayer, ProgressI* pProgress)
{
    CrSectionIteratorT itr;
    spLayer->GetSections(itr);
    ProgressStepC oStep(pProgress);
    oStep.SetTotal(spLayer->GetSectionCount());
    if (!itr.Advance())
    {
        return;
    }
    CrSectionRef spPrevious = itr.Current();
    while (itr.Advance())
    {
        if (!oStep.Step(1))
        {
            return;
        }
        m_spPrevious = spPrevious;
        m_spNext = itr.Current();
        Link(m_spPrevious, m_spNext);
        spPrevious = m_spNext;
    }
}

void CrVertexLinker::Connect(const CrVertexRef& spFrom, const CrVertexRef& spTo)
{
    m_spNext->GetConnections().Add(spTo, spFrom);
}

void CrVertexLinker::ContinueVertex(const CrVertexRef& spVertex)
{
    m_spNext->GetConnections().AddContinue(spVertex);
}

bool CrVertexLinker::IsConnected(const CrVertexRef& spFrom, const CrVertexRef& spTo) const
{
    return m_spNext->GetConnections().IsConnected(spFrom, spTo);
}

bool CrVertexLinker::HasConnectionTo(const CrVertexRef& spVertex) const
{
    return spVertex && m_spNext->GetConnections().HasConnectionTo(spVertex);
}

void NameLinker::Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext)
{
    // The previous section's names by their folded hashes, in their order within a hash:
    // each name of the next section is looked up there instead of compared with them all.
    const std::vector<CrVertexRef>& vecPrevious = spPrevious->Vertices();
    m_vecHashes.clear();
    for (size_t i = 0; i < vecPrevious.size(); ++i)
    {
        m_vecHashes.emplace_back(HAL::HashWNoCase(vecPrevious[i]->GetName().GetWStr()), i);
    }
    std::sort(m_vecHashes.begin(), m_vecHashes.end());
    for (const CrVertexRef& spVertex : spNext->Vertices())
    {
        const StringC& strName = spVertex->GetName();
        const size_t nHash = HAL::HashWNoCase(strName.GetWStr());
        auto it = std::lower_bound(m_vecHashes.begin(), m_vecHashes.end(), std::make_pair(nHash, size_t{0}));
        for (; it != m_vecHashes.end() && it->first == nHash; ++it)
        {
            const CrVertexRef& spMatch = vecPrevious[it->second];
            if (spMatch->GetName().CompareNoCase(strName) == 0)
            {
                if (!IsConnected(spMatch, spVertex))
                {
                    Connect(spMatch, spVertex);
                }
                break;
            }
        }
    }
}

void EndLinker::Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext)
{
    const std::vector<CrVertexRef>& vecPrevious = spPrevious->Vertices();
    const std::vector<CrVertexRef>& vecNext = spNext->Vertices();
    if (vecPrevious.empty() || vecNext.empty())
    {
        return;
    }
    const size_t nLast = vecNext.size() - 1;
    LinkEnds(vecPrevious.front(), vecNext.front(), vecNext.size() > 1 ? vecNext[1] : CrVertexRef());
    LinkEnds(vecPrevious.back(), vecNext.back(), nLast > 0 ? vecNext[nLast - 1] : vecNext.back());
}

void EndLinker::LinkEnds(const CrVertexRef& spPrevious, const CrVertexRef& spNext, const CrVertexRef& spInner)
{
    const bool bSameSide = (spPrevious->GetOffset() < 0.0) == (spNext->GetOffset() < 0.0);
    if (bSameSide && !HasConnectionTo(spNext) && !HasConnectionTo(spInner))
    {
        Connect(spPrevious, spNext);
    }
}

void ContinueUnconnectedLinker::Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext)
{
    for (const CrVertexRef& spVertex : spPrevious->Vertices())
    {
        if (!spPrevious->GetConnections().HasConnectionTo(spVertex) && !spNext->GetConnections().HasConnectionFrom(spVertex))
        {
            ContinueVertex(spVertex);
        }
    }
}
} // namespace CNV
