#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class DatabaseListIteratorC;
}
namespace GUI
{
class ComboLineCtrlC;
class SeparatorCtrlC;
} // namespace GUI
namespace ODM
{
class JobInfoC;
}

namespace GTK
{
class GtkFileComboLineC;
class GtkModelC;
class GtkReferenceComboBoxC;
class RoadJobComboLineC;

// The import's choices: the source, then its job (with the job's coordinate system) and
// reference, or the PWK alignment and profile files. The lines of a source are made when
// it is first chosen and kept; the dialog lays itself out anew at each change of source.
class GtkImportReferenceDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_Source = 1,
        LINE_Job = 2,
        LINE_RoadJob = 3,
        LINE_RoadJobAlt = 4,
        LINE_CoordSys = 5,
        LINE_Reference = 6,
        LINE_Alignment = 7,
        LINE_Profile = 8,
        LINE_Spacing = 9,
        LINE_Separator = 10
    };
    static constexpr long DIALOG_NUMBER = 386;

    explicit GtkImportReferenceDialogC(GtkModelC* poModel);
    ~GtkImportReferenceDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    GtkModelC* GetGtkModel() const;
    bool IsReferenceSelected() const { return m_bReferenceSelected; }
    // The choices of this import into the model, for the next one to start from.
    void ApplyChoices();
    // The line of the chosen source that names the job; null for the PWK files.
    GUI::ComboLineCtrlC* GetJobLine() const { return m_pComboFromJob; }
    GUI::ComboLineCtrlC* GetReferenceLine() const { return m_pComboReference; }
    GtkFileComboLineC* GetAlignmentLine() const { return m_pComboAlignment; }
    GtkFileComboLineC* GetProfileLine() const { return m_pComboProfile; }

    void OnDialogCreated() override;
    // The first showing runs the handler of the source's job or files once.
    void OnDialogActivated() override;

    void OnSourceChanged(long lEventId, long lArgument);
    void OnJobChanged(long lEventId, long lArgument);
    void OnPwkFileChanged(long lEventId, long lArgument);
    void OnReferenceChanged(long lEventId, long lArgument);

private:
    GUI::ComboLineCtrlC* CreateJobLine(short nSource);
    GUI::ComboLineCtrlC*& JobLineOf(short nSource);
    void CreateFileLines();
    // Takes the lines below the source line out of the dialog (they stay this dialog's)
    // and puts in those of the source.
    void LayOutSourceLines(short nSource);
    void TakeOut(GUI::BaseCtrlC* poLine);
    void ShowNoJob();
    // The chosen job into the model's helper; false, and the job database's reason shown,
    // when it cannot be opened.
    bool OpenJob(const ODM::JobInfoC& oInfo);
    void SetCoordSysText(const StringC& strText);
    // The job's coordinate system into the model and the line.
    void ShowCoordSystem();
    // The reference line shows the model's references list standing on that name (when
    // it is listed).
    void FillReferenceLine(const StringC& strName);
    ABL::DatabaseListIteratorC* GetJobList() const;
    GtkReferenceComboBoxC* ReferenceBox() const;

    OBS::MemberCommandC<GtkImportReferenceDialogC> m_oSourceObserver;
    OBS::MemberCommandC<GtkImportReferenceDialogC> m_oJobObserver;
    OBS::MemberCommandC<GtkImportReferenceDialogC> m_oPwkObserver;
    OBS::MemberCommandC<GtkImportReferenceDialogC> m_oReferenceObserver;
    GUI::ComboLineCtrlC* m_pComboSource = nullptr;
    GUI::ComboLineCtrlC* m_pComboFromJob = nullptr;
    GUI::ComboLineCtrlC* m_pComboJob = nullptr;
    GUI::ComboLineCtrlC* m_pComboRoadJob = nullptr;
    GUI::ComboLineCtrlC* m_pComboRoadJobAlt = nullptr;
    GUI::ComboLineCtrlC* m_pComboCoordSys = nullptr;
    GUI::ComboLineCtrlC* m_pComboReference = nullptr;
    GtkFileComboLineC* m_pComboAlignment = nullptr;
    GtkFileComboLineC* m_pComboProfile = nullptr;
    GUI::SeparatorCtrlC* m_poSpacing = nullptr;
    GUI::SeparatorCtrlC* m_poSeparator = nullptr;
    bool m_bInitialised = false;
    bool m_bReferenceSelected = false;
};
} // namespace GTK
