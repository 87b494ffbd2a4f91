/*
 * Gives the DBX directory of a device as text, or an empty text if the device has no path.
 */
#include "ABL/DataPath.h"

#include "ABL/AppSystemInfoC.h"

#include <filesystem>

namespace ABL
{
StringC GetDataPath(unsigned long ulDevice)
{
    const std::string strDevice = AppSystemInfoC::Instance()->GetDevicePath(ulDevice);
    if (strDevice.empty())
    {
        return StringC();
    }
    // The empty last part adds the closing separator, so "/data" becomes "/data/DBX/".
    return StringC::FromUtf8((std::filesystem::path(strDevice) / "DBX" / "").string());
}
} // namespace ABL
