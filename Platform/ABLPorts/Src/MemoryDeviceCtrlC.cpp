#include "ABLPorts/MemoryDeviceCtrlC.h"

#include "ABLPorts/StorageDevicesC.h"
#include "GUI/ComboBoxDynCtrlC.h"

namespace ABL
{
namespace
{
// The common texts that name the devices.
unsigned long DeviceNameToken(unsigned long ulDevice)
{
    switch (ulDevice)
    {
    case StorageDevicesC::eLocalMemory: return 4965;
    case StorageDevicesC::ePCCard: return 4966;
    case StorageDevicesC::eSDCard: return 4967;
    case StorageDevicesC::eUSB: return 4968;
    }
    return 0;
}
} // namespace

MemoryDeviceCtrlC::MemoryDeviceCtrlC(long lId) : GUI::ComboLineCtrlC(IC_ComboBox, lId)
{
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    const StorageDevicesC& oDevices = StorageDevicesC::Instance();
    const unsigned long ulThere = oDevices.GetAvailableDeviceMask();
    for (const unsigned long ulDevice : oDevices.GetAvailableDevices())
    {
        if ((ulThere & ulDevice) == 0)
        {
            continue; // a card taken out
        }
        poBox->AddItem(StringC(0, DeviceNameToken(ulDevice)), static_cast<short>(ulDevice));
    }
    SetSelectedMemDevice(oDevices.GetDefaultDevice());
}

unsigned long MemoryDeviceCtrlC::GetSelectedMemDevice() const
{
    const short nId = GetComboBoxInputCtrl()->GetSelectedId();
    return nId < 0 ? 0 : static_cast<unsigned long>(nId);
}

bool MemoryDeviceCtrlC::SetSelectedMemDevice(unsigned long ulDevice)
{
    return GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(ulDevice));
}
} // namespace ABL
