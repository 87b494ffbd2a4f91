#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <vector>

namespace ABL
{
class MemoryDeviceCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace DTM
{
class ImporterModelC;

// The DTM import's page: the device and the DXF file, the new DTM job's name and device.
class MainDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE
    {
        CTRL_SourceDevice = 2,
        CTRL_File = 3,
        CTRL_JobName = 4,
        CTRL_TargetDevice = 5
    };
    static constexpr size_t JOB_NAME_LENGTH = 16;
    static constexpr long HELP_ID = 619;

    explicit MainDialogC(ImporterModelC* poModel);
    ~MainDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The line to correct before a run, with its message shown; null when the run may go.
    GUI::BaseCtrlC* CheckForRun();
    void OnCtrlChanged(long lEvent, long lCtrlId);

    // The files listed: the name as found in the folder, by entry.
    const std::vector<StringC>& GetFoundNames() const { return m_vecFound; }

private:
    ImporterModelC* GetImporterModel() const;
    void FillFileList();
    void ProposeJobName();
    StringC SelectedFile() const;

    OBS::MemberCommandC<MainDialogC> m_oCtrlCommand;
    ABL::MemoryDeviceCtrlC* m_poSource = nullptr;
    GUI::ComboLineCtrlC* m_poFile = nullptr;
    GUI::ComboLineCtrlC* m_poJobName = nullptr;
    ABL::MemoryDeviceCtrlC* m_poTarget = nullptr;
    std::vector<StringC> m_vecFound;
};
} // namespace DTM
