/*
 * Exports a job's points to an ASCII file and handles the keys of the export page. Page input
 * travels through the shared model: the dialog stores its controls there, and the run then takes
 * job, folder, columns and filter from it. During a run the current point is kept in members, and
 * each column asks for its text, which is read on first need and kept until the reset before the
 * next point. The job helper holds the job open during a run and while the filter is shown, and it
 * has to be closed after both.
 */
#include "SAE_ExportController.h"

#include "ABL/CodeList.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DMFilterControllerC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ABLPorts/SensorC.h"
#include "CVT/ErrorC.h"
#include "GUI/FormatValue.h"
#include "GUI/ProgressDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ABL/DbTechnicalPointFilterListC.h"
#include "ABL/DbTechnicalPointSortCriterionC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"
#include "IO/FileServices.h"
#include "SAE_ColumnLine.h"
#include "SAE_ConfigController.h"
#include "SAE_ConfigModel.h"
#include "SAE_CoordSysController.h"
#include "SAE_ExportDialog.h"
#include "SAE_Model.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace SAE
{
namespace
{
constexpr long APPL_TYPE = ConfigModelC::APPL_TYPE;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long K_FILT_TOK = 5623;
constexpr unsigned long K_COORD_SYS_TOK = 6423;
constexpr unsigned long K_QUIT_TOK = 5460;
constexpr unsigned long TOK_Progress = 3;
constexpr long MSG_Exists = 1060;
constexpr unsigned long TOK_TheFile = 6466;
constexpr unsigned long TOK_Overwrite = 6832;
constexpr long MSG_Written = 1067;
constexpr long MSG_NotWritten = 30;
constexpr unsigned long TOK_LeftOutCounts = 29;
constexpr long MSG_LeftOut = 1920;
constexpr long MSG_WriteFailed = 8010;
constexpr unsigned long TOK_WriteFailed = 10662;
constexpr unsigned long TOK_WriteProtected = 10663;
constexpr long KIND_Error = 0;
constexpr long KIND_Warning = 1;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr long ANSWER_No = 8;
constexpr int DISTANCE_FORMAT = 0;
constexpr short CK_Grid = SensorData::PositionC::CK_Grid;
constexpr short CK_Local = SensorData::PositionC::CK_Local;
constexpr short POINT_INFO_ANNOTATION = 4;
const char* const LINEWORK_FIELD = "_LineworkFlag";

// The kind of code (point, line or area code) a point was coded with; a point code where
// the coding does not say.
long CodingType(const ODM::DbGenericResultC& oCoding)
{
    ODM::DbVariantC oType;
    const long lType = !oCoding.IsNull() && oCoding.GetField("CodeType", oType) ? oType.GetLong() : 0;
    // A value outside the thematic range falls back to the first thematic type. The 0 that stands
    // for a missing record or field goes through the same range test, so FindCode is given a type
    // within the range in each case.
    return lType >= ABL::CodeS::TYPE_FirstThematic && lType <= ABL::CodeS::TYPE_LastThematic
               ? lType
               : ABL::CodeS::TYPE_FirstThematic;
}

void ShowNotWritten(const StringC& strFileName)
{
    ABL::MessageBoxC oBox(KIND_Error, MSG_NotWritten, APPL_TYPE, MSG_NotWritten);
    oBox.AddArgument(strFileName);
    oBox.Run();
}

// A file the medium refuses (full, write-protected, gone, or its folder missing) is said as
// every export says it.
void ShowWriteFailed(const StringC& strFolder)
{
    // The protection test needs a folder to look at, so an empty one skips it and gets the general
    // text. The result changes the wording of the message and nothing else.
    const bool bProtected = !strFolder.IsEmpty() && IO::Native::IsWriteProtected(strFolder.ToUtf8());
    ABL::MessageBoxC(KIND_Error, MSG_WriteFailed, 0, bProtected ? TOK_WriteProtected : TOK_WriteFailed).Run();
}

} // namespace

// With a null or refused model the constructor stops before any dialog exists, which leaves
// m_poDialog and m_poProgress null. The key handlers and SetProgress test for that. Both dialogs
// are handed to AddDialog, and this class does not delete them itself.
ExportControllerC::ExportControllerC(ExportModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    // Settings have to be loaded before the dialog is built, because the dialog's constructor
    // selects its directory and device entries from the model.
    poModel->LoadSettings();
    if (ConfigModelC* poConfig = poModel->GetConfigModel(); poConfig != nullptr)
    {
        poConfig->Load();
    }
    m_poDialog = new ExportDialogC(poModel);
    AddDialog(DLG_Export, m_poDialog, true);
    m_poProgress = new GUI::ProgressDialogC();
    m_poProgress->SetText(StringC(APPL_TYPE, TOK_Progress));
    AddDialog(DLG_Progress, m_poProgress, false);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, K_CONF_TOK));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_FILT_TOK));
    SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(0, K_COORD_SYS_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, K_QUIT_TOK));
}

