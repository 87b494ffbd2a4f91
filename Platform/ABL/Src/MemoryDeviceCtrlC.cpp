/*
 * Offers the memory devices that are present right now and preselects the default one. The
 * device's own bit value serves as entry id, so the selection converts back to a device without a
 * lookup. The list is filled once, in the constructor, so a card inserted later does not appear in
 * an existing control.
 */
#include "ABL/MemoryDeviceCtrlC.h"

#include "ABL/AppSystemInfoC.h"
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
    case AppSystemInfoC::eLocalMemory: return 4965;
    case AppSystemInfoC::ePCCard: return 4966;
    case AppSystemInfoC::eSDCard: return 4967;
    case AppSystemInfoC::eUSB: return 4968;
    }
    // No name text for an unknown device.
    return 0;
}
} // namespace

MemoryDeviceCtrlC::MemoryDeviceCtrlC(long lId) : GUI::ComboLineCtrlC(IC_ComboBox, lId)
{
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    const AppSystemInfoC* poFramework = AppSystemInfoC::Instance();
    const unsigned long ulThere = poFramework->GetAvailableDeviceMask();
    for (const unsigned long ulDevice : poFramework->GetAvailableDevices())
    {
        // The framework lists the devices it knows, while the mask has a bit only for those
        // present.
        if ((ulThere & ulDevice) == 0)
        {
            continue; // a card taken out
        }
        poBox->AddItem(StringC(0, DeviceNameToken(ulDevice)), static_cast<short>(ulDevice));
    }
    SetSelectedMemDevice(AppSystemInfoC::Instance()->GetDefaultDevice());
}

unsigned long MemoryDeviceCtrlC::GetSelectedMemDevice() const
{
    const short nId = GetComboBoxInputCtrl()->GetSelectedId();
    // A negative id means no selection and becomes 0, which matches no bit in a device mask.
    return nId < 0 ? 0 : static_cast<unsigned long>(nId);
}

bool MemoryDeviceCtrlC::SetSelectedMemDevice(unsigned long ulDevice)
{
    return GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(ulDevice));
}
} // namespace ABL
