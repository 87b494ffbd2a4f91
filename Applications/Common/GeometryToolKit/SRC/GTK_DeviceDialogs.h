#pragma once
#include <array>

namespace GTK
{
// The memory devices of the choosers that show one table per device: each device's
// dialog id, the device's text in the title and its caption on F6 while it is the next
// device (common texts). The order is the one F6 walks.
struct DeviceDialogS
{
    unsigned long ulDevice;
    long lDialogId;
    unsigned long ulTitleToken;
    unsigned long ulKeyToken;
};
const std::array<DeviceDialogS, 4>& GetDeviceDialogs();
// The entry of a dialog id; null for an id of no device dialog.
const DeviceDialogS* FindDeviceDialog(long lDialogId);
// Local memory for a dialog id of no device dialog.
unsigned long DialogIdToDevice(long lDialogId);
// The local memory's dialog for a value of no device.
long DeviceToDialogId(unsigned long ulDevice);
bool IsDeviceAvailable(unsigned long ulDevice);
// The first device dialog after that one, in the order of the devices and round again,
// whose device is there: the dialog itself when no other device is there; null for an
// id of no device dialog.
const DeviceDialogS* FindNextAvailableDialog(long lDialogId);
} // namespace GTK
