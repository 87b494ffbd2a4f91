#pragma once
#include "GUI/ActivateListenerI.h"

namespace ABL
{
// Keeps the active measuring system locked while the application it listens to is active.
class LockActiveMeasSysC : public GUI::ActivateListenerI
{
public:
    LockActiveMeasSysC() = default;
    LockActiveMeasSysC(const LockActiveMeasSysC&) = delete;
    LockActiveMeasSysC& operator=(const LockActiveMeasSysC&) = delete;
    ~LockActiveMeasSysC() override;

    void OnApplicationActivated() override;
    void OnApplicationDeactivated() override;

private:
    bool m_bLocked = false;
};
} // namespace ABL
