#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountC.h"
#include "GMP/RefCountPtrC.h"
#include "UTL_VectorIterator.h"
#include <utility>
#include <vector>

namespace CNV
{
class ProgressI;
class CrSectionIterator;

// One point of a design cross section: offset from the centreline (negative left) and height.
class CrVertex : public GMP::RefCountC
{
public:
    CrVertex(StringC strName, const double& dOffset, const double& dHeight)
        : m_strName(std::move(strName)), m_dOffset(dOffset), m_dHeight(dHeight)
    {
    }
    StringC& GetName() { return m_strName; }
    const StringC& GetName() const { return m_strName; }
    void SetName(StringC strName) { m_strName = std::move(strName); }
    double GetOffset() const { return m_dOffset; }
    void SetOffset(const double& dOffset) { m_dOffset = dOffset; }
    double GetHeight() const { return m_dHeight; }
    void SetHeight(const double& dHeight) { m_dHeight = dHeight; }
    // Side letter, index and layer text: "R5:1".
    void MakeName(const StringC& strLayer, int nIndex);
    // A design has a vertex for every point of its sections: they come from a pool.
    static void* operator new(size_t nSize);
    static void operator delete(void* pVertex, size_t nSize);

private:
    StringC m_strName;
    double m_dOffset;
    double m_dHeight;
};

using CrVertexRef = GMP::RefCountPtrC<CrVertex>;
using CrVertexIterator = UTL::VectorIterator<CrVertexRef>;

// A join from a vertex of the previous section to one of this section (none: a continue entry).
class CrConnection : public GMP::RefCountC
{
public:
    CrConnection(const CrVertexRef& spTo, const CrVertexRef& spFrom) : m_spFrom(spFrom), m_spTo(spTo) {}
    const CrVertexRef& GetFrom() const { return m_spFrom; }
    const CrVertexRef& GetTo() const { return m_spTo; }

private:
    CrVertexRef m_spFrom;
    CrVertexRef m_spTo;
};

using CrConnectionRef = GMP::RefCountPtrC<CrConnection>;
using CrConnectionIterator = UTL::VectorIterator<CrConnectionRef>;

// The joins that end in one section, by kind. They are kept as pairs of references in the
// lists themselves, not as objects of their own: a design joins about as many vertices as it
// has, and the linkers look through a section's joins for every vertex they join.
class CrConnections
{
public:
    void Add(const CrVertexRef& spTo, const CrVertexRef& spFrom);
    void AddContinue(const CrVertexRef& spVertex);
    // A join of two vertices that no join here holds yet, as a linker joining a section that
    // holds none knows: it goes to the interpolate list without looking.
    void AddApart(const CrVertexRef& spTo, const CrVertexRef& spFrom) { m_vecInterpolate.push_back(JoinS{spFrom, spTo}); }
    // Room for this many joins by interpolation, for a linker that knows how many it may make.
    void ReserveInterpolate(size_t nCount) { m_vecInterpolate.reserve(nCount); }
    void GetConnectionsTo(CrConnectionIterator& itr, const CrVertexRef& spVertex) const;
    void GetConnectionsFrom(CrConnectionIterator& itr, const CrVertexRef& spVertex) const;
    // As the lists above would be found empty or not, without making them.
    bool HasConnectionTo(const CrVertexRef& spVertex) const;
    // The same, the join at nHint looked at first and nHint moved past it when it is one:
    // asked for the vertices of a section in their order, most joins are found at once, as
    // most are made in that order.
    bool HasConnectionTo(const CrVertexRef& spVertex, size_t& nHint) const;
    bool HasConnectionFrom(const CrVertexRef& spVertex) const;
    bool IsConnected(const CrVertexRef& spFrom, const CrVertexRef& spTo) const;
    bool HasConnections() const { return !m_vecInterpolate.empty() || !m_vecLink.empty() || !m_vecContinue.empty(); }
    StringC GetInterpolateText() const;
    StringC GetLinkText() const;
    // Continue entries without a vertex (a mark that the file carried connections) are passed over.
    StringC GetContinueText() const;

private:
    struct JoinS
    {
        CrVertexRef spFrom;
        CrVertexRef spTo;
    };
    // Hands each join to the vertex (from it) to Found until Found takes one: true then. A
    // template: joining a design's sections asks this for every vertex.
    template <class FoundT>
    bool FindConnectionsTo(const CrVertexRef& spVertex, const FoundT& Found) const;
    template <class FoundT>
    bool FindConnectionsFrom(const CrVertexRef& spVertex, const FoundT& Found) const;
    static StringC PairText(const std::vector<JoinS>& vecJoins);

