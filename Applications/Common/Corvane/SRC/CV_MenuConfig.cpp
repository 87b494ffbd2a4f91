/*
 * Answers two separate questions about a set-out method: whether the jobs in use allow it, and
 * whether the user has it switched on. The first is worked out afresh at each call; the second
 * comes from one process-wide set of flags, loaded before its first use and written back only by
 * StoreMethodsCfgSetData. The flags are kept by position, so the method order table is also the
 * layout of the stored set.
 */
#include "CV_MenuConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_InfoPageConfig.h"
#include "CV_JobSelectionInfo.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace CV
{
namespace
{
bool IsOneOf(long lId, std::initializer_list<long> alIds)
{
    return std::find(alIds.begin(), alIds.end(), lId) != alIds.end();
}
} // namespace

bool IsSetoutMethodAvailable(long lMethodId)
{
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    const bool bRoad = poInfo->GetAlignJobDatabase() != nullptr;
    const bool bData = poInfo->GetDataJobDatabase() != nullptr;
    const bool bDtm = poInfo->GetDTMJobDatabase() != nullptr;
    // When staking, a road job alone allows every id, a data job beside it narrows the choice to
    // 1, 4, 7 and 8, and without a road job 7 and 8 remain.
    if (!ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        if (bRoad)
        {
            return !bData || IsOneOf(lMethodId, {1, 4, 7, 8});
        }
        return IsOneOf(lMethodId, {7, 8});
    }
    if (bRoad && !bData)
    {
        return true;
    }
    if (lMethodId == 507)
    {
        return bDtm;
    }
    if (bRoad)
    {
        return IsOneOf(lMethodId, {501, 504, 508, 509});
    }
    return bData && IsOneOf(lMethodId, {508, 509});
}

namespace
{
constexpr unsigned long CFG_SET_Methods = 16;
// The methods in the order of their flags in the set.
constexpr std::array<long, 17> s_alMethodOrder = {501, 1, 502, 2, 503, 3, 504, 4, 505, 5,
                                                   506, 6, 508, 7, 507, 509, 8};

struct MethodFlagsS
{
    std::array<bool, 17> abEnabled;
    bool bLoaded = false;
};

MethodFlagsS& MethodFlags()
{
    // The list fills only the flags; bLoaded keeps its default of false, so the first access tries
    // to load the set.
    static MethodFlagsS s_oFlags = {{true, true, true, true, true, true, true, true, true, true, true, true, true,
                                     true, true, true, true}};
    return s_oFlags;
}

// The flag's position in the set, or -1 for an id that is no method.
int FlagIndex(long lMethodId)
{
    // 501 gives 0, 502 gives 2 and 8 gives 16, the last flag.
    const auto it = std::find(s_alMethodOrder.begin(), s_alMethodOrder.end(), lMethodId);
    return it == s_alMethodOrder.end() ? -1 : static_cast<int>(it - s_alMethodOrder.begin());
}

void EnsureMethodsLoaded()
{
    // A failed load leaves bLoaded false, so the next access tries again; until then the flags in
    // memory apply.
    if (!MethodFlags().bLoaded)
    {
        MethodFlags().bLoaded = LoadMethodsCfgSetData();
    }
}
} // namespace

bool LoadMethodsCfgSetData()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_Methods);
    unsigned long ulVersion = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CV_CNF_VERSION_NR)
    {
        return false;
    }
    // The value is not used, but it must be read so that the flags after it line up; the store
    // writes a 0 there.
    long lIgnored = 0;
    std::array<bool, 17> abRead = {};
    bool bRead = oArchive.ReadLong(lIgnored);
    for (size_t n = 0; bRead && n < abRead.size(); ++n)
    {
        bRead = oArchive.ReadBool(abRead[n]);
    }
    // A set cut short changes no flag.
    if (bRead)
    {
        MethodFlags().abEnabled = abRead;
    }
    return bRead;
}

bool StoreMethodsCfgSetData()
{
    // Without this, a store before any other access would replace the saved flags with the
    // defaults.
    EnsureMethodsLoaded();
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_Methods, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CV_CNF_VERSION_NR);
    bool bWritten = oArchive.WriteLong(0);
    for (const bool bEnabled : MethodFlags().abEnabled)
    {
        // The write stands before the &&, so the remaining flags are still written after a
        // failure, which bWritten remembers.
        bWritten = oArchive.WriteBool(bEnabled) && bWritten;
    }
    return bWritten && oArchive.Store();
}

bool IsSetoutMethodEnabled(long lMethodId)
{
    EnsureMethodsLoaded();
    const int nIndex = FlagIndex(lMethodId);
    return nIndex >= 0 && MethodFlags().abEnabled[nIndex];
}

void SetSetoutMethodEnabled(long lMethodId, bool bEnabled)
{
    EnsureMethodsLoaded();
    const int nIndex = FlagIndex(lMethodId);
    if (nIndex >= 0)
    {
        MethodFlags().abEnabled[nIndex] = bEnabled;
    }
}
} // namespace CV
