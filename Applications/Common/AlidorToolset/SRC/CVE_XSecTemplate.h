#pragma once
#include "CVE_XSecLayer.h"
#include <limits>

namespace CVE
{
// A template, or one cross section of the file (which carries its template's name): its
// layers in descending order of centre-line height.
class XSecTemplateC
{
public:
    static constexpr double STATION_NOT_SET = std::numeric_limits<double>::max();

    void SetRefHeight(double dRefHeight, bool bAdjust);
    void InsertLayer(XSecLayerC oLayer);
    void ReplaceLayer(std::uint16_t nIndex, const XSecLayerC& oLayer);
    void RemoveLayer(std::uint16_t nIndex);
    void EnsureLayer1();
    // Same name, reference height and layers: a layer the other lacks by name makes them
    // differ, so that a cross section read into an existing template loses none of its own.
    bool IsEqual(const XSecTemplateC& oOther) const;
    bool IsCompatible(const XSecTemplateC& oOther) const;

    StringC m_strName;
    std::vector<XSecLayerC> m_vecLayers;
    double m_dStation = STATION_NOT_SET;
    double m_dRefHeight = 0.0;
    bool m_bUseRefHeight = false;
};
} // namespace CVE
