/*
 * Decides whether the surveyor must be asked about target aiming and returns the answer; switching
 * it on is left to the caller.
 */
#include "SOA_AimingQuestion.h"

#include "ABLPorts/SensorC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "TPI/InstrumentSetupC.h"

namespace SOA
{
namespace
{
constexpr long ANSWER_SwitchOn = 0;
} // namespace

bool AskToSwitchAimingOn(const StringC& strReflector, unsigned short unTargetAiming)
{
    TPI::MeasConfigC::ReflectorS oDef;
    const bool bKnown = TPI::MeasConfigC::GetReflectorDef(strReflector, oDef);
    const CPI::SensorC* poSensor = CPI::SensorC::GetInstance();
    // The question is skipped if the instrument cannot aim, the reflector is unknown, aiming is
    // already set or the target is reflectorless. bKnown is tested before oDef.nType, so the
    // definition is not read when the lookup failed.
    if (!CPI::SensorC::HasFeature(poSensor->GetFeatures(), CPI::SensorC::FEAT_TargetAiming) || !bKnown ||
        unTargetAiming != TPI::MeasConfigC::AM_Off || oDef.nType == TPI::MeasConfigC::REFL_Reflectorless)
    {
        return false;
    }
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(PointGroupTexts::KIND_Warning, PointGroupTexts::MSG_AimingOff);
    oQuestion.SetText(StringC(APPL_TYPE, PointGroupTexts::TXT_AimingOff) +
                      StringC(APPL_TYPE, PointGroupTexts::TXT_AimingAsk));
    oQuestion.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, PointGroupTexts::TXT_Aim));
    oQuestion.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, PointGroupTexts::TOK_Ok));
    return oQuestion.Run() == ANSWER_SwitchOn;
}
} // namespace SOA
