#pragma once
#include "ABL/AppConfigModelC.h"
#include "OBS/SubjectC.h"

namespace FFX
{
// The machine-system settings both builds share: a change notifier and one switch kept in
// the configuration set.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    // Told on the notifier when the reflector height or the operating range change.
    static constexpr long EVT_Changed = 5004;

    ConfigModelC() = default;
    ConfigModelC(const ConfigModelC&) = delete;
    ConfigModelC& operator=(const ConfigModelC&) = delete;
    ~ConfigModelC() override = default;

    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    bool GetBaseItem() const { return m_bBaseItem; }
    void SetBaseItem(bool bValue) { m_bBaseItem = bValue; }

private:
    OBS::SubjectC m_oNotifier;
    bool m_bBaseItem = true;
};
} // namespace FFX