ExportControllerC::~ExportControllerC() = default;

// Gives null when the attached model is missing or of another type, so callers test the result
// before they use it.
ExportModelC* ExportControllerC::GetExportModel() const
{
    auto* poModel = dynamic_cast<ExportModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void ExportControllerC::OnF2Pressed()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The column settings controller is created once and used again on later presses. The filter
    // and coordinate system controllers are rebuilt each time, since they are constructed with
    // data of the job chosen at that moment.
    if (GetController(CTL_Config) == nullptr &&
        !AddController(CTL_Config, new ConfigControllerC(poModel->GetConfigModel())))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, poConfigController )");
    }
    SetActiveController(CTL_Config, true);
}

void ExportControllerC::OnF4Pressed()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    // The job chosen on the page has to reach the model first, because the Open below takes its
    // name and device from there.
    m_poDialog->StoreCtrls();
    // Without its job the filter still opens; only a reference point cannot be named.
    if (!m_oJobHelper.Open(poModel->GetDbFileName(), poModel->GetJobDevice()))
    {
        UTL_ASSERT_TEXT("m_oJobHelper.Open( poModel->GetDbFileName(), poModel->GetJobDevice() ) != 0");
    }
    // A filter controller left from an earlier press was built on the database opened then, so it
    // is replaced by one that gets the database just opened. The job stays open while the filter
    // is shown, and OnActiveControllerClosed closes it.
    RemoveController(CTL_PointFilter);
    AddController(CTL_PointFilter, new ABL::DMFilterControllerC(m_oJobHelper.GetDatabase(), poModel->GetPointFilter()));
    SetActiveController(CTL_PointFilter, true);
}

void ExportControllerC::OnF6Pressed()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    m_poDialog->StoreCtrls();
    // The choice offers the system of the job that is exported, not the one shown last.
    const StringC strJobSystem =
        ABL::JobHelperC::CoordSystemNameOf(poModel->GetDbFileName(), poModel->GetJobDevice());
    // The job's system name is passed in at construction, so an existing controller would go on
    // offering the name of the job chosen before.
    RemoveController(CTL_CoordSys);
    AddController(CTL_CoordSys, new CoordSysControllerC(poModel, strJobSystem));
    SetActiveController(CTL_CoordSys, true);
}

void ExportControllerC::OnShiftF6Pressed() { Close(GUI::EC_KEY_QUIT); }

// The page is refilled after the column settings whatever the exit code, but after the coordinate
// system choice only when it was confirmed. A filter is saved only on confirmation, while the job
// opened by OnF4Pressed is closed on either exit.
void ExportControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if ((lCtrlId == CTL_Config || (lCtrlId == CTL_CoordSys && lExitCode == GUI::EC_KEY_CONT)) && m_poDialog != nullptr)
    {
        m_poDialog->UpdateCtrls();
    }
    if (lCtrlId == CTL_PointFilter)
    {
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            if (ExportModelC* poModel = GetExportModel(); poModel != nullptr)
            {
                poModel->SaveSettings();
            }
        }
        m_oJobHelper.Close();
    }
}

// The directory setting picks both the kind of path and the device. Data and root use the export
// device chosen on the page, translated to a memory device, whereas the job case ignores that
// choice and uses the device the job lies on.
StringC ExportControllerC::GetTargetFolder(const ExportModelC& oModel)
{
    StringC strFolder;
    switch (oModel.GetDeviceDirectory())
    {
    case E2DD_Data:
        CPI::SensorC::GetInstance()->GetPath(ExportModelC::GetMemoryDevice(oModel.GetExport2Device()), CPI::ftUserAscii,
                                             strFolder);
        break;
    case E2DD_Root:
        CPI::SensorC::GetInstance()->GetPath(ExportModelC::GetMemoryDevice(oModel.GetExport2Device()),
                                             CPI::ftPointRelatedDB, strFolder);
        break;
    default:
        // A job has no folder of its own: its file lies in the device's job folder.
        CPI::SensorC::GetInstance()->GetPath(oModel.GetJobDevice(), CPI::ftPointRelatedDB, strFolder);
        break;
    }
    return strFolder;
}

