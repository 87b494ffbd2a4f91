#include "CV_RoadDefineTabbedController.h"

#include "CV_DefineController.h"
#include "CV_ControllerIds.h"
#include "UTL/Report.h"

namespace CV
{
RoadDefineTabbedControllerC::RoadDefineTabbedControllerC()
{
    SetupDefinePage(*this);
}

void RoadDefineTabbedControllerC::OnF1Pressed()
{
    UTL_VERIFY(Close(EC_KEY_CONT));
}
} // namespace CV
