/*
 * Writes a distance given in metres in the configured unit, its name optional.
 */
#include "GUI/EditDistanceCtrlC.h"

#include "GUI/FormatValue.h"

namespace GUI
{
StringC EditDistanceCtrlC::Value2String(double dMetres, bool bUnit)
{
    return bUnit ? FormatLength(dMetres, 0) : FormatDistance(dMetres, 0);
}
} // namespace GUI
