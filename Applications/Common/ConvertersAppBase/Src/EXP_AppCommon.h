#pragma once
#include "Common/StringC.h"

namespace ODM
{
class JobInfoC;
}

namespace EXP
{
// The folder of the job's database on the memory device of that code (1 the local memory,
// 2, 8, 16 the others; any other code is taken as the local memory), with its closing
// separator: the device's job folder, and the sub-folder of it where the job's file lies.
StringC GetPointRelatedDbPath(const ODM::JobInfoC& oJob, unsigned long ulDevice);
} // namespace EXP
