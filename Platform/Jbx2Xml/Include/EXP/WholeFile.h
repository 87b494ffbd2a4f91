#pragma once
#include <filesystem>
#include <functional>
#include <ostream>

namespace EXP
{
// Writes a file through fnWrite into a temporary file beside the target and puts it in the
// target's place only when fnWrite answered true and every write reached the disk; else
// the temporary file goes, the target is left as it was and the answer is false.
bool WriteFileWhole(const std::filesystem::path& oTarget, const std::function<bool(std::ostream&)>& fnWrite);
} // namespace EXP
