/*
 * Makes the display settings available as a command: the factory enters itself in the command
 * container when constructed, and Execute runs a new settings controller in an application of its
 * own.
 */
#include "ABL/DisplaySettingsCommandFactoryC.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/DisplaySettingsControllerC.h"
#include "GUI/SingleControllerAppC.h"

namespace ABL
{
namespace
{
constexpr int KIND_Controller = 1;
} // namespace

DisplaySettingsCommandFactoryC::DisplaySettingsCommandFactoryC()
    : CommandFactoryI(CMD_CONF_DSP_AUDIO_TXT_ID, 0, 0, 0, KIND_Controller)
{
    CommandFactoryContainerC* poContainer = CommandFactoryContainerC::Instance();
    // An id already taken is left to its holder, and the flag then keeps the destructor from
    // unregistering it.
    m_bRegistered = poContainer->GetFactory(CMD_CONF_DSP_AUDIO_TXT_ID) == nullptr &&
                    poContainer->Register(CMD_CONF_DSP_AUDIO_TXT_ID, this);
}

DisplaySettingsCommandFactoryC::~DisplaySettingsCommandFactoryC()
{
    // The container may be gone before this object, so its existence is checked before Instance is
    // called.
    if (m_bRegistered && CommandFactoryContainerC::Exists())
    {
        CommandFactoryContainerC::Instance()->Unregister(CMD_CONF_DSP_AUDIO_TXT_ID, this);
    }
}

void DisplaySettingsCommandFactoryC::Execute()
{
    auto* poApplication = new GUI::SingleControllerAppC(new DisplaySettingsControllerC());
    poApplication->Run(CMD_CONF_DSP_AUDIO_TXT_ID);
}
} // namespace ABL
