/*
 * Builds the list of measured profiles from the job's scan records and keeps the sections of the
 * selected one up to date. ReadProfilesFromJbx clears the old list, reads inside a transaction and
 * sorts by chainage. SelectedProfileChanged then computes the geometry at the profile's chainage,
 * cuts the design section, compares the points and rebuilds the measured section. The selectors
 * that take an index or step by one only move the index, so their caller must call
 * SelectedProfileChanged for the sections to follow; the one that takes a chainage does so itself.
 */
#include "CVN_ProfilesContainer.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "CVN_Layer.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_RoadStringline.h"
#include "KRT/Compute3DResultC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTableRecords.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace CVN
{
namespace
{
constexpr double SAME_CHAINAGE = 0.001;
constexpr double NORMAL_LENGTH = 1000.0;
constexpr const char* MEAS_TABLE = "TpsMeasurement";
constexpr const char* POINTS_TABLE = "CVPoints";
constexpr const char* HEADER_TABLE = "CVHeader";
constexpr short PROFILE_Tilted = 1;

// A field's double; invalid when the record lacks it.
KRT::ValueC ReadValue(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? KRT::ValueC(oValue.GetDouble()) : KRT::ValueC();
}

long ReadLong(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    // A missing field reads as 0 and can't be told from a stored 0, unlike in ReadValue.
    return oRecord.GetField(pszKey, oValue) ? oValue.GetLong() : 0;
}

StringC ReadLayerName(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oScan)
{
    const ODM::DbGenericResultC oHeader = oJob.FindRecord(oScan, HEADER_TABLE);
    ODM::DbVariantC oValue;
    // A missing header, a missing field and a value that isn't text all give an empty name.
    if (oHeader.IsNull() || !oHeader.GetField("_LayerName", oValue) || !oValue.IsText())
    {
        return StringC();
    }
    return oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText()) : StringC::FromUtf8(oValue.GetText());
}

// The staked points of every scan object, in the order they were stored: the points whose
// raw record is a staked one naming the object.
std::unordered_map<unsigned long, std::vector<unsigned long>> StakedPoints(const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::DbObjectC> vecOwners;
    // vecOwners runs parallel to the records: entry n is the point that record n belongs to.
    const std::vector<ODM::DbGenericResultC> vecRecords = ODM::ReadTableRecords(oJob, ODM::OK_Point, MEAS_TABLE, vecOwners);
    std::unordered_map<unsigned long, std::vector<unsigned long>> mapStaked;
    for (size_t n = 0; n < vecRecords.size(); ++n)
    {
        if (ReadLong(vecRecords[n], "RecordKind") == ProfilesContainerC::RECORD_KIND_Staked)
        {
            mapStaked[static_cast<unsigned long>(ReadLong(vecRecords[n], "JobRecord"))].push_back(vecOwners[n].GetId());
        }
    }
    return mapStaked;
}

// The set-out record of each point that has one, the first if several.
std::unordered_map<unsigned long, ODM::DbGenericResultC> PointRecords(const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::DbObjectC> vecOwners;
    std::vector<ODM::DbGenericResultC> vecRecords = ODM::ReadTableRecords(oJob, ODM::OK_Point, POINTS_TABLE, vecOwners);
    std::unordered_map<unsigned long, ODM::DbGenericResultC> mapRecords;
    for (size_t n = 0; n < vecRecords.size(); ++n)
    {
        // emplace changes nothing when the id is already a key, which is what keeps the first
        // record. The vector isn't read again, so its entries can be moved from.
        mapRecords.emplace(vecOwners[n].GetId(), std::move(vecRecords[n]));
    }
    return mapRecords;
}

TunnelObjectWizardModelC* ActiveTask()
{
    return dynamic_cast<TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

// The job's safety level while a read runs, the one it had given back whatever happens.
class LowSecurityScopeC
{
public:
    explicit LowSecurityScopeC(ODM::DbDatabaseC& oJob) : m_oJob(oJob)
    {
        if (!oJob.IsReadOnly())
        {
            m_strKept = ODM::GetJobProperty(oJob, StringC(ODM::PROP_SecurityLevel));
            ODM::SetJobProperty(oJob, StringC(ODM::PROP_SecurityLevel), StringC(L"LOW"));
            // Stays false for a read-only job, so that the destructor doesn't write to it either.
            m_bSet = true;
        }
    }
    ~LowSecurityScopeC()
    {
        if (!m_bSet)
        {
            return;
        }
        // A destructor must not let an exception out, as that would end the program, so a database
        // error is reported here and goes no further.
        try
        {
            // If the level read at the start was empty, HIGH is written in its place.
            ODM::SetJobProperty(m_oJob, StringC(ODM::PROP_SecurityLevel),
                                m_strKept.IsEmpty() ? StringC(L"HIGH") : m_strKept);
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    // A copy would put the level back a second time, perhaps while a read is still running.
    LowSecurityScopeC(const LowSecurityScopeC&) = delete;
    LowSecurityScopeC& operator=(const LowSecurityScopeC&) = delete;

private:
    ODM::DbDatabaseC& m_oJob;
    StringC m_strKept;
    bool m_bSet = false;
};
} // namespace

ProfilesContainerC::ProfilesContainerC() : m_poData(std::make_unique<ProfilesContainerDataS>())
{
    // The two sections are made once and from then on emptied and refilled, not replaced, so the
    // methods below use them without a null test.
    m_poData->m_spCrossSectionMeasured = new CV::CrossSectionC();
    m_poData->m_spCrossSectionDefined = new CV::CrossSectionC();
}

ProfilesContainerC::~ProfilesContainerC() = default;

void ProfilesContainerC::Clear()
{
    // Resetting the last ids lets the next read begin with the first scan again, and the invalid
    // last chainage makes the next SelectedProfileChanged notify even if the same profile comes
    // up.
    m_poData->m_unSelectedProfile = 0;
    m_poData->m_ulLastRecordId = 0;
    m_poData->m_ulLastPointId = 0;
    m_poData->m_spCrossSectionMeasured->Clear();
    m_poData->m_spCrossSectionDefined->Clear();
    m_poData->m_vecProfiles.clear();
    m_poData->m_oLastChainage.SetInvalid();
    m_poData->m_oExtent.SetEmpty();
}

bool ProfilesContainerC::ReadProfilesFromJbx()
{
    const auto* poConfig = dynamic_cast<const TunnelConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    // Cleared before the job is tested: without a job the list ends up empty, whereas a missing
    // configuration above leaves the earlier list standing.
    Clear();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    short nProfileType = 0;
    // A type that can't be read is reported but doesn't stop the read.
    if (!poConfig->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType, nProfileType))
    {
        UTL_ASSERT_TEXT("pCnfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nValue)");
    }
    const KRT::ValueC oCorridor = CV::GetWorkingCorridor();
    try
    {
        // Declared before the transaction and therefore destroyed after it: the safety level is
        // put back only once the transaction object is gone, also when an exception leaves the
        // block.
        const LowSecurityScopeC oSecurity(*poJob);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        ReadProfiles(*poJob, nProfileType, oCorridor);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A half-read job is no list of its profiles: nothing is shown as if it were complete.
        Clear();
        ABL::ReportDbError(oError, true);
        return false;
    }
    // Profiles that compare equal keep the order in which they were read. The numbers handed to
    // the profiles at creation follow the reading order and aren't changed by the sort.
    std::stable_sort(m_poData->m_vecProfiles.begin(), m_poData->m_vecProfiles.end(), ProfileChainageLess);
    return true;
}

bool ProfilesContainerC::ReadProfiles(ODM::DbDatabaseC& oJob, short nProfileType, const KRT::ValueC& oCorridor)
{
    // Staked points, set-out records and stored points are each loaded once and looked up by id,
    // so the loops below need no query for every point.
    const std::unordered_map<unsigned long, std::vector<unsigned long>> mapStaked = StakedPoints(oJob);
    const std::unordered_map<unsigned long, ODM::DbGenericResultC> mapRecords = PointRecords(oJob);
    const std::shared_ptr<const std::vector<ODM::DbPointS>> spPoints = oJob.LoadAllPoints();
    std::unordered_map<unsigned long, const ODM::DbPointS*> mapPoints;
    for (const ODM::DbPointS& oPoint : *spPoints)
    {
        // Removed points are left out of the map, and the lookup below then passes over them.
        if ((oPoint.m_ulFlags & ODM::PF_Removed) == 0)
        {
            // The map points into the loaded vector, which spPoints keeps alive until the method
            // returns.
            mapPoints.emplace(oPoint.m_ulUniqueId, &oPoint);
        }
    }
    std::vector<ProfilePtrT>& vecProfiles = m_poData->m_vecProfiles;
    for (const ODM::DbObjectC& oScan : oJob.FindApplications(SUB_APPLICATION_Scan))
    {
        // The last scan read is let through again, since it may have gained points; those already
        // taken are held back by their own ids. With last ids of 40 for the scan and 57 for the
        // point, scan 40 is looked at again but only points from 58 on are taken.
        if (oScan.IsNull() || oScan.GetId() < m_poData->m_ulLastRecordId)
        {
            continue;
        }
        const auto itStaked = mapStaked.find(oScan.GetId());
        if (itStaked == mapStaked.end())
        {
            continue;
        }
        const StringC strLayer = ReadLayerName(oJob, oScan);
        for (const unsigned long ulPointId : itStaked->second)
        {
            const auto itPoint = mapPoints.find(ulPointId);
            const auto itRecord = mapRecords.find(ulPointId);
            // A point needs a stored point that isn't removed, an id above the last one taken and
            // a set-out record.
            if (itPoint == mapPoints.end() || ulPointId <= m_poData->m_ulLastPointId || itRecord == mapRecords.end())
            {
                continue;
            }
            const ODM::DbGenericResultC& oRecord = itRecord->second;
            const KRT::ValueC oDefined = ReadValue(oRecord, "_DefinedChainage");
            if (!oDefined.IsValid())
            {
                continue;
            }
            const ODM::DbPointS& oStored = *itPoint->second;
            // The comparison is with the chainage the profile was created with, not with that of
            // its latest point, so a row of small differences can't make a profile drift.
            auto itProfile = std::find_if(vecProfiles.begin(), vecProfiles.end(), [&](const ProfilePtrT& spProfile) {
                return std::fabs(spProfile->GetChainage().GetDbl() - oDefined.GetDbl()) < SAME_CHAINAGE;
            });
            // A new profile isn't in the list yet. It joins only once a point has been accepted,
            // so a chainage whose points all lie outside the corridor leaves no empty profile, and
            // its number is given out again.
            ProfilePtrT spProfile = itProfile != vecProfiles.end()
                                        ? *itProfile
                                        : ProfilePtrT(new ProfileInfoC(static_cast<unsigned long>(vecProfiles.size() + 1),
                                                                       oDefined, oStored.m_dCreated, strLayer));
            m_poData->m_ulLastRecordId = oScan.GetId();
            const KRT::ValueC oOffset = ReadValue(oRecord, "_OffsetCLine");
            // The corridor counts to both sides: with 5.0, an offset of -4.8 is kept and one of
            // -6.2 is dropped.
            if (!(oOffset.Abs() <= oCorridor))
            {
                continue;
            }
            ProfileInfoC::PointPtrT spPoint(new ProfilePointC());
            spPoint->m_strPointId = oStored.m_strId;
            spPoint->m_oChainage = ReadValue(oRecord, "_CurrentChainage");
            spPoint->m_oOffset = oOffset;
            spPoint->m_oCLineHeight = ReadValue(oRecord, "_CLineHeight");
            spPoint->m_oDeltaTunnelSurf = ReadValue(oRecord, "_DeltaTunnelSurf");
            spPoint->m_ulUniqueId = ulPointId;
            spPoint->m_oPointRef = ODM::DbObjectC(&oJob, ODM::OK_Point, ulPointId);
            // For the tilted type the height is built from the centreline, 101.2 + 3.1 = 104.3 for
            // example; for other types it is the height stored with the point.
            spPoint->m_oHeight = nProfileType == PROFILE_Tilted
                                     ? spPoint->m_oCLineHeight + ReadValue(oRecord, "_SqrOffVertAlign")
                                     : KRT::ValueC(oStored.m_dHeight);
            spProfile->AddPoint(spPoint);
            // A count of 1 right after adding means the profile was created for this point; a
            // profile found in the list already had one.
            if (spProfile->GetPointCount() == 1)
            {
                vecProfiles.push_back(spProfile);
            }
            m_poData->m_ulLastPointId = ulPointId;
            const KRT::ValueC oAbove = spPoint->GetHeightAboveCentreline();
            if (oOffset.IsValid() && oAbove.IsValid())
            {
                // The extent covers the points of all profiles. Heights are taken above the
                // centreline, so that profiles at different levels can share one range.
                m_poData->m_oExtent.Add(GMP::Point3DC(oOffset.GetDbl(), oAbove.GetDbl()));
            }
        }
    }
    return true;
}

unsigned int ProfilesContainerC::GetProfileCount() const
{
    return static_cast<unsigned int>(m_poData->m_vecProfiles.size());
}

ProfilesContainerC::ProfilePtrT ProfilesContainerC::GetProfile(unsigned int unIndex) const
{
    // An index past the end gives a null pointer, so with an empty list the selected index 0
    // yields no profile.
    return unIndex < GetProfileCount() ? m_poData->m_vecProfiles[unIndex] : ProfilePtrT();
}

ProfilesContainerC::ProfilePtrT ProfilesContainerC::GetSelectedProfile() const
{
    return GetProfile(m_poData->m_unSelectedProfile);
}

unsigned int ProfilesContainerC::GetSelectedProfileIndex() const
{
    return m_poData->m_unSelectedProfile;
}

bool ProfilesContainerC::IsFirstProfile() const
{
    return m_poData->m_unSelectedProfile == 0;
}

bool ProfilesContainerC::IsLastProfile() const
{
    return m_poData->m_unSelectedProfile + 1 == GetProfileCount();
}

bool ProfilesContainerC::SelectPreviousProfile()
{
    if (m_poData->m_unSelectedProfile == 0)
    {
        return false;
    }
    --m_poData->m_unSelectedProfile;
    return true;
}

bool ProfilesContainerC::SelectNextProfile()
{
    // Adding 1 to the index, instead of taking 1 from the count, keeps an empty list from wrapping
    // round to a huge unsigned limit.
    if (m_poData->m_unSelectedProfile + 1 >= GetProfileCount())
    {
        return false;
    }
    ++m_poData->m_unSelectedProfile;
    return true;
}

bool ProfilesContainerC::SetSelectedProfile(unsigned int unIndex)
{
    if (unIndex >= GetProfileCount())
    {
        return false;
    }
    m_poData->m_unSelectedProfile = unIndex;
    return true;
}

bool ProfilesContainerC::SetSelectedProfile(const KRT::ValueC& oChainage, bool bNearest)
{
    if (!oChainage.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bSelected = false;
    KRT::ValueC oBest;
    for (unsigned int n = 0; n < GetProfileCount(); ++n)
    {
        const KRT::ValueC oProfile = m_poData->m_vecProfiles[n]->GetChainage();
        // An exact match ends the search and overrides a nearest one found earlier. Without
        // bNearest and without a match the selection stays where it was.
        if (oProfile == oChainage)
        {
            m_poData->m_unSelectedProfile = n;
            bSelected = true;
            break;
        }
        if (bNearest)
        {
            const KRT::ValueC oDifference = (oChainage - oProfile).Abs();
            // On equal differences the later profile wins: between 100 and 110, a wanted 105
            // selects 110.
            if (!oBest.IsValid() || oDifference <= oBest)
            {
                m_poData->m_unSelectedProfile = n;
                oBest = oDifference;
                bSelected = true;
            }
        }
    }
    // The sections are recomputed only if a profile was found; the result is false if either step
    // fails.
    return bSelected && SelectedProfileChanged(true);
}

bool ProfilesContainerC::SelectedProfileChanged(bool bUpdate)
{
    const ProfilePtrT spProfile = GetSelectedProfile();
    if (!spProfile)
    {
        UTL_ASSERT_TEXT("spProfileInfo");
        m_poData->m_spCrossSectionMeasured->Clear();
        return false;
    }
    KRT::ChainageC oChainage;
    GMP::LineC oLine;
    KRT::ValueC oCLineHeight;
    // The result isn't tested: the height is set invalid at the start and filled only if a
    // position is found, and the profile takes it over either way.
    ComputeProfileGeometry(oChainage, oLine, oCLineHeight);
    spProfile->SetCLineHeight(oCLineHeight);
    KRT::ValueC oRotationAng;
    if (!UpdateCrossSectionDefined(oChainage, oLine, oRotationAng))
    {
        UTL_ASSERT_TEXT("UpdateCrossSectionDefined(oChainage, oLine, oRotationAng)");
    }
    if (bUpdate)
    {
        // The comparison needs the design section cut for this very profile, so it must come after
        // UpdateCrossSectionDefined. Without bUpdate the points and the measured section stay as
        // they are.
        spProfile->CompareWithSection(m_poData->m_spCrossSectionDefined, oRotationAng);
        if (!UpdateCrossSectionMeasured())
        {
            UTL_ASSERT_TEXT("UpdateCrossSectionMeasured()");
        }
    }
    // Observers hear of a change only when the chainage differs from that of the last call, so
    // recomputing the same profile after a point was edited doesn't notify them.
    if (!m_poData->m_oLastChainage.IsValid() || m_poData->m_oLastChainage != spProfile->GetChainage())
    {
        m_poData->m_oSubject.Notify(NOTIFY_ProfileChanged, 0);
    }
    m_poData->m_oLastChainage = spProfile->GetChainage();
    return true;
}

bool ProfilesContainerC::ComputeProfileGeometry(KRT::ChainageC& oChainage, GMP::LineC& oLine, KRT::ValueC& oCLineHeight)
{
    oCLineHeight.SetInvalid();
    TunnelObjectWizardModelC* poTask = ActiveTask();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    // The cast of a null pointer is null, so a missing task, a missing layer and a layer of
    // another type all leave the centreline empty and end in the test below.
    auto* poLayer = dynamic_cast<TunnelLayerC*>(spLayer.Get());
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    if (poLayer != nullptr)
    {
        poLayer->GetCentrelineStringline(spCentreline);
    }
    const ProfilePtrT spProfile = GetSelectedProfile();
    if (!spCentreline || !spProfile)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC oDistance;
    // The profile's chainage becomes a distance along the centreline, and the centreline turns
    // that back into the chainage handed to the caller. If either step fails there is no geometry.
    if (!spCentreline->GetDistance(KRT::ChainageC(spProfile->GetChainage().GetDbl()), oDistance) ||
        !spCentreline->GetChainage(oDistance, oChainage))
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPosition;
    // A position with any horizontal extension status is refused, so no height or line is taken
    // from it.
    if (!spCentreline->ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spPosition) || !spPosition ||
        spPosition->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return false;
    }
    // Set before the direction is checked, so the caller keeps the height even if the line can't
    // be made.
    oCLineHeight = KRT::ValueC(spPosition->GetBasePt().GetZ());
    const KRT::ValueC oDirection = spPosition->GetDirection(KRT::ALN_Horizontal);
    // Taking a quarter turn from the centreline's direction puts the line square across it: 2.0
    // rad becomes about 0.429.
    return oDirection.IsValid() &&
           oLine.Create(spPosition->GetBasePt(), oDirection.GetDbl() - std::numbers::pi / 2.0, NORMAL_LENGTH) ==
               GMP::GMP_S_OK;
}

bool ProfilesContainerC::UpdateCrossSectionDefined(const KRT::ChainageC& oChainage, const GMP::LineC& oLine,
                                                   KRT::ValueC& oRotationAng)
{
    oRotationAng.SetInvalid();
    TunnelObjectWizardModelC* poTask = ActiveTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    auto* poLayer = dynamic_cast<TunnelLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A layer without profiles isn't an error: the method succeeds and the angle stays invalid.
    if (!poLayer->HasProfiles())
    {
        return true;
    }
    return poLayer->ComputeSectionWithAngle(oLine, oChainage, *m_poData->m_spCrossSectionDefined, oRotationAng);
}

bool ProfilesContainerC::UpdateCrossSectionMeasured()
{
    const ProfilePtrT spProfile = GetSelectedProfile();
    if (!spProfile)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The points have to be in order first, because the nodes are added in point order and the
    // edges are made from them.
    if (!spProfile->ArePointsSorted() && !spProfile->SortPoints())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    CV::CrossSectionC& oSection = *m_poData->m_spCrossSectionMeasured;
    oSection.Clear();
    // An empty profile leaves an empty section and counts as a failure.
    if (spProfile->GetPointCount() == 0)
    {
        return false;
    }
    for (unsigned int n = 0; n < spProfile->GetPointCount(); ++n)
    {
        const ProfileInfoC::PointPtrT spPoint = spProfile->GetPoint(n);
        // The nodes take the absolute height, not the height above the centreline.
        GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode(
            new CV::CrossSectionNodeC(nullptr, spPoint->m_oOffset, spPoint->m_oHeight, CV::CrossSectionNodeC::MARK_Normal));
        spNode->SetName(spPoint->m_strPointId.ToUtf8());
        // The point's unique id, together with the source set below, is the identity by which
        // SelectNode looks for the node after the loop.
        spNode->SetStringlineId(spPoint->m_ulUniqueId);
        spNode->SetKind(1);
        spNode->SetSource(CV::ElementIdentityC::SD_MeasJob);
        // A point without a height has no place in the section's height: the keys that
        // step through the usable nodes pass over it.
        if (!spPoint->m_oHeight.IsValid())
        {
            spNode->SetExtStatus(KRT::ALN_Vertical, KRT::EXT_Invalid);
        }
        oSection.AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get()));
    }
    // The selection starts on the first point. If that fails it is only reported, and the edges
    // are still made.
    if (!oSection.SelectNode(CV::ElementIdentityC(spProfile->GetPoint(0)->m_ulUniqueId, CV::ElementIdentityC::SD_MeasJob)))
    {
        UTL_ASSERT_TEXT("GetData()->m_spCrossSectionMeasured->SelectNode(oId)");
    }
    oSection.CreateEdges();
    return true;
}

