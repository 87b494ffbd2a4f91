#pragma once
#include "Common/StringC.h"

#include <functional>

namespace CVE
{
// The name of a copy of a template or a layer: its name without a " (n)" it ends in, then
// " (2)", " (3)" ... the first that no other carries.
StringC MakeCopyName(const StringC& strSource, const std::function<bool(const StringC&)>& fnTaken);
} // namespace CVE
