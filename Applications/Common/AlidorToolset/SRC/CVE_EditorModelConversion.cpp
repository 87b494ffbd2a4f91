// The checks of the design and its conversion into a road job, as the configuration asks.
#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CTT/Compare.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long EDITOR_TEXTS = 10120;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
// Some questions are tested against No and others against Yes, which decides what any other result
// of the box means.
constexpr long ANSWER_No = 8;
constexpr unsigned long TOK_GotoError = 5540;
constexpr unsigned long TOK_GoOn = 152;
constexpr unsigned long TOK_Abort = 5528;
// Largest distance between neighbouring elements that is handed to the gap search as acceptable.
constexpr double GAP_TOLERANCE = 0.001;
constexpr double RANGE_TOLERANCE = 0.0001;
// The values are those of the configuration's conversion mode. Mode 2, plan only, needs no
// constant because it skips both the profile and the assignment checks.
constexpr short CONVERT_Profile = 1;
constexpr short CONVERT_All = 3;
constexpr short KIND_Rail = 2;

// The messages of one alignment's checks: a gap, and a break of the tangent.
struct AlignmentChecksS
{
    long lGapMessage;
    unsigned long ulGapToken;
    long lBreakMessage;
    unsigned long ulBreakToken;
};
constexpr AlignmentChecksS HORIZONTAL_CHECKS{6107, 154, 6109, 156};
constexpr AlignmentChecksS VERTICAL_CHECKS{6108, 155, 6110, 157};

// An empty argument is not added to the box, so messages without a placeholder use the default.
long Ask(long lKind, long lMessage, unsigned long ulToken, const StringC& strArgument = StringC())
{
    ABL::MessageBoxC oBox(lKind, lMessage, EDITOR_TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok);
    if (!strArgument.IsEmpty())
    {
        oBox.AddArgument(strArgument);
    }
    return oBox.Run();
}

long AskYesNo(long lKind, long lMessage, unsigned long ulToken, const StringC& strArgument = StringC())
{
    ABL::MessageBoxC oBox(lKind, lMessage, EDITOR_TEXTS, ulToken, BUTTONS_YesNo);
    if (!strArgument.IsEmpty())
    {
        oBox.AddArgument(strArgument);
    }
    return oBox.Run();
}

// A question with keys of its own: F1 goes to the failing element, the other key (F4 or
// F6) its own way; the index of the key pressed.
long AskGoto(long lMessage, unsigned long ulToken, unsigned short unOtherKey, long lOtherModule,
             unsigned long ulOtherToken)
{
    // Callers compare the result with F1 only, so any other way of leaving the box counts as the
    // other key.
    GUI::MessageDialogC oBox(1);
    oBox.SetMessageId(1, lMessage);
    oBox.SetText(StringC(EDITOR_TEXTS, ulToken));
    oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, TOK_GotoError));
    oBox.SetFunctionKey(unOtherKey, GUI::TextKey(lOtherModule, ulOtherToken));
    return oBox.Run();
}

// Only kind 2 is rail; every other value makes a road job. The search for an existing job and the
// creation both use this, so they agree on the sub-kind.
short RoadJobSubKind(short nDesignKind)
{
    return nDesignKind == KIND_Rail ? static_cast<short>(ODM::DbJobC::JSK_Corvane_Rail)
                                    : static_cast<short>(ODM::DbJobC::JSK_Corvane_Road);
}

void ReportDbFailure(const ODM::DbErrorC& oError)
{
    UTL_LOG(6, "Exception catched (%ld)\n", oError.GetCode());
    UTL_LOG(6, "Error string: (%s)\n", oError.GetText());
    ABL::ShowDbErrorMessage(oError);
}
} // namespace

