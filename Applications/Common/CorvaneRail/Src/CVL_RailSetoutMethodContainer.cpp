/*
 * Fills the base container with one object of each rail set-out method when it is constructed,
 * through a single helper that handles a refusal alike for all of them.
 */
#include "CVL_RailSetoutMethodContainer.h"

#include "CVL_CheckRailsPositRuleMethod.h"
#include "CVL_CheckRuleMethod.h"
#include "CVL_CheckTrackMethod.h"
#include "CVL_StakeRuleMethod.h"
#include "CVL_StakeTrackMethod.h"
#include "UTL/Report.h"

namespace CVL
{
RailSetoutMethodContainerC::RailSetoutMethodContainerC()
{
    // A refused method stays the caller's.
    auto Register = [this](CV::SetoutMethodI* poMethod, const char* pszCall) {
        if (!AddSetoutMethod(poMethod))
        {
            // The call text is passed in because file and line are those of this helper, so only
            // the text tells which method was refused.
            UTL::ReportAssertion(pszCall, __FILE__, __LINE__);
            delete poMethod;
        }
    };
    Register(new CheckTrackMethodC(), "AddSetoutMethod( new CheckTrackMethodC() )");
    Register(new CheckRuleMethodC(), "AddSetoutMethod( new CheckRuleMethodC() )");
    Register(new StakeTrackMethodC(), "AddSetoutMethod( new StakeTrackMethodC() )");
    Register(new StakeRuleMethodC(), "AddSetoutMethod( new StakeRuleMethodC() )");
    Register(new CheckRailsPositRuleMethodC(), "AddSetoutMethod( new CheckRailsPositRuleMethodC() )");
}
} // namespace CVL