    std::vector<JoinS> m_vecInterpolate;
    std::vector<JoinS> m_vecLink;
    std::vector<JoinS> m_vecContinue;
};

class CrSection : public GMP::RefCountC
{
public:
    explicit CrSection(const double& dChainage) : m_dChainage(dChainage) {}
    double GetChainage() const { return m_dChainage; }
    void SetChainage(const double& dChainage) { m_dChainage = dChainage; }
    CrConnections& GetConnections() { return m_oConnections; }
    const CrConnections& GetConnections() const { return m_oConnections; }
    CrVertexRef AddVertex(const CrVertexRef& spVertex);
    // Room for this many vertices in all, so that a reader that knows its count adds them
    // without the list growing step by step.
    void ReserveVertices(size_t nCount) { m_vecVertices.reserve(nCount); }
    int GetVertexCount() const { return static_cast<int>(m_vecVertices.size()); }
    void GetVertices(CrVertexIterator& itr) const { itr.Load(m_vecVertices); }
    int FindCentreIndex() const;
    void GetLeftVertices(CrVertexIterator& itr) const;
    void GetCentreVertices(CrVertexIterator& itr) const;
    void GetRightVertices(CrVertexIterator& itr) const;
    CrVertexRef FindVertexByName(const StringC& strName) const;
    // The same names as the other section in the same places, letter for letter: most
    // sections of a design repeat those of the one before.
    bool HasNamesOf(const CrSection& oOther) const;
    double GetCentreHeight() const;
    void NameUnnamedVertices(const StringC& strLayer);
    int MakeVertexNamesUnique(const StringC& strLayer);
    StringC GetPointListText() const;
    StringC GetVertexNamesText() const;
    const std::vector<CrVertexRef>& Vertices() const { return m_vecVertices; }

private:
    // The sides as ranges of indices: the left side [0, nLeft) from its innermost vertex
    // outwards, the centre [nCentre, nCentreEnd), the right side [nRight, nRightEnd).
    struct SidesS
    {
        size_t nLeft = 0;
        size_t nCentre = 0;
        size_t nCentreEnd = 0;
        size_t nRight = 0;
        size_t nRightEnd = 0;
    };
    SidesS FindSides() const;

    double m_dChainage;
    CrConnections m_oConnections;
    std::vector<CrVertexRef> m_vecVertices;
};

using CrSectionRef = GMP::RefCountPtrC<CrSection>;
using CrSectionIteratorT = UTL::VectorIterator<CrSectionRef>;

class CrLayer : public GMP::RefCountC
{
public:
    explicit CrLayer(const StringC& strName) : m_strName(strName) {}
    const StringC& GetName() const { return m_strName; }
    CrSectionRef AddSection(const CrSectionRef& spSection);
    int GetSectionCount() const { return static_cast<int>(m_vecSections.size()); }
    void GetSections(CrSectionIteratorT& itr) const { itr.Load(m_vecSections); }
    void ClearSections() { m_vecSections.clear(); }
    void NameVertices(const StringC& strLayer);
    // The reader has named and joined the sections as the file's other imports do (plain
    // point lists joined by position): building the connections leaves the layer as it is.
    void SetJoined() { m_bJoined = true; }
    bool IsJoined() const { return m_bJoined; }

private:
    StringC m_strName;
    std::vector<CrSectionRef> m_vecSections;
    bool m_bJoined = false;
};

using CrLayerRef = GMP::RefCountPtrC<CrLayer>;
using CrLayerIterator = UTL::VectorIterator<CrLayerRef>;

// The cross-section layers of one alignment.
class CrossSections
{
public:
    CrLayerRef AddLayer(const CrLayerRef& spLayer);
    int GetLayerCount() const { return static_cast<int>(m_vecLayers.size()); }
    void GetLayers(CrLayerIterator& itr) const { itr.Load(m_vecLayers); }
    // Into the first layer of that name (exact), a new one at the end when there is none.
    CrSectionRef AddSection(const CrSectionRef& spSection, const StringC& strLayer);
    bool Remove(const StringC& strLayer);
    bool HasConnections() const;
    void BuildConnections(ProgressI* pProgress);
    void GetStationIterator(CrSectionIterator& itr) const;

private:
    std::vector<CrLayerRef> m_vecLayers;
};
} // namespace CNV
