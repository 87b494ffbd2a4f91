/*
 * Asks for a format, folder and file name and writes the current line's cut sheet to that file. F1
 * takes the entries from the dialog into the cut-sheet model, builds and checks the path, asks
 * before replacing a file, saves the settings and then writes. The result of the writing tells
 * whether the user still needs a message, since a database error has already shown its own. The
 * page closes only after success, so after a failure the entries can be changed and tried again.
 */
#include "SAO_ExportController.h"

#include "CSWR_CutSheetWriter.h"
#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "SAO_DeltaHeight.h"
#include "SAO_ExportDialog.h"
#include "SAO_SaoModel.h"
#include "STO_ConfigModel.h"
#include "StringHelper.h"

#include "ABL/AppConfigLogC.h"
#include "ABL/AppConfigModelC.h"
#include "ABL/DataPath.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "IO/FileServices.h"
#include "GUI/BusyScopeC.h"
#include "GUI/ConfigC.h"
#include "GUI/EditCtrlC.h"
#include "GUI/InfoMessage.h"
#include "IO/FileFindC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned long TOK_CONTINUE = 5459;
constexpr long KIND_Error = 0;
constexpr long KIND_Question = 2;
constexpr long KIND_Information = 3;
constexpr long MSG_Exists = 8171;
constexpr long MSG_Written = 8181;
constexpr long MSG_NotWritten = 8191;
constexpr unsigned long TOK_EXISTS = 189;
constexpr unsigned long TOK_WRITTEN = 190;
constexpr unsigned long TOK_NOT_WRITTEN = 191;
constexpr unsigned long TOK_NO_FILE_NAME = 462;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
// Counts the dot: ".csv" and ".xml" are both four characters long.
constexpr size_t EXTENSION_LENGTH = 4;
// The device's data path ends in its own four-character folder, which the folder chosen
// replaces.
constexpr size_t DATA_PATH_TAIL = 4;
const wchar_t* const DATA_FOLDER = L"Data\\";
constexpr char PATH_SUBSTITUTE = ' ';

void ShowNotWritten(const StringC& strFileName)
{
    ABL::MessageBoxC oBox(KIND_Error, MSG_NotWritten, REFLINE_TEXTS, TOK_NOT_WRITTEN, GUI::MessageDialogC::BTN_Ok);
    oBox.AddArgument(strFileName);
    oBox.Run();
}


// A name that stays in the folder it is put in.
bool IsPlainFileName(const StringC& strFileName)
{
    // Two dots in a row are refused anywhere in the name, so "a..b" is turned down as well as
    // "..".
    return ABL::AppConfigLogC::IsPlainFileName(strFileName) &&
           GUI::EditCtrlC::IsAllowedText(GUI::EditCtrlC::AC_FileName, strFileName) &&
           strFileName.Std().find(L"..") == std::wstring::npos;
}

long ApplicationIdOf(const REF::RefLineModelC& oModel)
{
    // The mode picks the application whose results are exported. An unknown mode falls back to the
    // reference line's id after the assertion.
    switch (oModel.GetApplMode())
    {
    case 0: return APPL_SURVEY;
    case 1: return APPL_STAKEOUT;
    default: UTL_ASSERT_TEXT("false"); return ODM::DbApplicationC::AT_ReferenceLine;
    }
}
} // namespace

ExportControllerC::ExportControllerC(GUI::ModelC* pModel)
{
    if (!GUI::ControllerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    m_pDialog = new ExportDialogC(pModel);
    AddDialog(DLG_Export, m_pDialog, true);
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_CONTINUE), 0xFFFF, true, this});
}

void ExportControllerC::OnActiveControllerClosed(long, long lExitCode)
{
    // Only quitting the dialog closes this controller; other exit codes leave it open.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
    }
}

void ExportControllerC::OnControllerActivated() { GUI::ControllerC::OnControllerActivated(); }

REF::RefLineModelC* ExportControllerC::GetRefLineModel() const
{
    return dynamic_cast<REF::RefLineModelC*>(GetModel());
}

// Adds the format's extension unless the name ends in it already. For CSV, "sheet" becomes
// "sheet.csv", "sheet.csv" stays, and "sheet.xml" becomes "sheet.xml.csv". With an unknown format
// the name is returned unchanged.
StringC ExportControllerC::MakeFileName(const StringC& strEntered, long lFormat)
{
    const wchar_t* pszExtension = lFormat == SaoModelC::FORMAT_CSV ? L".csv" : lFormat == SaoModelC::FORMAT_XML ? L".xml" : L"";
    const size_t nLength = strEntered.Length();
    // A name shorter than the extension is compared whole; the unsigned subtraction would wrap
    // round for it.
    const StringC strTail = nLength < EXTENSION_LENGTH ? strEntered : strEntered.Mid(nLength - EXTENSION_LENGTH);
    return strTail == StringC(pszExtension) ? strEntered : strEntered + StringC(pszExtension);
}

// Several framework unit codes share one formatter unit: 0 and 5 give 1, 1 and 2 give 2, and 3, 4
// and 6 give 3. An unknown code gives 1 after the assertion.
int ExportControllerC::FormatterUnitOf(short nFrameworkUnit)
{
    switch (nFrameworkUnit)
    {
    case 0:
    case 5: return 1;
    case 1:
    case 2: return 2;
    case 3:
    case 4:
    case 6: return 3;
    default: UTL_ASSERT_TEXT("false"); return 1;
    }
}

CSWR::DistanceFormatC ExportControllerC::CutSheetFormat()
{
    // The format follows the user's current station, unit and decimal settings, so it is built
    // anew for each export.
    const GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    return CSWR::DistanceFormatC(static_cast<uint32_t>(poConfig->GetStationFormat()),
                                 FormatterUnitOf(poConfig->GetDistanceUnitCode()), poConfig->GetDecimalPlacesDistance());
}

