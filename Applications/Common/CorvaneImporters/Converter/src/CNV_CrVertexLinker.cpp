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

void CrVertexLinker::ConnectApart(const CrVertexRef& spFrom, const CrVertexRef& spTo)
{
    m_spNext->GetConnections().AddApart(spTo, spFrom);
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

void NameLinker::HashNames(const std::vector<CrVertexRef>& vecVertices, std::vector<std::pair<size_t, size_t>>& vecHashes)
{
    vecHashes.clear();
    for (size_t i = 0; i < vecVertices.size(); ++i)
    {
        vecHashes.emplace_back(HAL::HashWNoCase(vecVertices[i]->GetName().GetWStr()), i);
    }
}

void NameLinker::Join(const CrVertexRef& spMatch, const CrVertexRef& spVertex, bool bHadConnections)
{
    if (!bHadConnections || !IsConnected(spMatch, spVertex))
    {
        Connect(spMatch, spVertex);
    }
}

void NameLinker::LinkByHashes(const std::vector<CrVertexRef>& vecPrevious, const std::vector<CrVertexRef>& vecNext,
                              bool bHadConnections)
{
    for (const auto& [nHash, nNext] : m_vecNextHashes)
    {
        const CrVertexRef& spVertex = vecNext[nNext];
        const StringC& strName = spVertex->GetName();
        auto it = std::lower_bound(m_vecHashes.begin(), m_vecHashes.end(), std::make_pair(nHash, size_t{0}));
        for (; it != m_vecHashes.end() && it->first == nHash; ++it)
        {
            const CrVertexRef& spMatch = vecPrevious[it->second];
            // Most names are given alike in both sections: equal texts need no folding.
            if (spMatch->GetName() == strName || spMatch->GetName().CompareNoCase(strName) == 0)
            {
                Join(spMatch, spVertex, bHadConnections);
                break;
            }
        }
    }
}

void NameLinker::Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext)
{
    const std::vector<CrVertexRef>& vecPrevious = spPrevious->Vertices();
    const std::vector<CrVertexRef>& vecNext = spNext->Vertices();
    // A section joined to nothing yet cannot hold a join about to be made: each of its
    // vertices is joined at most once here.
    const bool bHadConnections = spNext->GetConnections().HasConnections();
    if (!bHadConnections)
    {
        spNext->GetConnections().ReserveInterpolate(vecNext.size());
    }
    const bool bHashed = m_spHashed == spPrevious && m_vecNextHashes.size() == vecPrevious.size();
    // Most sections repeat the names of the one before in the same places: where those
    // names differ from each other ignoring case, each vertex finds the one at its place,
    // and the next section's hashes are the previous one's.
    if (bHashed && m_bHashesApart && spNext->HasNamesOf(*spPrevious))
    {
        for (size_t n = 0; n < vecNext.size(); ++n)
        {
            // Vertices of distinct places: a section without joins holds none of them yet.
            if (bHadConnections)
            {
                Join(vecPrevious[n], vecNext[n], bHadConnections);
                continue;
            }
            ConnectApart(vecPrevious[n], vecNext[n]);
        }
        m_spHashed = spNext;
        return;
    }
    // The previous section's names by their folded hashes, in their order within a hash:
    // each name of the next section is looked up there instead of compared with them all.
    // Walking a layer, the previous section was the next one of the step before, its
    // hashes sorted then.
    if (!bHashed)
    {
        HashNames(vecPrevious, m_vecNextHashes);
        std::sort(m_vecNextHashes.begin(), m_vecNextHashes.end());
    }
    m_vecHashes.swap(m_vecNextHashes);
    HashNames(vecNext, m_vecNextHashes);
    LinkByHashes(vecPrevious, vecNext, bHadConnections);
    std::sort(m_vecNextHashes.begin(), m_vecNextHashes.end());
    m_bHashesApart = std::adjacent_find(m_vecNextHashes.begin(), m_vecNextHashes.end(), [](const auto& oOne, const auto& oOther) {
                         return oOne.first == oOther.first;
                     }) == m_vecNextHashes.end();
    m_spHashed = spNext;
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
    size_t nHint = 0;
    for (const CrVertexRef& spVertex : spPrevious->Vertices())
    {
        if (!spPrevious->GetConnections().HasConnectionTo(spVertex, nHint) && !spNext->GetConnections().HasConnectionFrom(spVertex))
        {
            ContinueVertex(spVertex);
        }
    }
}
} // namespace CNV
