#pragma once
#include "Common/StringC.h"
#include "GUI/ListMultiColCtrlC.h"

#include <array>
#include <cstddef>

namespace ODM
{
struct DbPointS;
}

namespace SOA
{
// A column of a point table: its id and the text of its header.
struct PointColumnS
{
    short nId;
    long lModule;
    unsigned long ulToken;
};
template <size_t N> void AddPointColumns(GUI::ListMultiColCtrlC& oTable, const std::array<PointColumnS, N>& aColumns)
{
    for (const PointColumnS& oColumn : aColumns)
    {
        oTable.AddCol(StringC(oColumn.lModule, oColumn.ulToken), oColumn.nId);
    }
}

// The cells both point tables show of a job point: date, time, coordinate quality and
// class name.
StringC PointDateCell(const ODM::DbPointS& oPoint);
StringC PointTimeCell(const ODM::DbPointS& oPoint);
// A job point keeps no coordinate quality: the cell shows that none is there.
StringC PointQualityCell(const ODM::DbPointS& oPoint);
StringC PointClassCell(const ODM::DbPointS& oPoint);
// The name a reflector type has in the lists; the stored name for a reflector of no known
// type or that the instrument does not know.
StringC ReflectorDisplayName(const StringC& strReflector);
} // namespace SOA
