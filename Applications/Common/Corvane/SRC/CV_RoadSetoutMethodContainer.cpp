/*
 * Fills the road's method container once, at construction: each CV_REGISTER row creates a method
 * object and hands it to Register, which offers it to AddSetoutMethod.
 */
#include "CV_RoadSetoutMethodContainer.h"

#include "CV_CrownSetoutMethod.h"
#include "CV_DTMSetoutMethod.h"
#include "CV_LayerSetoutMethod.h"
#include "CV_ManualSlopeSetoutMethod.h"
#include "CV_StringlineSetoutMethod.h"
#include "CV_XSlopeSetoutMethod.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// A refused method is the caller's to delete; the report names the row.
void Register(SetoutMethodContainerC& oContainer, SetoutMethodI* poMethod, const char* pszRow)
{
    // Ownership turns on this answer: true leaves the object with the container, false leaves it
    // here, where it is reported and then deleted. The rows after a refused one are still
    // registered.
    if (!oContainer.AddSetoutMethod(poMethod))
    {
        UTL::ReportAssertion(pszRow, __FILE__, __LINE__);
        delete poMethod;
    }
}
} // namespace

// The class name is passed on as text too, so a refused StakeCrownSetoutMethodC is reported as
// AddSetoutMethod(new StakeCrownSetoutMethodC()).
#define CV_REGISTER(Class) Register(*this, new Class(), "AddSetoutMethod(new " #Class "())")

RoadSetoutMethodContainerC::RoadSetoutMethodContainerC()
{
    CV_REGISTER(StakeStringlineSetoutMethodC);
    CV_REGISTER(CheckStringlineSetoutMethodC);
    CV_REGISTER(StakeIndivStringlineSetoutMethodC);
    CV_REGISTER(CheckIndivStringlineSetoutMethodC);
    CV_REGISTER(StakeXSlopeSetoutMethodC);
    CV_REGISTER(CheckXSlopeSetoutMethodC);
    CV_REGISTER(StakeSlopeSetoutMethodC);
    CV_REGISTER(CheckSlopeSetoutMethodC);
    CV_REGISTER(StakeManualSlopeSetoutMethodC);
    CV_REGISTER(CheckManualSlopeSetoutMethodC);
    CV_REGISTER(StakeIndivManualSlopeSetoutMethodC);
    CV_REGISTER(CheckIndivManualSlopeSetoutMethodC);
    CV_REGISTER(StakeCrownSetoutMethodC);
    CV_REGISTER(CheckCrownSetoutMethodC);
    CV_REGISTER(StakeLayerSetoutMethodC);
    CV_REGISTER(CheckLayerSetoutMethodC);
    CV_REGISTER(CheckDTMSetoutMethodC);
}

#undef CV_REGISTER
} // namespace CV
