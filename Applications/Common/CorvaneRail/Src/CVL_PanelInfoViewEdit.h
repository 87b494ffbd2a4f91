#pragma once
#include "CV_PanelInfoViewEdit.h"

namespace CVL
{
// The view and edit pages of a rail task: where the track has a chainage centreline of its
// own, the pages name it; the edit dialog goes straight to the chainage page.
class RailPanelInfoViewEditC : public CV::PanelInfoViewEditC
{
public:
    StringC& GetEditText(StringC& strText, const KRT::LayerC* poLayer) override;
    StringC& GetChainagePageTitle(StringC& strTitle, const KRT::LayerC* poLayer) override;
    bool HasLayerPage() override { return false; }
};
} // namespace CVL
