#pragma once

namespace CPI
{
// The platform status of a file operation.
enum FileStatusE
{
    FS_Ok = 0,
    FS_NotFound = 1,
    FS_Exists = 2,
    FS_Failed = 3,
};
} // namespace CPI
