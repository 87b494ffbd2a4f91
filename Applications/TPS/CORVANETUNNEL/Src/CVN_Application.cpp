/*
 * Starts the tunnel stake and check applications by creating the matching road application object
 * and running it under a tunnel id, with the same execute tester for both.
 */
#include "CVN_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "CV_Application.h"

#include <new>

namespace
{
int RunTunnelApplication(GUI::ApplicationC* poApplication, long lAppId, int nArg1, int nArg2)
{
    // A failed allocation yields null instead of an exception, and the pointer is passed on
    // unchecked.
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, lAppId, nArg1, nArg2);
}
} // namespace

int Start10055(int nArg1, int nArg2)
{
    return RunTunnelApplication(new (std::nothrow) CV::RoadStakeApplicationC(), CVN::APP_ID_TUNNEL_STAKE, nArg1,
                                nArg2);
}

int Start10056(int nArg1, int nArg2)
{
    return RunTunnelApplication(new (std::nothrow) CV::RoadCheckApplicationC(), CVN::APP_ID_TUNNEL_CHECK, nArg1,
                                nArg2);
}
