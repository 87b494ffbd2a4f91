/*
 * Walks the points of the selected profile by moving the profile's own selection. The iterator
 * keeps no position: each call fetches the selected profile anew, so a clone stands on the same
 * row and a change of profile takes effect at the next call. The string member is only the buffer
 * behind the reference that GetElementStr returns.
 */
#include "CVN_ProfilePointsIterator.h"

#include "CVN_ActiveProfiles.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
ProfilesContainerC::ProfilePtrT SelectedProfile()
{
    const auto spProfiles = ActiveProfiles();
    return spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
}
} // namespace

bool ProfilePointsIteratorC::Next()
{
    const auto spProfile = SelectedProfile();
    return spProfile && spProfile->SelectNextPoint();
}

bool ProfilePointsIteratorC::Previous()
{
    const auto spProfile = SelectedProfile();
    return spProfile && spProfile->SelectPreviousPoint();
}

void ProfilePointsIteratorC::GoToEnd(bool bLast)
{
    const auto spProfile = SelectedProfile();
    // The count is tested first because it is unsigned: 0 - 1 would wrap to a huge index. With 5
    // points the last index is 4.
    if (spProfile && spProfile->GetPointCount() > 0)
    {
        spProfile->SetSelectedPoint(bLast ? spProfile->GetPointCount() - 1 : 0U);
    }
}

bool ProfilePointsIteratorC::IsAtFirst() const
{
    const auto spProfile = SelectedProfile();
    return !spProfile || spProfile->GetSelectedPointIndex() == 0;
}

bool ProfilePointsIteratorC::IsAtLast() const
{
    const auto spProfile = SelectedProfile();
    // IsEmpty is also true without a profile, so the pointer is followed only when there is one.
    return IsEmpty() || spProfile->GetSelectedPointIndex() + 1 == spProfile->GetPointCount();
}

bool ProfilePointsIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    const auto spProfile = SelectedProfile();
    if (!spProfile)
    {
        return false;
    }
    std::vector<StringC> vecKeys;
    for (unsigned int n = 0; n < spProfile->GetPointCount(); ++n)
    {
        vecKeys.push_back(spProfile->GetPoint(n)->m_strPointId);
    }
    // The keys stand in point order, so the position found is the index of the point.
    const std::optional<size_t> oFound = SearchKeys(vecKeys, strText, bNearest);
    return oFound && spProfile->SetSelectedPoint(static_cast<unsigned int>(*oFound));
}

const StringC& ProfilePointsIteratorC::GetElementStr() const
{
    const auto spProfile = SelectedProfile();
    const auto spPoint = spProfile ? spProfile->GetSelectedPoint() : ProfileInfoC::PointPtrT();
    if (!spPoint)
    {
        UTL_ASSERT_TEXT(spProfile ? "spProfilePt" : "spProfileInfo");
        // Without a point the caller still needs a reference that stays alive, so it gets the
        // buffer with the last text put there.
        return m_strElement;
    }
    m_strElement = spPoint->m_strPointId;
    return m_strElement;
}

unsigned short ProfilePointsIteratorC::GetItemCount() const
{
    const auto spProfile = SelectedProfile();
    return spProfile ? CountOf(spProfile->GetPointCount()) : 0;
}

bool ProfilePointsIteratorC::DeleteSelected()
{
    const auto spProfile = SelectedProfile();
    return spProfile && spProfile->GetPointCount() > 0 &&
           spProfile->DeletePoint(spProfile->GetSelectedPointIndex(), true);
}
} // namespace CVN
