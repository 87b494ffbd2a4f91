/*
 * Creates the rail measuring controller; allocation is non-throwing, so the caller gets null when
 * memory runs out.
 */
#include "CVL_GpsRailConfig.h"

#include "CVL_GpsRailMeasController.h"

#include <new>

namespace CVL
{
GUI::ControllerC* GpsRailConfigC::CreateMeasController()
{
    return new (std::nothrow) GpsRailMeasControllerC();
}
} // namespace CVL
