#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class MemoryDeviceCtrlC;
}
namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace IMP
{
class LxmlModelC;

// The LandXML import's page: the device and the file, and the targets the file goes into:
// the data job, the jobs named in the file, a road, rail or tunnel job, a new DTM job.
class LxmlDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE
    {
        CTRL_FileDevice = 1,
        CTRL_File = 2,
        CTRL_ImportDataJob = 3,
        CTRL_ImportNamedJobs = 4,
        CTRL_ImportDesign = 5,
        CTRL_ImportDtm = 6,
        CTRL_DesignJobType = 7,
        CTRL_DataJob = 8,
        CTRL_DesignJob = 9,
        CTRL_DtmName = 10,
        CTRL_DtmDevice = 11
    };
    static constexpr size_t DTM_NAME_LENGTH = 16;

    explicit LxmlDialogC(LxmlModelC* poModel);
    ~LxmlDialogC() override;

    void OnDialogCreated() override;
    void StoreCtrls() override;
    // A changed line (event, control id).
    void OnCtrlChanged(long lEvent, long lCtrlId);

private:
    LxmlModelC* GetLxmlModel() const;
    bool HasAllCtrls() const;
    void CreateCtrls(const LxmlModelC& oModel);
    GUI::ComboLineCtrlC* NewDesignJobLine(short nJobType) const;
    void FillFileList();
    void DeriveDtmJobName();
    void ReplaceDesignJobLine();
    // The folder of the user's files on the chosen device; empty when the device is not there.
    StringC GetFileFolder() const;

    OBS::MemberCommandC<LxmlDialogC> m_oCtrlCommand;
    ABL::MemoryDeviceCtrlC* m_poFileDevice = nullptr;
    GUI::ComboLineCtrlC* m_poFile = nullptr;
    GUI::CheckBoxCtrlC* m_poImportDataJob = nullptr;
    GUI::ComboLineCtrlC* m_poDataJob = nullptr;
    GUI::CheckBoxCtrlC* m_poImportNamedJobs = nullptr;
    GUI::CheckBoxCtrlC* m_poImportDesign = nullptr;
    GUI::ComboLineCtrlC* m_poDesignJobType = nullptr;
    GUI::ComboLineCtrlC* m_poDesignJob = nullptr;
    GUI::CheckBoxCtrlC* m_poImportDtm = nullptr;
    GUI::ComboLineCtrlC* m_poDtmName = nullptr;
    ABL::MemoryDeviceCtrlC* m_poDtmDevice = nullptr;
};
} // namespace IMP
