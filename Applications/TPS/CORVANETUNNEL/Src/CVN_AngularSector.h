#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"

namespace CVN
{
// One angular sector of a profile scan as the sector table, the entry dialog and the scan
// pass it around: its "ScanAngLimit" record (null while not stored), the zenith readings
// where it starts and ends (radians, as the instrument reads them), whether it is scanned
// and the spacing of its points (metres). The numbers are filled before they are read.
class AngularSectorC
{
public:
    ODM::DbGenericResultC m_oRecord;
    double m_dAngleStart = 0.0;
    double m_dAngleEnd = 0.0;
    bool m_bActive = false;
    double m_dDistIncrement = 0.0;
    StringC m_strName;
};
} // namespace CVN
