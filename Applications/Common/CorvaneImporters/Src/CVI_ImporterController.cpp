/*
 * Runs one import from reading the design file to the outcome box. Setup calls ParseDesign, where
 * the format's reader fills the model's alignments and layers, and then waits on the format's page
 * or starts the import at once. OnF1Pressed drives the second half: the model is written as
 * LandXML in memory, and the job converter reads that text into the job. The reader, the LandXML
 * converter and the progress dialog are members that pass from step to step, so ParseDesign must
 * come before ImportDesign.
 */
#include "CVI_ImporterController.h"
#include "CVI_ImporterModel.h"
#include "CVI_LayersController.h"
#include "CVI_ProgressDialog.h"
#include "IO_File.h"
#include "IO_Path.h"

#include "CNV_Converter.h"
#include "CNV_JobProperties.h"
#include "CNV_Error.h"
#include "CNV_LandXmlConverter.h"
#include "CNV_Parser.h"
#include "UTL_Log.h"

#include "ABL/FileUtilitiesC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <fstream>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr long MSG_KIND_ERROR = 1;
constexpr long MSG_KIND_RESULT = 2;
constexpr long MSG_READ_FAILED = 8653;
constexpr long MSG_IMPORT_FAILED = 8655;
constexpr long MSG_NOTHING_READ = 8656;
constexpr long MSG_IMPORTED = 8660;
constexpr unsigned long TOK_OK = 5457;
constexpr unsigned long TOK_IMPORT_FAILED = 34;
// Of so many lines chosen so many were imported, by the number of each: plural both, one
// line chosen, one imported, one of one.
constexpr unsigned long TOK_IMPORTED = 36;
constexpr unsigned long TOK_IMPORTED_OF_ONE = 156;
constexpr unsigned long TOK_IMPORTED_ONE = 157;
constexpr unsigned long TOK_IMPORTED_ONE_OF_ONE = 158;
constexpr unsigned long TOK_NOTHING_READ = 37;
constexpr unsigned long TOK_LOG_HINT = 62;
constexpr unsigned long TOK_CROSS_SECTIONS_IMPORTED = 77;
constexpr unsigned long TOK_LEFT_OUT_FEW = 154;
constexpr unsigned long TOK_LEFT_OUT_MANY = 155;
constexpr unsigned long TOK_LINES_RENAMED = 159;
// Up to three left-out entities are listed by name; a fourth turns the line into a count.
constexpr size_t LEFT_OUT_NAMED = 3;
constexpr unsigned long TOK_NEW_IMPORT = 63;
constexpr unsigned long TOK_QUIT = 64;
constexpr unsigned long TOK_LOG = 151;
constexpr long EC_CONTINUE = 1;
constexpr long EC_BACK = 2;
constexpr long EC_QUIT = 3;
constexpr unsigned long TOK_LAYERS_TITLE = 59;
// The job converter gets this value both as geometry and as connection tolerance; rail is held ten
// times tighter than road.
constexpr double ROAD_TOLERANCE = 0.01;
constexpr double RAIL_TOLERANCE = 0.001;
// A numbered layer name has at most 16 characters: 13 of the original, the underscore and two
// digits.
constexpr int LONG_NAME_PREFIX = 13;
constexpr int MAX_NAME_NUMBER = 99;

// What the reader left out, as a line of the outcome: named when few, else counted, since
// the log holds each with its line in the file.
StringC LeftOutLine(const std::vector<StringC>& vecLeftOut)
{
    if (vecLeftOut.size() > LEFT_OUT_NAMED)
    {
        return StringC::Format(StringC(TEXTS, TOK_LEFT_OUT_MANY).GetWStr(), static_cast<int>(vecLeftOut.size()));
    }
    StringC strNames;
    for (const StringC& strEntity : vecLeftOut)
    {
        strNames += (strNames.IsEmpty() ? StringC() : StringC(L", ")) + strEntity;
    }
    return StringC::InsertArguments(StringC(TEXTS, TOK_LEFT_OUT_FEW), {strNames});
}

