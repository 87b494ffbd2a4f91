/*
 * Turns a found file's details into display texts once, ahead of any drawing.
 */
#include "GUIEx_FileRowData.h"
#include "CPI/FileInfoC.h"
#include "GUI/DateTime.h"

namespace GUIEx
{
// An empty file shows 1 KB, one of 2500 bytes 3 KB.
FileRowDataC::FileRowDataC(const CPI::FileInfoC& oInfo)
    : Filename(oInfo.GetName()), Size(StringC::Format(L"%d KB", static_cast<int>(oInfo.GetSize() / 1000) + 1)),
      Date(GUI::DateText(oInfo.GetLastWriteTime(), 0)), Time(GUI::TimeText(oInfo.GetLastWriteTime(), 0))
{
}
} // namespace GUIEx
