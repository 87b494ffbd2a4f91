/*
 * Sets up a user-window prism search, handing on the window edges as left, right, upper, lower.
 */
#include "FFX_TPS_PrismAreaSearchController.h"

namespace FFX::TPS
{
PrismAreaSearchControllerC::PrismAreaSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
    : TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_UserWindow), m_oWindowKeeper({dHzLeft, dHzRight, dVUpper, dVLower})
{
}
} // namespace FFX::TPS
