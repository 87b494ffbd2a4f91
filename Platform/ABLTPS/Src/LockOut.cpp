#include "TBL/LockOut.h"

#include "TPI/SimulatedInstrumentC.h"

namespace TBL
{
bool LockOut()
{
    TPI::SimulatedInstrumentC::Instance().SetTargetLock(false);
    return true;
}
} // namespace TBL
