// The conversion of the loaded design into the road job of the editor's configuration.
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"
#include <stdexcept>
#include <string>

namespace CVE
{
namespace
{
constexpr const wchar_t* TEMPORARY_FILE = L"xmt.tmp";

// Reads in a short transaction of its own, committed before returning, so none is left open here
// when the converter starts on the same database.
short ReadSubKind(ODM::DbDatabaseC* poDatabase)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    const short nSubKind = ODM::DbJobC(poDatabase).GetSubKind();
    oTransaction.Commit();
    return nSubKind;
}

void WriteSubKind(ODM::DbDatabaseC* poDatabase, short nSubKind)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    ODM::DbJobC(poDatabase).SetSubKind(nSubKind);
    oTransaction.Commit();
}

constexpr long KIND_Error = 1;
constexpr long MSG_ConversionError = 6188;

void ShowConversionError(const char* pszText)
{
    UTL_LOG(UTL::LOG_Error, "road job conversion: %s\n", pszText);
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(KIND_Error, MSG_ConversionError);
    oBox.SetText(StringC::FromUtf8(std::string(pszText) + "."));
    oBox.Run();
}

// Lets unique_ptr give the converter back through Release() instead of delete; a null pointer
// never reaches it.
struct ConverterReleaseS
{
    void operator()(LandXmlToJbX::ConverterI* p) const { p->Release(); }
};
} // namespace

// Converts the design file directly when all of it may go into the job. Otherwise it saves a
// reduced copy under a temporary name, converts that and deletes it. The manager's own file name
// and flags are swapped for the duration and put back before returning.
bool XMLManagerC::ConvertToRoadJob()
{
    if (m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pModel");
        return false;
    }
    m_bLeaveOutProfile = false;
    m_bLeaveOutTemplates = false;
    if (m_strFileName.IsEmpty() || m_strFolder.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const StringC strDesignFile = m_strFileName;
    const short nContent = m_pModel->m_nConversionContent;
    const GTK::GtkReference2DC* pVertical =
        m_pModel->m_pCenterLine ? m_pModel->m_pCenterLine->GetVerticalAlignment() : nullptr;
    const size_t nVertical = pVertical != nullptr ? pVertical->GetSegmentCount() : 0;
    const size_t nAssignments = m_oState.m_oTemplates.GetAssignments().size();
    // Content 2 drops the profile if there is one. Templates stay only with content 3, a profile
    // and at least two assignments. For example, content 3 with four profile elements and two
    // assignments leaves nothing out, while a single assignment drops the templates.
    m_bLeaveOutProfile = nVertical > 0 && nContent == 2;
    m_bLeaveOutTemplates = nAssignments > 0 && !(nContent == 3 && nVertical > 0 && nAssignments != 1);
    // Must run on each way out once the name has been swapped, or the manager would go on working
    // with the temporary file and the left-out parts.
    const auto Restore = [&]() {
        m_strFileName = strDesignFile;
        m_bTemporaryFile = m_bLeaveOutProfile = m_bLeaveOutTemplates = false;
    };
    if (m_bLeaveOutProfile || m_bLeaveOutTemplates)
    {
        // The flag, the name and the leave-out flags are set before Save, which runs on this
        // changed state.
        m_bTemporaryFile = true;
        m_strFileName = StringC(TEMPORARY_FILE);
        if (!Save())
        {
            Restore();
            return false;
        }
    }
    const bool bResult = ConvertFile(GetFilePath());
    // Deleting comes before Restore: afterwards the flag is cleared and the file name is that of
    // the user's design again.
    if (m_bTemporaryFile)
    {
        IO::DeleteFile(GetFilePath());
    }
    Restore();
    return bResult;
}

// Opens the road job, runs the converter on the file and closes the job. Runtime and database
// errors end here as a message and a false result, so the caller can still clean up its temporary
// file.
bool XMLManagerC::ConvertFile(const StringC& strPath)
{
    const StringC& strJob = m_pModel->m_strRoadJobName;
    if (strJob.IsEmpty())
    {
        return false;
    }
    ABL::JobHelperC oJob;
    bool bResult = false;
    try
    {
        if (!oJob.Open(strJob, m_pModel->m_ulRoadJobDevice))
        {
            return false;
        }
        // The sub kind is remembered before the conversion and written back after it, so the job
        // keeps its kind whatever the converter sets. An unexpected kind is only reported; the
        // conversion goes on.
        const short nSubKind = ReadSubKind(oJob.GetDatabase());
        if (nSubKind != ODM::DbJobC::JSK_Corvane_Road && nSubKind != ODM::DbJobC::JSK_Corvane_Tunnel &&
            nSubKind != ODM::DbJobC::JSK_Corvane_Rail)
        {
            UTL_ASSERT_TEXT("false");
        }
        {
            // The inner block releases the converter before the sub kind is written and the job
            // closed, while the database it was given is still open. Without a converter the
            // result stays false.
            const std::unique_ptr<LandXmlToJbX::ConverterI, ConverterReleaseS> pConverter(CreateLandXmlJobConverter());
            if (pConverter)
            {
                pConverter->SetInputFile(IO::ToDevicePath(strPath).c_str());
                pConverter->SetTargetJob(oJob.GetDatabase(), strJob.GetWStr());
                bResult = pConverter->Convert();
            }
        }
        WriteSubKind(oJob.GetDatabase(), nSubKind);
    }
    catch (const std::runtime_error& oError)
    {
        // A fault of the design has its message; any other (a job the medium cannot take)
        // is said as the conversion gives it, not blamed on the file.
        if (CVEditorModelC::MessageOfErrorText(oError.what()) != 0)
        {
            m_pModel->ShowXmlErrorMessage(oError.what());
        }
        else
        {
            ShowConversionError(oError.what());
        }
        bResult = false;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        bResult = false;
    }
    oJob.Close();
    return bResult;
}
} // namespace CVE
