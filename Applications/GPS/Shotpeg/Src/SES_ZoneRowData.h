#pragma once
#include "Common/StringC.h"
#include "GMP/CurveC.h"
#include "GMP/RefCountPtrC.h"
#include "GTK_RowData.h"

namespace SES
{
class ExclusionZoneC;

// One zone of a zones list: the zone, its kind as text, and the zone seen as the curve the
// map draws; the row's counted reference keeps the zone alive.
class ZoneRowDataC : public GTK::RowDataC
{
public:
    ZoneRowDataC(ExclusionZoneC* pZone, const StringC& strKind, const GMP::RefCountPtrC<GMP::CurveC>& spCurve);

    ExclusionZoneC* m_pZone;
    StringC m_strKind;
    GMP::RefCountPtrC<GMP::CurveC> m_spCurve;
    // The zone's id, the key the list is ordered and searched by.
    StringC m_strZoneId;
};
} // namespace SES
