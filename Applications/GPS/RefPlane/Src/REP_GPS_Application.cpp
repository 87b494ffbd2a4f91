/*
 * Exported entry point that hands a new reference-plane application and its execute tester to the
 * framework's runner.
 */
#include "REP_GPS_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"

int Start10035(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REP::GPS::RepGpsRefPlaneApplC(), new ABL::DefaultExecuteTesterC(),
                               REP::RefPlaneApplC::APP_ID, nArg1, nArg2);
}