// A file as the surveyor finds it: its place in the data folder, never the PC's path to it.
StringC ShownPath(const StringC& strPath)
{
    // Works on the text of the paths and does not touch the disk, so the file need not exist. With
    // the data root /data, /data/Jobs/a.xml is shown as Jobs/a.xml. For /other/a.xml the relative
    // path begins with "..", so the bare name a.xml is shown.
    const std::filesystem::path oPath = std::filesystem::path(strPath.ToUtf8()).lexically_normal();
    const std::filesystem::path oRelative =
        oPath.lexically_relative(std::filesystem::path(ODM::DbStorageC::GetDataRoot()).lexically_normal());
    // The relative path is empty where the two have no common root; that file counts as outside
    // too.
    const bool bInside = !oRelative.empty() && *oRelative.begin() != "..";
    return StringC::FromUtf8((bInside ? oRelative : oPath.filename()).generic_string());
}

bool ByName(const CNV::ElementC& oFirst, const CNV::ElementC& oSecond) { return oFirst.GetName() < oSecond.GetName(); }

bool AlignmentByName(const CNV::AlignmentRef& spFirst, const CNV::AlignmentRef& spSecond) { return ByName(*spFirst, *spSecond); }

StringC CutName(const StringC& strName) { return strName.Mid(0, ImporterControllerC::LAYER_NAME_LENGTH); }

// Layers whose name, cut to the job's length, is the prefix; counting stops at 3.
int CountSharingPrefix(const CNV::LayerVector& vecLayers, const StringC& strPrefix)
{
    int nCount = 0;
    for (const CNV::LayerElmC& oLayer : vecLayers)
    {
        // PrepareLayers shortens names while it goes through the layers. A layer it has dealt with
        // holds its full name as import name, so the count comes out the same for the first and
        // the last layer of a group.
        const StringC& strName = oLayer.GetImportName().IsEmpty() ? oLayer.GetName() : oLayer.GetImportName();
        if (CutName(strName) == strPrefix && ++nCount == 3)
        {
            break;
        }
    }
    return nCount;
}
} // namespace

ImporterControllerC::ImporterControllerC(GUI::AppBaseC* pParent, ImporterModelC* pModel)
{
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    if (pParent == nullptr)
    {
        UTL_ASSERT_TEXT("pParent != 0");
    }
    if (pModel != nullptr && !GUI::ModelHandlerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
}

ImporterControllerC::~ImporterControllerC()
{
    m_pProgressDlg.reset();
    StopLogging();
}

ImporterModelC* ImporterControllerC::GetImporterModel() const
{
    auto* pModel = dynamic_cast<ImporterModelC*>(GetModel());
    // Null when no model is set or it is of another type; callers that can run in that state test
    // for it.
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("dynamic_cast<ImporterModelC*>(GetModel())");
    }
    return pModel;
}

void ImporterControllerC::Setup()
{
    GUI::ControllerC::Setup();
    if (!ParseDesign())
    {
        CloseWith(EC_BACK);
        return;
    }
    if (GetActiveController() == nullptr && GetActiveDialog() == nullptr)
    {
        // The format has no page: the import runs without a further key.
        OnF1Pressed();
        // OnF1Pressed ends by closing this controller, so nothing may follow it here.
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_OK));
}

void ImporterControllerC::OnControllerDeactivated(long lExitCode)
{
    StopLogging();
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void ImporterControllerC::CloseWith(long lExitCode)
{
    if (!Close(lExitCode))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_ESC)");
    }
}

