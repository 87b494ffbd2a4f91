#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}
namespace GUIEx
{
class FileComboLineC;
class RoadJobComboLineC;
} // namespace GUIEx

namespace CVI
{
class ImporterModelC;

// The importer's main page: the design format, its files, the kind of target job and the
// job. The format decides which files are asked for and whether a rail job may be chosen.
class MainDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE
    {
        CTRL_ImporterType = 1,
        CTRL_File = 2,
        CTRL_FileVt = 3,
        CTRL_FileSection = 4,
        CTRL_JobType = 5,
        CTRL_JobRoad = 6,
        CTRL_JobRail = 7
    };
    // The key that keeps the temporary LandXML file when pressed a third time.
    static constexpr long KEY_KeepTempFile = 640;
    // The checks' results: a control to correct, and the chosen job refused.
    static constexpr int CHECK_JobRefused = 2;

    explicit MainDialogC(ImporterModelC* poModel);
    ~MainDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Non-zero, with the control to correct, when the import may not start.
    int CheckCtrls(GUI::BaseCtrlC*& poWrong);
    void SetImporterType(const long& lType);
    void SetJobType(const long& lType);
    void OnCtrlChanged(long lEvent, long lCtrlId);
    // Key 640 pressed a third time keeps the temporary LandXML file of the imports.
    int OnKey(long lKey, long lValue) override;

    GUIEx::FileComboLineC* GetFileLine() const { return m_pclFile; }
    GUIEx::FileComboLineC* GetFileVtLine() const { return m_pclFileVt; }
    GUIEx::FileComboLineC* GetFileSectionLine() const { return m_pclFileSection; }
    GUIEx::RoadJobComboLineC* GetJobRoadLine() const { return m_pclJobRoad; }
    GUIEx::RoadJobComboLineC* GetJobRailLine() const { return m_pclJobRail; }
    // The job line on the page: the road or the rail job's.
    GUIEx::RoadJobComboLineC* GetPlacedJobLine() const;

private:
    ImporterModelC* GetImporterModel() const;
    GUIEx::FileComboLineC* NewFileLine(long lId, unsigned long ulPrompt, bool bOptional, long lDevice) const;
    GUIEx::RoadJobComboLineC* NewJobLine(long lId, unsigned long ulPrompt, int nJobType) const;
    void PrepareJobLine(GUIEx::RoadJobComboLineC& oLine) const;
    void FillJobTypes(bool bRail);
    void CountKeepTempFileKey();
    // Whether the job holds anything; a database error is thrown on.
    static bool HasEntries(const GUIEx::RoadJobComboLineC& oLine);

    OBS::MemberCommandC<MainDialogC> m_oCtrlCommand;
    GUI::ComboLineCtrlC* m_pclImporterType = nullptr;
    GUIEx::FileComboLineC* m_pclFile = nullptr;
    GUIEx::FileComboLineC* m_pclFileVt = nullptr;
    GUIEx::FileComboLineC* m_pclFileSection = nullptr;
    GUI::ComboLineCtrlC* m_pclJobType = nullptr;
    GUIEx::RoadJobComboLineC* m_pclJobRoad = nullptr;
    GUIEx::RoadJobComboLineC* m_pclJobRail = nullptr;
};
} // namespace CVI
