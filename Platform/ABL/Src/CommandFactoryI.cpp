/*
 * Execute creates one command, runs it unless creation gave null, and deletes it.
 */
#include "ABL/CommandFactoryI.h"

#include <memory>

namespace ABL
{
void CommandFactoryI::Execute()
{
    const std::unique_ptr<UTL::CommandI> poCommand(CreateCommand());
    if (poCommand != nullptr)
    {
        poCommand->Execute();
    }
}
} // namespace ABL
