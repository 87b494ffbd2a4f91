/*
 * Hands out one function-local static manager, created on first use, whose save call merely
 * asserts the model.
 */
#include "GTK_DataManager.h"

#include "UTL/Report.h"

namespace GTK
{
GtkDataManagerC* GtkDataManagerC::Instance()
{
    static GtkDataManagerC s_oManager;
    return &s_oManager;
}

long GtkDataManagerC::SaveReference(GtkModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return 0;
}
} // namespace GTK
