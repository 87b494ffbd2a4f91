/*
 * Builds a prism search of the user window kind and hands its four limits to the window keeper.
 */
#include "STW_WindowSearchController.h"

namespace STW
{
WindowSearchControllerC::WindowSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
    : TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_UserWindow), m_oWindowKeeper({dHzLeft, dHzRight, dVUpper, dVLower})
{
}
} // namespace STW
