/*
 * Starts the manual slope dialog from the slope at the current position and ties this controller
 * to XC_CurrentSlope through a static factory object.
 */
#include "CV_CurrentSlopeController.h"

#include "CV_ConfigContainer.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_SlopeSetoutMethod.h"

namespace CV
{
CurrentSlopeControllerC::CurrentSlopeControllerC() = default;

CurrentSlopeControllerC::~CurrentSlopeControllerC() = default;

void CurrentSlopeControllerC::Setup()
{
    // With another method active the cast gives null and only the base set-up runs.
    if (auto* poMethod = dynamic_cast<SlopeSetoutMethodC*>(ConfigContainerC::Instance()->GetActiveSetoutMethod()))
    {
        poMethod->TakeCurrentSlope();
    }
    ManualSlopeControllerC::Setup();
}

class CurrentSlopeFactoryC : public ExtrasControllerFactoryC<CurrentSlopeControllerC, XC_CurrentSlope>
{
};

namespace
{
CurrentSlopeFactoryC s_oCurrentSlopeFactory;
} // namespace
} // namespace CV
