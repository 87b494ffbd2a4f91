#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountC.h"
#include "KRT/Types.h"
#include "KRT/ValueC.h"

namespace KRT
{
// A point of a stringline found for a query point, per alignment: direction (horizontal: a
// direction angle; vertical: the angle from the vertical, pi/2 - arctan(grade)), distance
// along the line, signed offset (horizontal: positive right; vertical: positive above,
// perpendicular to the grade), radius, element kind (SegmentTypeE), geometry type of the
// element (its second code), distance within the element and extension status. The base
// point carries the plan position and the design height. A result has two parts: part 0 as
// found, part 1 a second copy that callers may correct on their own.
class Project3DResultC : public virtual GMP::RefCountC
{
public:
    static constexpr int PART_COUNT = 2;

    Project3DResultC() = default;
    ~Project3DResultC() override = default;

    const GMP::Point3DC& GetBasePt(int nPart = 0) const { return m_aoPart[Part(nPart)].oBasePoint; }
    void SetBasePt(const GMP::Point3DC& oPoint, int nPart = 0) { m_aoPart[Part(nPart)].oBasePoint = oPoint; }
    // As a new point of the plan point and height (no job point, no spatial reference),
    // written in place.
    void SetBasePt(const GMP::Point2DC& oPlan, double dHeight, int nPart = 0)
    {
        GMP::Point3DC& oBase = m_aoPart[Part(nPart)].oBasePoint;
        oBase.Set(oPlan.GetX(), oPlan.GetY(), dHeight);
        oBase.SetJobPointId(0);
        oBase.SetSpatialReference(nullptr);
    }
    ValueC GetDirection(AlignmentE eAlignment, int nPart = 0) const { return Get(eAlignment, nPart).oDirection; }
    ValueC GetDistance(AlignmentE eAlignment, int nPart = 0) const { return Get(eAlignment, nPart).oDistance; }
    ValueC GetOffset(AlignmentE eAlignment, int nPart = 0) const { return Get(eAlignment, nPart).oOffset; }
    ValueC GetRadius(AlignmentE eAlignment = ALN_Horizontal, int nPart = 0) const { return Get(eAlignment, nPart).oRadius; }
    ValueC GetElementDistance(AlignmentE eAlignment, int nPart = 0) const { return Get(eAlignment, nPart).oWithin; }
    int GetElementType(AlignmentE eAlignment = ALN_Horizontal, int nPart = 0) const { return Get(eAlignment, nPart).nElementType; }
    int GetSecondCode(AlignmentE eAlignment = ALN_Horizontal, int nPart = 0) const { return Get(eAlignment, nPart).nGeometryType; }
    int GetExtStatus(AlignmentE eAlignment, int nPart = 0) const { return Get(eAlignment, nPart).nExtStatus; }
    // The design height at the base point.
    ValueC GetHeight(int nPart = 0) const { return m_aoPart[Part(nPart)].oHeight; }

    void SetDirection(AlignmentE eAlignment, const ValueC& oValue, int nPart = 0) { Edit(eAlignment, nPart).oDirection = oValue; }
    void SetDistance(AlignmentE eAlignment, const ValueC& oValue, int nPart = 0) { Edit(eAlignment, nPart).oDistance = oValue; }
    void SetOffset(AlignmentE eAlignment, const ValueC& oValue, int nPart = 0) { Edit(eAlignment, nPart).oOffset = oValue; }
    void SetHorizontalOffset(const ValueC& oValue, int nPart = 0) { SetOffset(ALN_Horizontal, oValue, nPart); }
    void SetRadius(AlignmentE eAlignment, const ValueC& oValue, int nPart = 0) { Edit(eAlignment, nPart).oRadius = oValue; }
    void SetElementDistance(AlignmentE eAlignment, const ValueC& oValue, int nPart = 0) { Edit(eAlignment, nPart).oWithin = oValue; }
    void SetElementType(AlignmentE eAlignment, int nType, int nPart = 0) { Edit(eAlignment, nPart).nElementType = nType; }
    void SetSecondCode(AlignmentE eAlignment, int nCode, int nPart = 0) { Edit(eAlignment, nPart).nGeometryType = nCode; }
    void SetExtStatus(AlignmentE eAlignment, int nStatus, int nPart = 0) { Edit(eAlignment, nPart).nExtStatus = nStatus; }
    void SetHeight(const ValueC& oHeight, int nPart = 0) { m_aoPart[Part(nPart)].oHeight = oHeight; }
    // Copies part 0 into part 1.
    void MirrorFirstPart() { m_aoPart[1] = m_aoPart[0]; }
    bool IsEmpty() const { return m_aoPart[0].oBasePoint.IsEmpty(); }

private:
    struct AlignmentValuesS
    {
        ValueC oDirection;
        ValueC oDistance;
        ValueC oOffset;
        ValueC oRadius;
        ValueC oWithin;
        int nElementType = 0;
        int nGeometryType = 0;
        int nExtStatus = EXT_Invalid;
    };
    struct PartS
    {
        GMP::Point3DC oBasePoint;
        ValueC oHeight;
        AlignmentValuesS aoAlignment[2];
    };

    static int Part(int nPart) { return nPart == 1 ? 1 : 0; }
    static int Alignment(AlignmentE eAlignment) { return eAlignment == ALN_Vertical ? 1 : 0; }
    const AlignmentValuesS& Get(AlignmentE eAlignment, int nPart) const
    {
        return m_aoPart[Part(nPart)].aoAlignment[Alignment(eAlignment)];
    }
    AlignmentValuesS& Edit(AlignmentE eAlignment, int nPart)
    {
        return m_aoPart[Part(nPart)].aoAlignment[Alignment(eAlignment)];
    }

    PartS m_aoPart[PART_COUNT];
};
} // namespace KRT
