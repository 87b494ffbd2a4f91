/*
 * Gives the set-out code its shared helpers: message boxes, text lookup, slope conversion, method
 * checks, the job's folder and the adjusted cross-slope points. The functions keep no state
 * between calls; those that depend on the current job or configuration ask the container,
 * job-selection or model-manager singletons each time, so their answer can change from one call to
 * the next. Message texts are loaded by token, filled with arguments and shown through RunMessage,
 * while ShowDbErrorBox builds its own box. ComputeXSlopeAdjustedPoints is the one that writes to a
 * model: it reads two line ids and an adjustment from the set-out model and puts two points back.
 */
#include "CV_GeneralRoutines.h"

#include "CV_SetoutValueItems.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "GMP/LineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
// SegmentTypeToken's answer for a type outside its ranges.
constexpr unsigned long TOK_NONE = 65535;

// Consecutive types map to consecutive tokens within a run, so the token is the run's first token
// plus the distance from the run's first type: type 3 gives 15 + 2 = 17, type 8 gives 32 + 1 = 33
// and type 14 gives 402 + 1 = 403. Types 0 and 1000 share one text.
unsigned long SegmentTypeToken(int nSegmentType)
{
    if (nSegmentType == 0 || nSegmentType == 1000)
        return 5866;
    if (nSegmentType >= 1 && nSegmentType <= 6)
        return 15 + static_cast<unsigned long>(nSegmentType - 1);
    if (nSegmentType >= 7 && nSegmentType <= 10)
        return 32 + static_cast<unsigned long>(nSegmentType - 7);
    if (nSegmentType == 11)
        return 347;
    if (nSegmentType == 12)
        return 383;
    if (nSegmentType >= 13 && nSegmentType <= 16)
        return 402 + static_cast<unsigned long>(nSegmentType - 13);
    if (nSegmentType == 1001)
        return 36;
    return TOK_NONE;
}

KRT::ValueC FlipSlope(const KRT::ValueC& oSlope, bool bAsAngle)
{
    return bAsAngle ? KRT::ValueC(std::numbers::pi) - oSlope : -oSlope;
}

// The box takes the kind before the message number, the reverse of this function's own parameter
// order. The result is read after Run has returned, because the closing key is not known earlier.
long RunMessage(long lMessageNumber, const StringC& strText, long lButtons, long lKind)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(lKind, lMessageNumber);
    oBox.SetText(strText);
    oBox.SetButtons(lButtons);
    oBox.Run();
    return oBox.GetResult();
}

bool IsOneOf(long lId, std::initializer_list<long> lstIds)
{
    for (const long lCandidate : lstIds)
    {
        if (lId == lCandidate)
            return true;
    }
    return false;
}

// The value of MVI_RefShfSid that selects a purely vertical shift; any other value leads to the
// perpendicular one.
constexpr long XSL_ADJUST_VERTICAL = 1;
constexpr long MSG_XSLOPE_LINES = 6626;
constexpr unsigned long TOK_XSLOPE_LINES = 400;

// Clears offset and height of both points together, so that a failed computation leaves no earlier
// point beside a cleared one.
void ResetXSlopeResults(SetoutModelC& oModel)
{
    for (const long lItem : {MVI_RefShfHosBeg, MVI_RefShfVosBeg, MVI_RefShfHosEnd, MVI_RefShfVosEnd})
        oModel.ResetItem(lItem);
}

// The node of a line in the cross section when it lies on its line in both alignments,
// with an offset and a height.
GMP::RefCountPtrC<KRT::SectionNodeC> FindLineNode(const CrossSectionC& oSection, long lUniqueId)
{
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // The loop ends when GetNode reports no node at that index. Empty entries are skipped, and the
    // first node with the wanted id decides: if it fails the test below, later nodes are not
    // tried.
    for (size_t i = 0; oSection.GetNode(i, spNode); ++i)
    {
        if (spNode && static_cast<long>(spNode->GetStringlineId()) == lUniqueId)
        {
            const bool bOnLine = spNode->GetOffset().IsValid() && spNode->GetHeight().IsValid() &&
                                 spNode->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None &&
                                 spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None;
            return bOnLine ? spNode : GMP::RefCountPtrC<KRT::SectionNodeC>();
        }
    }
    return {};
}