// Needs a configuration to be set, as the pointer is used unchecked. The search goes by device,
// sub-kind and name together.
bool CVEditorModelC::IsRoadJobNameFree()
{
    const ConfigModelC* poConfig = GetConfigModel();
    ODM::JobInfoC oJob;
    if (ABL::AppSystemInfoC::Instance()->FindJob(static_cast<unsigned long>(poConfig->m_nRoadJobDevice),
                                                 RoadJobSubKind(poConfig->m_nDesignKind), poConfig->m_oRoadJob, oJob))
    {
        Ask(0, 6183, 407, poConfig->m_oRoadJob);
        return false;
    }
    return true;
}

bool CVEditorModelC::CreateRoadJob()
{
    // The name is checked here again although a conversion did so at its start, so the method also
    // holds when it is called by itself.
    if (!IsRoadJobNameFree())
    {
        return false;
    }
    const ConfigModelC* poConfig = GetConfigModel();
    const XMLManagerC* poManager = XMLManagerC::Instance();
    try
    {
        // The connection lives inside the try block: on an error it is destroyed before the
        // handler shows the message, and Close is reached only when everything before it worked.
        ODM::DbConnectionC oConnection;
        oConnection.Open(static_cast<unsigned long>(poConfig->m_nRoadJobDevice));
        ODM::JobInfoC oInfo(poConfig->m_oRoadJob, static_cast<unsigned long>(poConfig->m_nRoadJobDevice));
        oInfo.SetDescription(poManager->GetProjectDescription());
        oInfo.SetCreator(poManager->GetAuthor());
        oInfo.SetSubKind(RoadJobSubKind(poConfig->m_nDesignKind));
        oConnection.CreateJob(oInfo);
        oConnection.Close();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbFailure(oError);
        return false;
    }
    return true;
}

void CVEditorModelC::CheckAssignmentRange()
{
    // The whole record starts afresh, so a result of RANGE_Inside after a later failure means that
    // the stations themselves were in range.
    m_vCheckError = CheckErrorS{};
    m_vCheckError.nReferenceKind = CheckErrorS::REF_Assignments;
    if (!m_pCenterLine)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Outside counts a station on a limit as outside, so the limits are moved out by the
    // tolerance. Start 100 and length 500 give 99.9999 and 600.0001.
    const double dHzFrom = m_dHzStartChainage - RANGE_TOLERANCE;
    const double dHzTo = m_dHzStartChainage + m_pCenterLine->GetLength() + RANGE_TOLERANCE;
    const GTK::GtkReference2DC* poVertical = m_pCenterLine->GetVerticalAlignment();
    // An absent or empty profile sets no limits: the assignments are then measured against the
    // plan alone.
    const bool bVertical = poVertical != nullptr && !poVertical->IsEmpty();
    const double dVtFrom = m_dVtStartChainage - RANGE_TOLERANCE;
    const double dVtTo = bVertical ? m_dVtStartChainage + poVertical->GetLength() + RANGE_TOLERANCE : 0.0;
    const auto Outside = [](double dStation, double dFrom, double dTo) {
        return CTT::IsLessEqual(dStation, dFrom) || CTT::IsGreaterEqual(dStation, dTo);
    };
    const std::vector<XSecAssignmentC>& vecAssignments = XMLManagerC::Instance()->GetTemplateStore().GetAssignments();
    for (std::uint16_t n = 0; n < vecAssignments.size(); ++n)
    {
        const double dStation = vecAssignments[n].m_dStation;
        const bool bOutsideHz = Outside(dStation, dHzFrom, dHzTo);
        const bool bOutsideVt = bVertical && Outside(dStation, dVtFrom, dVtTo);
        if (bOutsideHz || bOutsideVt)
        {
            // The search ends at the first assignment outside, and its index is what the record
            // keeps. With plan 0 to 500 and profile 0 to 300, station 400 gives
            // RANGE_OutsideVertical and station 600 gives RANGE_OutsideBoth.
            m_vCheckError.bCheckFailed = true;
            m_vCheckError.nIndex = n;
            m_vCheckError.nRangeResult = bOutsideHz && bOutsideVt ? CheckErrorS::RANGE_OutsideBoth
                                         : bOutsideHz             ? CheckErrorS::RANGE_OutsideHorizontal
                                                                  : CheckErrorS::RANGE_OutsideVertical;
            return;
        }
    }
}