bool ProfilesContainerC::DeleteProfile(unsigned int unIndex)
{
    if (unIndex >= GetProfileCount())
    {
        return false;
    }
    const ProfilePtrT spProfile = GetProfile(unIndex);
    std::vector<ODM::DbObjectC> vecPoints;
    // Counts down from the last point to index 0 without the unsigned counter ever being used
    // below zero: 3 points give 2, 1, 0.
    for (unsigned int n = spProfile->GetPointCount(); n-- > 0;)
    {
        vecPoints.push_back(spProfile->GetPoint(n)->m_oPointRef);
    }
    // The job comes first: if the points can't be marked there, the list keeps the profile and
    // still agrees with the job.
    if (!ProfileInfoC::MarkRemovedInJob(vecPoints))
    {
        return false;
    }
    m_poData->m_vecProfiles.erase(m_poData->m_vecProfiles.begin() + unIndex);
    // After deleting the selected profile 2, profile 1 is selected; after deleting the selected
    // profile 0, the index stays and names the one that followed it.
    if (m_poData->m_unSelectedProfile != 0)
    {
        --m_poData->m_unSelectedProfile;
    }
    if (GetProfileCount() > 0)
    {
        SelectedProfileChanged(true);
    }
    else
    {
        // With no profile left, SelectedProfileChanged would report a missing one, so the measured
        // section is emptied directly.
        m_poData->m_spCrossSectionMeasured->Clear();
    }
    return true;
}
} // namespace CVN
