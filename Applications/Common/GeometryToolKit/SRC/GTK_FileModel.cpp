/*
 * Sets the default title and clears the list pointer, which is not owned.
 */
#include "GTK_FileModel.h"

namespace GTK
{
GtkFileModelC::GtkFileModelC() : m_strTitle(L"Select File") {}

GtkFileModelC::~GtkFileModelC()
{
    m_poSelectedList = nullptr;
}
} // namespace GTK
