#include "CNV_CrVertexLinker.h"
#include "CNV_Progress.h"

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
    CrConnectionIterator itr;
    m_spNext->GetConnections().GetConnectionsTo(itr, spTo);
    while (itr.Advance())
    {
        if (itr.Current()->GetFrom() == spFrom && itr.Current()->GetTo() == spTo)
        {
            return true;
        }
    }
    return false;
}

bool CrVertexLinker::HasConnectionTo(const CrVertexRef& spVertex) const
{
    if (!spVertex)
    {
        return false;
    }
    CrConnectionIterator itr;
    m_spNext->GetConnections().GetConnectionsTo(itr, spVertex);
    return itr.Count() > 0;
}

void NameLinker::Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext)
{
    for (const CrVertexRef& spVertex : spNext->Vertices())
    {
        const CrVertexRef spMatch = spPrevious->FindVertexByName(spVertex->GetName());
        if (spMatch && !IsConnected(spMatch, spVertex))
        {
            Connect(spMatch, spVertex);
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
        CrConnectionIterator itrTo;
        spPrevious->GetConnections().GetConnectionsTo(itrTo, spVertex);
        CrConnectionIterator itrFrom;
        spNext->GetConnections().GetConnectionsFrom(itrFrom, spVertex);
        if (itrTo.Count() == 0 && itrFrom.Count() == 0)
        {
            ContinueVertex(spVertex);
        }
    }
}
} // namespace CNV
