#include "CV_BaseConfigModel.h"

#include "CV_InfoPageConfig.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <filesystem>
#include <system_error>

namespace CV
{
namespace
{
// An archive that exists but could not be opened is damaged (cut short or altered).
bool IsArchiveStored(long lApplType, unsigned long ulSetNumber)
{
    std::error_code ec;
    return std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(lApplType, ulSetNumber), ec);
}
} // namespace

BaseConfigModelC::BaseConfigModelC() : m_poRegistration(&ABL::AppConfigModelC::GetConfigNotifier())
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    SetVersionNumber(CV_CNF_VERSION_NR);
    m_poRegistration->Attach(this);
}

BaseConfigModelC::~BaseConfigModelC()
{
    // The framework's notifier may have gone before this model when the process ends.
    if (IsAttachedTo(m_poRegistration))
    {
        m_poRegistration->Detach(this);
    }
}

void BaseConfigModelC::Execute(long lEventId, long lArgument)
{
    OnConfigNotification(lArgument, lEventId);
}

bool BaseConfigModelC::AcceptVersion(unsigned long, unsigned long)
{
    return false;
}

void BaseConfigModelC::OnConfigNotification(long, long lCode)
{
    if (lCode == NOTIFY_ReloadConfig)
    {
        SetLoaded(LoadConfigData());
    }
}

bool BaseConfigModelC::LoadConfigData()
{
    ConfigSetArchiveC oCfgSetArchive(GetApplType(), GetConfigNumber());
    if (oCfgSetArchive.IsOpen())
    {
        unsigned long ulVersionNo = 0;
        UTL_VERIFY(oCfgSetArchive.GetVersionNumber(&ulVersionNo));
        if (ulVersionNo == GetVersionNumber() || AcceptVersion(ulVersionNo, GetVersionNumber()))
        {
            SetLoaded(ReadConfigData(&oCfgSetArchive));
            oCfgSetArchive.Close();
            return PostLoad();
        }
    }
    else if (IsArchiveStored(GetApplType(), GetConfigNumber()))
    {
        // Half a configuration must not pass for the stored one: the defaults are taken
        // and the load fails.
        SetDefaults();
        SetLoaded(false);
        return PostLoad();
    }
    SetDefaults();
    SetLoaded(true);
    oCfgSetArchive.Close();
    return true;
}
} // namespace CV
