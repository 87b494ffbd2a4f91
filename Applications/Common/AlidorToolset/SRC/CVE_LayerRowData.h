#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
class XSecLayerC;

// A layer of the template under edit as its list shows it; the layer is borrowed from the
// template copy and lives until the list is built again.
class LayerRowDataC : public GTK::RowDataC
{
public:
    StringC m_strName;
    StringC m_strVertexCount;
    XSecLayerC* m_poLayer = nullptr;
};
} // namespace CVE
