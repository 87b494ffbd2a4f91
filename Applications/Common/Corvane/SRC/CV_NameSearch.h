#pragma once
#include "Common/StringC.h"

#include <vector>

namespace CV
{
// The place of the first name that begins with the text; else, when bNearest is set, the
// smallest name after the text, or without one the largest before it. -1 when none.
int FindNamePlace(const std::vector<StringC>& vecNames, const StringC& strText, bool bNearest);
} // namespace CV
