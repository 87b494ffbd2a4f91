#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
// An assignment of the design as its list shows it: copies of its chainage, the station the
// surveyor sees for it and its template's name.
class XSectionRowDataC : public GTK::RowDataC
{
public:
    double m_dStation = 0.0;
    double m_dChainage = 0.0;
    StringC m_strChainage;
    StringC m_strTemplateName;
};
} // namespace CVE
