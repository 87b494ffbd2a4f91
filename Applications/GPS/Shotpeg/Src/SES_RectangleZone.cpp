#include "SES_RectangleZone.h"

#include "UTL/Report.h"

namespace SES
{
RectangleZoneC::RectangleZoneC(const RectangleZoneC& rOther)
    : GMP::RefCountC(), GMP::Area2DC(), ExclusionZoneC()
{
    m_eZoneKind = ZONE_Rectangle;
    m_strName = rOther.m_strName;
    m_strType = rOther.m_strType;
    UTL_VERIFY(rOther.GetSegmentCount() > 0);
    for (size_t i = 0; i < rOther.GetSegmentCount(); ++i)
    {
        GMP::RefCountPtrC<GMP::SegmentC> spSegment;
        if (!UTL_VERIFY(rOther.GetSegment(i, spSegment) == GMP::GMP_S_OK) ||
            !UTL_VERIFY(AddSegment(spSegment) == GMP::GMP_S_OK))
            return;
    }
}

bool RectangleZoneC::StoreToRecord(GMP::GeometryRecordC& oRecord) const
{
    return oRecord.StorePolycurve(*this) == GMP::GMP_S_OK && StoreTexts(oRecord);
}

bool RectangleZoneC::LoadFromRecord(GMP::GeometryRecordC& oRecord)
{
    return oRecord.LoadPolycurve(*this) == GMP::GMP_S_OK && LoadTexts(oRecord);
}

bool RectangleZoneC::GetExtent(GMP::EnvelopeC& oExtent) const
{
    return GetEnvelope(oExtent) == GMP::GMP_S_OK;
}
} // namespace SES
