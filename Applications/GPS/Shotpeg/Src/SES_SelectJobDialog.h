#pragma once
#include "GUI/StandardDialogC.h"

namespace SES
{
class ConfigModelC;

// The data job line of the seismic stake-out's job selection. A seismic line is staked
// from points only, never from a terrain model.
class SelectJobDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long CTL_SelectJob = 0;
    static constexpr long DIALOG_NUMBER = 690;

    explicit SelectJobDialogC(ConfigModelC* poConfigModel);

    void OnDialogCreated() override;
    void StoreCtrls() override;

private:
    ConfigModelC* m_poConfigModel;
};
} // namespace SES
