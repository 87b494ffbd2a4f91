#include "CV_RoadSetoutMethod.h"

#include "CV_SetoutModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
}

RoadSetoutMethodI::RoadSetoutMethodI()
{
    UTL_VERIFY(SetModel(new SetoutModelC()));
}

RoadSetoutMethodI::~RoadSetoutMethodI() = default;

long RoadSetoutMethodI::OnChainageChanged(bool)
{
    return CV_OK;
}
} // namespace CV