// True means the run may go on: either no file of that name was found or the user answered Yes.
// Any other result of the box counts as a refusal.
bool ExportControllerC::AskOverwrite(const ExportModelC& oModel, const std::string& strPath) const
{
    std::error_code oError;
    // With an error code argument this call does not throw. A path that cannot be examined gives
    // false and therefore no question, and the attempt to write then shows whether the target can
    // be used.
    if (!std::filesystem::exists(strPath, oError))
    {
        return true;
    }
    ABL::MessageBoxC oAsk(KIND_Question, MSG_Exists, 0, MSG_Exists, BUTTONS_YesNo);
    oAsk.AddArgument(StringC(0, TOK_TheFile));
    oAsk.AddArgument(oModel.GetFileName());
    oAsk.AddArgument(m_poDialog->GetDeviceName());
    oAsk.AddArgument(StringC(0, TOK_Overwrite));
    return oAsk.Run() == ANSWER_Yes;
}

// The name is checked before anything is stored, and CheckCtrls has already told the user about a
// bad name, so the return here is silent. From the moment the job is open, each way out has to
// close it: after a refused overwrite, inside the write callback, or when that callback never ran.
void ExportControllerC::RunExport()
{
    ExportModelC* poModel = GetExportModel();
    ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (m_poDialog == nullptr || poConfig == nullptr || m_poDialog->CheckCtrls() != 0)
    {
        return;
    }
    m_poDialog->StoreCtrls();
    try
    {
        m_oJobHelper.OpenOrThrow(poModel->GetDbFileName(), poModel->GetJobDevice());
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Without its job there is nothing to write.
        ABL::ShowDbErrorMessage(oError);
        return;
    }
    const StringC strFolder = GetTargetFolder(*poModel);
    const std::filesystem::path oTarget =
        std::filesystem::path(strFolder.ToUtf8()) / poModel->GetFileName().ToUtf8();
    if (!AskOverwrite(*poModel, oTarget.string()))
    {
        // The cursor goes to the file name so that another one can be typed and the export started
        // again.
        m_poDialog->FocusFileName();
        m_oJobHelper.Close();
        return;
    }
    // These three flags tell the failures apart afterwards: whether the callback ran at all,
    // whether the points were read to the end, and whether the stream was still good after the
    // last line.
    bool bStarted = false;
    bool bRead = false;
    bool bStreamed = false;
    const bool bWhole =
        !strFolder.IsEmpty() && IO::Native::WriteFileWhole(oTarget.string(), [&](std::ostream& oFile) {
            bStarted = true;
            SetActiveDialog(DLG_Progress, true);
            SetProgress(0);
            bRead = WritePoints(*m_oJobHelper.GetDatabase(), *poModel, oFile);
            // The stream state is noted here because the stream is within reach only inside the
            // callback.
            bStreamed = !oFile.fail();
            poModel->SaveSettings();
            m_oJobHelper.Close();
            return bRead;
        });
    // The callback did not run, because the folder is empty or the write could not begin. The
    // progress dialog was never shown and the job is still open, so it is closed here and the
    // export page needs no reactivation.
    if (!bStarted)
    {
        m_oJobHelper.Close();
        ShowWriteFailed(strFolder);
        return;
    }
    SetActiveDialog(DLG_Export, true);
    if (!bWhole)
    {
        // A run the job stopped has said why already; the file is named as not written.
        if (!bRead && bStreamed)
        {
            ShowNotWritten(poModel->GetFileName());
        }
        else
        {
            ShowWriteFailed(strFolder);
        }
        return;
    }
    // The file exists at this point, but it lacks the points that could not be converted. The
    // warning with the counts takes the place of the success question, and the page stays open.
    if (m_ulFailed > 0)
    {
        ShowLeftOut();
        return;
    }
    // Only No closes the export. With any other answer the page stays up for a further file.
    if (ABL::MessageBoxC(KIND_Question, MSG_Written, 0, MSG_Written, BUTTONS_YesNo).Run() == ANSWER_No)
    {
        Close(GUI::EC_KEY_CONT);
    }
}

