#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace ABL
{
class AppConfigModelC;

// The framework's log page of a configuration screen: whether the application writes its
// log, and the names of the log file and of its format file, kept in the configuration
// model. The page shows the model's settings and takes changed ones back (marking the
// model modified) when its values are taken over.
class AppConfigLogPageC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // Line ids, kept clear of the applications' item ids.
    enum CtrlIdE : long
    {
        CTRL_LogEnabled = 9001,
        CTRL_LogFileName = 9002,
        CTRL_FormatFileName = 9003
    };

    explicit AppConfigLogPageC(AppConfigModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    AppConfigModelC* GetConfigModel() const;
    StringC GetText(long lCtrlId) const;
};
} // namespace ABL
