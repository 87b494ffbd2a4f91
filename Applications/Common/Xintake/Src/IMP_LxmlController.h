#pragma once
#include "IMP_LxmlConverterBinding.h"

#include "Common/StringC.h"
#include "GUI/ControllerC.h"

#include <memory>
#include <vector>

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
class DbNewJobC;
} // namespace ODM

namespace IMP
{
class LxmlDialogC;
class LxmlModelC;
class LxmlProgressDialogC;

// The LandXML import's page and its F1: the checks of the choices, then one run for each
// chosen target in a fixed order (data job, named jobs, design job, new DTM job), and what
// they brought in.
class LxmlControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Main = 1;
    // The summary's no: the application ends.
    static constexpr long EC_END = 3;

    enum RunResultE
    {
        RR_Done = 0,
        RR_Failed = 1,
        RR_Conflicts = 2,
        RR_NoJobCreated = 3,
        RR_NoJobNamed = 4
    };

    // What the runs of one F1 brought in.
    struct CountsS
    {
        int nDataPoints = 0;
        int nDataLines = 0;
        int nDataSurfaces = 0;
        int nDesigns = 0;
        int nDtms = 0;
        int nNamedPoints = 0;
        int nNamedLines = 0;
        int nNamedSurfaces = 0;
    };

    LxmlControllerC();
    ~LxmlControllerC() override;

    void Setup() override;
    void OnF1Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    LxmlModelC* GetLxmlModel() const;
    LxmlDialogC* GetLxmlDialog() const { return m_pDlg; }
    const CountsS& GetCounts() const { return m_oCounts; }

    // One run into the data job (0), the design job (1 to 3) or the new DTM job (7).
    int ImportIntoJob(int nImportType);
    // The run into the jobs the file names, each made new (or replacing the job of its name
    // when the surveyor agrees); they appear only when the run succeeded.
    int ImportNamedJobs();
    // The new DTM job of the run into it; false when the device holds a DTM job of that
    // name in any letter case or the job cannot be made.
    bool CreateDtmJob(const StringC& strName);

protected:
    // Every run's converter comes from here.
    virtual ConverterPtrT NewConverter() const { return CreateConverter(); }

private:
    struct NamedJobsS;

    bool CheckChoices(const LxmlModelC& oModel) const;
    void RunImports(const LxmlModelC& oModel);
    void ShowSummary();
    bool CreateNamedJob(const StringC& strName, NamedJobsS& oJobs);
    int ConvertNamedJobs(LandXmlToJbX::ConverterI& oConverter, const std::string& strPath, NamedJobsS& oJobs);
    // The run's target database and name; false when there is none.
    bool OpenTarget(int nImportType, const LxmlModelC& oModel, std::unique_ptr<ODM::DbConnectionC>& poConnection,
                    std::unique_ptr<ODM::DbDatabaseC>& poDatabase, ODM::DbDatabaseC*& poTarget, StringC& strJob);
    void CopyCounts(int nImportType, const LxmlProgressDialogC& oProgress);
    // Before a data-job run: when the job holds ids of the file's points, the surveyor says
    // whether those points go in beside the job's or are left out.
    static void AskAboutHeldPoints(LandXmlToJbX::ConverterI& oConverter);
    void ForgetDtmJob();

    LxmlDialogC* m_pDlg = nullptr;
    std::unique_ptr<ODM::DbConnectionC> m_poDtmConnection;
    std::unique_ptr<ODM::DbNewJobC> m_poDtmJob;
    CountsS m_oCounts;
};
} // namespace IMP
