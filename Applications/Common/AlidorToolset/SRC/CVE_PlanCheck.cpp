/*
 * Walks the surveyor through the gaps and kinks of a plan or profile, one message at a time. Gaps
 * come first, and kinks follow only if the configuration asks for them and the first walk was not
 * stopped. Each finding is put into the model's check error, which also drives the loop, so the
 * current finding is visible to the rest of the editor while its message is open. The outcome of
 * both walks decides whether a pending recheck may go on.
 */
#include "CVE_PlanCheck.h"

#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "GTK_GapRecord.h"
#include "GTK_Reference2D.h"
#include "GUI/FormatValue.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr unsigned long TOK_NextFinding = 152;
constexpr unsigned long TOK_Gap = 153;
constexpr unsigned long TOK_Kink = 315;
constexpr unsigned long TOK_ProfileKink = 320;
constexpr unsigned long TOK_NoFinding = 158;
constexpr long MSG_Gap = 6105;
constexpr long MSG_Kink = 6127;
constexpr long MSG_ProfileKink = 6128;
constexpr long MSG_NoFinding = 6162;
// Gaps are held against this fixed tolerance, while kinks use the configured one for plan or
// profile.
constexpr double GAP_TOLERANCE = 0.001;

enum WalkE
{
    WALK_NoFinding,
    // Every finding shown and passed over.
    WALK_Passed,
    // The surveyor went to a row or stopped.
    WALK_Stopped,
};

// One kind of finding walked through, one message each.
WalkE WalkFindings(CVEditorModelC& oModel, const GTK::GtkReference2DC& oPlan, bool bTangents,
                   const std::function<StringC(std::uint16_t)>& fnStation,
                   const std::function<void(std::uint16_t)>& fnGoTo)
{
    GTK::GtkGapRecordC oRecord;
    const bool bProfile = oPlan.IsVerticalAlignment();
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    // Searches from the given element on and copies the result into the model. The loop below
    // tests that copy, so each search has to go through here.
    const auto Find = [&](std::uint32_t nFrom) {
        if (bTangents)
        {
            oPlan.FindTangentBreak(bProfile ? oConfig.m_dVtCheckTolerance : oConfig.m_dHzCheckTolerance, oRecord, nFrom);
        }
        else
        {
            oPlan.FindPositionGap(GAP_TOLERANCE, oRecord, nFrom);
        }
        oModel.m_vCheckError.bCheckFailed = oRecord.m_bFailed;
        oModel.m_vCheckError.nIndex = static_cast<std::uint16_t>(oRecord.m_nIndex);
        oModel.m_vCheckError.dValue = oRecord.m_dGap;
        oModel.m_vCheckError.nReferenceKind = bProfile ? CheckErrorS::REF_Vertical : CheckErrorS::REF_CenterLine;
    };
    Find(0);
    // Stays at this value only if the first search fails to find anything, which CheckPlan needs
    // for its closing message.
    WalkE eWalk = WALK_NoFinding;
    while (oModel.m_vCheckError.bCheckFailed)
    {
        const std::uint16_t nElement = oModel.m_vCheckError.nIndex;
        const long lKink = bProfile ? MSG_ProfileKink : MSG_Kink;
        const unsigned long ulKink = bProfile ? TOK_ProfileKink : TOK_Kink;
        ABL::MessageBoxC oBox(1, bTangents ? lKink : MSG_Gap, EDITOR_TEXTS, bTangents ? ulKink : TOK_Gap);
        oBox.AddArgument(bTangents ? GUI::FormatAngle(oModel.m_vCheckError.dValue)
                                   : GUI::FormatDistance(oModel.m_vCheckError.dValue, 0));
        oBox.AddArgument(fnStation(nElement));
        oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
        oBox.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_NextFinding));
        oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
        const long lAnswer = oBox.Run();
        if (lAnswer == GUI::FKEY_F4)
        {
            eWalk = WALK_Passed;
            // Resumes behind the element just shown, otherwise the same finding would come up
            // again: after one at element 4 the search starts at 5.
            Find(nElement + 1U);
            continue;
        }
        // Any answer but F4 ends the walk. The failed mark is cleared before the jump to the row,
        // so it is no longer set when fnGoTo runs.
        oModel.m_vCheckError.bCheckFailed = false;
        if (lAnswer == GUI::FKEY_F1)
        {
            fnGoTo(nElement);
        }
        return WALK_Stopped;
    }
    return eWalk;
}
} // namespace

bool CheckPlan(CVEditorModelC& oModel, const GTK::GtkReference2DC& oPlan,
               const std::function<StringC(std::uint16_t)>& fnStation,
               const std::function<void(std::uint16_t)>& fnGoTo)
{
    const short nMode = oModel.GetConfigModel()->m_nQualityChecks;
    WalkE eWalk = WalkFindings(oModel, oPlan, false, fnStation, fnGoTo);
    bool bShown = eWalk != WALK_NoFinding;
    // Mode 3 on a profile checks kinks as well, whereas on a plan it leaves only the gaps.
    const bool bKinks = nMode == 1 || (nMode == (oPlan.IsVerticalAlignment() ? 3 : 2));
    if (eWalk != WALK_Stopped && bKinks)
    {
        const WalkE eTangents = WalkFindings(oModel, oPlan, true, fnStation, fnGoTo);
        bShown = bShown || eTangents != WALK_NoFinding;
        // Only a stop has to be carried over from the second walk. Whether findings were shown is
        // tracked in bShown, so a passed kink need not change the result.
        eWalk = eTangents == WALK_Stopped ? WALK_Stopped : eWalk;
    }
    if (!bShown)
    {
        ABL::MessageBoxC(3, MSG_NoFinding, EDITOR_TEXTS, TOK_NoFinding).Run();
    }
    // A check run without a conversion waiting never asks the editor to end, whatever was found.
    if (!oModel.m_bRecheckPending)
    {
        return false;
    }
    if (eWalk == WALK_Stopped)
    {
        // Stopping also drops the waiting request, so a later check does not end the editor on its
        // behalf. When the walks run through, the request stays set for the caller.
        oModel.m_bRecheckPending = false;
        return false;
    }
    return true;
}
} // namespace CVE
