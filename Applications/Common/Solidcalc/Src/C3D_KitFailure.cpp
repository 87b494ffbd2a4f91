/*
 * Sorts the exception being handled into a kind, gives that kind a result code and writes the code
 * with a message to the library's error record. The exception is not passed as an argument: each
 * helper throws it again with a bare throw and catches it, so callers need just one catch-all
 * handler. With no exception in progress, that throw ends the program through std::terminate.
 */
#include "C3D_KitFailure.h"
#include "C3D/C3D_Results.h"
#include "C3D/SolidcalcC.h"
#include "MscKernel/KitExceptions.h"

namespace C3D
{
namespace
{
const wchar_t* CurrentMessage()
{
    try
    {
        throw;
    }
    catch (const MscKernel::Exception::E_Exception& oError)
    {
        // The text may belong to the exception object, which lives on while the caller's own
        // handler is active; the pointer should not be kept beyond that.
        return oError.GetMsg();
    }
    catch (...)
    {
        return L"General exception";
    }
}
} // namespace

KitFailure CurrentKitFailure()
{
    using namespace MscKernel::Exception;
    // The handlers go from the particular to the general, because the first one that matches wins:
    // E_Exception placed earlier would also catch the kinds derived from it.
    try
    {
        throw;
    }
    catch (const E_NotEnoughMemory&)
    {
        return KIT_OUT_OF_MEMORY;
    }
    catch (const E_Escape&)
    {
        return KIT_ESCAPE;
    }
    catch (const EFileError::E_FileError&)
    {
        return KIT_FILE_ERROR;
    }
    catch (const EGeometric::E_NegativeVolume&)
    {
        return KIT_NEGATIVE_VOLUME;
    }
    catch (const E_Exception&)
    {
        return KIT_OTHER;
    }
    catch (...)
    {
        return KIT_FOREIGN;
    }
}

int KitFailureCode(KitFailure eFailure)
{
    switch (eFailure)
    {
    case KIT_OUT_OF_MEMORY: return RES_OUT_OF_MEMORY;
    case KIT_ESCAPE: return RES_CANCELLED;
    case KIT_FILE_ERROR: return RES_FILE_ERROR;
    case KIT_NEGATIVE_VOLUME: return RES_NEGATIVE_VOLUME;
    case KIT_OTHER:
    case KIT_FOREIGN: break;
    }
    return RES_KERNEL_EXCEPTION;
}

void RecordKitFailure(SolidcalcC& oLibrary, int nCode)
{
    oLibrary.SetLastError(nCode, CurrentMessage());
}

int RecordKitFailure(SolidcalcC& oLibrary)
{
    const int nCode = KitFailureCode(CurrentKitFailure());
    RecordKitFailure(oLibrary, nCode);
    return nCode;
}
} // namespace C3D