// Empties the model, opens the log, makes the reader and runs it, then sorts, opens the page and
// shortens the layer names. False ends the import: the read failed, was cancelled or gave nothing
// to go on with.
bool ImporterControllerC::ParseDesign()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return false;
    }
    pModel->ResetForParse();
    if (m_pParser)
    {
        UTL_ASSERT_TEXT("m_pParser == 0");
        m_pParser.reset();
    }
    if (!m_pProgressDlg)
    {
        m_pProgressDlg = std::make_unique<ProgressDialogC>();
    }
    // The log is open before the reader is made, since a file it cannot read goes there.
    StartLogging();
    try
    {
        m_pParser.reset(CreateParser());
        if (!m_pParser)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!RunParser())
        {
            return false;
        }
        // Sorting comes before PrepareLayers, whose numbering needs layers with the same beginning
        // side by side. The page step lies between them because it may turn layers into rail
        // layers, which changes the active count that PrepareLayers looks at.
        SortCollections();
        if (!OpenSelectionPage())
        {
            return false;
        }
        PrepareLayers(pModel->LayerCollection);
        return true;
    }
    catch (const CNV::ErrorC& oError)
    {
        // The progress dialog is ended before the box appears; the other handlers keep this order.
        m_pProgressDlg->Finish();
        ShowReadError(DescribeError(oError));
    }
    catch (const std::exception& oError)
    {
        m_pProgressDlg->Finish();
        const StringC strText = StringC::FromUtf8(oError.what());
        UTL::Log::Instance().Info(strText);
        ShowReadError(strText);
    }
    catch (int nError)
    {
        m_pProgressDlg->Finish();
        const StringC strText = StringC::Format(L"Exception (int): %d", nError);
        UTL::Log::Instance().Info(strText);
        ShowReadError(strText);
    }
    catch (const char* pszError)
    {
        m_pProgressDlg->Finish();
        // In a wide format string, %hs takes the narrow text that was thrown.
        const StringC strText = StringC::Format(L"Exception (char): %hs ", pszError);
        UTL::Log::Instance().Info(strText);
        ShowReadError(strText);
    }
    catch (...)
    {
        m_pProgressDlg->Finish();
        // An unknown exception brings no text, so a general ErrorC supplies the message.
        ShowReadError(DescribeError(CNV::ErrorC(1)));
    }
    return false;
}

bool ImporterControllerC::RunParser()
{
    ImporterModelC* pModel = GetImporterModel();
    m_pProgressDlg->SetStatus(ProgressDialogC::PH_ReadDesign);
    m_pProgressDlg->Start(true);
    m_pParser->Parse(&pModel->GetJobProperties(), m_pProgressDlg.get());
    m_pProgressDlg->Finish();
    // Cancelling is tested before the count: a read broken off early may hold no element and would
    // otherwise be reported as an empty design.
    if (m_pProgressDlg->WasCancelled())
    {
        return false;
    }
    if (m_pParser->GetCount() == 0)
    {
        ShowNothingRead();
        return false;
    }
    return true;
}

// Serves both a reader that found no element and a conversion that wrote neither a line nor a
// surface.
void ImporterControllerC::ShowNothingRead() const
{
    UTL::Log::Instance().Error(StringC(TEXTS, TOK_NOTHING_READ));
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(0, MSG_NOTHING_READ);
    oBox.SetText(StringC(TEXTS, TOK_NOTHING_READ));
    oBox.Run();
}

void ImporterControllerC::SortCollections()
{
    ImporterModelC* pModel = GetImporterModel();
    // A stable sort keeps elements of the same name in the order in which the reader delivered
    // them.
    std::stable_sort(pModel->AlignmentCollection.begin(), pModel->AlignmentCollection.end(), AlignmentByName);
    std::stable_sort(pModel->LayerCollection.begin(), pModel->LayerCollection.end(), ByName);
    for (CNV::LayerElmC& oLayer : pModel->LayerCollection)
    {
        // A layer that says it is sorted keeps the order of its lines.
        if (!oLayer.IsSorted())
        {
            std::stable_sort(oLayer.AlignmentCollection.begin(), oLayer.AlignmentCollection.end(), AlignmentByName);
        }
    }
}

// Fits layer names to the job's length and keeps the full name as import name. A long name whose
// shortened form no other layer shares is simply cut. Two long names that share it become their
// first 13 characters with _1 and _2. A short name equal to the shortened form counts as sharing
// it, so the long one gets a number then as well.
void ImporterControllerC::PrepareLayers(CNV::LayerVector& vecLayers)
{
    StringC strLastPrefix;
    int nNumber = 0;
    for (CNV::LayerElmC& oLayer : vecLayers)
    {
        const StringC strName = oLayer.GetName();
        oLayer.SetImportName(strName);
        if (strName.Length() > LAYER_NAME_LENGTH)
        {
            const StringC strPrefix = CutName(strName);
            // Numbering starts again with each new beginning, which works because the layers
            // arrive sorted by name.
            if (!(strPrefix == strLastPrefix))
            {
                nNumber = 0;
                strLastPrefix = strPrefix;
            }
            // The layer counts itself, so 1 means that no other shares the shortened name.
            if (CountSharingPrefix(vecLayers, strPrefix) == 1)
            {
                oLayer.SetName(strPrefix);
            }
            else
            {
                if (nNumber < MAX_NAME_NUMBER)
                {
                    // The number stops at 99, which keeps the suffix to three characters.
                    ++nNumber;
                }
                else
                {
                    UTL_ASSERT_TEXT("iUniqNo < 99");
                }
                oLayer.SetName(strPrefix.Mid(0, LONG_NAME_PREFIX) + StringC::Format(L"_%d", nNumber));
            }
        }
        // A rail layer counts its four roles, as its row on the layers page shows them.
        if (oLayer.GetActiveCount() == 0)
        {
            oLayer.SetSelected(false);
        }
    }
}

