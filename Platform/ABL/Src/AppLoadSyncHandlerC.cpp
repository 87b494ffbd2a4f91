/*
 * Refuses to load an application that the application manager reports as running.
 */
#include "ABL/AppLoadSyncHandlerC.h"

#include "GUI/AppManagerC.h"

namespace ABL
{
bool AppLoadSyncHandlerC::CheckAppLoad(long lApplicationId) const
{
    return !GUI::AppManagerC::Instance().IsRunning(lApplicationId);
}
} // namespace ABL
