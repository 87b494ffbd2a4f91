#pragma once
#include <string>

class HostCommandC;

// What an imported CAD file would put beside the data job's points: CAD draws its
// entities into the job's drawing, which the maps' CAD layers show and stake from.
namespace HostCad
{
// False, with why, when there is no data job to draw into.
bool Run(const HostCommandC& oCommand, std::string& strError);
} // namespace HostCad
