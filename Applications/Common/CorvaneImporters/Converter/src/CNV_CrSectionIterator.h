#pragma once
#include "CNV_CrossSection.h"

namespace CNV
{
// Walks the sections of all layers of an alignment station by station; sections of
// different layers closer than 0.0001 share a station.
class CrSectionIterator
{
public:
    void Init(const std::vector<CrLayerRef>& vecLayers);
    bool Advance();
    double GetChainage() const { return m_dChainage; }
    const StringC& GetLayerName() const { return m_strLayerName; }
    const CrSectionRef& GetSection() const { return m_spSection; }

private:
    void Reset();
    bool FindAt(double dChainage);
    bool Step(int nIndex);
    double GetMinimumChainage() const;

    double m_dChainage = -1e20;
    std::vector<CrSectionIteratorT> m_vecIterator;
    std::vector<StringC> m_vecLayerName;
    int m_Idx = 0;
    CrSectionRef m_spSection;
    StringC m_strLayerName;
};
} // namespace CNV
