#pragma once
#include <vector>

namespace CVN
{
// The tunnel measuring screen's keys as data: by method and the state of the automatic
// face run, what each key the tunnel changes becomes; the keys not named keep the road's.
// The face stake-out's rows start from the road's measurement keys, which they change.
enum KeyStateE : int
{
    KS_Unknown = 0,
    KS_CheckProfile,
    KS_ScanProfile,
    KS_StakeProfile,
    KS_FaceRunOff,
    KS_FaceRunning,
    KS_FacePaused,
    KS_FaceOrientation
};

enum KeyActionE : int
{
    KA_Caption,
    KA_Hidden,
    KA_Disabled,
    // Captioned, but disabled.
    KA_DisabledCaption,
    KA_Enabled,
    // The road's measurement keys for the measurement's state.
    KA_MeasurementKeys,
    // The profile step while the stake definition steps along the profile, else the road's
    // chainage step down (or the key disabled).
    KA_StepOrChainageDown,
    KA_StepOrDisabled
};

struct KeyRuleS
{
    unsigned short unIndex;
    KeyActionE eAction;
    long lTextModule = 0;
    unsigned long ulToken = 0;
};

KeyStateE KeyStateOf(long lMethod, bool bRunOn, bool bPaused, bool bOrientationOpen);
const std::vector<KeyRuleS>& KeyRules(KeyStateE eState);
// The rule with a step action made concrete: the step caption, else the chainage-down
// caption, enabled or disabled by the rule.
KeyRuleS ResolveKeyRule(const KeyRuleS& oRule, bool bStepDefinition);
} // namespace CVN
