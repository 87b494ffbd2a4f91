#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
// One row of the element list: the station shown for where it starts, that chainage
// itself, and the two texts the table shows.
class SegmentRowDataC : public GTK::RowDataC
{
public:
    double m_dStation = 0.0;
    double m_dChainage = 0.0;
    StringC m_strStation;
    StringC m_strElement;
};
} // namespace CVE