// Returns the text for an error and sees to it that the log holds it. The log may write the error
// itself while describing it, so the error counts before and after are compared and the text is
// added only if nothing was written.
StringC ImporterControllerC::DescribeError(const CNV::ErrorC& oError) const
{
    UTL::Log& oLog = UTL::Log::Instance();
    const unsigned long ulErrors = oLog.GetErrorCount();
    const StringC strText = oLog.DescribeError(oError);
    if (oLog.GetErrorCount() == ulErrors)
    {
        oLog.Error(strText);
    }
    return strText;
}

void ImporterControllerC::ShowReadError(const StringC& strText) const
{
    // The readers name their files by the PC's paths; the surveyor chose them on a device.
    std::wstring strShown = strText.Std();
    if (const ImporterModelC* pModel = GetImporterModel())
    {
        // The file, its vertical part and its section file may all be named in one message.
        for (const StringC& strFile : {pModel->GetFile(), pModel->GetFileVt(), pModel->GetFileSection()})
        {
            const std::wstring strPath = strFile.Std();
            const std::wstring strName = ShownPath(strFile).Std();
            // An empty path is skipped, since an empty search text is found at each position and
            // the loop would not end. The search goes on behind the inserted name because that
            // name can contain the path again: a bare a.xml is replaced by a.xml.
            for (size_t n = strPath.empty() ? std::wstring::npos : strShown.find(strPath); n != std::wstring::npos;
                 n = strShown.find(strPath, n + strName.size()))
            {
                strShown.replace(n, strPath.size(), strName);
            }
        }
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(MSG_KIND_ERROR, MSG_READ_FAILED);
    oBox.SetText(StringC(strShown));
    oBox.Run();
}

// Writes the chosen design as LandXML and imports it into the job. False stands for a failure as
// well as for cancelling; OnF1Pressed tells by the converter's log how far it got.
bool ImporterControllerC::ImportDesign()
{
    if (!m_pProgressDlg)
    {
        UTL_ASSERT_TEXT("m_pProgressDlg != 0");
        m_pProgressDlg = std::make_unique<ProgressDialogC>();
    }
    const StringC strConverterLog = ImporterModelC::GetConverterLogFile();
    // A log left by an earlier import would make OnF1Pressed report a failure of the job converter
    // that did not run this time.
    if (IO::File::Exists(strConverterLog))
    {
        IO::File::Delete(strConverterLog);
    }
    // The working folder holds the logs, and the temporary file when it is kept.
    const StringC strTemp = ImporterModelC::GetTempFile();
    // An empty path stops the import even when the temporary file is not to be kept.
    if (strTemp.IsEmpty() || !ConvertToLandXml())
    {
        return false;
    }
    // A reader may take elements of which the conversion writes nothing (a lone feature):
    // without a line and without a surface the design holds nothing to import, as an empty
    // file does.
    if (m_pCnvConverter->GetConvertedCount() == 0 && m_pCnvConverter->GetText().find("<Surface") == std::string::npos)
    {
        // The job has not been opened at this point, so it need not be created again as after a
        // failed import.
        m_pProgressDlg.reset();
        ShowNothingRead();
        return false;
    }
    const bool bImported = ImportIntoJob(m_pCnvConverter->GetText());
    if (!bImported)
    {
        // A failed import may leave part of the design in the job, so the job is deleted and
        // created anew.
        RecreateJob();
    }
    m_pProgressDlg.reset();
    if (!GetImporterModel()->IsDeleteTempFile())
    {
        // The LandXML text is kept after a failed import too.
        KeepTempFile(strTemp, m_pCnvConverter->GetText());
    }
    return bImported;
}

void ImporterControllerC::KeepTempFile(const StringC& strPath, const std::string& strLandXml)
{
    std::ofstream oFile(strPath.ToUtf8(), std::ios::binary);
    // Writing to a stream that did not open fails as well, so this one test covers opening and
    // writing. A failure is logged as a warning and leaves the result of the import as it is.
    if (!(oFile << strLandXml))
    {
        UTL_LOG(UTL::LOG_Warning, "importer: the temporary file %s cannot be kept\n", strPath.ToUtf8().c_str());
    }
}

// Turns the model into LandXML text, which stays in the converter for GetText. Errors are shown
// here, so the caller needs no message of its own.
bool ImporterControllerC::ConvertToLandXml()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return false;
    }
    try
    {
        pModel->PrepareConversion();
        UTL::Log::Instance().LogJobProperties(pModel->GetJobProperties());
        // The converter is made once and used again by a later run; a format that supplies none
        // gets the general LandXML converter.
        if (!m_pCnvConverter)
        {
            m_pCnvConverter.reset(CreateConverter());
            if (!m_pCnvConverter)
            {
                m_pCnvConverter = std::make_unique<CNV::LandXmlConverterC>();
            }
        }
        // Without a path the converter keeps its output in memory.
        m_pCnvConverter->Begin(nullptr, &pModel->GetJobProperties());
        m_pProgressDlg->SetProgress(0.0f);
        m_pProgressDlg->SetStatus(ProgressDialogC::PH_WriteLandXml);
        m_pProgressDlg->Start(true);
        m_pCnvConverter->Convert(m_pParser.get(), m_pProgressDlg.get());
        m_pProgressDlg->Finish();
        // Cancelling gives false without a message. The converter's log does not exist yet, so
        // OnF1Pressed just goes back.
        return !m_pProgressDlg->WasCancelled();
    }
    catch (const CNV::ErrorC& oError)
    {
        m_pProgressDlg->Finish();
        ShowReadError(DescribeError(oError));
    }
    catch (...)
    {
        m_pProgressDlg->Finish();
        ShowReadError(DescribeError(CNV::ErrorC(1)));
    }
    return false;
}

