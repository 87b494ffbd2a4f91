/*
 * Keeps the named configuration sets of each application type and the number of the active one.
 * Names are read through SetsOf, which makes sure that the standard set is present even for a type
 * nobody has defined sets for. DefineSet names a set and can fill it from another, while Activate
 * finds a set by name, checks its stored version, switches to it and lets the controller reload.
 * Both maps are shared through the single instance and last until Reset.
 */
#include "ABL/ConfigSetServiceC.h"

#include "ABL/AppConfigControllerC.h"
#include "ABL/AppConfigModelC.h"
#include "Common/ConfigSetArchiveC.h"

namespace ABL
{
namespace
{
const wchar_t* const pszSTANDARD_NAME = L"Standard";
} // namespace

ConfigSetServiceC& ConfigSetServiceC::Instance()
{
    static ConfigSetServiceC s_oInstance;
    return s_oInstance;
}

std::map<unsigned long, StringC> ConfigSetServiceC::SetsOf(long lApplType) const
{
    const auto it = m_mSets.find(lApplType);
    std::map<unsigned long, StringC> mSets = it != m_mSets.end() ? it->second : std::map<unsigned long, StringC>();
    // emplace leaves an existing entry alone, so a standard set renamed through DefineSet keeps
    // its new name.
    mSets.emplace(ulSTANDARD_SET, StringC(pszSTANDARD_NAME));
    return mSets;
}

bool ConfigSetServiceC::DefineSet(long lApplType, unsigned long ulNumber, const StringC& strName,
                                  std::optional<unsigned long> oFromSet)
{
    const std::map<unsigned long, StringC> mSets = SetsOf(lApplType);
    // Number 0 is refused because GetSetOf uses it for models that belong to no set. A source set
    // must be known.
    if (ulNumber == 0 || strName.IsEmpty() || (oFromSet && mSets.count(*oFromSet) == 0))
    {
        return false;
    }
    const std::optional<unsigned long> oNamed = FindSet(lApplType, strName);
    // A name belongs to one number per type: giving set 3 the name of set 2 fails, while defining
    // set 3 again under its own name passes.
    if (oNamed && *oNamed != ulNumber)
    {
        return false;
    }
    // A set is not copied onto itself; that case only renames. The copy comes before the map
    // entry, so a failed copy leaves the names unchanged.
    if (oFromSet && *oFromSet != ulNumber && !ConfigSetArchiveC::CopySet(lApplType, *oFromSet, ulNumber))
    {
        return false;
    }
    m_mSets[lApplType][ulNumber] = strName;
    return true;
}

std::optional<unsigned long> ConfigSetServiceC::FindSet(long lApplType, const StringC& strName) const
{
    for (const auto& [ulNumber, strSetName] : SetsOf(lApplType))
    {
        if (strSetName == strName)
        {
            return ulNumber;
        }
    }
    return std::nullopt;
}

unsigned long ConfigSetServiceC::GetActiveSet(long lApplType) const
{
    const auto it = m_mActive.find(lApplType);
    return it != m_mActive.end() ? it->second : ulSTANDARD_SET;
}

StringC ConfigSetServiceC::GetActiveSetName(long lApplType) const
{
    // SetsOf returns a copy, so the indexing cannot add an entry to the kept sets.
    return SetsOf(lApplType)[GetActiveSet(lApplType)];
}

unsigned long ConfigSetServiceC::GetSetOf(const AppConfigModelC& oModel) const
{
    return oModel.IsInConfigSet() ? GetActiveSet(oModel.GetApplType()) : 0;
}

long ConfigSetServiceC::Activate(AppConfigControllerC& oConfig, const StringC& strName)
{
    const AppConfigModelC* poModel = oConfig.GetConfigModel();
    const std::optional<unsigned long> oSet =
        poModel != nullptr && poModel->IsInConfigSet() ? FindSet(poModel->GetApplType(), strName) : std::nullopt;
    if (!oSet)
    {
        return ACT_Unknown;
    }
    const long lApplType = poModel->GetApplType();
    if (*oSet == GetActiveSet(lApplType))
    {
        return ACT_AlreadyActive;
    }
    // A set not stored yet holds the defaults; one stored by another version is refused.
    ConfigSetArchiveC oArchive;
    unsigned long ulVersion = 0;
    // Refusal needs a stored set, a readable version that differs from the model's, and a
    // controller that does not accept it. If one of these is lacking, the switch goes ahead.
    if (oArchive.OpenInSet(lApplType, poModel->GetConfigNumber(), *oSet) && oArchive.GetVersionNumber(&ulVersion) &&
        ulVersion != poModel->GetVersionNumber() &&
        !oConfig.AcceptsConfigVersion(poModel->GetConfigPart(), &oArchive, ulVersion, poModel->GetVersionNumber()))
    {
        return ACT_OtherVersion;
    }
    oArchive.Close();
    // Set before the reload, so that GetSetOf already answers with the new number while the
    // controller reads.
    m_mActive[lApplType] = *oSet;
    oConfig.ReloadConfigData();
    return ACT_Activated;
}

void ConfigSetServiceC::Reset()
{
    m_mSets.clear();
    m_mActive.clear();
}
} // namespace ABL
