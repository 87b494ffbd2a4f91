#pragma once
#include "CNV_Elements.h"

#include "GUI/TabbedControllerC.h"

namespace CVI
{
class LayerHandler;
class StringsTableDialog;

// The stringlines page of a layer: a table of its lines (all the design's on a rail layer)
// and, unless the layer was built from cross sections, their map; F1 goes on once the
// layer has the line the job needs, the properties key opens the line's properties.
class StringlinesTabController : public GUI::TabbedControllerC
{
public:
    static constexpr long CID_Properties = 1;

    StringlinesTabController(CNV::LayerElmC* pLayerElm, CNV::AlignmentVector* pDesignAlignments, bool bWithMap, bool bNameEditable);
    ~StringlinesTabController() override;

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF5Pressed() override;
    void SetupFunctionKeys();
    void ShowProperties();

    LayerHandler* GetLayerHandler() const;
    StringsTableDialog* GetTableDialog() const;

private:
    void ShowRowProperties();

    CNV::AlignmentVector* m_pDesignAlignments;
    CNV::LayerElmC* m_pLayerElm;
    bool m_bWithMap;
};
} // namespace CVI
