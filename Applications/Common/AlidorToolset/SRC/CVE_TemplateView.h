#pragma once
#include "CVE_MapViewController.h"
#include "GMP/LineC.h"

namespace GUI
{
class MultiTextValueCtrlC;
}

namespace CVE
{
class XSecLayerC;
class XSecTemplateC;

// The drawing that the template, layer and vertex editors and the templates page share: the
// cross section being edited on the map page in offset and height to the centre line, the
// heights drawn with the configuration's vertical exaggeration, the centre line through it,
// and a status line with the name of the selected item and the exaggeration. On the map
// page F2 and F3 step through the list the picture belongs to and SHIFT F4 and SHIFT F5
// double and halve the exaggeration.
class TemplateViewControllerC : public MapViewControllerC
{
public:
    enum StatusElementE : short
    {
        ELEMENT_Name = 1,
        ELEMENT_VExaggeration = 2
    };
    static constexpr unsigned long TOK_ExaggerateMore = 279;
    static constexpr unsigned long TOK_ExaggerateLess = 280;

    TemplateViewControllerC() = default;

    void Setup() override;
    void GetZoomExtent(GMP::EnvelopeC& rExtent) override;
    void RedrawGraphics() override;
    // The derived controller's list page shown anew (rebuilt with bRebuild), its selection
    // kept.
    virtual void UpdateListCtrl(bool bRebuild);

    // What changed drawn again and the map refreshed.
    void RedrawTemplate();

    void OnF2Pressed() override { StepList(false); }
    void OnF3Pressed() override { StepList(true); }
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    GUI::MultiTextValueCtrlC* GetStatusLine() const { return m_poMultiTextCtrl; }

protected:
    // The map page's keys this view answers: F2/F3 step round the list, SHIFT F4/F5 the
    // exaggeration.
    void SetStepKeys();
    void SetExaggerationKeys();
    // The keys of a list page of the templates or of a template's layers: CONT, NEW, EDIT,
    // DEL, COPY and HELP, only CONT, NEW and HELP without rows.
    void SetListPageKeys(bool bHasRows);
    void AddLine(double dFromOffset, double dFromHeight, double dToOffset, double dToHeight,
                 unsigned long ulLinePattern, unsigned long eColor, unsigned short unLineWidth, bool bStoreAsLast);

private:
    void DrawVertexPicture(double& dLowest, double& dHighest);
    // False when a layer record is missing and the drawing ends.
    bool DrawTemplatePicture(double& dLowest, double& dHighest);
    void DrawTemplatesPagePicture(double& dLowest, double& dHighest);
    // The layer's points joined in order; the first point of the first layer drawn sets the
    // height range, every further point widens it.
    void DrawLayer(const XSecLayerC& oLayer, bool bFirstLayer, double& dLowest, double& dHighest,
                   unsigned long eColor, unsigned short unWidth);
    void DrawCentreLine(double dLowest, double dHighest, bool bStoreAsLast);
    void SetStatusValue(short nElement, const StringC& strValue);
    void ChangeExaggeration(bool bMore);
    void StepList(bool bForward);
    unsigned long GetHighlightColour();

    // Owned by the map page once added to it.
    GUI::MultiTextValueCtrlC* m_poMultiTextCtrl = nullptr;
    double m_dVExaggeration = 1.0;
};
} // namespace CVE
