#pragma once
#include "CV_Layer.h"
#include "GMP/EnvelopeC.h"
#include "GMP/PolycurveC.h"
#include "ODM/DbRoadSuperElevationC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace CVN
{
// The design layer of a tunnel job: the road layer whose cross section at a position is
// the tunnel profile at its chainage (interpolated between the design profiles around it,
// the last one beyond it, none before the first), its nodes and edges at absolute heights,
// turned by the layer's superelevation where its profiles are rotated.
class TunnelLayerC : public CV::RoadLayerC
{
public:
    // Result codes of the profile computation.
    enum ProfileCodeE : long
    {
        PC_Ok = 0,
        PC_NoProfile = 102,
        PC_SegmentCountsDiffer = 106,
        PC_NoSegments = 107,
        PC_SegmentFailed = 108,
        PC_SegmentKinds = 109,
        PC_InvalidChainage = 110,
        PC_NoReferenceHeight = 112
    };

    TunnelLayerC();
    ~TunnelLayerC() override;

    bool IsRotateProfiles() const { return m_bRotateProfiles; }
    void SetRotateProfiles(const bool& bRotate) { m_bRotateProfiles = bRotate; }
    // The layer has design profiles beside its centreline.
    bool HasProfiles() const { return GetStringlineCount() > 1; }
    size_t GetSuperelevationCount() const { return m_vecSuperelevations.size(); }
    const ODM::DbRoadSuperElevationC* GetSuperelevation(size_t nIndex) const;

    // The tunnel profile as the design section at a measured position; the code becomes the
    // task's profile error.
    void ComputeCrossSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                             CV::CrossSectionC& oSection) override;
    // The same for staking at the design chainage: the profile's rotation angle there goes
    // to the set-out model, the profile error stays.
    void ComputeSetoutSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage, CV::CrossSectionC& oSection);
    // The same with the angle handed back; true when the profile was computed.
    bool ComputeSectionWithAngle(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                 CV::CrossSectionC& oSection, KRT::ValueC& oAngle);
    // The profile at a chainage appended to a section that holds the centreline node.
    long ComputeProfileSection(const KRT::ChainageC& oChainage, CV::CrossSectionC& oSection, KRT::ValueC& oAngle);
    long FindProfiles(const KRT::ChainageC& oChainage, GMP::RefCountPtrC<GMP::PolycurveC>& spStart,
                      GMP::RefCountPtrC<GMP::PolycurveC>& spEnd, KRT::ChainageC& oStart, KRT::ChainageC& oEnd,
                      bool& bBeyondLast) const;
    long BuildSection(const KRT::ChainageC& oChainage, const GMP::PolycurveC* poCurve, CV::CrossSectionC& oSection,
                      KRT::ValueC& oAngle) const;
    // The height to which the profile's heights are relative: the centreline's node, or for
    // profile type 1 the section's first additional node.
    long GetReferenceHeight(const CV::CrossSectionC& oSection, KRT::ValueC& oHeight) const;
    // The box of the design profiles between two chainages, in the profile plane.
    long GetProfileEnvelope(const KRT::ChainageC& oFrom, const KRT::ChainageC& oTo, GMP::EnvelopeC& oEnvelope) const;
    // The layer's superelevation records of the job, shifted by the centreline's chainage
    // shift and in chainage order; true when there is one. Database failures throw.
    bool LoadSuperelevations(ODM::DbDatabaseC* poJob);

private:
    // The design profile's chainage, when the stringline is one.
    static bool GetProfileChainage(const KRT::StringlineC* poLine, KRT::ChainageC& oChainage);
    long InterpolateProfiles(const GMP::PolycurveC& oStart, const GMP::PolycurveC& oEnd, double t,
                             GMP::PolycurveC& oProfile) const;
    bool AddCentrelineNode(const GMP::LineC& oNormalLine, CV::CrossSectionC& oSection) const;
    // The section cleared and holding the centreline node; false, with the profile type
    // read, when no profile is to be computed.
    bool StartSetoutSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage, CV::CrossSectionC& oSection,
                            short& nType) const;
    static bool ReadProfileType(short& nType);
    // The design profiles' chainages in increasing order, each with its line's index (the
    // lower index first among equal chainages), made again only when lines were added
    // (a layer's lines are never taken out or changed).
    struct ProfileEntryS
    {
        double dChainage;
        size_t nLine;
    };
    const std::vector<ProfileEntryS>& GetProfileIndex() const;

    bool m_bRotateProfiles = false;
    std::vector<ODM::DbRoadSuperElevationC> m_vecSuperelevations;
    mutable std::vector<ProfileEntryS> m_vecProfileIndex;
    mutable size_t m_nIndexedLines = 0;
};
} // namespace CVN