// Gives an empty text when the layer has no line with this id, so the message can still be built.
StringC LineName(const RoadLayerC& oLayer, long lUniqueId)
{
    const GMP::RefCountPtrC<KRT::StringlineC> spLine =
        oLayer.GetStringlineById(static_cast<std::uint32_t>(lUniqueId));
    return spLine ? StringC::FromUtf8(spLine->GetStringlineName()) : StringC();
}

// Stays silent when there is no object wizard model, when it has no layers, or when the selected
// layer is not a road layer, since the line names come from that layer.
void TellLinesHaveNoPoints(long lLine1, long lLine2)
{
    ObjectWizardModelC* poObjectWizardModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjectWizardModel == nullptr || poObjectWizardModel->GetLayerCount() == 0)
        return;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poObjectWizardModel->GetSelectedLayer(spLayer);
    if (const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get()))
    {
        ShowMessageWithArgs(MSG_XSLOPE_LINES, TOK_XSLOPE_LINES, LineName(*poLayer, lLine1), LineName(*poLayer, lLine2), 2, 0);
    }
}

// The job's own directory below the device folder, taken from where its file lies:
// empty when the file lies in the device folder itself. Only a plain name is accepted;
// anything else (a path through other folders, "..") is refused.
bool GetJobDirectory(const ODM::DbDatabaseC& oJob, const std::filesystem::path& oDeviceFolder, std::string& strDirectory)
{
    namespace fs = std::filesystem;
    // Cleared first, so a refusal leaves no name from an earlier call. An empty name together with
    // true means the device folder itself.
    strDirectory.clear();
    std::error_code oError;
    const fs::path oJobFolder = fs::path(oJob.GetJobPath()).parent_path();
    // For a job file in /dev/JobA and the device folder /dev this gives "JobA"; for a file
    // directly in /dev it gives ".". A job in /dev/A/B gives "A/B", which the separator test below
    // refuses. The error-code overload reports file system errors through oError instead of
    // throwing.
    const fs::path oRelative = fs::relative(oJobFolder, oDeviceFolder, oError);
    if (oError || oRelative.empty())
        return false;
    if (oRelative == ".")
        return true;
    const std::string strName = oRelative.string();
    if (strName == ".." || strName == "." || strName.find_first_of("/\\") != std::string::npos)
        return false;
    strDirectory = strName;
    return true;
}
} // namespace

void GetSegmentTypeText(int nSegmentType, StringC& strSegmentType)
{
    const unsigned long unToken = SegmentTypeToken(nSegmentType);
    if (!strSegmentType.LoadTxt(ODM::DbApplicationC::AT_Corvane, unToken))
    {
        UTL_ASSERT_TEXT("strSegmentType.LoadTxt(ODM::DbApplicationC::AT_Corvane, unToken)");
    }
}

void ApplySlopeSign(KRT::ValueC& oResult, const KRT::ValueC& oSlope, const KRT::ValueC& oReference, bool bAsAngle)
{
    // The result is cleared before the inputs are read, so it must not be the same object as the
    // slope or the reference. It stays invalid on the early returns that follow, except for sign
    // type 0.
    oResult = KRT::ValueC();
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
        return;
    short nSlopeSign = RoadConfigModelC::SLOPESI_RelFrom;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nSlopeSignsType, nSlopeSign))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nSlopeSignsType,nSlopeSign)");
    }
    // Type 0 passes the slope on untouched, without looking at the reference or at whether the
    // slope is valid.
    if (nSlopeSign == 0)
    {
        oResult = oSlope;
        return;
    }
    if ((nSlopeSign != 1 && nSlopeSign != 2) || !oSlope.IsValid() || !oReference.IsValid())
        return;
    // Type 1 keeps the slope for a negative reference, type 2 for a positive one. With type 1, a
    // slope of 0.02 stays 0.02 at reference -5 and becomes -0.02 at reference 5; type 2 does the
    // opposite. A reference of exactly 0 flips the slope under both types.
    const bool bKeep = nSlopeSign == 1 ? oReference.GetDbl() < 0.0 : oReference.GetDbl() > 0.0;
    oResult = bKeep ? oSlope : FlipSlope(oSlope, bAsAngle);
}

StringC InsertTextArguments(const StringC& strFormat, std::initializer_list<StringC> lstArguments)
{
    return StringC::InsertArguments(strFormat, std::vector<StringC>(lstArguments));
}

long ShowMessage(long lMessageNumber, unsigned long ulToken, long lButtons, long lKind)
{
    return RunMessage(lMessageNumber, StringC(AT_Corvane, ulToken), lButtons, lKind);
}

