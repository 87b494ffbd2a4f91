#pragma once
#include "MscKernel/KitApi.h"

namespace MscKernel::Testing
{
// Failure on demand for tests: the kit's operations pass a check point named after
// themselves ("LoadCloudPts", "SavePts", "Append", "Reduce", ...); an armed fault makes the
// next one of that name answer a chosen result or raise a chosen exception. Either way the
// fault then disarms itself and the operation changes nothing.
class MSC_KIT_API KitFault
{
public:
    enum ExceptionKind
    {
        EXC_NOT_ENOUGH_MEMORY,
        EXC_ESCAPE,
        EXC_FILE_ERROR,
        EXC_NEGATIVE_VOLUME,
        EXC_CRITICAL,
        EXC_GENERIC,
        EXC_FOREIGN // not a kit exception at all: what no mapping knows
    };
    static void AnswerNext(const char* pszOperation, int nResult);
    static void RaiseNext(const char* pszOperation, ExceptionKind eKind, const wchar_t* pszMessage);
    static void Clear();

    // Called by the operations: raises the armed exception, or answers true with the armed
    // result in nResult.
    static bool Due(const char* pszOperation, int& nResult);
};
} // namespace MscKernel::Testing
