#pragma once
#include "CVN_ProfilesContainer.h"
#include "Common/StringC.h"
#include "GUI/ListMultiColCtrlC.h"

namespace GUI
{
class BaseDialogC;
class ListDynCtrlC;
} // namespace GUI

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
// The column set an editor table keeps in a set of the tunnel's configuration (version 0);
// reading answers false, the value untouched, without a usable record.
bool ReadColumnSet(unsigned long ulSet, unsigned short& unConfig);
bool StoreColumnSet(unsigned long ulSet, unsigned short unConfig);
// F4 (delete) offered while the table has rows.
void OfferDeleteKey(GUI::BaseDialogC& oDialog, const GUI::ListDynCtrlC* poTable);
// The question before a deletion (yes or no); true for yes.
bool AskToDelete(unsigned long ulToken);
} // namespace CVN
