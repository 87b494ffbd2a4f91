/*
 * Turns the end of a sweep into one of three exit codes; a found prism outranks a repeat.
 */
#include "STW_PrismAreaSearchController.h"

namespace STW
{
bool PrismAreaSearchControllerC::Close(long lExitCode)
{
    if (lExitCode == TBL::PrismSearchControllerC::EC_Found)
    {
        return TBL::PrismSearchControllerC::Close(EC_Found);
    }
    return TBL::PrismSearchControllerC::Close(IsRepeat() ? EC_Repeat : EC_NotFound);
}
} // namespace STW
