#pragma once
#include <string>

// The receiver's epochs from NMEA 0183 instead of the simulated world (--gnss-nmea): a
// recorded log replayed at its own times on the host's clock, the first epoch a second after
// the start, a tty or pseudo-terminal read as its sentences come, or gpsd's NMEA watch.
namespace HostNmea
{
// No source, as a run starts: the receiver sees the world.
void Reset();
// Opens the source, a regular file to replay, a terminal or FIFO to read or
// "gpsd[:HOST:PORT]"; false with the path and the reason, for anything else too (a folder,
// /dev/null) and for a log without an epoch.
bool Open(const std::string& strSource, std::string& strError);
// A terminal or gpsd is read: its bytes come in real time.
bool IsLive();
// Takes what the terminal or gpsd has: its complete epochs reach the receiver, and the one
// gathered once the stream has paused.
void TakeLive();
// The "nmea" section of the screen: the source, the epochs taken and the sentences skipped;
// the text line only while there is a source.
std::string Section(bool bJson);
} // namespace HostNmea
