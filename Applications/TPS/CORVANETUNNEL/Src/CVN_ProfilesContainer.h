#pragma once
#include "CVN_ProfileInfo.h"
#include "CV_Crosssection.h"
#include "GMP/EnvelopeC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/ChainageC.h"
#include "OBS/SubjectC.h"

#include <memory>
#include <vector>

namespace CVN
{
struct ProfilesContainerDataS
{
    GMP::RefCountPtrC<CV::CrossSectionC> m_spCrossSectionMeasured;
    GMP::RefCountPtrC<CV::CrossSectionC> m_spCrossSectionDefined;
    OBS::SubjectC m_oSubject;
    std::vector<GMP::RefCountPtrC<ProfileInfoC>> m_vecProfiles;
    unsigned int m_unSelectedProfile = 0;
    unsigned long m_ulLastRecordId = 0;
    unsigned long m_ulLastPointId = 0;
    KRT::ValueC m_oLastChainage;
    GMP::EnvelopeC m_oExtent;
};

// The measured tunnel profiles of the measurement job: the points the profile scan stored,
// grouped by their defined chainage into profiles in chainage order, one of them selected;
// for the selected one the design section at its chainage and the measured section of its
// points, its points compared with the design. Announces NOTIFY_ProfileChanged when the
// selected profile's chainage changed; NOTIFY_TurnToPoint asks whoever shows the profile
// to turn the telescope to its selected point.
class ProfilesContainerC : public GMP::RefCountC
{
public:
    using ProfilePtrT = GMP::RefCountPtrC<ProfileInfoC>;
    static constexpr long NOTIFY_ProfileChanged = 5102;
    static constexpr long NOTIFY_TurnToPoint = 5103;
    static constexpr long SUB_APPLICATION_Scan = 10131;
    static constexpr short RECORD_KIND_Staked = 110;

    ProfilesContainerC();
    ~ProfilesContainerC() override;

    // The store made anew from the job: false (reported) without the tunnel configuration
    // or when the job cannot be read, the store then empty.
    bool ReadProfilesFromJbx();
    void Clear();

    unsigned int GetProfileCount() const;
    ProfilePtrT GetProfile(unsigned int unIndex) const;
    ProfilePtrT GetSelectedProfile() const;
    unsigned int GetSelectedProfileIndex() const;
    bool IsFirstProfile() const;
    bool IsLastProfile() const;
    bool SelectPreviousProfile();
    bool SelectNextProfile();
    // By index: no recomputation, no announcement.
    bool SetSelectedProfile(unsigned int unIndex);
    // The profile at the chainage, or with bNearest the nearest (the later of two equally
    // near); then SelectedProfileChanged.
    bool SetSelectedProfile(const KRT::ValueC& oChainage, bool bNearest);
    // The design and measured sections of the selected profile, with bUpdate its points
    // compared with the design first; announces a new chainage.
    virtual bool SelectedProfileChanged(bool bUpdate = true);
    bool UpdateCrossSectionDefined(const KRT::ChainageC& oChainage, const GMP::LineC& oLine, KRT::ValueC& oRotationAng);
    bool UpdateCrossSectionMeasured();
    bool ComputeProfileGeometry(KRT::ChainageC& oChainage, GMP::LineC& oLine, KRT::ValueC& oCLineHeight);
    // Marks every point of the profile removed in the job, all in one transaction, then
    // takes the profile out; a refused mark (reported) keeps the profile and its points.
    bool DeleteProfile(unsigned int unIndex);

    ProfilesContainerDataS* GetData() const { return m_poData.get(); }
    OBS::SubjectC& GetSubject() { return m_poData->m_oSubject; }
    GMP::RefCountPtrC<CV::CrossSectionC> GetCrossSectionDefined() const { return m_poData->m_spCrossSectionDefined; }
    const GMP::EnvelopeC& GetExtent() const { return m_poData->m_oExtent; }

private:
    bool ReadProfiles(ODM::DbDatabaseC& oJob, short nProfileType, const KRT::ValueC& oCorridor);

    std::unique_ptr<ProfilesContainerDataS> m_poData;
};
} // namespace CVN
