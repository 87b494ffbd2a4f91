#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
// One element of an alignment as the element selection lists it: where it starts, as the
// station the surveyor reads and as the internal chainage, and what it is. The station
// text is the row's key.
class SegmentRowDataC : public GTK::RowDataC
{
public:
    double m_dStation = 0.0;
    double m_dChainage = 0.0;
    StringC m_strStation;
    StringC m_strElement;
};
} // namespace CVE
