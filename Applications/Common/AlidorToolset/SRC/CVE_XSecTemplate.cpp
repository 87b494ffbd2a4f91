/*
 * Keeps the layers of a template sorted by centre-line height and compares templates with each
 * other. Layers enter through InsertLayer, which finds their place, and both comparisons pair
 * layers by name through FindLayer instead of by index. The vertex work itself is left to
 * XSecLayerC.
 */
#include "CVE_XSecTemplate.h"
#include "CTT/Compare.h"
#include <algorithm>

namespace CVE
{
namespace
{
// Returns the first layer of that name, or null. The pointer goes into the template's own vector,
// so it holds only until layers are added or removed.
const XSecLayerC* FindLayer(const XSecTemplateC& oTemplate, const StringC& strName)
{
    const auto it = std::find_if(oTemplate.m_vecLayers.begin(), oTemplate.m_vecLayers.end(),
                                 [&](const XSecLayerC& o) { return o.m_strName == strName; });
    return it == oTemplate.m_vecLayers.end() ? nullptr : &*it;
}
} // namespace

void XSecTemplateC::SetRefHeight(double dRefHeight, bool bAdjust)
{
    if (bAdjust)
    {
        for (XSecLayerC& oLayer : m_vecLayers)
        {
            // Runs before the member is overwritten, as it needs the old value: going from 100 to
            // 102 lowers the vertices beside the centre line by 2.
            oLayer.ShiftHeights(m_dRefHeight - dRefHeight);
        }
    }
    m_dRefHeight = dRefHeight;
}

void XSecTemplateC::InsertLayer(XSecLayerC oLayer)
{
    const double dHeight = oLayer.GetCentreLineHeight();
    // Stops at the first layer that is not higher, so a layer of equal height goes in front of the
    // existing one. With heights 0, -0.2, -0.5, a new -0.2 lands at index 1.
    const auto it = std::find_if(m_vecLayers.begin(), m_vecLayers.end(), [dHeight](const XSecLayerC& o) {
        return CTT::IsGreaterEqual(dHeight, o.GetCentreLineHeight());
    });
    m_vecLayers.insert(it, std::move(oLayer));
}

// The new layer may get another index than nIndex, since its height decides its place.
void XSecTemplateC::ReplaceLayer(std::uint16_t nIndex, const XSecLayerC& oLayer)
{
    RemoveLayer(nIndex);
    InsertLayer(oLayer);
}

void XSecTemplateC::RemoveLayer(std::uint16_t nIndex)
{
    if (nIndex < m_vecLayers.size())
    {
        m_vecLayers.erase(m_vecLayers.begin() + nIndex);
    }
}

void XSecTemplateC::EnsureLayer1()
{
    if (!m_vecLayers.empty() && FindLayer(*this, StringC(L"Layer 1")) == nullptr)
    {
        m_vecLayers.front().m_strName = StringC(L"Layer 1");
    }
}

bool XSecTemplateC::IsEqual(const XSecTemplateC& oOther) const
{
    if (this == &oOther)
    {
        return true;
    }
    if (!(m_strName == oOther.m_strName) || m_dRefHeight != oOther.m_dRefHeight ||
        m_vecLayers.size() != oOther.m_vecLayers.size())
    {
        return false;
    }
    return std::all_of(m_vecLayers.begin(), m_vecLayers.end(), [&](const XSecLayerC& oLayer) {
        const XSecLayerC* poOther = FindLayer(oOther, oLayer.m_strName);
        return poOther != nullptr && oLayer.IsEqual(*poOther);
    });
}

bool XSecTemplateC::IsCompatible(const XSecTemplateC& oOther) const
{
    if (this == &oOther || (m_vecLayers.empty() && oOther.m_vecLayers.empty()))
    {
        return true;
    }
    if (m_vecLayers.size() != oOther.m_vecLayers.size())
    {
        return false;
    }
    return std::all_of(m_vecLayers.begin(), m_vecLayers.end(), [&](const XSecLayerC& oLayer) {
        const XSecLayerC* poOther = FindLayer(oOther, oLayer.m_strName);
        // A layer without a namesake is no obstacle; only layers sharing a name must have the same
        // shape.
        return poOther == nullptr || oLayer.HasSameShape(*poOther);
    });
}
} // namespace CVE
