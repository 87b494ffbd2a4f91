#pragma once
#include "GUI/TableDialogC.h"

#include <memory>

namespace ABL
{
class DMSettingsC;
class PointListCtrlC;
} // namespace ABL

namespace CV
{
class AlignmentInfoModelC;

// The points page of the alignment information: the job's points with their use mark.
class CogoAlignmentInfoPointsDialogC : public GUI::TableDialogC
{
public:
    static constexpr long DLG_Points = 64;

    explicit CogoAlignmentInfoPointsDialogC(AlignmentInfoModelC* poModel);
    ~CogoAlignmentInfoPointsDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;

    ABL::PointListCtrlC* GetPointListCtrl() const { return m_poPointListCtrl; }
    // The list shows the model's job again; its iterator is the model's.
    void BindToJob();
    // The iterator stands on the point of the list's selected row.
    void FollowSelectedRow();

private:
    AlignmentInfoModelC* m_poModel;
    ABL::PointListCtrlC* m_poPointListCtrl = nullptr;
    std::unique_ptr<ABL::DMSettingsC> m_upSettings;
};
} // namespace CV
