#include "GTK_FileRowData.h"

namespace GTK
{
GtkFileRowDataC::~GtkFileRowDataC() = default;
} // namespace GTK
