/*
 * Runs the import's page: F2 opens the settings, F1 checks the entries and starts the import. Run
 * surrounds the work with the log, the progress window and the error messages, while Import
 * creates the job, lets the parser fill it and publishes it on success. The importer model is
 * shared by the page and the run, so page entries are stored into it before F1 or F2 goes on.
 * EC_END, given on a no to the closing message, is passed upwards until the application closes.
 */
#include "DTM_MainController.h"
#include "DTM_ConverterCfgController.h"
#include "DTM_DxfParser.h"
#include "DTM_ImporterModel.h"
#include "DTM_MainDialog.h"
#include "DTM_ProgressDialog.h"

#include "CNV_Error.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

#include <exception>

namespace DTM
{
namespace
{
constexpr long TEXTS = ImporterConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_OK = 5457;
constexpr unsigned long TOK_CONF = 5116;
constexpr unsigned long TOK_TITLE = 24;
constexpr unsigned long TOK_DONE = 16;
constexpr unsigned long TOK_NO_FACE = 17;
constexpr unsigned long TOK_LOW_SPACE = 28;
constexpr long BUTTONS_OK = 2;
constexpr long BUTTONS_QUESTION = 12;
constexpr long ANSWER_NO = 8;
constexpr const wchar_t* CREATOR = L"Meshin";

long Show(long lKind, long lNumber, const StringC& strText, long lButtons = BUTTONS_OK)
{
    GUI::MessageDialogC oBox(lKind);
    oBox.SetMessageId(lKind, lNumber);
    oBox.SetText(strText);
    oBox.SetButtons(lButtons);
    return oBox.Run();
}
} // namespace

MainControllerC::MainControllerC() : m_oConfigCommand(this, &MainControllerC::OnConfigChanged) {}

// The command calls back into this controller, so it is detached before the members are destroyed.
MainControllerC::~MainControllerC() { m_oConfigCommand.DetachAll(); }

ImporterModelC* MainControllerC::GetImporterModel() const { return dynamic_cast<ImporterModelC*>(GetModel()); }

MainDialogC* MainControllerC::GetMainDialog() const { return dynamic_cast<MainDialogC*>(GetDialog(DID_Main)); }

void MainControllerC::Setup()
{
    auto* poModel = new ImporterModelC();
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
        return;
    }
    // A failed load is only asserted; the page then opens with the defaults and whatever was read
    // before the failure.
    if (!poModel->LoadCfgSetData())
    {
        UTL_ASSERT_TEXT("pModel->LoadCfgSetData()");
    }
    auto* poDialog = new MainDialogC(poModel);
    poDialog->SetTitle(StringC(TEXTS, TOK_TITLE));
    if (AddDialog(DID_Main, poDialog) && !SetActiveDialog(DID_Main))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DID_Main)");
    }
    SetTitle(StringC(TEXTS, TOK_TITLE));
    if (ImporterConfigModelC* poConfig = poModel->GetConfigModel())
    {
        // From here on a change of importer type reaches OnConfigChanged, which sets the function
        // keys anew. The values loaded above came before that, so ShowKeys is called directly.
        poConfig->GetSubject().Attach(&m_oConfigCommand);
    }
    ShowKeys();
    GUI::ControllerC::Setup();
}

void MainControllerC::ShowKeys()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_OK));
    const ImporterModelC* poModel = GetImporterModel();
    const ImporterConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    // The importer without settings offers none.
    if (poConfig != nullptr && poConfig->GetImporterType() == ImporterConfigModelC::IT_NoSettings)
    {
        ClearFunctionKey(GUI::FKEY_F2);
    }
    else
    {
        SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, TOK_CONF));
    }
}

void MainControllerC::OnConfigChanged(long lItemId, long)
{
    if (lItemId == ImporterConfigModelC::IV_ImporterType || lItemId == GUI::ModelC::ITEM_All)
    {
        ShowKeys();
    }
}

void MainControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (lExitCode == EC_END)
    {
        Close(EC_END);
        return;
    }
    // An exit code other than EC_END makes the page active again.
    if (!SetActiveDialog(DID_Main))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DID_Main)");
    }
}

void MainControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_END)
    {
        Close(EC_END);
        return;
    }
    // The base class handles the closing first; the page is then refreshed, because the settings
    // may have changed.
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (MainDialogC* poDialog = GetMainDialog())
    {
        poDialog->UpdateCtrls();
    }
}

void MainControllerC::OnF2Pressed()
{
    ImporterModelC* poModel = GetImporterModel();
    if (poModel == nullptr || poModel->GetConfigModel()->GetImporterType() == ImporterConfigModelC::IT_NoSettings)
    {
        return;
    }
    if (MainDialogC* poDialog = GetMainDialog())
    {
        // The entries go into the model first, since the page is refreshed when the settings close
        // and entries not stored could be lost.
        poDialog->StoreCtrls();
    }
    if (GetController(CID_Config) == nullptr &&
        !AddController(CID_Config, new ConverterCfgControllerC(poModel->GetConfigModel())))
    {
        UTL_ASSERT_TEXT("AddController(CID_Config, pCtrl)");
    }
    if (!SetActiveController(CID_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Config, true)");
    }
}

