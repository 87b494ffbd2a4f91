#pragma once
#include "GUI/TabbedControllerC.h"

namespace REF
{
class RefLineApplC;
class RefLineModelC;
class SelectSegmentModelC;
class SelectSegmentTabMapDialogC;
class SelectSegmentTabSegmentDialogC;

// The step that chooses the segment of the line and its direction: the segment page steps
// through the segments (F4, F5), the map picks one and reverses the line (F3 there). F1
// hands the segment to the model; leaving any way keeps the direction and the count.
class SelectSegmentControllerC : public GUI::TabbedControllerC
{
public:
    enum SubControllerE : long
    {
        CTL_Config = 1,
        CTLR_Shifts = 2
    };
    static constexpr short PAGE_Segment = 0;
    static constexpr short PAGE_Map = 1;

    SelectSegmentControllerC(RefLineApplC* poApplication, RefLineModelC* poModel);
    ~SelectSegmentControllerC() override;
    SelectSegmentControllerC(const SelectSegmentControllerC&) = delete;
    SelectSegmentControllerC& operator=(const SelectSegmentControllerC&) = delete;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF2Pressed() override;

    SelectSegmentModelC* GetSegmentModel() const { return m_poSelectSegmentModel; }
    SelectSegmentTabSegmentDialogC* GetSegmentDialog() const { return m_poSegmentDialog; }
    SelectSegmentTabMapDialogC* GetMapDialog() const { return m_poMapDialog; }

private:
    // The chosen line from the data job into the segment model; false when there is none.
    bool LoadLine();
    void ShowChanged();
    void SetF3(short nPage);

    RefLineApplC* m_poApplication;
    RefLineModelC* m_poRefLineModel;
    SelectSegmentModelC* m_poSelectSegmentModel = nullptr;
    short m_nActivePage = PAGE_Segment;
    SelectSegmentTabSegmentDialogC* m_poSegmentDialog = nullptr;
    SelectSegmentTabMapDialogC* m_poMapDialog = nullptr;
};
} // namespace REF
