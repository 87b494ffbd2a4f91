#pragma once
#include "Common/StringC.h"

namespace CPI
{
// The kinds of file whose folder a storage device is asked for.
enum FileTypeE
{
    ftPointRelatedDB = 0,
    ftAddJobs = 1,
    ftUserAscii = 2,
    ftFormatFile = 3
};

// The controller's storage devices as the applications see them: where a device keeps a
// kind of file. Every job file lives in the device's folder, so that folder is also the
// folder of a job's database; the user's files go to its "Data" folder and the format
// files to its "Format" folder.
class SensorC
{
public:
    static SensorC* GetInstance();

    // The folder with a closing separator; false (and the path emptied) for a device that
    // is not there or a kind of file without a folder.
    bool GetPath(unsigned long ulDevice, FileTypeE eType, StringC& strPath) const;

private:
    SensorC() = default;
};
} // namespace CPI
