#pragma once

namespace ABL
{
// The framework's synchronisation of application loads: an application is started once at
// a time, since its singletons and its registrations with the framework exist once.
class AppLoadSyncHandlerC
{
public:
    virtual ~AppLoadSyncHandlerC() = default;

    // Whether the application may be started now: false while one of that id runs.
    bool CheckAppLoad(long lApplicationId) const;
};
} // namespace ABL
