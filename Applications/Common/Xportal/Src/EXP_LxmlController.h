#pragma once
#include "ABL/JobHelperC.h"
#include "EXP/PnxLxmlExportConfig.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace GUI
{
class ProgressDialogC;
}

namespace EXP
{
class JbxConverterC;
class LxmlDialogC;
class LxmlModelC;

// The LandXML export's screen: F1 writes the chosen job into the file, shows how much it
// wrote and offers the next export. The writer puts the file in place only when complete.
// The style-sheet build has no settings key and needs a style sheet to run.
class LxmlControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Main = 1;
    static constexpr long DLG_Progress = 2;
    static constexpr long CTL_Config = 1;

    explicit LxmlControllerC(LxmlModelC* poModel);
    ~LxmlControllerC() override;

    void OnF1Pressed() override { RunExport(); }
    void OnF2Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void RunExport();

private:
    LxmlModelC* GetLxmlModel() const;
    bool CheckBeforeExport(const LxmlModelC& oModel);
    void SetupConverterConfig(const LxmlModelC& oModel);
    void ShowProgress(int nPercent, int nPhase);
    // False when the application is to end.
    bool HandleResult(long lResult);
    void ReleaseExport();

    ABL::JobHelperC m_oJob;
    PnxLxmlExportConfig m_oConfig;
    std::unique_ptr<JbxConverterC> m_poConverter;
    LxmlDialogC* m_poDialog = nullptr;
    GUI::ProgressDialogC* m_poProgress = nullptr;
};
} // namespace EXP
