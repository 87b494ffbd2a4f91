#pragma once
#include "CV_PanelInfoViewEdit.h"

namespace CVN
{
// The view and edit of a tunnel job's data: a layer's lines are its design profiles
// beside the centreline, and the view shows no page of lines.
class TunnelPanelInfoViewEditC : public CV::PanelInfoViewEditC
{
public:
    TunnelPanelInfoViewEditC() = default;

    StringC& GetNumLinesLabel(StringC& strLabel) override;
    // The layer's lines without its centreline; 0 without any.
    unsigned long GetLineCount(const KRT::LayerC* poLayer) override;
    bool HasLayerPage() override { return false; }
    bool ShowLinesPage() override { return false; }
};
} // namespace CVN
