/*
 * Builds, copies, stores and loads an exclusion zone that is a full circle, kept as an arc whose
 * start and end are the same point. Creating and loading both put that point straight above the
 * centre in Y, at the distance of the radius.
 */
#include "SES_CircleZone.h"

#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr double CIRCLE_TOLERANCE = 0.001;
} // namespace

// The reference count starts afresh instead of being copied, since the copy has its own owners.
CircleZoneC::CircleZoneC(const CircleZoneC& rOther) : GMP::RefCountC(), GMP::CircularArcC(), ExclusionZoneC()
{
    m_eZoneKind = ZONE_Circle;
    m_strName = rOther.m_strName;
    m_strType = rOther.m_strType;
    UTL_VERIFY(Create(rOther.GetFromPoint(), rOther.GetToPoint(), rOther.GetCenterPoint(), rOther.IsClockwise(),
                      CIRCLE_TOLERANCE) == GMP::GMP_S_OK);
}

bool CircleZoneC::CreateCircle(const GMP::Point3DC& oCentre, double dRadius)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative radii.
    if (!(dRadius > 0.0))
        return false;
    // Centre (100, 200) with radius 5 gives the start and end point (100, 205).
    const GMP::Point3DC oStart(oCentre.GetX(), oCentre.GetY() + dRadius);
    return Create(oStart, oStart, oCentre, true, CIRCLE_TOLERANCE) == GMP::GMP_S_OK;
}

bool CircleZoneC::StoreToRecord(GMP::GeometryRecordC& oRecord) const
{
    return oRecord.StoreArc(*this) == GMP::GMP_S_OK && StoreTexts(oRecord);
}

bool CircleZoneC::LoadFromRecord(GMP::GeometryRecordC& oRecord)
{
    if (oRecord.LoadArc(*this) != GMP::GMP_S_OK || !LoadTexts(oRecord))
        return false;
    const GMP::Point3DC oCentre = GetCenterPoint();
    const GMP::Point3DC oStart(oCentre.GetX(), oCentre.GetY() + GetRadius());
    return Create(oStart, oStart, oCentre, IsClockwise(), CIRCLE_TOLERANCE) == GMP::GMP_S_OK;
}

bool CircleZoneC::GetExtent(GMP::EnvelopeC& oExtent) const
{
    if (!Validate())
        return false;
    // Centre (100, 200) with radius 5 gives the box from (95, 195) to (105, 205).
    const GMP::Point3DC oCentre = GetCenterPoint();
    const double dRadius = GetRadius();
    return oExtent.PutCoords(oCentre.GetX() - dRadius, oCentre.GetY() - dRadius, oCentre.GetX() + dRadius,
                             oCentre.GetY() + dRadius) == GMP::GMP_S_OK;
}
} // namespace SES
