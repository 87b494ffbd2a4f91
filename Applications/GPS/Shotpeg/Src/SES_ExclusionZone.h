#pragma once
#include "Common/StringC.h"
#include "GMP/CurveC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/GeometryRecordC.h"

namespace SES
{
// What every exclusion zone carries beside its geometry: its name (its running number in
// its file), its type text and its kind. A zone travels as its geometry; this part is
// reached from it by a cast.
class ExclusionZoneC
{
public:
    enum ZoneKindE
    {
        ZONE_Unset = 1,
        ZONE_Circle = 3,
        ZONE_Rectangle = 4,
        ZONE_Polygon = 5,
        ZONE_InnerPolygon = 6
    };
    // Texts are stored in fields of this many bytes of 16-bit characters, the last a zero.
    static constexpr size_t TEXT_FIELD_BYTES = 64;
    static constexpr size_t TEXT_MAX_CHARACTERS = TEXT_FIELD_BYTES / 2 - 1;

    ExclusionZoneC() = default;
    virtual ~ExclusionZoneC() = default;

    virtual bool LoadFromRecord(GMP::GeometryRecordC& oRecord) = 0;
    virtual bool GetExtent(GMP::EnvelopeC& oExtent) const = 0;

    // The zone part of a zone's geometry; null for a curve that is no zone. The zone kinds
    // are told by their type before any cast, as the inside test asks every second for
    // every loaded zone.
    static const ExclusionZoneC* FromCurve(const GMP::CurveC& oCurve);

    // A text longer than the field holds keeps its first characters.
    static bool StoreText(GMP::GeometryRecordC& oRecord, const StringC& strText);
    static bool LoadText(GMP::GeometryRecordC& oRecord, StringC& strText);

    StringC m_strName;
    StringC m_strType;
    long m_eZoneKind = ZONE_Unset;

protected:
    bool StoreTexts(GMP::GeometryRecordC& oRecord) const;
    bool LoadTexts(GMP::GeometryRecordC& oRecord);
};
} // namespace SES
