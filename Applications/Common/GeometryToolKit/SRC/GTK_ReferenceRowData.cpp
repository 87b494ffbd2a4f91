/*
 * Defines the row's destructor, which leaves clean-up to its members.
 */
#include "GTK_ReferenceRowData.h"

namespace GTK
{
GtkReferenceRowDataC::~GtkReferenceRowDataC() = default;
} // namespace GTK
