#include "EXP_FileData.h"

#include "CPI/FileInfoC.h"
#include "GUI/DateTime.h"

namespace EXP
{
FileDataC::FileDataC(const CPI::FileInfoC& oInfo)
    : strName(oInfo.GetName()), strSize(StringC::Format(L"%llu KB", static_cast<unsigned long long>(oInfo.GetSize() / 1000 + 1))),
      strDate(GUI::DateText(oInfo.GetLastWriteTime(), 0)), strTime(GUI::TimeText(oInfo.GetLastWriteTime(), 0))
{
}
} // namespace EXP