bool ImporterControllerC::ImportIntoJob(const std::string& strLandXml)
{
    if (GetImporterModel() == nullptr)
    {
        return false;
    }
    const bool bImported = RunJobConverter(strLandXml, *m_pProgressDlg);
    // RunJobConverter has released the converter by now, so the progress dialog must not keep its
    // pointer.
    m_pProgressDlg->SetConverter(nullptr);
    m_pProgressDlg->Finish();
    return bImported;
}

// Opens the job on the configured device, has the job converter read the LandXML text into it and
// closes it again. The result is true only if the conversion succeeded and closing the job raised
// no database error.
bool ImporterControllerC::RunJobConverter(const std::string& strLandXml, ProgressDialogC& oProgress)
{
    ImporterModelC* pModel = GetImporterModel();
    const ImporterConfigModelC* pCfg = pModel->GetConfigModel();
    const short nJobType = pCfg != nullptr ? pCfg->GetJobType() : 0;
    if (nJobType != ImporterConfigModelC::JT_Road && nJobType != ImporterConfigModelC::JT_Rail)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bRail = nJobType == ImporterConfigModelC::JT_Rail;
    LandXmlToJbX::ConverterI* pConverter = CreateLandXmlJobConverter();
    if (pConverter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bResult = false;
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(static_cast<unsigned long>(pCfg->m_aeDevices[ImporterConfigModelC::DEV_Job]));
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(pModel->GetDatabaseInfo(), ODM::DbDatabaseC::OM_ReadWrite);
        pConverter->SetInputText(strLandXml, ImporterModelC::GetConverterLogFile().ToUtf8().c_str());
        pConverter->SetTargetJob(&oDatabase, pModel->GetDatabaseInfo().GetJobName().GetWStr());
        pConverter->SetProgress(&oProgress, bRail ? LandXmlToJbX::ConverterI::KIND_RailJob : LandXmlToJbX::ConverterI::KIND_RoadJob);
        pConverter->SetReplaceDesign(true);
        pConverter->SetImportSurfaces(true);
        const double dTolerance = bRail ? RAIL_TOLERANCE : ROAD_TOLERANCE;
        pConverter->SetGeometryTolerance(dTolerance);
        pConverter->SetConnectionTolerance(dTolerance);
        oProgress.SetConverter(pConverter);
        oProgress.SetStatus(ProgressDialogC::PH_ImportJob);
        // The step count is set before Start, so that the bar has its scale when the conversion
        // begins.
        oProgress.SetStepCount(CountImportSteps(strLandXml));
        oProgress.SetProgress(0.0f);
        oProgress.Start(false);
        bResult = pConverter->Convert();
        oProgress.SetProgress(100.0f);
        // Closed inside the try block, so that an error on closing still reaches the handler that
        // takes the success back.
        oDatabase.Close();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The job refused the design, perhaps only when it was closed: not imported, and
        // the failure's box names the log that holds the job's reason.
        bResult = false;
        UTL::Log::Instance().FormatDatabaseError(oError);
    }
    catch (const std::runtime_error& oError)
    {
        if (bResult)
        {
            UTL_ASSERT_TEXT("bResult == false");
        }
        // Called for its entry in the log; the returned text is not used, since the failure box
        // has its own.
        DescribeError(CNV::ErrorC(1, StringC::FromUtf8(oError.what())));
    }
    // Both handlers fall through to this line, so the converter is released after a handled error
    // too.
    pConverter->Release();
    return bResult;
}

