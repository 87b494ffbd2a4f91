/*
 * Declares a table dialog that works on a borrowed alignment info model and exposes its
 * multi-column list to callers through GetList.
 */
#pragma once
#include "GUI/TableDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ListMultiColCtrlC;
}

namespace CV
{
class AlignmentInfoModelC;

// The result list: one row per computed point with its chainage and offsets.
class CogoAlignmentResultsPointsDialogC : public GUI::TableDialogC
{
public:
    static constexpr long DLG_ResultPoints = 64;

    CogoAlignmentResultsPointsDialogC();
    ~CogoAlignmentResultsPointsDialogC() override;

    void SetAlignmentInfoModel(AlignmentInfoModelC* poModel) { m_poModel = poModel; }
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnListEvent(long lEventId, long lArgument);
    GUI::ListMultiColCtrlC* GetList() const { return m_poList; }

private:
    void FillPointList();

    // Null until SetAlignmentInfoModel is called. The setter just stores the pointer and does not
    // refill the list.
    AlignmentInfoModelC* m_poModel = nullptr;
    GUI::ListMultiColCtrlC* m_poList = nullptr;
    OBS::MemberCommandC<CogoAlignmentResultsPointsDialogC> m_oObserver;
};
} // namespace CV
