#pragma once
#include "ScanData/ScanFileReaderC.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ScanData
{
// Writes the scan file of one scan as ScanFileReaderC reads it (UTF-8, LF, numbers in
// their shortest round-trip form), creating its folder; false when it cannot be written.
bool WriteScanFile(const std::filesystem::path& oPath, const std::string& strIdentification,
                   const std::vector<ScanFileReaderC::PointS>& vPoints);
} // namespace ScanData
