#pragma once
#include "Common/StringC.h"

namespace KRT
{
class LayerC;
}

namespace CV
{
// The texts and switches of the view/edit data pages, which the add-ons replace with
// their own. Virtual operations in the road API's order: destructor, GetNumLinesLabel,
// GetLineCount, GetEditText, GetChainagePageTitle, HasLayerPage, GetViewFlag, ShowLinesPage.
class PanelInfoViewEditC
{
public:
    PanelInfoViewEditC() = default;
    virtual ~PanelInfoViewEditC() = default;

    virtual StringC& GetNumLinesLabel(StringC& strLabel);
    // The number of lines of the layer; 0 without one.
    virtual unsigned long GetLineCount(const KRT::LayerC* poLayer);
    virtual StringC& GetEditText(StringC& strText, const KRT::LayerC* poLayer);
    virtual StringC& GetChainagePageTitle(StringC& strTitle, const KRT::LayerC* poLayer);
    // Whether the edit-data dialog shows its layer page before the chainage page.
    virtual bool HasLayerPage() { return true; }
    // Initial state of the view-data map's switch.
    virtual bool GetViewFlag() { return true; }
    // Whether the view-data screen has its page of all lines at the chainage.
    virtual bool ShowLinesPage() { return true; }

    PanelInfoViewEditC(const PanelInfoViewEditC&) = delete;
    PanelInfoViewEditC& operator=(const PanelInfoViewEditC&) = delete;
};
} // namespace CV
