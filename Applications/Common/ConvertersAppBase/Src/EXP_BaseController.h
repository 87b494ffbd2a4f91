#pragma once
#include "ABL/JobHelperC.h"
#include "BSS/TSK/CommandC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace GUI
{
class StandardDialogC;
}

namespace EXP
{
class BaseConfigC;
class BaseConfigControllerC;
class BaseModelC;
class JbxConverterC;

// The run of an export: F1 checks the job and the file, hands the settings to the writer,
// shows its progress and then what it wrote or why it failed, and offers the next export;
// F2 opens the settings. The export supplies its page, its settings controller, the writer
// and the writer's configuration.
class BaseControllerC : public GUI::ControllerC, public BSS::TSK::CommandC
{
public:
    static constexpr long DLG_Main = 1;
    static constexpr long CTL_Config = 1;
    // The data kinds' flag bits in the settings, by the writer's index.
    static constexpr unsigned long DATA_FLAG_BITS[10] = {0x001, 0x002, 0x004, 0x100, 0x008,
                                                         0x200, 0x010, 0x040, 0x080, 0x020};

    explicit BaseControllerC(BaseModelC* poModel);
    BaseControllerC(const BaseControllerC&) = delete;
    BaseControllerC& operator=(const BaseControllerC&) = delete;
    ~BaseControllerC() override;

    // Builds the page, the keys, the writer and the settings controller, which reads the
    // stored settings.
    void Setup() override;
    void OnF1Pressed() override { RunExport(); }
    void OnF2Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void RunExport();

protected:
    virtual GUI::StandardDialogC* CreateMainDialog() = 0;
    // A settings controller over the model's settings.
    virtual BaseConfigControllerC* CreateConfigController() = 0;
    virtual std::unique_ptr<JbxConverterC> CreateConverter() = 0;
    // False when the run is not to start; the message told the user why.
    virtual bool CheckBeforeExport();
    // Opens the job and hands the model's settings to the writer's configuration: the job,
    // the file, the data kinds and the shared words; true when the job was opened.
    virtual bool SetupConverterConfig();
    virtual void ReleaseExport();
    virtual BaseConfigC& GetConverterConfig() = 0;

    BaseModelC* GetBaseModel() const;
    GUI::StandardDialogC* GetMainDialog() const { return m_poDialog; }

private:
    // The settings kept for the next start, stored before the settings are shown and
    // before every run.
    void StoreConfiguration();
    void ShowPointsLeftOut();
    // The writer's run over the settings' point filter with its progress shown; its result.
    long RunConverter(long lApplType);
    // False when the application is to end.
    bool HandleResult(long lResult);

    ABL::JobHelperC m_oJob;
    GUI::StandardDialogC* m_poDialog = nullptr;
    std::unique_ptr<JbxConverterC> m_poConverter;
};
} // namespace EXP