long ShowMessageWithArgs(long lMessageNumber, unsigned long ulToken, const StringC& strArg1, const StringC& strArg2,
                         long lButtons, long lKind)
{
    return RunMessage(lMessageNumber, InsertTextArguments(StringC(AT_Corvane, ulToken), {strArg1, strArg2}), lButtons,
                      lKind);
}

long ShowMessageWith3Args(long lMessageNumber, unsigned long ulToken, const StringC& strArg1, const StringC& strArg2,
                          const StringC& strArg3, long lButtons, long lKind)
{
    return RunMessage(lMessageNumber, InsertTextArguments(StringC(AT_Corvane, ulToken), {strArg1, strArg2, strArg3}),
                      lButtons, lKind);
}

// The distances are turned into text here, so the token's text needs text placeholders, not
// numeric ones.
long ShowMessageWithDistances(long lMessageNumber, unsigned long ulToken, double dValue1, double dValue2,
                              long lButtons, long lKind)
{
    return ShowMessageWithArgs(lMessageNumber, ulToken, GUI::FormatDistance(dValue1, 1),
                               GUI::FormatDistance(dValue2, 1), lButtons, lKind);
}

// A version number is asked for only from a valid archive, and one that cannot be read counts as
// not version 4.
bool IsConfigArchiveVersion4(const ConfigSetArchiveC& oArchive)
{
    unsigned long ulVersion = 0;
    return oArchive.IsValid() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == 4;
}

bool IsIndividualLineSetoutMethod()
{
    // These four ids are also in the list of IsDataJobLineMethod; a method that belongs to both
    // groups has to be entered in both lists.
    return IsOneOf(ConfigContainerC::Instance()->GetActiveSetoutMethodId(), {7, 8, 508, 509});
}

bool IsDataJobLineMethod()
{
    return JobSelectionInfoC::Instance()->GetDataJobDatabase() != nullptr &&
           IsOneOf(ConfigContainerC::Instance()->GetActiveSetoutMethodId(), {1, 4, 7, 8, 501, 504, 508, 509});
}

// An angle of pi/4 gives 1, one unit across per unit of height. An invalid angle gives
// UNDEFINED_DOUBLE, which callers must test for before calculating with the result.
double SlopeAngleToRatio(const KRT::ValueC& oAngle)
{
    return oAngle.IsValid() ? std::tan(oAngle.GetDbl()) : GMP::UNDEFINED_DOUBLE;
}

// Also false when there is no road model or the registered model is of another type.
bool GetRoadModelFlag()
{
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    return poRoadModel != nullptr && poRoadModel->IsContinuousUpdate();
}

