#pragma once
#include <string>
#include "ODM/JobInfoC.h"

namespace ODM
{
// A job's header read straight from the pages of its job file. A job list reads the header
// of every job of the device, and the engine parses a job's whole schema before it reads
// a single row; here the schema's few pages are only walked and one more page is read.
// Only a file laid out plainly is read so (UTF-8, every schema page whole, the header's
// row and the schema's on their pages); for any other the answer is false and the engine
// reads the job, so that a damaged file is found and named there as before.
class DbHeaderPagesC
{
public:
    // The creator, description, sub-kind and times of the header into oInfo, which keeps
    // its name, device and path. The file must have no log beside it: the log would hold
    // commits its pages do not.
    static bool Read(const std::string& strPath, JobInfoC& oInfo);
};
} // namespace ODM
