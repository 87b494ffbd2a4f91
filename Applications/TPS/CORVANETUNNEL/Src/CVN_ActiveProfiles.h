#pragma once
#include "CVN_ProfilesContainer.h"
#include "Common/StringC.h"
#include "GUI/ListMultiColCtrlC.h"

#include <optional>
#include <vector>

namespace CVN
{
class ScanModelC;

// The scan model of the active set-out method; null (reported) while another method is
// active.
ScanModelC* ActiveScanModel();
// Its measured profiles; null without the scan model.
GMP::RefCountPtrC<ProfilesContainerC> ActiveProfiles();
// The row a typed text designates among the rows' keys: the first key that begins with
// it; else, when the nearest may do, the smallest key whose beginning lies above the text,
// and without one the largest key below it.
std::optional<size_t> SearchKeys(const std::vector<StringC>& vecKeys, const StringC& strText, bool bNearest);
// The index of the column set a table shows (0 before it shows one).
unsigned short ShownConfigIndex(const GUI::ListMultiColCtrlC& oTable);
} // namespace CVN
