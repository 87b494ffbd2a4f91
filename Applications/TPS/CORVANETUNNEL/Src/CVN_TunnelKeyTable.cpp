#include "CVN_TunnelKeyTable.h"

#include "ODM/DbApplicationC.h"

namespace CVN
{
namespace
{
constexpr unsigned short KEY_F1 = 0;
constexpr unsigned short KEY_F2 = 1;
constexpr unsigned short KEY_F3 = 2;
constexpr unsigned short KEY_F4 = 3;
constexpr unsigned short KEY_F5 = 4;
constexpr unsigned short KEY_SHIFT_F3 = 8;
constexpr unsigned short KEY_SHIFT_F5 = 10;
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

const std::vector<KeyRuleS>& KeyRules(KeyStateE eState)
{
    static const std::vector<KeyRuleS> s_vNone;
    static const std::vector<KeyRuleS> s_vCheck = {{KEY_SHIFT_F5, KA_Hidden}};
    static const std::vector<KeyRuleS> s_vStakeProfile = {{KEY_F4, KA_StepOrChainageDown},
                                                          {KEY_SHIFT_F3, KA_Caption, 0, TOK_Posit}};
    static const std::vector<KeyRuleS> s_vFaceRunOff = {{KEY_F1, KA_MeasurementKeys},
                                                        {KEY_F3, KA_Enabled},
                                                        {KEY_F4, KA_StepOrDisabled},
                                                        {KEY_F5, KA_Hidden},
                                                        {KEY_SHIFT_F3, KA_Caption, 0, TOK_Posit},
                                                        {KEY_SHIFT_F5, KA_Enabled}};
    static const std::vector<KeyRuleS> s_vFaceRunning = {
        {KEY_F1, KA_MeasurementKeys},
        {KEY_F1, KA_Caption, ROAD, TOK_Stop},       {KEY_F2, KA_Caption, ROAD, TOK_Pause},
        {KEY_F3, KA_Disabled},                      {KEY_F4, KA_Caption, ROAD, TOK_GoLeft},
        {KEY_F5, KA_Caption, ROAD, TOK_GoRight},    {KEY_SHIFT_F3, KA_Hidden},
        {KEY_SHIFT_F5, KA_Disabled}};
    static const std::vector<KeyRuleS> s_vFacePaused = {
        {KEY_F1, KA_MeasurementKeys},
        {KEY_F1, KA_Caption, ROAD, TOK_Stop},       {KEY_F2, KA_Caption, ROAD, TOK_Continue},
        {KEY_F3, KA_Disabled},                      {KEY_F4, KA_Caption, ROAD, TOK_GoLeft},
        {KEY_F5, KA_Caption, ROAD, TOK_GoRight},    {KEY_SHIFT_F3, KA_Hidden},
        {KEY_SHIFT_F5, KA_Enabled}};
    static const std::vector<KeyRuleS> s_vFaceOrientation = {
        {KEY_F1, KA_MeasurementKeys},
        {KEY_F1, KA_Caption, ROAD, TOK_Stop}, {KEY_F2, KA_Disabled}, {KEY_F3, KA_Disabled},
        {KEY_F4, KA_Disabled},                {KEY_F5, KA_Disabled}, {KEY_SHIFT_F3, KA_Hidden},
        {KEY_SHIFT_F5, KA_Disabled}};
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
    return s_vNone;
}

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
