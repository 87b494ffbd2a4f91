/*
 * Fetches the helper from the business registry; the result is null if the registered object is of
 * another type.
 */
#include "ABL/TpsSensorHelperI.h"

#include <boost/pointer_cast.hpp>

namespace ABL
{
boost::shared_ptr<TpsSensorHelperI> TpsSensorHelperI::Get()
{
    return boost::dynamic_pointer_cast<TpsSensorHelperI>(
        BusinessRegistryC::Instance().Get(BusinessRegistryC::BUSINESS_TpsSensorHelper));
}
} // namespace ABL
