#pragma once
#include "Common/StringC.h"

namespace SOA
{
// The common text of "no value" cells and of a class the job does not know.
constexpr unsigned long TOK_NoClass = 5866;
// The name of a point class of the job (common texts); empty for a class without one.
StringC PointClassName(short nClass);
} // namespace SOA
