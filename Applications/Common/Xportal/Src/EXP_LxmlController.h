#pragma once
#include "EXP/PnxLxmlExportConfig.h"
#include "EXP_BaseController.h"

namespace EXP
{
class LxmlModelC;

// The LandXML export's screen: F1 writes the chosen job into the file, shows how much it
// wrote and offers the next export. The writer puts the file in place only when complete.
// The style-sheet build has no settings key and needs a style sheet to run.
class LxmlControllerC : public BaseControllerC
{
public:
    explicit LxmlControllerC(LxmlModelC* poModel);
    ~LxmlControllerC() override;

    void Setup() override;

protected:
    GUI::StandardDialogC* CreateMainDialog() override;
    BaseConfigControllerC* CreateConfigController() override;
    std::unique_ptr<JbxConverterC> CreateConverter() override;
    bool CheckBeforeExport() override;
    bool SetupConverterConfig() override;
    BaseConfigC& GetConverterConfig() override { return m_oConfig; }

private:
    LxmlModelC* GetLxmlModel() const;

    PnxLxmlExportConfig m_oConfig;
};
} // namespace EXP
