#include "ABL/RecordingCommandFactoryC.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/SetupStateC.h"
#include "UTL/Report.h"

namespace ABL
{
namespace
{
constexpr int KIND_Function = 3;
} // namespace

RecordingCommandFactoryC::RecordingCommandFactoryC(long lCommandId) : CommandFactoryI(lCommandId, 0, 0, 0, KIND_Function)
{
    CommandFactoryContainerC* poContainer = CommandFactoryContainerC::Instance();
    m_bRegistered = poContainer->GetFactory(lCommandId) == nullptr && poContainer->Register(lCommandId, this);
}

RecordingCommandFactoryC::~RecordingCommandFactoryC()
{
    if (m_bRegistered && CommandFactoryContainerC::Exists() &&
        CommandFactoryContainerC::Instance()->GetFactory(GetCommandId()) == this)
    {
        CommandFactoryContainerC::Instance()->Unregister(GetCommandId());
    }
}

void RecordingCommandFactoryC::Execute()
{
    SetupStateC oState;
    oState.Read();
    const StringC& strStation =
        GetCommandId() == SetupStateC::CMD_ContinueKind4 ? oState.GetKind4Station() : oState.GetKind5Station();
    UTL_LOG(UTL::LOG_Info, "command %ld: station %s\n", GetCommandId(), strStation.ToUtf8().c_str());
}
} // namespace ABL
