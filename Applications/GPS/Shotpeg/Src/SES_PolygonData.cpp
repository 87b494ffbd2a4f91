#include "SES_PolygonData.h"

#include "SES_ExclusionZone.h"

namespace SES
{
bool PolygonDataC::StoreToRecord(GMP::GeometryRecordC& oRecord) const
{
    return oRecord.StorePolycurve(*this) == GMP::GMP_S_OK && StoreTexts(oRecord);
}

bool PolygonDataC::StoreSidesToRecord(GMP::GeometryRecordC& oRecord, const GMP::Point3DC* poPoints,
                                      size_t nSides) const
{
    return oRecord.StoreLines(poPoints, nSides) == GMP::GMP_S_OK && StoreTexts(oRecord);
}

bool PolygonDataC::StoreTexts(GMP::GeometryRecordC& oRecord) const
{
    const unsigned char ucLast = m_bLastChunk ? 1 : 0;
    return ExclusionZoneC::StoreText(oRecord, m_strName) && ExclusionZoneC::StoreText(oRecord, m_strType) &&
           oRecord.StoreBlock(&ucLast, 1) == GMP::GMP_S_OK &&
           oRecord.StoreBlock(&m_dBufferDistance, sizeof m_dBufferDistance) == GMP::GMP_S_OK;
}

bool PolygonDataC::LoadFromRecord(GMP::GeometryRecordC& oRecord)
{
    unsigned char ucLast = 0;
    if (oRecord.LoadPolycurve(*this) != GMP::GMP_S_OK || !ExclusionZoneC::LoadText(oRecord, m_strName) ||
        !ExclusionZoneC::LoadText(oRecord, m_strType) || oRecord.LoadBlock(&ucLast, 1) != GMP::GMP_S_OK ||
        ucLast > 1 || oRecord.LoadBlock(&m_dBufferDistance, sizeof m_dBufferDistance) != GMP::GMP_S_OK)
        return false;
    m_bLastChunk = ucLast == 1;
    return true;
}
} // namespace SES
