#pragma once
#include "CV_ChainageOutComboLine.h"

namespace CV
{
// A copy of the defined chainage that only shows; it follows the announcement that the
// defined chainage is to be shown again (46).
class DefStaOutComboLineC : public ChainageOutComboLineC
{
public:
    DefStaOutComboLineC();

    // Refreshes on 46 and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;

private:
    void ShowDefinedChainage();
};
} // namespace CV
