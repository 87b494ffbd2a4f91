/*
 * Turns walking the table into selecting in the active profiles store. The iterator holds no
 * position of its own, so a clone stands on the same row as its source. The methods that need the
 * store fetch it anew through ActiveProfiles and cope with its absence by failing, reporting an
 * end or counting zero. The chainage text serves as the name key, and the profile number takes the
 * date and time slot.
 */
#include "CVN_ProfilesIterator.h"

#include "CVN_ActiveProfiles.h"
#include "UTL/Report.h"

#include <cstdio>

namespace CVN
{
namespace
{
StringC NumberText(unsigned long ulNumber)
{
    // The longest 32-bit int, -2147483648, takes twelve characters with its terminator.
    char szNumber[16];
    std::snprintf(szNumber, sizeof szNumber, "%d", static_cast<int>(ulNumber));
    return StringC::FromUtf8(szNumber);
}
} // namespace

bool ProfilesIteratorC::Next()
{
    const auto spProfiles = ActiveProfiles();
    return spProfiles && spProfiles->SelectNextProfile();
}

bool ProfilesIteratorC::Previous()
{
    const auto spProfiles = ActiveProfiles();
    return spProfiles && spProfiles->SelectPreviousProfile();
}

void ProfilesIteratorC::GoToEnd(bool bLast)
{
    const auto spProfiles = ActiveProfiles();
    // An empty store has no last row, and its unsigned count minus one would wrap round to a huge
    // index.
    if (!spProfiles || (bLast && spProfiles->GetProfileCount() == 0))
    {
        return;
    }
    spProfiles->SetSelectedProfile(bLast ? spProfiles->GetProfileCount() - 1 : 0U);
}

bool ProfilesIteratorC::IsAtFirst() const
{
    const auto spProfiles = ActiveProfiles();
    return !spProfiles || spProfiles->IsFirstProfile();
}

bool ProfilesIteratorC::IsAtLast() const
{
    const auto spProfiles = ActiveProfiles();
    // IsEmpty covers a missing store too, because GetItemCount gives 0 for it; the pointer may be
    // used only after that test.
    return IsEmpty() || spProfiles->IsLastProfile();
}

bool ProfilesIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles)
    {
        return false;
    }
    std::vector<StringC> vecKeys;
    for (unsigned int n = 0; n < spProfiles->GetProfileCount(); ++n)
    {
        vecKeys.push_back(spProfiles->GetProfile(n)->GetChainageText());
    }
    // The keys stand in store order, so the position found is also the profile's index.
    const std::optional<size_t> oFound = SearchKeys(vecKeys, strText, bNearest);
    return oFound && spProfiles->SetSelectedProfile(static_cast<unsigned int>(*oFound));
}

bool ProfilesIteratorC::SearchDateTime(const StringC& strText, bool)
{
    const auto spProfiles = ActiveProfiles();
    for (unsigned int n = 0; spProfiles && n < spProfiles->GetProfileCount(); ++n)
    {
        if (NumberText(spProfiles->GetProfile(n)->GetNumber()) == strText)
        {
            return spProfiles->SetSelectedProfile(n);
        }
    }
    return false;
}

const StringC& ProfilesIteratorC::GetElementStr() const
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    if (!spProfile)
    {
        UTL_ASSERT_TEXT("spProfileInfo");
        return m_strElement;
    }
    // The text is returned by reference and therefore kept in the object; a later call overwrites
    // it.
    m_strElement = spProfile->GetChainageText();
    return m_strElement;
}

const StringC& ProfilesIteratorC::GetDateTimeStr() const
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    if (!spProfile)
    {
        UTL_ASSERT_TEXT("spProfileInfo");
        return m_strNumber;
    }
    m_strNumber = NumberText(spProfile->GetNumber());
    return m_strNumber;
}

unsigned short ProfilesIteratorC::GetItemCount() const
{
    const auto spProfiles = ActiveProfiles();
    return spProfiles ? CountOf(spProfiles->GetProfileCount()) : 0;
}

bool ProfilesIteratorC::DeleteSelected()
{
    const auto spProfiles = ActiveProfiles();
    return spProfiles && spProfiles->DeleteProfile(spProfiles->GetSelectedProfileIndex());
}
} // namespace CVN