int ImporterControllerC::CountImportSteps(const std::string& strText) const
{
    if (!GetImporterModel()->IsCrossSectionImport())
    {
        // For a design of lines, each converted line is one step.
        return m_pCnvConverter ? m_pCnvConverter->GetConvertedCount() : 0;
    }
    static const std::string TAG = "<CrossSect";
    int nCount = 0;
    for (size_t nAt = strText.find(TAG); nAt != std::string::npos; nAt = strText.find(TAG, nAt + TAG.size()))
    {
        // The tag is also the beginning of longer names such as CrossSects and CrossSectSurf, so
        // the character behind it must end the name. At the end of the text the zero character
        // stands in and nothing is counted.
        const char cNext = nAt + TAG.size() < strText.size() ? strText[nAt + TAG.size()] : '\0';
        if (cNext == '>' || cNext == '/' || cNext == ' ' || cNext == '\t' || cNext == '\r' || cNext == '\n')
        {
            ++nCount;
        }
    }
    if (nCount == 0)
    {
        UTL_ASSERT_TEXT("false");
        return 1;
    }
    // Integer division: 1 section gives 1 step, 4 or 5 give 3. The result is at least 1.
    return nCount / 2 + 1;
}

// Replaces the job by a new one with the same job information. A database error is logged and goes
// no further.
void ImporterControllerC::RecreateJob()
{
    ImporterModelC* pModel = GetImporterModel();
    const ImporterConfigModelC* pCfg = pModel->GetConfigModel();
    if (pCfg == nullptr)
    {
        return;
    }
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(static_cast<unsigned long>(pCfg->m_aeDevices[ImporterConfigModelC::DEV_Job]));
        const ODM::JobInfoC oInfo = pModel->GetDatabaseInfo();
        if (oConnection.JobExists(oInfo.GetJobName()))
        {
            oConnection.DeleteJob(oInfo.GetJobName());
        }
        // The model takes over the information of the new job, with which the next import opens
        // it.
        pModel->SetDatabaseInfo(oConnection.CreateJob(oInfo));
        oConnection.Close();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL::Log::Instance().FormatDatabaseError(oError);
    }
}

void ImporterControllerC::OnF1Pressed()
{
    if (!ImportDesign())
    {
        // The converter's log exists only once the job converter has started. Without it the
        // import ended earlier, by cancelling or with a message already shown where there was one
        // to show, so no further box follows.
        if (IO::File::Exists(ImporterModelC::GetConverterLogFile()))
        {
            ShowImportFailure();
        }
        else
        {
            CloseWith(EC_BACK);
        }
        return;
    }
    ShowImportResult();
}

