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
class LxmlModelC;

// The LandXML export's page: the job, its coordinate system, the file name, and the folder
// and device the file goes to. The file is named after the job and carries the model's
// extension; with the job's own folder the device is the job's. In LandXML 1.2 a design
// job of a kind (road, rail, tunnel, DTM) can go with the job; the style-sheet build
// chooses the style sheet of the format folder, whose extension the file name takes.
class LxmlDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Job = 1,
        CTRL_CoordSys = 2,
        CTRL_FileName = 3,
        CTRL_ExportDir = 4,
        CTRL_Device = 5,
        CTRL_JobType = 6,
        CTRL_StyleSheet = 7,
        CTRL_StyleSheetDescription = 9,
        CTRL_DesignJob = 10
    };
    // As much of a style sheet's description as its line shows.
    static constexpr size_t SHOWN_DESCRIPTION = 90;
    static constexpr size_t MAX_FILE_NAME_SIZE = 64;

    explicit LxmlDialogC(LxmlModelC* poModel);
    ~LxmlDialogC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The name with the model's extension: kept when it ends in it (case as typed), a
    // closing dot dropped, else the extension added.
    static StringC WithExtension(const StringC& strName, const StringC& strExtension);
    // The name without its last extension.
    static StringC WithoutExtension(const StringC& strName);

private:
    LxmlModelC* GetLxmlModel() const;
    ABL::JobComboBoxC* GetJobBox() const;
    void AddJobLine();
    void AddDesignLines();
    void AddStyleSheetLines();
    // The design-job line of the model's kind in place of the one shown; none for no kind.
    void ReplaceDesignJobLine();
    void ShowDesignLines();
    ABL::JobComboBoxC* GetDesignJobBox() const;
    GUI::ComboLineCtrlC* AddChoiceLine(long lId, unsigned long ulLabel);
    void ShowJob();
    void ShowDeviceOfDirectory();
    void OnJobChanged(long lEvent, long lCtrlId);
    void OnExportDirChanged(long lEvent, long lCtrlId);
    void OnFileNameChanged(long lEvent, long lCtrlId);
    void OnJobTypeChanged(long lEvent, long lCtrlId);
    void OnStyleSheetChanged(long lEvent, long lCtrlId);

    GUI::ComboLineCtrlC* m_poJobCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCoordSysCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poFileNameCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poExportDirCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeviceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poJobTypeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDesignJobCtrl = nullptr;
    long m_lShownJobType = 0; // the kind whose line is shown
    GUI::ComboLineCtrlC* m_poStyleSheetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDescriptionCtrl = nullptr;
    OBS::MemberCommandC<LxmlDialogC> m_oJobCommand;
    OBS::MemberCommandC<LxmlDialogC> m_oExportDirCommand;
    OBS::MemberCommandC<LxmlDialogC> m_oFileNameCommand;
    OBS::MemberCommandC<LxmlDialogC> m_oJobTypeCommand;
    OBS::MemberCommandC<LxmlDialogC> m_oStyleSheetCommand;
};
} // namespace EXP
