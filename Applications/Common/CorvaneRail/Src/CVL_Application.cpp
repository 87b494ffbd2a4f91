/*
 * Runs the road library's stake-out and check applications under the rail application ids, both
 * through one helper that adds the default execute tester.
 */
#include "CVL_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "CV_Application.h"

#include <new>

namespace
{
constexpr long APP_ID_RAIL_STAKE = 10053;
constexpr long APP_ID_RAIL_CHECK = 10054;

int RunRailApplication(GUI::ApplicationC* poApplication, long lAppId, int nArg1, int nArg2)
{
    // The allocations do not throw: without memory, RunApplication receives a null pointer.
    return ABL::RunApplication(poApplication, new (std::nothrow) ABL::DefaultExecuteTesterC(), lAppId, nArg1, nArg2);
}
} // namespace

int Start10053(int nArg1, int nArg2)
{
    return RunRailApplication(new (std::nothrow) CV::RoadStakeApplicationC(), APP_ID_RAIL_STAKE, nArg1, nArg2);
}

int Start10054(int nArg1, int nArg2)
{
    return RunRailApplication(new (std::nothrow) CV::RoadCheckApplicationC(), APP_ID_RAIL_CHECK, nArg1, nArg2);
}
