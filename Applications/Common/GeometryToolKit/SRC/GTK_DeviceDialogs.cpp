/*
 * Maps memory devices to their chooser dialogs and back by searching one fixed table, whose order
 * also decides which available device comes next.
 */
#include "GTK_DeviceDialogs.h"

#include "ABL/AppSystemInfoC.h"

namespace GTK
{
const std::array<DeviceDialogS, 4>& GetDeviceDialogs()
{
    // The table is static, so the entry pointers returned by the find functions stay valid.
    static constexpr std::array<DeviceDialogS, 4> s_aDevices{{{ABL::AppSystemInfoC::eLocalMemory, 4096, 8648, 7272},
                                                              {ABL::AppSystemInfoC::ePCCard, 4097, 6559, 7273},
                                                              {ABL::AppSystemInfoC::eSDCard, 4098, 8117, 8434},
                                                              {ABL::AppSystemInfoC::eUSB, 4099, 8118, 8435}}};
    return s_aDevices;
}

const DeviceDialogS* FindDeviceDialog(long lDialogId)
{
    for (const DeviceDialogS& oDevice : GetDeviceDialogs())
    {
        if (oDevice.lDialogId == lDialogId)
        {
            return &oDevice;
        }
    }
    return nullptr;
}

unsigned long DialogIdToDevice(long lDialogId)
{
    const DeviceDialogS* poDevice = FindDeviceDialog(lDialogId);
    // The first row is the fallback here and in DeviceToDialogId, so local memory has to stay
    // first in the table.
    return (poDevice == nullptr ? GetDeviceDialogs()[0] : *poDevice).ulDevice;
}

long DeviceToDialogId(unsigned long ulDevice)
{
    for (const DeviceDialogS& oDevice : GetDeviceDialogs())
    {
        if (oDevice.ulDevice == ulDevice)
        {
            return oDevice.lDialogId;
        }
    }
    return GetDeviceDialogs()[0].lDialogId;
}

bool IsDeviceAvailable(unsigned long ulDevice)
{
    // Device values are bits of the mask.
    return (ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask() & ulDevice) != 0;
}

const DeviceDialogS* FindNextAvailableDialog(long lDialogId)
{
    const DeviceDialogS* poCurrent = FindDeviceDialog(lDialogId);
    if (poCurrent == nullptr)
    {
        return nullptr;
    }
    const std::array<DeviceDialogS, 4>& aDevices = GetDeviceDialogs();
    // Valid because FindDeviceDialog returns a pointer into this same array.
    const size_t nCurrent = static_cast<size_t>(poCurrent - aDevices.data());
    // The last step returns to the current entry: from index 2 the order is 3, 0, 1, 2.
    for (size_t nStep = 1; nStep <= aDevices.size(); ++nStep)
    {
        const DeviceDialogS& oNext = aDevices[(nCurrent + nStep) % aDevices.size()];
        if (IsDeviceAvailable(oNext.ulDevice))
        {
            return &oNext;
        }
    }
    // Reached when no device is available, not even the current one.
    return poCurrent;
}
} // namespace GTK
