#pragma once
#include "GTK_RowData.h"

#include "Common/StringC.h"

namespace GTK
{
// One row of an alignment's element list: where it starts along the chainage (both values
// hold it), that chainage as the table shows it (the row's key) and the element's kind.
class GtkSegmentRowDataC : public RowDataC
{
public:
    double m_dChainage = 0.0;
    double m_dChainage2 = 0.0;
    StringC m_strChainage;
    StringC m_strElement;
};
} // namespace GTK
