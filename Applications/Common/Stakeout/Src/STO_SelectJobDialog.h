#pragma once
#include "GUI/StandardDialogC.h"

namespace STO
{
class ConfigModelC;

// The job page before a stake-out: the data job (design points) and, when the settings
// stake to a DTM, the DTM job, on the framework's job lines. Its keys are the controller's;
// a key of its own would reach it as every dialog's does, through its dialog base.
class SelectJobDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long CTL_SelectJob = 0;
    // The framework's job lines the page holds.
    static constexpr long CTRL_DataJob = 60;
    static constexpr long CTRL_DtmJob = 61;
    // The data-job line's prompt, a common text.
    static constexpr unsigned long TOK_DataJob = 5086;
    // The empty line below the data-job line.
    static constexpr unsigned short LINE_SPACE = 16;

    SelectJobDialogC(ConfigModelC* poTpsConfigModel, ConfigModelC* poGpsConfigModel);

    void OnDialogCreated() override;

    // The settings of the measuring system active now; null (reported) when its sensor
    // has none.
    static ConfigModelC* GetActiveConfigModel(ConfigModelC* poTpsConfigModel, ConfigModelC* poGpsConfigModel);

private:
    ConfigModelC* m_poTpsConfigModel;
    ConfigModelC* m_poGpsConfigModel;
};
} // namespace STO
