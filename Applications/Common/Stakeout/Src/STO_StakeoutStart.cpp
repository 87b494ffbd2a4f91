// The framework's start of the three stake-out applications.
#include "STO_StakeoutDtmAndPointsAppl.h"
#include "STO_StakeoutDtmOnlyAppl.h"
#include "STO_StakeoutNoDtmAppl.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"

extern "C" __attribute__((visibility("default"))) int Start10005(int nArg1, int nArg2)
{
    return ABL::RunApplication(new STO::StakeoutNoDtmApplC(), new ABL::DefaultExecuteTesterC(), 10005, nArg1, nArg2);
}

extern "C" __attribute__((visibility("default"))) int Start10006(int nArg1, int nArg2)
{
    return ABL::RunApplication(new STO::StakeoutDtmOnlyApplC(), new ABL::DefaultExecuteTesterC(), 10006, nArg1, nArg2);
}

extern "C" __attribute__((visibility("default"))) int Start10007(int nArg1, int nArg2)
{
    return ABL::RunApplication(new STO::StakeoutDtmAndPointsApplC(), new ABL::DefaultExecuteTesterC(), 10007, nArg1, nArg2);
}