namespace
{
// The gap and tangent checks of one alignment into the record; false when the conversion
// stops (the record tells whether the surveyor goes to the element).
bool CheckAlignment(const GTK::GtkReference2DC& oAlignment, bool bTangents, double dTolerance,
                    const AlignmentChecksS& oMessages, int nReferenceKind, const StringC& strJob,
                    CheckErrorS& oError)
{
    GTK::GtkGapRecordC oRecord;
    oAlignment.FindPositionGap(GAP_TOLERANCE, oRecord, 0);
    // Fills in where and by how much the check failed, but leaves bGotoError to the caller,
    // because that depends on the surveyor's answer.
    const auto Fail = [&](const GTK::GtkGapRecordC& oFailed) {
        oError.bCheckFailed = true;
        oError.nIndex = static_cast<std::uint16_t>(oFailed.m_nIndex);
        oError.dValue = oFailed.m_dGap;
        oError.nReferenceKind = nReferenceKind;
    };
    if (oRecord.m_bFailed)
    {
        Fail(oRecord);
        // A gap stops the conversion whatever the answer; Yes only decides whether the surveyor is
        // taken to the element.
        oError.bGotoError = AskYesNo(1, oMessages.lGapMessage, oMessages.ulGapToken, strJob) == ANSWER_Yes;
        return false;
    }
    if (!bTangents)
    {
        return true;
    }
    GTK::GtkGapRecordC oBreak;
    oAlignment.FindTangentBreak(dTolerance, oBreak, 0);
    // Unlike a gap, a break of the tangent can be accepted: only F1 stops here. With F4 the record
    // stays unmarked and the conversion goes on as if the check had passed.
    if (oBreak.m_bFailed && AskGoto(oMessages.lBreakMessage, oMessages.ulBreakToken, GUI::FKEY_F4, EDITOR_TEXTS,
                                    TOK_GoOn) == GUI::FKEY_F1)
    {
        Fail(oBreak);
        oError.bGotoError = true;
        return false;
    }
    return true;
}
} // namespace

