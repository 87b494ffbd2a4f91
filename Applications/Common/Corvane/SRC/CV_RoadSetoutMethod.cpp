#include "CV_RoadSetoutMethod.h"

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
}

RoadSetoutMethodI::RoadSetoutMethodI() = default;

RoadSetoutMethodI::~RoadSetoutMethodI() = default;

long RoadSetoutMethodI::OnChainageChanged(bool)
{
    return CV_OK;
}

void RoadSetoutMethodI::ComputeActualValues()
{
}
} // namespace CV