// Needs an open database and a model that has its column configuration, which RunExport has
// checked. The counters and the set of shown messages start afresh, so they describe one run. The
// read methods below work through m_poDatabase and m_oConverter and are therefore usable only
// after both are set here.
bool ExportControllerC::WritePoints(ODM::DbDatabaseC& oDatabase, ExportModelC& oModel, std::ostream& oFile)
{
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    oModel.BuildExampleLine();
    const StringC strDelimiter = oModel.GetDelimiter();
    m_poDatabase = &oDatabase;
    // Without a system chosen only grid and local positions can be written.
    m_oConverter.emplace(oModel.IsJobCoordSysUsed() ? CVT::ConverterC::GetJobDefinition(&oDatabase) : std::string());
    m_setShownMessages.clear();
    m_ulProcessed = m_ulFailed = 0;
    try
    {
        // One read transaction: the points are read as they stood when the run began.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        const ODM::DbTechnicalPointFilterListC oFilter(oModel.GetPointFilter(), oDatabase);
        // The same filter supplies both the selection and the sort order. The result holds
        // references, and each point is loaded when its turn comes in the loop.
        const std::vector<ODM::DbObjectC> vPoints =
            oFilter.FindPoints(ODM::DbTechnicalPointSortCriterionC(oModel.GetPointFilter(), oDatabase));
        const double dTotal = vPoints.empty() ? 1.0 : static_cast<double>(vPoints.size());
        double dStep = 0.0;
        for (const ODM::DbObjectC& oRef : vPoints)
        {
            m_oCurrentRef = oRef;
            // Loading starts from a blank point, so that nothing of the previous one can remain in
            // it.
            m_oCurrentPoint = ODM::DbPointS();
            // Removed points are passed over without a line.
            if (!oDatabase.LoadPoint(oRef, m_oCurrentPoint) || (m_oCurrentPoint.m_ulFlags & ODM::PF_Removed) != 0)
            {
                continue;
            }
            // Without this reset the read flags would still be set and the line would repeat the
            // previous point's texts.
            ResetPointTexts();
            // Counted before the line is built, so the total includes points that fail to convert.
            // ShowLeftOut relies on this when it subtracts.
            ++m_ulProcessed;
            try
            {
                // The line is completed before any of it goes to the stream. A conversion error
                // thrown by a column in the middle therefore leaves no partial line in the file.
                const StringC strLine = BuildColumnLine(oConfig.m_anColumns, strDelimiter, [&](short nContent) {
                    return QuoteField(GetColumnValue(nContent), strDelimiter);
                });
                oFile << strLine.ToUtf8() << '\n';
            }
            catch (const CVT::ErrorC& oError)
            {
                // A point that cannot be given in the job's grid is left out, not written wrong.
                ++m_ulFailed;
                ShowConversionError(oError.GetErrorCode());
            }
            // Testing after each point ends the run soon after the medium stops accepting data.
            // RunExport then finds the stream failed and reports a write failure, not a job error.
            if (!oFile)
            {
                return false;
            }
            dStep += 1.0;
            // The percentage is cut, not rounded: with 8 points found, the third one written gives
            // 3 / 8 * 100 = 37.5 and shows 37.
            SetProgress(static_cast<unsigned short>(std::trunc(dStep / dTotal * 100.0)));
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
    return true;
}

// Messages are remembered by their token, not by the error code, so two codes that lead to the
// same token produce one box per run. The insert reports success only for a token not yet in the
// set, and this decides whether the box appears.
void ExportControllerC::ShowConversionError(long lErrorCode)
{
    const unsigned long ulToken = CVT::ConverterMessageToken(lErrorCode);
    if (m_setShownMessages.insert(ulToken).second)
    {
        ABL::MessageBoxC(KIND_Warning, static_cast<long>(ulToken), 0, ulToken).Run();
    }
}

// Gives the number written first and the number left out second: 10 points processed with 2
// failures are shown as 8 and 2.
void ExportControllerC::ShowLeftOut() const
{
    ABL::MessageBoxC oBox(KIND_Warning, MSG_LeftOut, APPL_TYPE, MSG_LeftOut);
    oBox.AddArgument(StringC::InsertArguments(
        StringC(APPL_TYPE, TOK_LeftOutCounts),
        {StringC::Format(L"%lu", m_ulProcessed - m_ulFailed), StringC::Format(L"%lu", m_ulFailed)}));
    oBox.Run();
}

// Clears texts and flags together. A flag left set would hide the new point's data, and a text
// left over would show up wherever a reader returns early without assigning it.
void ExportControllerC::ResetPointTexts()
{
    m_strEasting = m_strNorthing = m_strElevation = StringC();
    m_strCode = m_strDescription = m_strLinework = m_strPointInfo = StringC();
    m_astrAttributes.fill(StringC());
    m_bCoordinatesRead = m_bCodeRead = m_bPointInfoRead = m_bLineworkRead = false;
}

// Columns may come in any order and may repeat, because each reader does its work once per point
// and then returns at its flag. Easting, northing and elevation share one conversion, and code,
// description and attributes share one lookup. An unknown column is asserted and gives an empty
// text.
StringC ExportControllerC::GetColumnValue(short nContent)
{
    switch (nContent)
    {
    case PTD_PointID: return m_oCurrentPoint.m_strId;
    case PTD_Easting: ReadCoordinates(); return m_strEasting;
    case PTD_Northing: ReadCoordinates(); return m_strNorthing;
    case PTD_Elevation: ReadCoordinates(); return m_strElevation;
    case PTD_Code: ReadCodeAndAttributes(); return m_strCode;
    case PTD_Description: ReadCodeAndAttributes(); return m_strDescription;
    case PTD_Attribute1:
    case PTD_Attribute2:
    case PTD_Attribute3:
    // The index is the distance from the first attribute, so PTD_Attribute3 reads element 2. This
    // holds as long as the four constants stay consecutive.
    case PTD_Attribute4: ReadCodeAndAttributes(); return m_astrAttributes[static_cast<size_t>(nContent - PTD_Attribute1)];
    case PTD_Linework: return GetLinework();
    case PTD_PointInfo: ReadPointInfo(); return m_strPointInfo;
    case PTD_CodeAndPointInfo:
        ReadCodeAndAttributes();
        ReadPointInfo();
        return m_strCode + m_strPointInfo;
    default: UTL_ASSERT_TEXT("false"); return StringC();
    }
}

void ExportControllerC::ReadCoordinates()
{
    if (m_bCoordinatesRead)
    {
        return;
    }
    // Set before the work, so a conversion that throws is not tried again for this point. The line
    // is given up in that case, and the next point begins with a reset.
    m_bCoordinatesRead = true;
    // A point of no kind is the job's grid point, as everywhere in the job.
    SensorData::PositionC oPosition = ABL::DBCommonFunctionsC::StoredPosition(m_oCurrentPoint);
    const short nKind = oPosition.GetCoordinateKind();
    if (nKind != CK_Grid && nKind != CK_Local)
    {
        // A height alone cannot be converted to the grid. The point is still written, with all its
        // coordinate columns empty, and does not count as failed.
        if (oPosition.GetDimension() < 2)
        {
            return;
        }
        // A point kept in WGS84 (or another frame) is written in the job's grid.
        SensorData::PositionC oGrid;
        m_oConverter->Convert(oPosition, oGrid);
        oPosition = oGrid;
    }
    // Local coordinates are no eastings and northings of the grid.
    if (nKind != CK_Local)
    {
        m_strNorthing = GUI::FormatDistance(oPosition.GetNorth(), DISTANCE_FORMAT);
        m_strEasting = GUI::FormatDistance(oPosition.GetEast(), DISTANCE_FORMAT);
    }
    // Dimensions 3 and 1 carry a height, while 2 is a plan position only. A local point with three
    // dimensions thus gets an elevation but no easting or northing.
    if (oPosition.GetDimension() == 3 || oPosition.GetDimension() == 1)
    {
        m_strElevation = GUI::FormatDistance(oPosition.GetHeight(), DISTANCE_FORMAT);
    }
}

// Fills as much as can be found, in steps. A point without a code leaves everything empty, a code
// that cannot be loaded leaves just the code text, and a point without a coding record gets code
// and description but no attributes.
void ExportControllerC::ReadCodeAndAttributes()
{
    if (m_bCodeRead)
    {
        return;
    }
    m_bCodeRead = true;
    m_strCode = m_oCurrentPoint.m_strCode;
    if (m_strCode.IsEmpty())
    {
        return;
    }
    // The record of the point's coding: the kind of its code and the values it was coded
    // with, by the code's attribute numbers.
    const ODM::DbGenericResultC oCoding = m_poDatabase->FindRecord(m_oCurrentRef, ABL::PointStoreC::CODING_TABLE);
    ABL::CodeS oCode;
    if (!ABL::LoadCode(ABL::FindCode(m_strCode, CodingType(oCoding), m_poDatabase), oCode))
    {
        return;
    }
    m_strDescription = oCode.strDescription;
    if (oCoding.IsNull())
    {
        return;
    }
    // Bounded by the four attribute columns and by the attributes the code defines, whichever is
    // fewer: a code with two attributes leaves the third and fourth columns empty.
    const size_t nAttributes = std::min(m_astrAttributes.size(), oCode.vecAttributes.size());
    for (size_t n = 0; n < nAttributes; ++n)
    {
        char szKey[8];
        // The keys count from zero, so the first attribute column reads Attr00 and the fourth
        // Attr03. Six characters and the terminator fit the buffer of eight. A key missing from
        // the record leaves its column empty.
        std::snprintf(szKey, sizeof(szKey), "Attr%02zu", n);
        ODM::DbVariantC oValue;
        if (oCoding.GetField(szKey, oValue))
        {
            m_astrAttributes[n] = AttributeValueToText(oValue);
        }
    }
}

// The text is taken over only when the accessor reports success. Any other result leaves the
// column empty and does not stop the run.
void ExportControllerC::ReadPointInfo()
{
    if (m_bPointInfoRead)
    {
        return;
    }
    m_bPointInfoRead = true;
    ODM::DbTechnicalPointGenResultAccessorC oAccessor(m_poDatabase);
    oAccessor.AttachPoint(m_oCurrentRef);
    StringC strText;
    if (oAccessor.GetPointAnnotation(POINT_INFO_ANNOTATION, strText) == ODM::DbTechnicalPointGenResultAccessorC::RARC_OK)
    {
        m_strPointInfo = strText;
    }
}

// Wide and UTF-8 texts are passed on unchanged in content, a Boolean becomes 1 or 0, and numbers
// are printed into the buffer. A double gets six decimals, so 2.5 is written as 2.500000.
StringC ExportControllerC::AttributeValueToText(const ODM::DbVariantC& oValue)
{
    // Room for any double in six decimals, so that no number is cut.
    char szNumber[400] = {};
    switch (oValue.GetKind())
    {
    case ODM::VT_Empty: return StringC();
    case ODM::VT_WText: return StringC(oValue.GetWText());
    case ODM::VT_Text: return StringC::FromUtf8(oValue.GetText());
    case ODM::VT_Bool: return StringC(oValue.GetBool() ? L"1" : L"0");
    case ODM::VT_Short: std::snprintf(szNumber, sizeof(szNumber), "%lld", oValue.GetLongLong()); break;
    case ODM::VT_UShort: std::snprintf(szNumber, sizeof(szNumber), "%u", static_cast<unsigned>(oValue.GetUShort())); break;
    case ODM::VT_Long: std::snprintf(szNumber, sizeof(szNumber), "%ld", oValue.GetLong()); break;
    case ODM::VT_UniqueId: std::snprintf(szNumber, sizeof(szNumber), "%lu", oValue.GetULong()); break;
    case ODM::VT_Double: std::snprintf(szNumber, sizeof(szNumber), "%f", oValue.GetDouble()); break;
    // The buffer began zeroed, so an unexpected kind ends in an empty text after the assertion.
    default: UTL_ASSERT_TEXT("false"); break;
    }
    return StringC::FromUtf8(szNumber);
}

// Returns a reference to the kept text, which changes with the next point's reset, so a caller
// that needs it longer has to copy it. A missing record or field gives an empty text.
const StringC& ExportControllerC::GetLinework()
{
    if (!m_bLineworkRead)
    {
        m_bLineworkRead = true;
        ODM::DbVariantC oValue;
        const ODM::DbGenericResultC oRecord = m_poDatabase->FindRecord(m_oCurrentRef, "");
        m_strLinework =
            !oRecord.IsNull() && oRecord.GetField(LINEWORK_FIELD, oValue) ? AttributeValueToText(oValue) : StringC();
    }
    return m_strLinework;
}

void ExportControllerC::SetProgress(unsigned short unPosition)
{
    if (m_poProgress != nullptr)
    {
        m_poProgress->SetPosition(unPosition);
    }
}
} // namespace SAE
