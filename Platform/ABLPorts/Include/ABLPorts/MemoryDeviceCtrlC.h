#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ABL
{
// The framework's memory-device line: a choice among the storage devices that are there
// (with a data folder: whose folder is there), the default device chosen at first.
class MemoryDeviceCtrlC : public GUI::ComboLineCtrlC
{
public:
    explicit MemoryDeviceCtrlC(long lId = 0);

    // The device chosen.
    unsigned long GetSelectedMemDevice() const;
    // False, and the choice stays, for a device that is not there.
    bool SetSelectedMemDevice(unsigned long ulDevice);
};
} // namespace ABL
