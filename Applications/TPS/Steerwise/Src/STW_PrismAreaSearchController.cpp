#include "STW_PrismAreaSearchController.h"

namespace STW
{
PrismAreaSearchControllerC::PrismAreaSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
    : TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_UserWindow), m_oWindowKeeper({dHzLeft, dHzRight, dVUpper, dVLower})
{
}

bool PrismAreaSearchControllerC::Close(long lExitCode)
{
    if (lExitCode == TBL::PrismSearchControllerC::EC_Found)
    {
        return TBL::PrismSearchControllerC::Close(EC_Found);
    }
    return TBL::PrismSearchControllerC::Close(IsRepeat() ? EC_Repeat : EC_NotFound);
}
} // namespace STW