bool GetJobFolderPath(StringC& strPath, ODM::DbDatabaseC* poJob, unsigned long ulDevice)
{
    // Emptied before any check, so each refusal leaves an empty path as the header promises.
    strPath.Empty();
    if (poJob == nullptr || ABL::AppSystemInfoC::GetDeviceFolderName(ulDevice) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const std::string strDevicePath = ABL::AppSystemInfoC::Instance()->GetDevicePath(ulDevice);
    // Without the device's folder the path would name the job's directory alone, a folder
    // the loader would read as the job's: the path is refused instead.
    if (strDevicePath.empty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        // The guard lives inside the try block, so it is already destroyed when the catch block
        // reports the error. The early returns leave it uncommitted.
        ABL::DbTransactionGuardC oGuard(0, 0);
        if (!poJob->IsOpen())
            return false;
        std::string strDirectory;
        if (!GetJobDirectory(*poJob, strDevicePath, strDirectory))
            return false;
        std::filesystem::path oFolder(strDevicePath);
        if (!strDirectory.empty())
        {
            oFolder /= strDirectory;
            // Appending an empty element adds a trailing separator: /dev and JobA become
            // /dev/JobA/. Without a job directory the device path is returned as it was received.
            oFolder /= "";
        }
        oGuard.Commit();
        strPath = StringC::FromUtf8(oFolder.string());
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        strPath.Empty();
        return false;
    }
}

bool ComputeXSlopeAdjustedPoints()
{
    SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poModel == nullptr)
        return false;
    const GMP::RefCountPtrC<CrossSectionC> spTaskObject = poModel->GetSelectedCrossSection();
    const long lLine1 = poModel->GetLong(MVI_RefShfIdLft);
    const long lLine2 = poModel->GetLong(MVI_RefShfIdRgt);
    // Id 0 means that no line is chosen. This case resets the results without a message, whereas
    // chosen lines that lack a usable node are reported to the user below.
    if (!spTaskObject || lLine1 == 0 || lLine2 == 0)
    {
        ResetXSlopeResults(*poModel);
        return false;
    }
    const GMP::RefCountPtrC<KRT::SectionNodeC> spNode1 = FindLineNode(*spTaskObject, lLine1);
    const GMP::RefCountPtrC<KRT::SectionNodeC> spNode2 = FindLineNode(*spTaskObject, lLine2);
    if (!spNode1 || !spNode2)
    {
        TellLinesHaveNoPoints(lLine1, lLine2);
        ResetXSlopeResults(*poModel);
        return false;
    }
    const KRT::ValueC oAdjust = poModel->GetDouble(MVI_RefShfVal);
    const long lDirection = poModel->GetLong(MVI_RefShfSid);
    if (lDirection == XSL_ADJUST_VERTICAL)
    {
        // Offsets stay and both heights take the same adjustment: heights 100.00 and 100.20 with
        // an adjustment of 0.05 become 100.05 and 100.25, so the slope between the points is
        // unchanged.
        poModel->SetDouble(MVI_RefShfHosBeg, spNode1->GetOffset());
        poModel->SetDouble(MVI_RefShfHosEnd, spNode2->GetOffset());
        poModel->SetDouble(MVI_RefShfVosBeg, spNode1->GetHeight() + oAdjust);
        poModel->SetDouble(MVI_RefShfVosEnd, spNode2->GetHeight() + oAdjust);
        return true;
    }
    // The section is treated as a plane with the offset as X and the height as Y. GetDbl can be
    // used here because FindLineNode returns only nodes whose offset and height are valid.
    const GMP::LineC oLine(GMP::Point3DC(spNode1->GetOffset().GetDbl(), spNode1->GetHeight().GetDbl()),
                           GMP::Point3DC(spNode2->GetOffset().GetDbl(), spNode2->GetHeight().GetDbl()));
    GMP::Point3DC oPt;
    // The first argument is the distance along the line, the second the sideways shift. Both ends
    // use the same negated adjustment, which keeps the shifted line parallel to the original.
    if (oLine.ComputePointAlongCurve(0.0, -oAdjust.GetDbl(), oPt) != GMP::GMP_S_OK)
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.ComputePointAlongCurve(0.0, -oAdjust.GetDbl(), oPt)");
    // oPt is used again for the other end, so the first point must be stored before the next call.
    poModel->SetDouble(MVI_RefShfHosBeg, KRT::ValueC(oPt.GetX()));
    poModel->SetDouble(MVI_RefShfVosBeg, KRT::ValueC(oPt.GetY()));
    if (oLine.ComputePointAlongCurve(oLine.GetLength(), -oAdjust.GetDbl(), oPt) != GMP::GMP_S_OK)
        UTL_ASSERT_TEXT(
            "((HRESULT)0x00000000L) == oLine.ComputePointAlongCurve(oLine.GetLength(), -oAdjust.GetDbl(), oPt)");
    poModel->SetDouble(MVI_RefShfHosEnd, KRT::ValueC(oPt.GetX()));
    poModel->SetDouble(MVI_RefShfVosEnd, KRT::ValueC(oPt.GetY()));
    return true;
}

// An invalid value empties the field rather than showing 0, so a missing value cannot be taken for
// a real zero. A line whose input is not a number input is left as it is.
void ShowNumberOrNothing(GUI::ComboLineCtrlC& oLine, const KRT::ValueC& oValue)
{
    auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(oLine.GetInputCtrl());
    if (poInput == nullptr)
    {
        return;
    }
    if (oValue.IsValid())
    {
        poInput->SetValue(oValue.GetDbl());
    }
    else
    {
        poInput->SetEmpty();
    }
}

void LogDbError(const ODM::DbErrorC& oError)
{
    UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
    UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
}

void ShowDbErrorBox(long lMessageNumber, const ODM::DbErrorC& oError)
{
    constexpr long SEVERITY_Error = 3;
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(SEVERITY_Error, lMessageNumber);
    // The error text is a narrow string in a wide format, hence %hs. A text "Locked" with code 12
    // would read "Locked (12)".
    oBox.SetText(StringC::Format(L"%hs (%ld)", oError.GetText(), oError.GetCode()));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}
} // namespace CV
