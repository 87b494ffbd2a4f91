// A test application of the road design importer's choosers: a unit line, a design-file
// line over the data folders (folder kind 8, "*.xml") and a road-job line whose management
// makes, edits and chooses road jobs; F1 imports the chosen LandXML file into the chosen
// road job with the import's progress window, which stays on its end until the next import.
#include "CVI_ProgressDialog.h"
#include "CVI_UnitLinearComboLineCtrl.h"
#include "GUIEx_FileComboBoxDynCtrl.h"
#include "GUIEx_FileComboLine.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboLine.h"
#include "GUIEx_RoadJobComboModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "GUI/StandardDialogC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <stdexcept>

namespace
{
using Info = ABL::AppSystemInfoC;
using LandXmlToJbX::ConverterI;

constexpr long APPLICATION_ID = 99082;
constexpr long LINE_UNIT = 1;
constexpr long LINE_FILE = 2;
constexpr long LINE_JOB = 3;
// The folder kind goes to the file model together with the pattern, so both together decide which
// files the design-file line offers.
constexpr int FOLDER_KIND_DATA = 8;
constexpr int JOB_TYPE_ROAD = 1;
// One value serves as both the geometry and the connection tolerance of the run.
constexpr double TOLERANCE = 0.01;

// The converter of the job library, released however the run ends.
struct ConverterS
{
    // The factory may give a null pointer; Import tests for that before it uses the converter, and
    // the destructor tests again.
    ConverterI* poConverter = CreateLandXmlJobConverter();
    ~ConverterS()
    {
        if (poConverter != nullptr)
        {
            poConverter->Release();
        }
    }
};

// The three lines and the dialog are made once in the constructor and reached through raw pointers
// afterwards. The progress window is a member held by value, so it outlives the converter of a
// single import and can stay on the screen after Import has returned.
class PickersControllerC : public GUI::ControllerC
{
public:
    PickersControllerC()
    {
        m_poDialog = new GUI::StandardDialogC();
        m_poDialog->SetTitle(StringC(L"Road design import"));
        m_poUnit = new CVI::UnitLinearComboLineCtrlC();
        m_poUnit->SetId(LINE_UNIT);
        m_poUnit->SetLabel(StringC(L"Unit"));
        m_poDialog->AddCtrl(m_poUnit);
        m_poFile = new GUIEx::FileComboLineC(LINE_FILE);
        m_poFile->SetLabel(StringC(L"Design file"));
        GUIEx::FileComboModelC* poFiles = m_poFile->GetFileComboModel();
        poFiles->SetFolderKind(FOLDER_KIND_DATA);
        poFiles->SetPattern(StringC(L"*.xml"));
        poFiles->SetTitle(StringC(L"Design file"));
        m_poDialog->AddCtrl(m_poFile);
        m_poJob = new GUIEx::RoadJobComboLineC(LINE_JOB);
        m_poJob->SetLabel(StringC(L"Road job"));
        GUIEx::RoadJobComboModelC* poJobs = m_poJob->GetComboModel();
        poJobs->SetJobType(JOB_TYPE_ROAD);
        poJobs->SetDevice(Info::eLocalMemory);
        poJobs->SetJobInfo(StringC(L"Imported"), StringC(L"Road design\nimported"), StringC(L"IngestPickers"));
        m_poDialog->AddCtrl(m_poJob);
        AddDialog(1, m_poDialog, true);
        // The key set here is the one that OnF1Pressed answers.
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_IMPORT));
    }

    // Both lists are filled before the base class activates the controller, so the lines already
    // have their entries by then.
    void OnControllerActivated() override
    {
        // The lines read their folder and their jobs when first shown.
        m_poFile->GetFileComboBox()->GetListIterator();
        m_poJob->RefreshJobList();
        GUI::ControllerC::OnControllerActivated();
    }

    void OnF1Pressed() override
    {
        // A successful import leaves its window open, so it is closed here first, even when the
        // checks below then find nothing to import.
        m_oProgress.Finish();
        const StringC strFile = m_poFile->GetSelectedFilePath();
        const ODM::JobInfoC* poJob = m_poJob->GetRoadJobComboBox()->GetDbDatabaseInfo();
        // Both choices are needed. When both are missing, the message asks for the design file
        // first, and the road job only once a file is chosen.
        if (strFile.IsEmpty() || poJob == nullptr)
        {
            GUI::ShowInfoText(StringC(strFile.IsEmpty() ? L"Choose a design file to import." : L"Choose a road job to import into."));
            return;
        }
        // The job is copied, so the import and the message after it do not depend on the entry
        // that the combo box points to.
        const ODM::JobInfoC oJob = *poJob;
        std::string strError;
        if (!Import(strFile, oJob, m_poJob->GetRoadJobComboBox()->GetDevice(), strError))
        {
            // The window is taken down before the reason is shown. Import can fail before it
            // starts the window, for example without a converter, so Finish is also called when no
            // run was started.
            m_oProgress.Finish();
            GUI::ShowInfoText(StringC::FromUtf8("Not imported: " + strError));
            return;
        }
        m_poDialog->SetMessageLine(StringC::Format(L"%s imported into %s", m_poFile->GetFileComboBox()->GetSelectedText().GetWStr(),
                                                   oJob.GetJobName().GetWStr()));
    }

    void OnControllerDeactivated(long lExitCode) override
    {
        // The window of the last successful import may still be open when the controller is left.
        m_oProgress.Finish();
        GUI::ControllerC::OnControllerDeactivated(lExitCode);
    }