void ImporterControllerC::ShowImportResult()
{
    ImporterModelC* pModel = GetImporterModel();
    const int nActive = CNV::CountSelected(pModel->AlignmentCollection);
    const int nWritten = m_pCnvConverter ? m_pCnvConverter->GetConvertedCount() : 0;
    // The first index tells whether one line was chosen, the second whether one was imported. Four
    // chosen and one imported takes TOK_IMPORTED_ONE; one chosen and none imported takes
    // TOK_IMPORTED_OF_ONE.
    const unsigned long aulImported[2][2] = {{TOK_IMPORTED, TOK_IMPORTED_ONE}, {TOK_IMPORTED_OF_ONE, TOK_IMPORTED_ONE_OF_ONE}};
    const unsigned long ulImported = aulImported[nActive == 1 ? 1 : 0][nWritten == 1 ? 1 : 0];
    StringC strText = pModel->IsCrossSectionImport() ? StringC(TEXTS, TOK_CROSS_SECTIONS_IMPORTED)
                                                     : StringC::Format(StringC(TEXTS, ulImported).GetWStr(), nActive, nWritten);
    // The log key is offered where the log tells more than the box: lines chosen and not
    // imported, what the design file gave no line of, lines renamed for the job.
    bool bLogTellsMore = nActive != nWritten;
    if (m_pParser && !m_pParser->GetLeftOut().empty())
    {
        strText += StringC(L"\n") + LeftOutLine(m_pParser->GetLeftOut());
        bLogTellsMore = true;
    }
    if (const size_t nRenamed = pModel->GetRenamedLines().size(); nRenamed > 0)
    {
        strText += StringC(L"\n") + StringC::Format(StringC(TEXTS, TOK_LINES_RENAMED).GetWStr(), static_cast<int>(nRenamed));
        bLogTellsMore = true;
    }
    strText += StringC(L"\n") + StringC(TEXTS, TOK_LOG_HINT);
    // The box comes back after the log has been viewed, until a key other than F3 closes the
    // controller.
    while (RunOutcomeBox(MSG_IMPORTED, strText, bLogTellsMore))
    {
        // The log is closed before it is shown, so that it shows what was written.
        StopLogging();
        if (!CPI::FileUtilitiesC::DisplayFile(ImporterModelC::GetLogFile()))
        {
            UTL_ASSERT_TEXT("CPI::FileUtilitiesC::DisplayFile(CVI::ImporterModelC::GetLogFile(szFilename))");
        }
    }
}

// Offers the job converter's log, where ShowImportResult offers the importer's own.
void ImporterControllerC::ShowImportFailure()
{
    const StringC strText = StringC(TEXTS, TOK_IMPORT_FAILED) + StringC(L"\n") + StringC(TEXTS, TOK_LOG_HINT);
    while (RunOutcomeBox(MSG_IMPORT_FAILED, strText, true))
    {
        ShowConverterLog();
    }
}

void ImporterControllerC::ShowConverterLog()
{
    // A text copy, which the controller's viewer opens as a text file; where the copy does
    // not fit, as on the medium that the import filled, the log itself.
    const StringC strLog = ImporterModelC::GetConverterLogFile();
    const StringC strCopy = IO::Path::Combine(IO::Path::GetDirectoryName(strLog),
                                              IO::Path::GetFileNameWithoutExtension(strLog) + StringC(L".txt"));
    if (CopyAsShown(strLog, strCopy))
    {
        if (!CPI::FileUtilitiesC::DisplayFile(strCopy))
        {
            UTL_ASSERT_TEXT("CPI::FileUtilitiesC::DisplayFile(strNameDest)");
        }
    }
    else if (!CPI::FileUtilitiesC::DisplayFile(strLog))
    {
        UTL_ASSERT_TEXT("CPI::FileUtilitiesC::DisplayFile(szFilename)");
    }
}

// Returns false when the log cannot be read or the copy cannot be written; the caller then shows
// the log itself.
bool ImporterControllerC::CopyAsShown(const StringC& strSource, const StringC& strTarget)
{
    // The converter names the files it met by the PC's paths; the copy names those in the
    // data folder by their place there, as the surveyor finds them on the device.
    std::string strText;
    if (!IO::Native::ReadWholeFile(IO::ToNativePath(strSource), strText))
    {
        return false;
    }
    const std::string strRoot = (std::filesystem::path(ODM::DbStorageC::GetDataRoot()).lexically_normal() / "").string();
    // The text moves up when the root is erased, so the search goes on at the same place.
    for (size_t n = strText.find(strRoot); n != std::string::npos; n = strText.find(strRoot, n))
    {
        strText.erase(n, strRoot.size());
    }
    return IO::Native::WriteFileWhole(IO::ToNativePath(strTarget), [&strText](std::ostream& oOut) {
        oOut.write(strText.data(), static_cast<std::streamsize>(strText.size()));
        return oOut.good();
    });
}

