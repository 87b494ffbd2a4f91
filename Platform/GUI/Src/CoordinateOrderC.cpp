/*
 * Keeps one flag for the whole process, whether north comes first, and notifies observers only
 * when it changes.
 */
#include "GUI/CoordinateOrderC.h"

namespace GUI
{
CoordinateOrderC* CoordinateOrderC::Instance()
{
    static CoordinateOrderC s_oInstance;
    return &s_oInstance;
}

void CoordinateOrderC::SetNorthFirst(bool bNorthFirst)
{
    if (bNorthFirst == m_bNorthFirst)
    {
        return;
    }
    m_bNorthFirst = bNorthFirst;
    m_oSubject.Notify(0);
}
} // namespace GUI
