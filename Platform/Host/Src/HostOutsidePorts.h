#pragma once
#include <string>

// The ports that lead outside the host on the screen: each with its path, how long its peer
// has left what the application wrote unread (a peer that has gone, or hangs), and how many
// of the bytes it wrote formed no frame of the machine-guidance protocols, where the
// application started speaks one of them (the machine PC's of 10140, the GNSS machine
// system's of 10142).
namespace HostOutsidePorts
{
// No port, as a run starts; the frames the peers are to write are those of the application.
void Reset(long lApplicationId);
// The port leads outside, to the path.
void Add(const std::string& strPort, const std::string& strPath);
// The "ports" section of the screen; the text line only while a port leads outside.
std::string Section(bool bJson);
} // namespace HostOutsidePorts