StringC ExportControllerC::FolderOf(const SaoModelC& oSaoModel)
{
    const StringC strDataPath = ABL::GetDataPath(oSaoModel.GetMemoryDevice());
    // A path no longer than the tail has nothing left in front of it. The empty result makes
    // OnF1Pressed stop with the not-written message.
    if (strDataPath.Length() <= DATA_PATH_TAIL)
    {
        return StringC();
    }
    // With a data path of 20 characters the first 16 are kept, and the data folder is appended
    // only if it was chosen.
    StringC strFolder = strDataPath.Mid(0, strDataPath.Length() - DATA_PATH_TAIL);
    if (oSaoModel.GetFolderIndex() == ExportDialogC::FOLDER_Data)
    {
        strFolder += StringC(DATA_FOLDER);
    }
    return strFolder;
}

void ExportControllerC::OnF1Pressed()
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    SaoModelC* poSaoModel = poModel != nullptr ? poModel->GetSaoModel() : nullptr;
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The checks below read the model, so the dialog's entries have to be stored there first.
    m_pDialog->StoreCtrls();
    if (poSaoModel->m_strFileName.IsEmpty())
    {
        GUI::ShowInfoMessage(REFLINE_TEXTS, TOK_NO_FILE_NAME);
        return;
    }
    // The extension is added before the checks, so that they and the overwrite question deal with
    // the name really written.
    const StringC strFileName = MakeFileName(poSaoModel->m_strFileName, poSaoModel->GetExportFormat());
    const StringC strFolder = FolderOf(*poSaoModel);
    // The name must not lead out of the folder chosen, and a device needs a folder.
    if (!IsPlainFileName(strFileName) || strFolder.IsEmpty())
    {
        ShowNotWritten(strFileName);
        return;
    }
    // The backslashes the path is built with become the host's separators here.
    const StringC strPath = StringC::FromUtf8(IO::ToNativePath(strFolder + strFileName));
    if (IO::FileFindC::Exists(strPath))
    {
        ABL::MessageBoxC oAsk(KIND_Question, MSG_Exists, REFLINE_TEXTS, TOK_EXISTS, BUTTONS_YesNo);
        oAsk.AddArgument(strFileName);
        // Any answer but yes returns to the page with the file untouched and the settings unsaved.
        if (oAsk.Run() != ANSWER_Yes)
        {
            return;
        }
    }
    // Saved once the writing is certain to be tried, so the choices are kept even if it then
    // fails.
    poSaoModel->SaveSettings();
    const WriteResultE eResult = WriteCutSheet(*poModel, *poSaoModel, strPath);
    if (eResult != WR_Written)
    {
        // A job error has been reported with its own text.
        if (eResult == WR_Failed)
        {
            ShowNotWritten(strFileName);
        }
        return;
    }
    ABL::MessageBoxC oDone(KIND_Information, MSG_Written, REFLINE_TEXTS, TOK_WRITTEN, GUI::MessageDialogC::BTN_Ok);
    oDone.AddArgument(strFileName);
    oDone.AddArgument(poSaoModel->m_strFolderText);
    oDone.Run();
    Close(GUI::EC_KEY_CONT);
}

ExportControllerC::WriteResultE ExportControllerC::WriteCutSheet(REF::RefLineModelC& oModel, SaoModelC& oSaoModel,
                                                                 const StringC& strPath)
{
    // Remembered so that a higher count after the writing shows that the writer has already
    // reported a database error.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    try
    {
        ODM::DbTransactionC oTransaction;
        // One transaction covers reading the version, finding the line and writing the whole file.
        oTransaction.Begin(0);
        if (dynamic_cast<STO::ConfigModelC*>(oSaoModel.GetConfigModel()) == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return WR_Reported;
        }
        const long lApplicationId = ApplicationIdOf(oModel);
        ABL::AppVersionS oVersion;
        ABL::AppConfigModelC::ReadAppVersion(lApplicationId, oVersion);
        const CSWR::DistanceFormatC oFormat = CutSheetFormat();
        GUI::BusyScopeC oBusy(1);
        long lLine = 0;
        oModel.GetItemVal(REF::RefLineModelC::MI_LINE_INDEX, lLine);
        ODM::DbDatabaseC* poLineJob = oModel.GetJobHelper()->GetDatabase();
        const ODM::DbObjectC oLine(poLineJob, ODM::OK_Feature, static_cast<unsigned long>(lLine));
        CSWR::CutSheetWriterC oWriter(poLineJob, oLine, oFormat, oVersion, lApplicationId);
        // The path as the operating system takes it.
        const StringHelperC strNativePath(strPath.ToUtf8().c_str(), PATH_SUBSTITUTE);
        bool bWritten = false;
        // A format not listed writes nothing, leaves bWritten false and so ends as a failure.
        switch (oSaoModel.GetExportFormat())
        {
        case SaoModelC::FORMAT_CSV: bWritten = oWriter.WriteCsv(strNativePath); break;
        case SaoModelC::FORMAT_XML: bWritten = oWriter.WriteXml(strNativePath); break;
        default: break;
        }
        // The transaction is also committed when the writer returned false; only an exception or
        // the early return above skips this.
        oTransaction.Commit();
        if (bWritten)
        {
            return WR_Written;
        }
        // A job error the writer met has been told with its own text.
        return ABL::GetDbErrorReportCount() != ulReports ? WR_Reported : WR_Failed;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return WR_Reported;
    }
}
} // namespace SAO