void MainControllerC::OnF1Pressed()
{
    ImporterModelC* poModel = GetImporterModel();
    MainDialogC* poDialog = GetMainDialog();
    if (poModel == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    // Null means that the page is ready to run; otherwise the focus goes to the control at fault
    // and nothing is started.
    if (GUI::BaseCtrlC* poWrong = poDialog->CheckForRun())
    {
        if (!poDialog->SetFocus(poWrong->GetId()))
        {
            UTL_ASSERT_TEXT("pCtrlWrong->SetFocus()");
        }
        return;
    }
    poDialog->StoreCtrls();
    Run(*poModel);
}

void MainControllerC::Run(ImporterModelC& oModel)
{
    UTL::Log& oLog = UTL::Log::Instance();
    oLog.Open(oModel.GetLogPath().ToUtf8().c_str());
    oLog.SetApplicationId(TEXTS);
    // The settings are saved before the import, so a failed or cancelled import does not lose
    // them, and a failed save does not stop the run. ApplyUnit has to precede Import, where the
    // parser reads the unit from the job properties.
    oModel.SaveCfgSetData();
    oModel.ApplyUnit();
    ProgressDialogC oProgress;
    oProgress.SetStatus(DxfParserC::STEP_READ);
    oProgress.SetCancelKey(true);
    oProgress.Show();
    unsigned long ulFaces = 0;
    try
    {
        const int nResult = Import(oModel, oProgress, ulFaces);
        // The progress window goes before a message is shown, here and in each handler below.
        oProgress.Hide();
        ShowResult(nResult, ulFaces);
    }
    catch (const ODM::DbErrorC& oError)
    {
        oProgress.Hide();
        Show(1, 8650, oLog.FormatDatabaseError(oError));
    }
    catch (const CNV::ErrorC& oError)
    {
        oProgress.Hide();
        Show(1, 8656, oLog.FormatConverterError(oError));
    }
    catch (const std::exception& oError)
    {
        oProgress.Hide();
        Show(1, 8656, oLog.FormatConverterError(CNV::ErrorC(1, StringC::FromUtf8(oError.what()))));
    }
    // Comes last because ShowResult and the handlers still use the log; oLog must not be used
    // after it.
    UTL::Log::DestroyInstance();
}

int MainControllerC::Import(ImporterModelC& oModel, ProgressDialogC& oProgress, unsigned long& ulFaces)
{
    const unsigned long ulDevice = oModel.GetConfigModel()->GetTargetDevice();
    ODM::DbConnectionC oConnection;
    oConnection.Open(ulDevice);
    ODM::JobInfoC oInfo(oModel.GetJobName(), ulDevice);
    oInfo.SetSubKind(ODM::DbJobC::JSK_Dtm);
    oInfo.SetCreator(CREATOR);
    oInfo.SetDescription(ImporterModelC::GetVersionText());
    // The job appears only once its surfaces are in: an import that is refused, cancelled or
    // finds no face leaves none.
    ODM::DbNewJobC oNewJob(oConnection, oInfo);
    // Declared after oNewJob and so destroyed before it, as the parser holds a pointer to that
    // job's database.
    DxfParserC oParser;
    oParser.Open(oModel.GetDxfPath().ToUtf8().c_str());
    oParser.SetDatabase(&oNewJob.GetDatabase());
    const int nResult = oParser.Parse(oModel.GetJobProperties(), ulDevice, &oProgress);
    ulFaces = oParser.GetFaceCount();
    // Cancel, low space and a file without faces skip Publish, and so does an exception out of
    // Parse.
    if (nResult == DxfParserC::PR_Done)
    {
        oNewJob.Publish();
    }
    return nResult;
}

void MainControllerC::ShowResult(int nResult, unsigned long ulFaces)
{
    UTL::Log& oLog = UTL::Log::Instance();
    switch (nResult)
    {
    // The user asked for this end, so no message follows.
    case DxfParserC::PR_Cancelled: break;
    case DxfParserC::PR_LowSpace:
        oLog.Error(StringC(TEXTS, TOK_LOW_SPACE));
        Show(1, 8655, StringC(TEXTS, TOK_LOW_SPACE));
        break;
    case DxfParserC::PR_NoFace:
        oLog.Error(StringC(TEXTS, TOK_NO_FACE));
        Show(0, 8654, StringC(TEXTS, TOK_NO_FACE));
        break;
    // PR_Done is the case left over. With 1200 faces the text gets "1200"; a no closes the
    // controller, and another answer leaves it open for the next file.
    default:
    {
        const StringC strDone =
            StringC::InsertArguments(StringC(TEXTS, TOK_DONE), {StringC::Format(L"%lu", ulFaces)});
        if (Show(2, 8657, strDone, BUTTONS_QUESTION) == ANSWER_NO)
        {
            Close(EC_END);
        }
        break;
    }
    }
}
} // namespace DTM
