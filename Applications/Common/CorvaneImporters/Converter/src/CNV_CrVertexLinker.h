#pragma once
#include "CNV_CrossSection.h"
#include <utility>
#include <vector>

namespace CNV
{
class ProgressI;

// Joins the vertices of each pair of adjacent sections of a layer.
class CrVertexLinker
{
public:
    void LinkLayer(const CrLayerRef& spLayer, ProgressI* pProgress);
    virtual void Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext) = 0;

protected:
    CrVertexLinker() = default;
    ~CrVertexLinker() = default;
    void Connect(const CrVertexRef& spFrom, const CrVertexRef& spTo);
    // The same for two vertices that no join of the next section holds yet.
    void ConnectApart(const CrVertexRef& spFrom, const CrVertexRef& spTo);
    void ContinueVertex(const CrVertexRef& spVertex);
    bool IsConnected(const CrVertexRef& spFrom, const CrVertexRef& spTo) const;
    bool HasConnectionTo(const CrVertexRef& spVertex) const;

    CrSectionRef m_spPrevious;
    CrSectionRef m_spNext;
};

// Joins vertices of equal names (ignoring case), each to the first of its name.
class NameLinker : public CrVertexLinker
{
public:
    void Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext) override;

private:
    // The hashes of the folded names of the vertices, each with the vertex's index.
    static void HashNames(const std::vector<CrVertexRef>& vecVertices, std::vector<std::pair<size_t, size_t>>& vecHashes);
    // Each vertex of the next section to the previous one of its name, found by its hash.
    void LinkByHashes(const std::vector<CrVertexRef>& vecPrevious, const std::vector<CrVertexRef>& vecNext, bool bHadConnections);
    void Join(const CrVertexRef& spMatch, const CrVertexRef& spVertex, bool bHadConnections);

    // The previous section's vertices by the hashes of their folded names, kept for its memory.
    std::vector<std::pair<size_t, size_t>> m_vecHashes;
    // The same of the section linked as the next one last (m_spHashed), sorted for its turn
    // as the previous one.
    std::vector<std::pair<size_t, size_t>> m_vecNextHashes;
    CrSectionRef m_spHashed;
    // Whether the hashes of m_spHashed all differ, so that its names differ ignoring case.
    bool m_bHashesApart = false;
};

// Joins the outermost vertices on the same side when nothing reaches them yet.
class EndLinker : public CrVertexLinker
{
public:
    void Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext) override;
    void LinkEnds(const CrVertexRef& spPrevious, const CrVertexRef& spNext, const CrVertexRef& spInner);
};

// Vertices of the previous section joined to nothing continue.
class ContinueUnconnectedLinker : public CrVertexLinker
{
public:
    void Link(const CrSectionRef& spPrevious, const CrSectionRef& spNext) override;
};
} // namespace CNV
