#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVN
{
class DxfExportModelC;

// The DXF export's page: where the profiles come from (measurement job, design job, tunnel
// layer), their chainage range, the folder and device the drawing goes to and its file
// name, which always ends in the drawing's extension. A changed chainage is announced on
// the page's subject (EVT_ValueEntered with the line's id).
class DxfDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_MeasJob = 1,
        CTRL_DesignJob = 2,
        CTRL_Layer = 3,
        CTRL_BeginChainage = 4,
        CTRL_EndChainage = 5,
        CTRL_Directory = 6,
        CTRL_Device = 7,
        CTRL_FileName = 8
    };
    static constexpr long CONTEXT_Number = 700;
    static constexpr size_t MAX_FILE_NAME_SIZE = 64;

    explicit DxfDialogC(DxfExportModelC* poModel);
    ~DxfDialogC() override;

    void Execute(long lEventId, long lArgument) override { OnCtrlChanged(lEventId, lArgument); }
    virtual GUI::ComboLineCtrlC* CreateCtrl(long lId);
    virtual void OnCtrlChanged(long lEvent, long lCtrlId);
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    OBS::SubjectC& GetChangeSubject() { return m_oChangeSubject; }
    // The name with the drawing's extension: a name with another one loses it, one
    // without gets it.
    static std::string WithExtension(const std::string& strName, const std::string& strExtension);

private:
    DxfExportModelC* GetExportModel() const;
    GUI::ComboLineCtrlC* Line(long lId) const;
    GUI::ComboLineCtrlC* CreateChoiceLine(long lId);
    GUI::ComboLineCtrlC* CreateChainageLine(long lId);
    void LockDeviceToJob(bool bLocked);
    void ApplyFileExtension();

    OBS::MemberCommandC<DxfDialogC> m_oCtrlCommand;
    OBS::SubjectC m_oChangeSubject;
};
} // namespace CVN
