#pragma once
// What the fuzz targets of the design readers share: the input as the files of a design,
// and the rule that a design a reader and its conversion accept imports into a job.
#include "InputParts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace CNV
{
class ConverterC;
class JobPropertiesC;
class ParserC;
} // namespace CNV

namespace FuzzImport
{
// The text written as a file of this process's folder; its path.
std::string WriteFile(const std::string& strName, const std::string& strContent);
// Parses; a design the reader accepts is converted (LandXML) with the converter, and one the
// conversion accepts too must import into a road job: a refusal there stops the run.
void ExpectAcceptedImports(CNV::ParserC& oParser, CNV::JobPropertiesC& oProperties, CNV::ConverterC& oConverter);
} // namespace FuzzImport