bool CVEditorModelC::ConvertToRoadJob()
{
    ConfigModelC* poConfig = GetConfigModel();
    // The state of the last run is read before it is cleared and before a new check overwrites the
    // reference kind. The flag serves one retry; unless it is set again, the next call starts with
    // the plan check.
    const bool bRetry = m_bRecheckPending;
    const bool bSkipVertical = bRetry && m_vCheckError.nReferenceKind == CheckErrorS::REF_Vertical;
    m_bRecheckPending = false;
    m_vCheckError.bCheckFailed = false;
    m_vCheckError.bGotoError = false;
    const StringC strJob = poConfig->m_oRoadJob;
    if (strJob.IsEmpty())
    {
        Ask(1, 6112, 178);
        return false;
    }
    // The name is tested before the checks, so the surveyor does not work through their questions
    // for a job that cannot be made. A missing or empty centre line ends the conversion without a
    // message.
    if (!IsRoadJobNameFree() || !m_pCenterLine || m_pCenterLine->IsEmpty())
    {
        return false;
    }
    const short nQualityChecks = poConfig->m_nQualityChecks;
    // Gaps are looked for whatever the setting; the setting only adds the tangent checks: 1 for
    // plan and profile, 2 for the plan, 3 for the profile, and any other value for neither.
    if (!bRetry && !CheckAlignment(*m_pCenterLine, nQualityChecks == 1 || nQualityChecks == 2,
                                   poConfig->m_dHzCheckTolerance, HORIZONTAL_CHECKS, CheckErrorS::REF_CenterLine, strJob,
                                   m_vCheckError))
    {
        return false;
    }
    const short nMode = poConfig->m_nConversionMode;
    const GTK::GtkReference2DC* poVertical = m_pCenterLine->GetVerticalAlignment();
    const bool bVertical = poVertical != nullptr && !poVertical->IsEmpty();
    if (nMode == CONVERT_Profile || nMode == CONVERT_All)
    {
        if (!bVertical)
        {
            // Only No stops here. Otherwise the conversion goes on without a profile, and in mode
            // 3 the assignment checks are then left out too, since they need bVertical.
            if (AskYesNo(2, 6146, 139) == ANSWER_No)
            {
                return false;
            }
        }
        else if (!bSkipVertical &&
                 !CheckAlignment(*poVertical, nQualityChecks == 1 || nQualityChecks == 3, poConfig->m_dVtCheckTolerance,
                                 VERTICAL_CHECKS, CheckErrorS::REF_Vertical, strJob, m_vCheckError))
        {
            return false;
        }
    }
    if (nMode == CONVERT_All && bVertical && !CheckCrossSections())
    {
        return false;
    }
    // The converter reads the design file: it gets the design as the editor holds it, in the
    // form this editor writes (another program's original is the backup kept at opening).
    XMLManagerC* poManager = XMLManagerC::Instance();
    // Saving comes before the job is created, so a failed write leaves no empty job behind.
    if (!SaveDesign())
    {
        return false;
    }
    // These are set before the job is made and are not taken back if that fails.
    m_strRoadJobName = strJob;
    m_ulRoadJobDevice = static_cast<unsigned long>(poConfig->m_nRoadJobDevice);
    m_nConversionContent = nMode;
    if (!CreateRoadJob())
    {
        return false;
    }
    bool bWritten = false;
    {
        // The inner block ends the busy display before a message box can appear.
        const GUI::BusyScopeC oBusy(1);
        bWritten = poManager->ConvertToRoadJob();
    }
    if (!bWritten)
    {
        // The job holds nothing whole: it goes, so that a new try can take its name.
        DeleteRoadJob();
        // Shown after the job is deleted; if the deletion fails as well, its database error comes
        // first.
        Ask(0, 6181, 134, strJob);
    }
    return bWritten;
}

bool CVEditorModelC::CheckCrossSections()
{
    const size_t nAssignments = XMLManagerC::Instance()->GetTemplateStore().GetAssignments().size();
    // Fewer than two assignments cannot be checked against each other, so the surveyor is asked
    // instead: 6152 for none, 6153 for one. Any answer but No passes, and the range check is not
    // run either.
    if (nAssignments < 2)
    {
        return AskYesNo(2, nAssignments == 0 ? 6152 : 6153, nAssignments == 0 ? 293 : 294) != ANSWER_No;
    }
    CheckAssignmentRange();
    if (!m_vCheckError.bCheckFailed)
    {
        // The assignments are compared with each other only when all of them lie in range. Only
        // the flag and the index are copied; the reference kind and RANGE_Inside remain from the
        // reset in CheckAssignmentRange.
        GTK::GtkGapRecordC oRecord;
        XMLManagerC::Instance()->GetTemplateStore().CheckAssignments(GetConfigModel()->m_bSingleLayer, oRecord);
        m_vCheckError.bCheckFailed = oRecord.m_bFailed;
        m_vCheckError.nIndex = static_cast<std::uint16_t>(oRecord.m_nIndex);
    }
    if (!m_vCheckError.bCheckFailed)
    {
        return true;
    }
    // Both keys stop the conversion; F1 also asks for the failing assignment to be opened.
    m_vCheckError.bGotoError = AskGoto(6123, 275, GUI::FKEY_F6, COMMON_TEXTS, TOK_Abort) == GUI::FKEY_F1;
    return false;
}

// Deletes by the configured name and device, so it may run only after CreateRoadJob succeeded with
// the same configuration; otherwise it could hit a job this conversion did not make. A failure is
// shown but not returned.
void CVEditorModelC::DeleteRoadJob()
{
    const ConfigModelC* poConfig = GetConfigModel();
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(static_cast<unsigned long>(poConfig->m_nRoadJobDevice));
        oConnection.DeleteJob(poConfig->m_oRoadJob);
        oConnection.Close();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbFailure(oError);
    }
}
} // namespace CVE
