#pragma once
#include "UTL/RefCounterC.h"

namespace GMP
{
// The geometry library's name of the one reference count.
using RefCountC = UTL::RefCounterC;
} // namespace GMP
