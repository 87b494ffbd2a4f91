#pragma once
// Stand-ins of the tunnel methods 51, 52, 551 and 552 in the tunnel configuration's
// container, so that a test can make one of them the active method.
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "CV_InfoPageConfig.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"

namespace TunnelMethods
{
class MethodC : public CV::SetoutMethodI
{
public:
    explicit MethodC(long lId) { SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0)); }
    long OnChainageChanged(bool) override { return 0; }
    void ComputeActualValues() override {}
};

inline CV::SetoutMethodContainerC* Container()
{
    return CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->GetSetoutMethodContainer();
}

// Registers the four once per process; true when the method is active afterwards.
inline bool Activate(long lId)
{
    if (Container()->GetSetoutMethodCount() == 0)
    {
        for (const long lMethod : {51L, 52L, 551L, 552L})
            Container()->AddSetoutMethod(new MethodC(lMethod));
    }
    return Container()->SetActiveSetoutMethod(lId);
}
} // namespace TunnelMethods
