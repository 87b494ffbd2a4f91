#pragma once

namespace C3D
{
// The result codes every operation answers. 6 to 29 are failures: a composite operation
// that gets one from a step stops and answers it; 0 and the codes above 29 let it go on.
enum ResultCode
{
    RES_OK = 0,
    RES_FAILED = 6,
    RES_FILE_ERROR = 7,
    RES_KERNEL_EXCEPTION = 8,
    RES_READ_REJECTED = 9,
    RES_NO_DATA = 10,
    RES_SAVE_REFUSED = 11,
    RES_NOT_INITIALISED = 12,
    RES_INVALID_INPUT = 13,
    RES_NO_MESH = 15,
    RES_NO_BOUNDARY = 16,
    RES_CUBATURE_1 = 17,
    RES_CUBATURE_2 = 18,
    RES_CUBATURE_3 = 19,
    RES_CUBATURE_4 = 20,
    RES_UNSUPPORTED_FORMAT = 21,
    RES_OUT_OF_MEMORY = 23,
    RES_CANCELLED = 24,
    RES_UNEXPLAINED = 25,
    RES_NEGATIVE_VOLUME = 26,
    RES_CUBATURE_6 = 31,
    RES_CUBATURE_7 = 32,
    RES_NOTHING_TO_COLLECT = 33
};

inline bool IsFailure(int nResult) { return nResult >= 6 && nResult <= 29; }

// The file formats, passed by reference to the file operations.
enum FileFormat
{
    FORMAT_PTS = 0,
    FORMAT_NSD = 1,
    FORMAT_DXF = 2,
    FORMAT_STL = 3,
    FORMAT_MSH = 4
};

// The kit's memory ceiling: handed to it at initialisation, and the limit of the memory test.
constexpr unsigned MEMORY_CEILING = 41943040;
} // namespace C3D
