#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
class XSecTemplateC;

// A template of the design as its list shows it; the template is borrowed from the design's
// templates and lives until the list is built again.
class TemplateRowDataC : public GTK::RowDataC
{
public:
    StringC m_strName;
    StringC m_strLayerCount;
    XSecTemplateC* m_poTemplate = nullptr;
};
} // namespace CVE
