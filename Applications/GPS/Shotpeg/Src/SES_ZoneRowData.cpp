/*
 * Fills a zones-list row, taking its id from the zone, which must not be null.
 */
#include "SES_ZoneRowData.h"

#include "SES_ExclusionZone.h"

namespace SES
{
ZoneRowDataC::ZoneRowDataC(ExclusionZoneC* pZone, const StringC& strKind, const GMP::RefCountPtrC<GMP::CurveC>& spCurve)
    : m_pZone(pZone), m_strKind(strKind), m_spCurve(spCurve), m_strZoneId(pZone->m_strName)
{
}
} // namespace SES
