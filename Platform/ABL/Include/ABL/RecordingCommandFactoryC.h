#pragma once
#include "ABL/CommandFactoryI.h"

namespace ABL
{
// A framework command that only records on the log that it ran, with the station of its
// kind in the framework's set-up state: the host registers one for each of the set-up
// steps 38 and 39 (SetupStateC), which no application provides, while it runs.
class RecordingCommandFactoryC : public CommandFactoryI
{
public:
    // Registers itself for that number unless another factory has it.
    explicit RecordingCommandFactoryC(long lCommandId);
    ~RecordingCommandFactoryC() override;
    void Execute() override;

private:
    bool m_bRegistered = false;
};
} // namespace ABL