private:
    static constexpr unsigned long TOK_IMPORT = 5459;

    // The file converted into the job, the progress window following it.
    bool Import(const StringC& strFile, const ODM::JobInfoC& oJob, unsigned long ulDevice, std::string& strError)
    {
        // Declared outside the try block, so the converter is released only after the database and
        // the connection inside it have been destroyed, also when an exception ends the run.
        ConverterS oConverter;
        if (oConverter.poConverter == nullptr)
        {
            strError = "no converter";
            return false;
        }
        ConverterI& oRun = *oConverter.poConverter;
        try
        {
            // The database is given a pointer to the connection, so the connection is declared
            // first and destroyed last.
            ODM::DbConnectionC oConnection;
            oConnection.Open(ulDevice);
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(oJob, ODM::DbDatabaseC::OM_ReadWrite);
            oRun.SetInputFile(strFile.ToUtf8().c_str());
            // The input file must be set before the count is asked for. A negative count means the
            // file cannot be read and zero that it has no alignment; both end the import before
            // the window is started. A positive count becomes the window's step count.
            const long lElements = oRun.GetElementCount();
            if (lElements <= 0)
            {
                strError = lElements < 0 ? "the file cannot be read" : "the file holds no alignment";
                return false;
            }
            oRun.SetTargetJob(&oDatabase, oJob.GetJobName().GetWStr());
            oRun.SetReplaceDesign(true);
            oRun.SetGeometryTolerance(TOLERANCE);
            oRun.SetConnectionTolerance(TOLERANCE);
            // The window needs the converter so that its cancel key can stop the run, and the
            // converter needs the window for its notifications; both links are made before
            // Convert.
            m_oProgress.SetConverter(&oRun);
            m_oProgress.SetStepCount(static_cast<int>(lElements));
            oRun.SetProgress(&m_oProgress, ConverterI::KIND_RoadJob);
            m_oProgress.Start(true);
            m_oProgress.SetStatus(CVI::ProgressDialogC::PH_ImportJob);
            const bool bConverted = oRun.Convert();
            // The run is over: its end stays on the screen with nothing left to cancel.
            m_oProgress.SetCancelKey(false);
            // The converter is released when this method returns, but the window lives on, so its
            // pointer must be cleared here or it would dangle.
            m_oProgress.SetConverter(nullptr);
            oDatabase.Close();
            if (!bConverted)
            {
                // Convert returns false for a cancelled run and for a failed one alike; only the
                // window knows which it was.
                strError = m_oProgress.WasCancelled() ? "cancelled" : "the file was not converted";
            }
            return bConverted;
        }
        catch (const ODM::DbErrorC& oError)
        {
            strError = oError.GetText();
        }
        catch (const std::exception& oError)
        {
            strError = oError.what();
        }
        // Both handlers end here. The exception may have skipped the reset after Convert, so the
        // window's pointer to the converter is cleared before the converter goes.
        m_oProgress.SetConverter(nullptr);
        return false;
    }

    GUI::StandardDialogC* m_poDialog;
    CVI::UnitLinearComboLineCtrlC* m_poUnit;
    GUIEx::FileComboLineC* m_poFile;
    GUIEx::RoadJobComboLineC* m_poJob;
    CVI::ProgressDialogC m_oProgress;
};

class PickersApplicationC : public GUI::ApplicationC
{
public:
    PickersApplicationC() { AddController(1, new PickersControllerC(), true); }
};
} // namespace

// C linkage and default visibility keep the name plain and exported, so it can be looked up by
// name in the built library. The digits in the name are those of APPLICATION_ID.
extern "C" __attribute__((visibility("default"))) int Start99082(int nArg1, int nArg2)
{
    return ABL::RunApplication(new PickersApplicationC(), new ABL::DefaultExecuteTesterC(), APPLICATION_ID, nArg1, nArg2);
}
