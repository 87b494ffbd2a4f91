#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountC.h"
#include "KRT/Types.h"
#include "KRT/ValueC.h"
#include <cstdint>
#include <string>

namespace KRT
{
class StringlineC;

// A point of a cross section: offset from the centreline (positive right), height, plan
// point, the stringline it comes from and its extension status per alignment.
class SectionNodeC : public virtual GMP::RefCountC
{
public:
    SectionNodeC() = default;
    SectionNodeC(const ValueC& oOffset, const ValueC& oHeight, int nKind = 0) : m_oOffset(oOffset), m_oHeight(oHeight), m_nKind(nKind)
    {
        m_anExtStatus[0] = m_anExtStatus[1] = EXT_None;
    }
    ~SectionNodeC() override = default;

    ValueC GetOffset() const { return m_oOffset; }
    ValueC GetHeight() const { return m_oHeight; }
    const GMP::Point3DC& GetPoint() const { return m_oPoint; }
    std::uint32_t GetStringlineId() const { return m_ulStringlineId; }
    int GetExtStatus(AlignmentE eAlignment) const { return m_anExtStatus[eAlignment == ALN_Vertical ? 1 : 0]; }
    int GetKind() const { return m_nKind; }
    // The name of the stringline the node comes from (UTF-8); empty for a free point.
    const std::string& GetName() const { return m_strName; }
    // Whether the node belongs to the surface of its layer (and may bound a surface edge).
    bool IsInLayerSurface() const { return m_nKind == SP_InLayerSurface; }
    void SetOffset(const ValueC& oOffset) { m_oOffset = oOffset; }
    void SetHeight(const ValueC& oHeight) { m_oHeight = oHeight; }
    void SetPoint(const GMP::Point3DC& oPoint) { m_oPoint = oPoint; }
    void SetStringlineId(std::uint32_t ulId) { m_ulStringlineId = ulId; }
    void SetExtStatus(AlignmentE eAlignment, int nStatus) { m_anExtStatus[eAlignment == ALN_Vertical ? 1 : 0] = nStatus; }
    void SetKind(int nKind) { m_nKind = nKind; }
    void SetName(const std::string& strName) { m_strName = strName; }

    // The values of the node's stringline where it lies, per alignment: distance along the
    // line, direction (horizontal: a direction angle; vertical: the angle from the
    // vertical), radius and element kind (SegmentTypeE); invalid (kind 0) when not known.
    ValueC GetDistance(AlignmentE eAlignment) const { return Along(eAlignment).oDistance; }
    ValueC GetDirection(AlignmentE eAlignment) const { return Along(eAlignment).oDirection; }
    ValueC GetRadius(AlignmentE eAlignment) const { return Along(eAlignment).oRadius; }
    int GetElementType(AlignmentE eAlignment) const { return Along(eAlignment).nElementType; }
    void SetAlignmentValues(AlignmentE eAlignment, const ValueC& oDistance, const ValueC& oDirection,
                            const ValueC& oRadius, int nElementType)
    {
        m_aoAlong[eAlignment == ALN_Vertical ? 1 : 0] = {oDistance, oDirection, oRadius, nElementType};
    }
    // The plan position of the node on its stringline, with the design height.
    const GMP::Point3DC& GetBasePoint() const { return m_oBasePoint; }
    void SetBasePoint(const GMP::Point3DC& oPoint) { m_oBasePoint = oPoint; }
    // The stringline object the node was computed on (null for a free point): two nodes
    // with the same key lie on the same line.
    const StringlineC* GetStringlineKey() const { return m_poStringlineKey; }
    void SetStringlineKey(const StringlineC* poKey) { m_poStringlineKey = poKey; }

private:
    struct AlongS
    {
        ValueC oDistance;
        ValueC oDirection;
        ValueC oRadius;
        int nElementType = 0;
    };
    const AlongS& Along(AlignmentE eAlignment) const { return m_aoAlong[eAlignment == ALN_Vertical ? 1 : 0]; }

    ValueC m_oOffset;
    ValueC m_oHeight;
    GMP::Point3DC m_oPoint;
    std::uint32_t m_ulStringlineId = 0;
    int m_anExtStatus[2] = {EXT_Invalid, EXT_Invalid};
    int m_nKind = 0;
    std::string m_strName;
    AlongS m_aoAlong[2];
    GMP::Point3DC m_oBasePoint;
    const StringlineC* m_poStringlineKey = nullptr;
};
} // namespace KRT
