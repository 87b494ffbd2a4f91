/*
 * Holds the point-id settings in one in-memory object, backed by a configuration archive, and
 * builds point ids from them. Getters, setters and the save all call LoadCogoConfig first, so
 * callers need no set-up, and the archive is read once until UnloadCogoConfig. Values are checked
 * when set and again when read, which lets MakeCogoPointId rely on a known mode and an affix of 1
 * to 4 characters.
 */
#include "CV_CogoRoadConfig.h"

#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbVariantC.h"

namespace CV
{
namespace
{
// The archive keeps its set number under the road's application type in every build.
constexpr unsigned long COGO_CONFIG_SET = 30;
constexpr unsigned long COGO_CONFIG_VERSION = 1;

// The initial values are the defaults used when the archive is absent, has another version or
// holds an unusable affix.
struct CogoSettingsS
{
    short nMode = COGO_AffixInFront;
    StringC strAffix = L"COGO";
    bool bLoaded = false;
};

CogoSettingsS& Settings()
{
    // A function-local static is constructed on first call, so the settings are usable even from
    // other static initialisation.
    static CogoSettingsS s_oSettings;
    return s_oSettings;
}

short ValidMode(short nMode)
{
    // For example, 2 stays 2, while 7 or -1 becomes 0 (COGO_IdUnchanged).
    return nMode >= COGO_IdUnchanged && nMode <= COGO_AffixBehind ? nMode : static_cast<short>(COGO_IdUnchanged);
}

bool IsValidAffix(const StringC& strAffix)
{
    return strAffix.Length() >= 1 && strAffix.Length() <= COGO_MAX_AFFIX_CHARS;
}
} // namespace

short GetCogoPointIdMode()
{
    LoadCogoConfig();
    return Settings().nMode;
}

StringC GetCogoPointIdAffix()
{
    LoadCogoConfig();
    return Settings().strAffix;
}

void SetCogoPointIdMode(short nMode)
{
    LoadCogoConfig();
    Settings().nMode = ValidMode(nMode);
}

void SetCogoPointIdAffix(const StringC& strAffix)
{
    LoadCogoConfig();
    if (IsValidAffix(strAffix))
    {
        Settings().strAffix = strAffix;
    }
}

void LoadCogoConfig()
{
    CogoSettingsS& oSettings = Settings();
    if (oSettings.bLoaded)
    {
        return;
    }
    // Goes back to the defaults, so values left from before an unload do not survive where the
    // archive supplies none.
    oSettings = CogoSettingsS();
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, COGO_CONFIG_SET);
    unsigned long ulVersion = 0;
    if (oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == COGO_CONFIG_VERSION)
    {
        short nMode = oSettings.nMode;
        if (oArchive.ReadShort(nMode))
        {
            oSettings.nMode = nMode;
        }
        StringC strAffix;
        if (oArchive.ReadString(strAffix) && IsValidAffix(strAffix))
        {
            oSettings.strAffix = strAffix;
        }
    }
    // The mode was taken from the archive unchecked, so an unknown number is turned into
    // COGO_IdUnchanged here.
    oSettings.nMode = ValidMode(oSettings.nMode);
    oSettings.bLoaded = true;
}

bool SaveCogoConfig()
{
    // Without this, a save before first use would overwrite the archive with the defaults.
    LoadCogoConfig();
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, COGO_CONFIG_SET, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(COGO_CONFIG_VERSION);
    return oArchive.WriteShort(ValidMode(Settings().nMode)) && oArchive.WriteString(Settings().strAffix) &&
           oArchive.Store();
}

void UnloadCogoConfig()
{
    // The old values stay in memory but are not used again, because the next load resets them
    // first.
    Settings().bLoaded = false;
}

StringC MakeCogoPointId(const StringC& strSourceId)
{
    const short nMode = GetCogoPointIdMode();
    if (nMode == COGO_IdUnchanged)
    {
        return strSourceId;
    }
    const StringC strAffix = GetCogoPointIdAffix();
    // The affix is kept whole and the source id gives way. If the limit were 16, the affix COGO
    // would leave 12 characters, and a 14-character id would lose its first two. Different long
    // ids with the same ending therefore get the same result.
    const size_t nKept = ODM::DB_MAX_POINT_ID_CHARS - strAffix.Length();
    const StringC strId = strSourceId.Length() > nKept ? strSourceId.Mid(strSourceId.Length() - nKept) : strSourceId;
    return nMode == COGO_AffixInFront ? StringC(strAffix.Std() + strId.Std()) : StringC(strId.Std() + strAffix.Std());
}

void CogoRoadInfoAccessorC::WriteCogoMethod()
{
    SetField("_CogoRoadMethod", ODM::DbVariantC(ODM::VT_WText, L"Align Info", -1));
}
} // namespace CV