// Shows the outcome and returns true only for the log key, which asks the caller to show the log
// and call again. For another key it closes the controller itself, so callers have nothing left to
// do after false.
bool ImporterControllerC::RunOutcomeBox(long lNumber, const StringC& strText, bool bOfferLog)
{
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(MSG_KIND_RESULT, lNumber);
    oBox.SetText(strText);
    // F1 another import, F3 the log behind the outcome, F6 quit.
    oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(TEXTS, TOK_NEW_IMPORT));
    if (bOfferLog)
    {
        oBox.SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(TEXTS, TOK_LOG));
    }
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(TEXTS, TOK_QUIT));
    const long lKey = oBox.Run();
    if (lKey == GUI::FKEY_F3)
    {
        return true;
    }
    // A key other than F3 and F6 counts as going back, also when the box is left without choosing.
    CloseWith(lKey == GUI::FKEY_F6 ? EC_QUIT : EC_BACK);
    return false;
}

void ImporterControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_QUIT)
    {
        // Quit is passed up at once; the page is not removed first.
        CloseWith(EC_QUIT);
        return;
    }
    // The page is removed before the import starts, so a later OpenLayersPage makes a new one.
    RemoveController(lCtrlId);
    if (lExitCode == EC_CONTINUE)
    {
        OnF1Pressed();
    }
    else
    {
        CloseWith(EC_BACK);
    }
}

// Without a model or a configuration the job does not count as rail.
bool ImporterControllerC::IsRailJob() const
{
    const ImporterModelC* pModel = GetImporterModel();
    const ImporterConfigModelC* pCfg = pModel != nullptr ? pModel->GetConfigModel() : nullptr;
    return pCfg != nullptr && pCfg->GetJobType() == ImporterConfigModelC::JT_Rail;
}

bool ImporterControllerC::HasLayers() const
{
    if (GetImporterModel()->LayerCollection.empty())
    {
        UTL_ASSERT_TEXT("pModel->LayerCollection.size() > 0");
        return false;
    }
    return true;
}

// The formats call this after the parse, which was given the same job properties, so metres
// replace a unit set while reading.
void ImporterControllerC::SetDesignInMetres() { GetImporterModel()->GetJobProperties().SetLinearUnit(CNV::UD_Meter); }

bool ImporterControllerC::OpenLayersPage(bool bAllowEdit)
{
    if (GetController(CID_Page) != nullptr)
    {
        UTL_ASSERT_TEXT("0 == pController");
        // A page that already exists is activated again and not made twice.
        return SetActiveController(CID_Page, IsActive());
    }
    auto* pPage = new LayersControllerC(this, GetImporterModel(), bAllowEdit);
    pPage->SetTitle(StringC(TEXTS, TOK_LAYERS_TITLE));
    if (!AddController(CID_Page, pPage))
    {
        UTL_ASSERT_TEXT("false");
        // A page that could not be added has no other owner, so it is deleted here.
        delete pPage;
        return false;
    }
    return SetActiveController(CID_Page, IsActive());
}

void ImporterControllerC::StartLogging()
{
    // Closes the log of an earlier read before the file is opened again.
    StopLogging();
    m_pLog = &UTL::Log::Instance();
    m_pLog->Open(ImporterModelC::GetLogFile().ToUtf8().c_str());
    m_pLog->Info(StringC(L"Start Logging"));
    // Flushed at once, so that the first entry is in the file even if reading breaks off.
    m_pLog->Flush();
}

void ImporterControllerC::StopLogging()
{
    // The pointer marks a log opened by this controller. Clearing it makes repeated calls
    // harmless, as from ShowImportResult, the deactivation and the destructor in turn.
    if (m_pLog != nullptr)
    {
        UTL::Log::DestroyInstance();
        m_pLog = nullptr;
    }
}
} // namespace CVI
