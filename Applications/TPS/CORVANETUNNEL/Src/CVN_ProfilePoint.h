#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountC.h"
#include "KRT/ValueC.h"
#include "ODM/DbObjectC.h"

namespace CVN
{
// One measured point of a tunnel profile: what the scan stored for it (point id, the job
// point's unique id, chainage, offset, centreline height, height, delta to the design
// surface) and what the comparison with the design section adds (the delta anew, the
// distance along the profile, its angle around the profile's centroid and its foot point
// on the section, at absolute height). Metres and radians.
class ProfilePointC : public GMP::RefCountC
{
public:
    ProfilePointC();
    ~ProfilePointC() override = default;

    // Empties the id, the values and the foot point.
    virtual void Reset();

    // The point in the profile plane: offset and height, absolute or above the reference
    // height (the given one, else the centreline height); false without one of them.
    bool GetMeasuredProfilePoint(GMP::Point3DC& oOut, bool bAbsoluteHeight, KRT::ValueC oReferenceHeight) const;
    // The same of the foot point; false while no comparison found one.
    bool GetSectionProfilePoint(GMP::Point3DC& oOut, bool bAbsoluteHeight, KRT::ValueC oReferenceHeight) const;
    // The height above the centreline; invalid without the centreline height.
    KRT::ValueC GetHeightAboveCentreline() const { return m_oHeight - m_oCLineHeight; }

    StringC m_strPointId;
    unsigned long m_ulUniqueId = 0;
    KRT::ValueC m_oChainage;
    KRT::ValueC m_oOffset;
    KRT::ValueC m_oCLineHeight;
    KRT::ValueC m_oHeight;
    KRT::ValueC m_oDeltaTunnelSurf;
    KRT::ValueC m_oDistAlongProfile;
    KRT::ValueC m_oAngle;
    ODM::DbObjectC m_oPointRef;
    GMP::Point3DC m_oSectionPoint;
};
} // namespace CVN
