/*
 * Switches the measuring configuration to prism tracking and later gives the earlier one back.
 * Begin keeps a copy that Restore hands to the survey model, after carrying over what was changed
 * while tracking and should last.
 */
#include "STW_LockstepConfig.h"

#include "TBL/MeasurementC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

namespace STW
{
void SetLockstepTracking(TPI::MeasConfigC& oMeasConfig)
{
    if (!oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_IR))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind(SDI::TPSMeasDataC::EK_IR)");
    }
    if (!oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Lockstep))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode(SDI::TPSMeasDataC::EM_Lockstep)");
    }
    if (!oMeasConfig.SetATRMode(TPI::MeasConfigC::AM_Lock))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_Lock)");
    }
}

bool IsTracking(int nMeasState)
{
    return nMeasState != TBL::MeasurementC::MS_Idle &&
           TPI::MeasConfigC().GetEDMMode() == TPI::MeasDataC::EM_Lockstep;
}

bool LockstepConfigC::Begin(TPI::MeasConfigC& oMeasConfig)
{
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The copy must be made after the read and before the tracking settings go in; otherwise
    // Restore would bring back the lockstep settings.
    m_poSaved = std::make_unique<TPI::MeasConfigC>(oMeasConfig);
    SetLockstepTracking(oMeasConfig);
    return true;
}

void LockstepConfigC::Restore(TBL::SurveyModelC* poModel, bool bKeepChosen, bool bKeepTarget)
{
    if (!m_poSaved || poModel == nullptr)
    {
        return;
    }
    TPI::MeasConfigC oNow;
    // When the present configuration cannot be read, the kept one goes back without the changes
    // made while tracking.
    if (oNow.Get())
    {
        if (bKeepChosen)
        {
            m_poSaved->SetReflector(oNow.GetReflector());
        }
        // The list of reflectors is carried over whatever the flags say; the chosen one and the
        // target settings each need their flag.
        m_poSaved->SetReflectors(oNow.GetReflectors());
        if (bKeepTarget)
        {
            m_poSaved->SetReflectorHeight(oNow.GetReflectorHeight());
            m_poSaved->SetReflectorHeightKind(oNow.GetReflectorHeightKind());
            m_poSaved->SetLowVisMode(oNow.GetLowVisMode());
        }
    }
    poModel->SetConfig(*m_poSaved, true, false);
    // Dropping the copy makes a second Restore do nothing until Begin has kept a new one.
    m_poSaved.reset();
}
} // namespace STW
