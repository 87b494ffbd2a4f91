#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class DMPointFilterSettingC;

// The page of a point-filter setting: which points pass, their id pattern and code, the
// order, removed points, the class, how many, and the reference point with its radius.
class DMFilterDialogC : public GUI::StandardDialogC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Kind = 1,
        CTRL_PointId = 2,
        CTRL_Code = 3,
        CTRL_Sort = 4,
        CTRL_Removed = 5,
        CTRL_Class = 6,
        CTRL_MaxCount = 7,
        CTRL_Reference = 8,
        CTRL_Radius = 9
    };

    // The setting and the job stay their owner's and outlive the page.
    DMFilterDialogC(DMPointFilterSettingC& oSetting, const ODM::DbDatabaseC* poDatabase);

    void UpdateCtrls() override;
    // A reference point id the job does not know leaves the filter without one.
    void StoreCtrls() override;

private:
    GUI::ComboLineCtrlC* AddLine(long lId, short nInputType, unsigned long ulLabelTok);
    GUI::ComboLineCtrlC* Line(long lId) const;

    DMPointFilterSettingC& m_oSetting;
    const ODM::DbDatabaseC* m_poDatabase;
};
} // namespace ABL
