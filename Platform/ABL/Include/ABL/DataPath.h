#pragma once
#include "Common/StringC.h"

namespace ABL
{
// The framework's data path of a storage device: its job folder "DBX" below the device's
// folder, with a closing separator, so that without its last four characters it names the
// device's folder with its separator. Empty for an unknown device or without a data folder.
StringC GetDataPath(unsigned long ulDevice);
} // namespace ABL
