#pragma once
#include <string>

namespace ABL
{
// The framework's error box of a configuration-set archive that could not be stored, with
// its cause as the surveyor can act on it: the medium is full, or it cannot be written;
// the path and the system's reason go to the log.
void ShowSettingsNotStored(const std::string& strPath, int nError);
} // namespace ABL
