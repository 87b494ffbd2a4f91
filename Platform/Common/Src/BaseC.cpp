/*
 * Answers CLASS_ID as the class identifier and defines the defaulted destructor.
 */
#include "API/BaseC.h"

namespace API
{
BaseC::~BaseC() = default;

unsigned long BaseC::GetClassId() const
{
    return CLASS_ID;
}
} // namespace API
