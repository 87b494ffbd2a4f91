#pragma once

namespace CVL
{
// The serial interfaces a track-gauge device is looked for on, in order: the cable's, and
// the radio link's of the Tracktelo LR-BT.
inline constexpr const wchar_t* CABLE_PORTS[] = {L"RS232", L"GAUGE DEVICE", L"GAUGE_DEVICE"};
inline constexpr const wchar_t* RADIO_PORTS[] = {L"KV42", L"VRNQ73"};
} // namespace CVL
