/*
 * Fills the base container with the tunnel's set-out methods during construction, so they are in
 * place as soon as the object exists.
 */
#include "CVN_TunnelSetoutMethodContainer.h"

#include "CVN_CheckProfileMethod.h"
#include "CVN_ScanProfileMethod.h"
#include "CVN_StakeFaceMethod.h"
#include "CVN_StakeProfMethod.h"
#include "UTL/Report.h"

#include <new>

namespace CVN
{
TunnelSetoutMethodContainerC::TunnelSetoutMethodContainerC()
{
    // A refused method stays the caller's; the next ones are registered all the same.
    auto Register = [this](CV::SetoutMethodI* poMethod, const char* pszCall) {
        if (!AddSetoutMethod(poMethod))
        {
            UTL_ASSERT_TEXT(pszCall);
            delete poMethod;
        }
    };
    // The non-throwing new gives a null pointer when memory runs out, which takes the same path as
    // a method; deleting null after a refusal does nothing.
    Register(new (std::nothrow) StakeFaceMethodC(), "AddSetoutMethod( new StakeFaceMethodC() )");
    Register(new (std::nothrow) StakeProfMethodC(), "AddSetoutMethod( new StakeProfMethodC() )");
    Register(new (std::nothrow) ScanProfileMethodC(), "AddSetoutMethod( new ScanProfileMethodC() )");
    Register(new (std::nothrow) CheckProfileMethodC(), "AddSetoutMethod( new CheckProfileMethodC() )");
}
} // namespace CVN
