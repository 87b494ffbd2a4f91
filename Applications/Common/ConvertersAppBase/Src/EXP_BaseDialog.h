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

namespace EXP
{
class BaseModelC;

// The page of an export: the job, its coordinate system, the file name, the folder and the
// device the file goes to, and the kind of a design job. The file is named after the job
// and carries the model's extension; with the job's own folder the device is the job's.
// The export makes the lines it shows, in its order, and reacts to the design kind.
class BaseDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Job = 1,
        CTRL_CoordSys = 2,
        CTRL_FileName = 3,
        CTRL_ExportDir = 4,
        CTRL_Device = 5,
        CTRL_JobType = 6
    };
    static constexpr size_t MAX_FILE_NAME_SIZE = 64;

    explicit BaseDialogC(BaseModelC* poModel);
    ~BaseDialogC() override;

    // The device and folder kind of the settings, then the job's file name and device.
    void UpdateCtrls() override;
    // The job, the folder the file goes to and the file name into the model, the folder
    // kind and device into its settings.
    void StoreCtrls() override;

    // The name with the extension: kept when it ends in it (case as typed), a closing dot
    // dropped, else the extension added.
    static StringC WithExtension(const StringC& strName, const StringC& strExtension);
    // The name without its last extension.
    static StringC WithoutExtension(const StringC& strName);

protected:
    // The line of that id, its reactions attached; another id is reported and gives null.
    virtual GUI::ComboLineCtrlC* CreateCtrl(long lId);
    virtual void OnJobChanged(long lEvent, long lCtrlId);
    // The design kind changed; the base shows no design job.
    virtual void OnJobTypeChanged(long lEvent, long lCtrlId) {}
    virtual void OnFileNameChanged(long lEvent, long lCtrlId);

    BaseModelC* GetBaseModel() const;
    // Null while the page has no such line.
    GUI::ComboLineCtrlC* GetLine(long lId) const;
    ABL::JobComboBoxC* GetJobBox() const;
    // A job line made elsewhere (a design kind's) takes the job line's reactions.
    void AttachJobLine(GUI::ComboLineCtrlC& oLine);

private:
    GUI::ComboLineCtrlC* CreateChoiceLine(long lId, unsigned long ulLabel);
    void ShowJob();
    void ShowDeviceOfDirectory();
    void OnExportDirChanged(long lEvent, long lCtrlId);

    OBS::MemberCommandC<BaseDialogC> m_oJobCommand;
    OBS::MemberCommandC<BaseDialogC> m_oExportDirCommand;
    OBS::MemberCommandC<BaseDialogC> m_oJobTypeCommand;
    OBS::MemberCommandC<BaseDialogC> m_oFileNameCommand;
};
} // namespace EXP
