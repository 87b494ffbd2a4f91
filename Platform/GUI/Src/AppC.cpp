#include "GUI/AppC.h"

#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"

namespace GUI
{
namespace
{
struct SoundS
{
    std::string strName;
    short nInterval = -1;
};

SoundS& Sound()
{
    static SoundS s_oSound;
    return s_oSound;
}

unsigned long& KeyBarUpdates()
{
    static unsigned long s_ulCount = 0;
    return s_ulCount;
}
} // namespace

void AppC::PlaySound(const char* pszName, short nInterval)
{
    if (nInterval < 0)
    {
        Sound() = SoundS();
        return;
    }
    Sound() = SoundS{pszName == nullptr ? std::string() : std::string(pszName), nInterval};
}

const std::string& AppC::GetSoundName()
{
    return Sound().strName;
}

short AppC::GetSoundInterval()
{
    return Sound().nInterval;
}

void AppC::StopSounds()
{
    Sound() = SoundS();
}

void AppC::ShowMessage(const StringC& strText)
{
    ShowInfoText(strText);
}

void AppC::ShowStatusText(const StringC& strText)
{
    ShowInfoText(strText);
}

ControllerC* AppC::GetActiveController()
{
    return AppManagerC::GetDeepestController(AppManagerC::Instance().GetActiveApplication());
}

void AppC::UpdateFunctionKeys()
{
    ++KeyBarUpdates();
}

unsigned long AppC::GetFunctionKeyUpdateCount()
{
    return KeyBarUpdates();
}
} // namespace GUI
