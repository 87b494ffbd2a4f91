#pragma once

namespace CVN
{
// When the tunnel's extras commands are offered: the jumbo position check (5080) in the face
// stake-out with jumbo guidance, by the guidance type; the profiles' editor and export (5082,
// 5084) while scanning; the automatic face stake-out (5083) in the face stake-out.
bool IsCheckJumboPositionAvailable();
bool IsProfilesCommandAvailable();
bool IsAutomaticFaceAvailable();
} // namespace CVN
