/*
 * Turns the method and the state of the face run into a list of key rules. KeyStateOf picks the
 * state, KeyRules returns the fixed list for it, and ResolveKeyRule replaces the step actions,
 * which depend on the stake definition, by a concrete caption. Nothing here touches a key itself;
 * the caller applies the rules.
 */
#include "CVN_TunnelKeyTable.h"

#include "GUI/FunctionKeyI.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
namespace
{
constexpr long ROAD = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Stop = 743;
constexpr unsigned long TOK_Pause = 738;
constexpr unsigned long TOK_Continue = 774;
constexpr unsigned long TOK_Step = 840;
constexpr unsigned long TOK_ChainageDown = 382;
constexpr unsigned long TOK_GoLeft = 218;
constexpr unsigned long TOK_GoRight = 219;
constexpr unsigned long TOK_Posit = 5078;
} // namespace

// Only method 51 looks at the three flags. They are tested in order of precedence: a run that is
// off hides the other two, and an open orientation outranks a pause, so on, paused and open
// together give KS_FaceOrientation.
KeyStateE KeyStateOf(long lMethod, bool bRunOn, bool bPaused, bool bOrientationOpen)
{
    switch (lMethod)
    {
    case 551: return KS_CheckProfile;
    case 552: return KS_ScanProfile;
    case 52: return KS_StakeProfile;
    case 51:
        if (!bRunOn)
        {
            return KS_FaceRunOff;
        }
        if (bOrientationOpen)
        {
            return KS_FaceOrientation;
        }
        return bPaused ? KS_FacePaused : KS_FaceRunning;
    default: return KS_Unknown;
    }
}

// The lists are static, so the returned reference stays valid after the call. Within a list the
// order counts.
const std::vector<KeyRuleS>& KeyRules(KeyStateE eState)
{
    static const std::vector<KeyRuleS> s_vNone;
    static const std::vector<KeyRuleS> s_vCheck = {{GUI::FKEY_SHIFT_F5, KA_Hidden}};
    static const std::vector<KeyRuleS> s_vStakeProfile = {{GUI::FKEY_F4, KA_StepOrChainageDown},
                                                          {GUI::FKEY_SHIFT_F3, KA_Caption, 0, TOK_Posit}};
    static const std::vector<KeyRuleS> s_vFaceRunOff = {{GUI::FKEY_F1, KA_MeasurementKeys},
                                                        {GUI::FKEY_F3, KA_Enabled},
                                                        {GUI::FKEY_F4, KA_StepOrDisabled},
                                                        {GUI::FKEY_F5, KA_Hidden},
                                                        {GUI::FKEY_SHIFT_F3, KA_Caption, 0, TOK_Posit},
                                                        {GUI::FKEY_SHIFT_F5, KA_Enabled}};
    // F1 appears twice: the measurement keys are set first and the stop caption then replaces what
    // they gave F1. Applied the other way round, the stop caption could be lost.
    static const std::vector<KeyRuleS> s_vFaceRunning = {
        {GUI::FKEY_F1, KA_MeasurementKeys},
        {GUI::FKEY_F1, KA_Caption, ROAD, TOK_Stop},       {GUI::FKEY_F2, KA_Caption, ROAD, TOK_Pause},
        {GUI::FKEY_F3, KA_Disabled},                      {GUI::FKEY_F4, KA_Caption, ROAD, TOK_GoLeft},
        {GUI::FKEY_F5, KA_Caption, ROAD, TOK_GoRight},    {GUI::FKEY_SHIFT_F3, KA_Hidden},
        {GUI::FKEY_SHIFT_F5, KA_Disabled}};
    // Differs from the running list in two keys: F2 offers to continue instead of to pause, and
    // Shift-F5 is enabled.
    static const std::vector<KeyRuleS> s_vFacePaused = {
        {GUI::FKEY_F1, KA_MeasurementKeys},
        {GUI::FKEY_F1, KA_Caption, ROAD, TOK_Stop},       {GUI::FKEY_F2, KA_Caption, ROAD, TOK_Continue},
        {GUI::FKEY_F3, KA_Disabled},                      {GUI::FKEY_F4, KA_Caption, ROAD, TOK_GoLeft},
        {GUI::FKEY_F5, KA_Caption, ROAD, TOK_GoRight},    {GUI::FKEY_SHIFT_F3, KA_Hidden},
        {GUI::FKEY_SHIFT_F5, KA_Enabled}};
    static const std::vector<KeyRuleS> s_vFaceOrientation = {
        {GUI::FKEY_F1, KA_MeasurementKeys},
        {GUI::FKEY_F1, KA_Caption, ROAD, TOK_Stop}, {GUI::FKEY_F2, KA_Disabled}, {GUI::FKEY_F3, KA_Disabled},
        {GUI::FKEY_F4, KA_Disabled},                {GUI::FKEY_F5, KA_Disabled}, {GUI::FKEY_SHIFT_F3, KA_Hidden},
        {GUI::FKEY_SHIFT_F5, KA_Disabled}};
    switch (eState)
    {
    case KS_CheckProfile: return s_vCheck;
    case KS_StakeProfile: return s_vStakeProfile;
    case KS_FaceRunOff: return s_vFaceRunOff;
    case KS_FaceRunning: return s_vFaceRunning;
    case KS_FacePaused: return s_vFacePaused;
    case KS_FaceOrientation: return s_vFaceOrientation;
    case KS_ScanProfile:
    case KS_Unknown: return s_vNone;
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return s_vNone;
}

// Keeps the key and changes the rest. For F4 with KA_StepOrDisabled, a step definition gives
// KA_Caption with text 840; without one it gives KA_DisabledCaption with text 382. Rules with
// other actions come back unchanged.
KeyRuleS ResolveKeyRule(const KeyRuleS& oRule, bool bStepDefinition)
{
    switch (oRule.eAction)
    {
    case KA_StepOrChainageDown:
        return {oRule.unIndex, KA_Caption, ROAD, bStepDefinition ? TOK_Step : TOK_ChainageDown};
    case KA_StepOrDisabled:
        return {oRule.unIndex, bStepDefinition ? KA_Caption : KA_DisabledCaption, ROAD,
                bStepDefinition ? TOK_Step : TOK_ChainageDown};
    default: return oRule;
    }
}
} // namespace CVN
