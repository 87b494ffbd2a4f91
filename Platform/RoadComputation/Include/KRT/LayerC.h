#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/StringlineC.h"
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace KRT
{
class SectionC;

// A layer of a road design: its stringlines, the unique id of its centreline (0 = none)
// and whether it was built from lines of the data job.
class LayerC : public virtual GMP::RefCountC
{
public:
    LayerC() = default;
    ~LayerC() override = default;
    // The stringline of the centreline id; null when the layer has none.
    virtual GMP::RefCountPtrC<StringlineC> GetCentreline() const;
    // Fills the section for a position given by the normal line there and its chainage;
    // the base answers false (sections are built by the road layers).
    virtual bool ComputeSection(const GMP::LineC& oNormal, const ChainageC& oChainage, SectionC& oSection);

    const std::string& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName.ToUtf8(); }
    size_t GetStringlineCount() const { return m_vecStringlines.size(); }
    // Null past the end or for an unknown id.
    GMP::RefCountPtrC<StringlineC> GetStringline(size_t nIndex) const;
    GMP::RefCountPtrC<StringlineC> GetStringlineById(std::uint32_t ulUniqueId) const;
    // False for a null line or a unique id the layer already holds.
    bool AddStringline(const GMP::RefCountPtrC<StringlineC>& spStringline);
    std::uint32_t GetCentrelineId() const { return m_ulCentrelineId; }
    void SetCentrelineId(std::uint32_t ulUniqueId) { m_ulCentrelineId = ulUniqueId; }
    // The id of the layer's record in the road job (0 for a layer not loaded from one).
    unsigned long GetDbId() const { return m_ulDbId; }
    void SetDbId(unsigned long ulDbId) { m_ulDbId = ulDbId; }
    bool IsDataJobLayer() const { return m_bDataJobLayer; }
    void SetDataJobLayer(bool bDataJobLayer) { m_bDataJobLayer = bDataJobLayer; }

private:
    std::string m_strName;
    std::vector<GMP::RefCountPtrC<StringlineC>> m_vecStringlines;
    // The ids added, so that a layer of tens of thousands of lines (a tunnel profiled every
    // metre) is filled without searching all of them for each.
    std::unordered_set<std::uint32_t> m_setIds;
    std::uint32_t m_ulCentrelineId = 0;
    unsigned long m_ulDbId = 0;
    bool m_bDataJobLayer = false;
};
} // namespace KRT
