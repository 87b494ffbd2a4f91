#pragma once
#include "CV_RoadMapMeasController.h"

#include <cstdint>

namespace CV
{
class ReferenceShiftModelC;

// The map of the reference shift: the cross section of the selected layer with the
// chosen segment marked and the names of its lines; F2 and F3 step over the segments
// (never onto the design segment), a tap picks one, F1 keeps the choice and any other
// end restores the segment chosen when the map opened.
class RefShiftMapControllerC : public RoadMapMeasControllerC
{
public:
    enum MapCtrlE : long
    {
        CTRL_LeftLine = 1,
        CTRL_RightLine = 2
    };

    explicit RefShiftMapControllerC(ReferenceShiftModelC* poModel);
    ~RefShiftMapControllerC() override;

    // A screen of its own over the reference-shift dialog, not a page of it.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Screen; }
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // The section with the chosen segment and the design segment drawn over it, each
    // labelled with its lines.
    bool UpdatePlot() override;
    void UpdateMapCtrls() override;
    void AddMapCtrls() override;
    void InitPlotViewTypes() override;
    void OnMapEvent(long lFlag, long lLayerId) override;
    void OnModelItemChanged(long lItemId, long lParameter) override;
    virtual void SetupFunctionKeys();

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;

private:
    ReferenceShiftModelC* GetShiftModel() const;
    void Refresh();
    bool SetSelectedEdge();
    void MoveSelectedEdge(bool bForward);
    void UpdateFunctionKeys();
    void AfterChoice(ABL::MapDialogC& oMapDialog);
    void ShowLineName(long lCtrlId, std::uint32_t ulId);
    static GUI::ComboLineCtrlC* CreateNameLine(long lCtrlId);

    std::int32_t m_iOrigEdgeIndex = 0;
};
} // namespace CV
