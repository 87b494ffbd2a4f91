/*
 * Sorts converter error codes into message numbers: eight share one general text, four have their
 * own, and other codes get 5508.
 */
#include "CVT/ErrorC.h"

namespace CVT
{
unsigned long ConverterMessageToken(long lErrorCode)
{
    switch (lErrorCode)
    {
    case 10:
    case 11:
    case 20:
    case 30:
    case 40:
    case 50:
    case 60:
    case 70:
        return 1694;
    case 12:
        return 5511;
    case 21:
        return 5512;
    case 61:
        return 6202;
    case 71:
        return 5513;
    default:
        return 5508;
    }
}
} // namespace CVT
