#include "CNV_CrossSection.h"
#include "CNV_BlockPool.h"
#include "CNV_CrSectionIterator.h"
#include "CNV_CrVertexLinker.h"
#include "CNV_Progress.h"
#include "GMP/UndefinedValue.h"
#include "HAL/WideStrings.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <unordered_map>

namespace CNV
{
namespace
{
constexpr double CENTRE_TOLERANCE = 0.0001;

// Never destroyed: a vertex held by an object of static duration may be freed after the
// pool would have been.
BlockPoolC& VertexPool()
{
    static BlockPoolC* const pPool = new BlockPoolC(sizeof(CrVertex));
    return *pPool;
}

bool OnCentre(const CrVertexRef& spVertex)
{
    return std::fabs(spVertex->GetOffset()) < CENTRE_TOLERANCE;
}

std::wstring FoldedName(const CrVertex& oVertex)
{
    return HAL::FoldWNoCase(oVertex.GetName().GetWStr());
}

// The vertices whose names may change, by index: those without a name, those with a namesake
// (by their folded hashes; names that only hash alike are told apart where they are looked up)
// and those with a "!", which a name made unique may come to equal. None when no vertex lacks
// a name or has a namesake: most sections pass through unchanged, and a name unique in its
// section is never taken apart.
std::vector<bool> NamesThatMayChange(const std::vector<CrVertexRef>& vecVertices)
{
    std::vector<std::pair<size_t, size_t>> vecHashes;
    vecHashes.reserve(vecVertices.size());
    std::vector<bool> vecMay(vecVertices.size(), false);
    bool bChange = false;
    for (size_t i = 0; i < vecVertices.size(); ++i)
    {
        const StringC& strName = vecVertices[i]->GetName();
        if (strName.IsEmpty())
        {
            vecMay[i] = true;
            bChange = true;
            continue;
        }
        vecMay[i] = strName.Std().find(L'!') != std::wstring::npos;
        vecHashes.emplace_back(HAL::HashWNoCase(strName.GetWStr()), i);
    }
    std::sort(vecHashes.begin(), vecHashes.end());
    for (size_t n = 1; n < vecHashes.size(); ++n)
    {
        if (vecHashes[n].first == vecHashes[n - 1].first)
        {
            vecMay[vecHashes[n].second] = true;
            vecMay[vecHashes[n - 1].second] = true;
            bChange = true;
        }
    }
    return bChange ? vecMay : std::vector<bool>();
}

// A namesake's new name: the kept part of the name, its side and its letter.
StringC Lettered(const StringC& strBase, const wchar_t* pszSide, wchar_t cLetter)
{
    std::wstring strName;
    strName.reserve(strBase.Length() + 3);
    strName.append(strBase.Std()).append(pszSide).push_back(cLetter);
    return StringC(std::move(strName));
}

// Every vertex of a section without names gets one: written into place, not formatted.
StringC Numbered(wchar_t cSide, int nIndex, const StringC& strLayer)
{
    char aDigits[16];
    const char* pEnd = std::to_chars(std::begin(aDigits), std::end(aDigits), nIndex).ptr;
    const size_t nDigits = static_cast<size_t>(pEnd - aDigits);
    std::wstring strName(2 + nDigits + strLayer.Length(), L':');
    wchar_t* pOut = strName.data();
    *pOut++ = cSide;
    pOut = std::copy(static_cast<const char*>(aDigits), pEnd, pOut);
    std::copy(strLayer.Std().begin(), strLayer.Std().end(), pOut + 1);
    return StringC(std::move(strName));
}

StringC Joined(const std::vector<StringC>& vecItems)
{
    StringC strText;
    for (size_t i = 0; i < vecItems.size(); ++i)
    {
        if (i > 0)
        {
            strText += StringC(L",");
        }
        strText += vecItems[i];
    }
    return strText;
}

// What making a section's names unique changed, for the sections after it that give the same
// names on the same sides: most sections of a design repeat the one before, namesakes and all
// ("EP" at both edges), and take its new names without their names being looked up again.
struct RenamingS
{
    // False where a vertex had no name: it is reported as often as it is named.
    bool bKept = false;
    std::vector<StringC> vecGiven;
    std::vector<unsigned char> vecSides;
    std::vector<std::pair<size_t, StringC>> vecNew;
};

// All that making names unique reads of an offset: its side, and the centre, as bits.
unsigned char SideBits(const double& dOffset)
{
    return static_cast<unsigned char>((dOffset < 0.0 ? 1 : 0) | (std::fabs(dOffset) < CENTRE_TOLERANCE ? 2 : 0) |
                                      (dOffset > 0.0 ? 4 : 0) | (dOffset < CENTRE_TOLERANCE ? 8 : 0) |
                                      (dOffset > CENTRE_TOLERANCE ? 16 : 0));
}

bool Repeats(const RenamingS& oLast, const CrSection& oSection)
{
    const std::vector<CrVertexRef>& vecVertices = oSection.Vertices();
    if (!oLast.bKept || !std::equal(vecVertices.begin(), vecVertices.end(), oLast.vecGiven.begin(), oLast.vecGiven.end(),
                                    [](const CrVertexRef& spVertex, const StringC& strGiven) { return spVertex->GetName() == strGiven; }))
    {
        return false;
    }
    // Names apart from each other stay as they are wherever their vertices lie.
    return oLast.vecNew.empty() ||
           std::equal(vecVertices.begin(), vecVertices.end(), oLast.vecSides.begin(), oLast.vecSides.end(),
                      [](const CrVertexRef& spVertex, unsigned char cSides) { return SideBits(spVertex->GetOffset()) == cSides; });
}

void Rename(const RenamingS& oLast, const CrSection& oSection)
{
    for (const auto& [nIndex, strName] : oLast.vecNew)
    {
        oSection.Vertices()[nIndex]->SetName(strName);
    }
}

RenamingS MakeNamesUnique(CrSection& oSection, const StringC& strLayer)
{
    RenamingS oDone;
    const std::vector<CrVertexRef>& vecVertices = oSection.Vertices();
    oDone.bKept = true;
    for (const CrVertexRef& spVertex : vecVertices)
    {
        oDone.vecGiven.push_back(spVertex->GetName());
        oDone.vecSides.push_back(SideBits(spVertex->GetOffset()));
        oDone.bKept = oDone.bKept && !spVertex->GetName().IsEmpty();
    }
    oSection.MakeVertexNamesUnique(strLayer);
    for (size_t i = 0; i < vecVertices.size(); ++i)
    {
        if (vecVertices[i]->GetName() != oDone.vecGiven[i])
        {
            oDone.vecNew.emplace_back(i, vecVertices[i]->GetName());
        }
    }
    return oDone;
}

} // namespace

void* CrVertex::operator new(size_t nSize)
{
    return nSize == sizeof(CrVertex) ? VertexPool().Allocate() : ::operator new(nSize);
}

void CrVertex::operator delete(void* pVertex, size_t nSize)
{
    if (nSize == sizeof(CrVertex))
    {
        VertexPool().Free(pVertex);
        return;
    }
    ::operator delete(pVertex);
}

void CrVertex::MakeName(const StringC& strLayer, int nIndex)
{
    const wchar_t cSide = std::fabs(m_dOffset) < CENTRE_TOLERANCE ? L'C' : (m_dOffset < 0.0 ? L'L' : L'R');
    m_strName = Numbered(cSide, nIndex, strLayer);
}

void CrConnections::Add(const CrVertexRef& spTo, const CrVertexRef& spFrom)
{
    const bool bShares = std::any_of(m_vecInterpolate.begin(), m_vecInterpolate.end(), [&](const JoinS& oJoin) {
        return oJoin.spTo == spTo || oJoin.spFrom == spFrom;
    });
    (bShares ? m_vecLink : m_vecInterpolate).push_back(JoinS{spFrom, spTo});
}

void CrConnections::AddContinue(const CrVertexRef& spVertex)
{
    m_vecContinue.push_back(JoinS{spVertex, CrVertexRef()});
}

template <class FoundT>
bool CrConnections::FindConnectionsTo(const CrVertexRef& spVertex, const FoundT& Found) const
{
    for (const auto* pList : {&m_vecInterpolate, &m_vecLink})
    {
        for (const JoinS& oJoin : *pList)
        {
            if (oJoin.spTo == spVertex && Found(oJoin))
            {
                return true;
            }
        }
    }
    for (const JoinS& oJoin : m_vecContinue)
    {
        if (oJoin.spFrom == spVertex && Found(oJoin))
        {
            return true;
        }
    }
    return false;
}

template <class FoundT>
bool CrConnections::FindConnectionsFrom(const CrVertexRef& spVertex, const FoundT& Found) const
{
    for (const auto* pList : {&m_vecInterpolate, &m_vecLink, &m_vecContinue})
    {
        for (const JoinS& oJoin : *pList)
        {
            if (oJoin.spFrom == spVertex && Found(oJoin))
            {
                return true;
            }
        }
    }
    return false;
}

void CrConnections::GetConnectionsTo(CrConnectionIterator& itr, const CrVertexRef& spVertex) const
{
    std::vector<CrConnectionRef> vecFound;
    FindConnectionsTo(spVertex, [&vecFound](const JoinS& oJoin) {
        vecFound.emplace_back(new CrConnection(oJoin.spTo, oJoin.spFrom));
        return false;
    });
    itr.Load(std::move(vecFound));
}

void CrConnections::GetConnectionsFrom(CrConnectionIterator& itr, const CrVertexRef& spVertex) const
{
    std::vector<CrConnectionRef> vecFound;
    FindConnectionsFrom(spVertex, [&vecFound](const JoinS& oJoin) {
        vecFound.emplace_back(new CrConnection(oJoin.spTo, oJoin.spFrom));
        return false;
    });
    itr.Load(std::move(vecFound));
}

bool CrConnections::HasConnectionTo(const CrVertexRef& spVertex) const
{
    return FindConnectionsTo(spVertex, [](const JoinS&) { return true; });
}

bool CrConnections::HasConnectionTo(const CrVertexRef& spVertex, size_t& nHint) const
{
    if (nHint < m_vecInterpolate.size() && m_vecInterpolate[nHint].spTo == spVertex)
    {
        ++nHint;
        return true;
    }
    return HasConnectionTo(spVertex);
}

bool CrConnections::HasConnectionFrom(const CrVertexRef& spVertex) const
{
    return FindConnectionsFrom(spVertex, [](const JoinS&) { return true; });
}

bool CrConnections::IsConnected(const CrVertexRef& spFrom, const CrVertexRef& spTo) const
{
    return FindConnectionsTo(spTo, [&](const JoinS& oJoin) { return oJoin.spFrom == spFrom && oJoin.spTo == spTo; });
}

StringC CrConnections::PairText(const std::vector<JoinS>& vecJoins)
{
    std::vector<StringC> vecNames;
    for (const JoinS& oJoin : vecJoins)
    {
        vecNames.push_back(oJoin.spFrom->GetName());
        vecNames.push_back(oJoin.spTo->GetName());
    }
    return Joined(vecNames);
}

StringC CrConnections::GetInterpolateText() const
{
    return PairText(m_vecInterpolate);
}

StringC CrConnections::GetLinkText() const
{
    return PairText(m_vecLink);
}

StringC CrConnections::GetContinueText() const
{
    std::vector<StringC> vecNames;
    for (const JoinS& oJoin : m_vecContinue)
    {
        if (oJoin.spFrom)
        {
            vecNames.push_back(oJoin.spFrom->GetName());
        }
    }
    return Joined(vecNames);
}

CrVertexRef CrSection::AddVertex(const CrVertexRef& spVertex)
{
    if (!spVertex)
    {
        UTL_ASSERT_TEXT("pVertex != 0");
        return spVertex;
    }
    m_vecVertices.push_back(spVertex);
    return m_vecVertices.back();
}

int CrSection::FindCentreIndex() const
{
    if (m_vecVertices.empty())
    {
        return -1;
    }
    for (size_t i = 0; i < m_vecVertices.size(); ++i)
    {
        if (OnCentre(m_vecVertices[i]) || m_vecVertices[i]->GetOffset() > 0.0)
        {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(m_vecVertices.size()) - 1;
}

CrSection::SidesS CrSection::FindSides() const
{
    SidesS oSides;
    const int c = FindCentreIndex();
    if (c < 0)
    {
        return oSides;
    }
    // Left from the first vertex at or below the centre index that lies neither right nor
    // on the centre, whatever lies below it.
    for (int i = c; i >= 0; --i)
    {
        const CrVertexRef& spVertex = m_vecVertices[static_cast<size_t>(i)];
        if (!(spVertex->GetOffset() > 0.0) && !OnCentre(spVertex))
        {
            oSides.nLeft = static_cast<size_t>(i) + 1;
            break;
        }
    }
    oSides.nCentre = static_cast<size_t>(c);
    oSides.nCentreEnd = oSides.nCentre;
    while (oSides.nCentreEnd < m_vecVertices.size() && OnCentre(m_vecVertices[oSides.nCentreEnd]))
    {
        ++oSides.nCentreEnd;
    }
    // A vertex at the centre index left of the line (all are left) leaves no right side. One
    // on the line a hair left of it does not: its section would name its right vertices by
    // index, and they would join other vertices of the sections beside it than their own.
    const CrVertexRef& spAtCentre = m_vecVertices[oSides.nCentre];
    const bool bRight = OnCentre(spAtCentre) || !(spAtCentre->GetOffset() < 0.0);
    oSides.nRight = bRight ? oSides.nCentreEnd : m_vecVertices.size();
    oSides.nRightEnd = m_vecVertices.size();
    return oSides;
}

void CrSection::GetLeftVertices(CrVertexIterator& itr) const
{
    const SidesS oSides = FindSides();
    itr.Load(std::vector<CrVertexRef>(m_vecVertices.rend() - static_cast<std::ptrdiff_t>(oSides.nLeft), m_vecVertices.rend()));
}

void CrSection::GetCentreVertices(CrVertexIterator& itr) const
{
    const SidesS oSides = FindSides();
    itr.Load(std::vector<CrVertexRef>(m_vecVertices.begin() + static_cast<std::ptrdiff_t>(oSides.nCentre),
                                      m_vecVertices.begin() + static_cast<std::ptrdiff_t>(oSides.nCentreEnd)));
}

void CrSection::GetRightVertices(CrVertexIterator& itr) const
{
    const SidesS oSides = FindSides();
    itr.Load(std::vector<CrVertexRef>(m_vecVertices.begin() + static_cast<std::ptrdiff_t>(oSides.nRight),
                                      m_vecVertices.begin() + static_cast<std::ptrdiff_t>(oSides.nRightEnd)));
}

CrVertexRef CrSection::FindVertexByName(const StringC& strName) const
{
    for (const CrVertexRef& spVertex : m_vecVertices)
    {
        if (spVertex->GetName().CompareNoCase(strName) == 0)
        {
            return spVertex;
        }
    }
    return CrVertexRef();
}

bool CrSection::HasNamesOf(const CrSection& oOther) const
{
    return std::equal(m_vecVertices.begin(), m_vecVertices.end(), oOther.m_vecVertices.begin(), oOther.m_vecVertices.end(),
                      [](const CrVertexRef& spOne, const CrVertexRef& spOther) { return spOne->GetName() == spOther->GetName(); });
}

double CrSection::GetCentreHeight() const
{
    const int nCount = GetVertexCount();
    if (nCount == 0)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    if (nCount == 1)
    {
        return m_vecVertices[0]->GetHeight();
    }
    const size_t c = static_cast<size_t>(FindCentreIndex());
    const CrVertex& oAt = *m_vecVertices[c];
    if (OnCentre(m_vecVertices[c]) || c == 0 || (c + 1 == m_vecVertices.size() && oAt.GetOffset() < 0.0))
    {
        return oAt.GetHeight();
    }
    const CrVertex& oBefore = *m_vecVertices[c - 1];
    const double dSpan = oAt.GetOffset() - oBefore.GetOffset();
    if (dSpan < 1e-6)
    {
        return oAt.GetHeight();
    }
    return oBefore.GetHeight() + (oAt.GetHeight() - oBefore.GetHeight()) * (0.0 - oBefore.GetOffset()) / dSpan;
}

void CrSection::NameUnnamedVertices(const StringC& strLayer)
{
    // Most sections of most files have every vertex named: nothing to work out then.
    if (std::none_of(m_vecVertices.begin(), m_vecVertices.end(),
                     [](const CrVertexRef& spVertex) { return spVertex->GetName().IsEmpty(); }))
    {
        return;
    }
    const SidesS oSides = FindSides();
    const auto nameSide = [&](wchar_t cSide, auto itFirst, auto itEnd) {
        int nCounter = 1;
        for (auto it = itFirst; it != itEnd; ++it)
        {
            StringC& strName = (*it)->GetName();
            if (strName.IsEmpty())
            {
                strName = Numbered(cSide, nCounter++, strLayer);
            }
        }
    };
    const auto itBegin = m_vecVertices.begin();
    nameSide(L'C', itBegin + static_cast<std::ptrdiff_t>(oSides.nCentre), itBegin + static_cast<std::ptrdiff_t>(oSides.nCentreEnd));
    nameSide(L'L', m_vecVertices.rend() - static_cast<std::ptrdiff_t>(oSides.nLeft), m_vecVertices.rend());
    nameSide(L'R', itBegin + static_cast<std::ptrdiff_t>(oSides.nRight), itBegin + static_cast<std::ptrdiff_t>(oSides.nRightEnd));
}

int CrSection::MakeVertexNamesUnique(const StringC& strLayer)
{
    const int c = FindCentreIndex();
    const std::vector<bool> vecMay = c < 0 ? std::vector<bool>() : NamesThatMayChange(m_vecVertices);
    if (vecMay.empty())
    {
        return 0;
    }
    // The centre and the left side outwards, then the right side outwards; a vertex's
    // namesakes are looked for among those visited after it, in that order. A vertex whose
    // name cannot change is passed over: it has no namesake, and no name made here is its.
    std::vector<int> vecVisit;
    for (int k = c; k >= 0; --k)
    {
        vecVisit.push_back(k);
    }
    for (int k = c + 1; k < GetVertexCount(); ++k)
    {
        vecVisit.push_back(k);
    }
    std::erase_if(vecVisit, [&vecMay](int k) { return !vecMay[static_cast<size_t>(k)]; });
    // The vertices not yet visited by their folded names: sections of many points are
    // made unique without comparing every pair of names.
    std::unordered_map<std::wstring, std::set<size_t>> mapPending;
    for (size_t n = 0; n < vecVisit.size(); ++n)
    {
        mapPending[FoldedName(*m_vecVertices[static_cast<size_t>(vecVisit[n])])].insert(n);
    }
    int nCount = 0;
    for (size_t n = 0; n < vecVisit.size(); ++n)
    {
        const int k = vecVisit[n];
        CrVertex& oVertex = *m_vecVertices[static_cast<size_t>(k)];
        const auto itSame = mapPending.find(FoldedName(oVertex));
        itSame->second.erase(n);
        if (oVertex.GetName().IsEmpty())
        {
            UTL_ASSERT_TEXT("false");
            oVertex.MakeName(strLayer, k);
            ++nCount;
            continue;
        }
        if (itSame->second.empty())
        {
            continue;
        }
        const std::set<size_t> setSame = std::move(itSame->second);
        mapPending.erase(itSame);
        const StringC strBase = oVertex.GetName().Mid(0, 13);
        wchar_t cLetter = L'A';
        const double dOffset = oVertex.GetOffset();
        oVertex.SetName(Lettered(strBase, dOffset < 0.0 ? L"!l" : (dOffset < CENTRE_TOLERANCE ? L"!c" : L"!r"), cLetter));
        for (const size_t m : setSame)
        {
            const int i = vecVisit[m];
            CrVertex& oOther = *m_vecVertices[static_cast<size_t>(i)];
            ++cLetter;
            const double dOther = oOther.GetOffset();
            const wchar_t* pszOther = i > c ? (dOther > CENTRE_TOLERANCE ? L"!r" : L"!c") : (dOther < 0.0 ? L"!l" : L"!c");
            oOther.SetName(Lettered(strBase, pszOther, cLetter));
            // Still to be visited, under its new name.
            mapPending[FoldedName(oOther)].insert(m);
        }
        nCount += static_cast<int>(setSame.size());
    }
    return nCount;
}

StringC CrSection::GetPointListText() const
{
    std::string strText;
    for (const CrVertexRef& spVertex : m_vecVertices)
    {
        strText += IO::FormatFixed(spVertex->GetOffset(), 6).value_or("0.000000") + " " +
                   IO::FormatFixed(spVertex->GetHeight(), 6).value_or("0.000000") + " ";
    }
    return StringC::FromUtf8(strText);
}

StringC CrSection::GetVertexNamesText() const
{
    std::vector<StringC> vecNames;
    for (const CrVertexRef& spVertex : m_vecVertices)
    {
        vecNames.push_back(spVertex->GetName());
    }
    return Joined(vecNames);
}

CrSectionRef CrLayer::AddSection(const CrSectionRef& spSection)
{
    if (!spSection)
    {
        UTL_ASSERT_TEXT("pSection!= 0");
        return spSection;
    }
    m_vecSections.push_back(spSection);
    return m_vecSections.back();
}

void CrLayer::NameVertices(const StringC& strLayer)
{
    RenamingS oLast;
    for (const CrSectionRef& spSection : m_vecSections)
    {
        spSection->NameUnnamedVertices(strLayer);
        if (Repeats(oLast, *spSection))
        {
            Rename(oLast, *spSection);
            continue;
        }
        oLast = MakeNamesUnique(*spSection, strLayer);
    }
}

CrLayerRef CrossSections::AddLayer(const CrLayerRef& spLayer)
{
    if (!spLayer)
    {
        UTL_ASSERT_TEXT("pLayer!=0");
        return spLayer;
    }
    m_vecLayers.push_back(spLayer);
    return m_vecLayers.back();
}

CrSectionRef CrossSections::AddSection(const CrSectionRef& spSection, const StringC& strLayer)
{
    for (const CrLayerRef& spLayer : m_vecLayers)
    {
        if (spLayer->GetName() == strLayer)
        {
            return spLayer->AddSection(spSection);
        }
    }
    return AddLayer(CrLayerRef(new CrLayer(strLayer)))->AddSection(spSection);
}

bool CrossSections::Remove(const StringC& strLayer)
{
    for (auto it = m_vecLayers.begin(); it != m_vecLayers.end(); ++it)
    {
        if ((*it)->GetName() == strLayer)
        {
            m_vecLayers.erase(it);
            return true;
        }
    }
    return false;
}

bool CrossSections::HasConnections() const
{
    if (m_vecLayers.empty() || m_vecLayers.front()->GetSectionCount() < 2)
    {
        return false;
    }
    CrSectionIteratorT itr;
    m_vecLayers.front()->GetSections(itr);
    itr.Advance();
    itr.Advance();
    return itr.Current()->GetConnections().HasConnections();
}

void CrossSections::BuildConnections(ProgressI* pProgress)
{
    NameLinker oNames;
    EndLinker oEnds;
    ContinueUnconnectedLinker oContinue;
    pProgress->SetStatus(6);
    unsigned int nLayer = 1;
    for (const CrLayerRef& spLayer : m_vecLayers)
    {
        if (!spLayer->IsJoined())
        {
            spLayer->NameVertices(StringC::Format(L"%u", nLayer));
            oNames.LinkLayer(spLayer, pProgress);
            oEnds.LinkLayer(spLayer, pProgress);
            oContinue.LinkLayer(spLayer, pProgress);
        }
        if (pProgress->IsCancelled())
        {
            return;
        }
        ++nLayer;
    }
}

void CrossSections::GetStationIterator(CrSectionIterator& itr) const
{
    itr.Init(m_vecLayers);
}
} // namespace CNV
