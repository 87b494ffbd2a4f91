#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class JobComboBoxC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace SAE
{
class ExportModelC;

// The ASCII export's page: the folder and device the file goes to, the job, its
// coordinate system, an example line of the columns and the file name, which follows the
// job and the device until the surveyor types another.
class ExportDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Directory = 1,
        CTRL_Device = 2,
        CTRL_Job = 3,
        CTRL_CoordSys = 4,
        CTRL_Example = 5,
        CTRL_FileName = 6
    };
    static constexpr size_t FILE_NAME_MAX = 20;

    explicit ExportDialogC(ExportModelC* poModel);
    ~ExportDialogC() override;

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Nonzero when an input is missing, which it then says: 1 for an empty file name, 2
    // without the export model.
    int CheckCtrls();
    // The name of the export device as the device line shows it.
    StringC GetDeviceName() const;
    void FocusFileName();

private:
    ExportModelC* GetExportModel() const;
    void AddDirectoryLine(const ExportModelC& oModel);
    void AddDeviceLine(const ExportModelC& oModel);
    void AddJobLine(ExportModelC& oModel);
    GUI::ComboLineCtrlC* AddTextLine(long lId, unsigned long ulLabelTok);
    void AddFileNameLine();
    ABL::JobComboBoxC* GetJobBox() const;
    void SetDefaultFileName();
    void ShowJobCoordSys();
    void ShowDeviceOfDirectory();
    void OnJobChanged(long lEvent, long lCtrlId);
    void OnDeviceChanged(long lEvent, long lCtrlId);
    void OnDirectoryChanged(long lEvent, long lCtrlId);

    GUI::ComboLineCtrlC* m_poDirectory = nullptr;
    GUI::ComboLineCtrlC* m_poExportToCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poJobCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCoordSysCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poExampleCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poFileNameCtrl = nullptr;
    bool m_bFirstShow = true;
    OBS::MemberCommandC<ExportDialogC> m_oJobCommand;
    OBS::MemberCommandC<ExportDialogC> m_oDeviceCommand;
    OBS::MemberCommandC<ExportDialogC> m_oDirectoryCommand;
};
} // namespace SAE
