#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVL
{
class SelectFixPointModelC;

// The fix point's values on the edit screen: its id, its reference rail, its offset and
// its height difference, read from and written to the fix-point model; the job is the
// table's to write.
class EditFixPointDlgC : public GUI::StandardDialogC
{
public:
    static constexpr long CONTEXT_NUMBER = 520;
    enum LineE : long
    {
        LINE_PointId = 1,
        LINE_Offset = 2,
        LINE_HgtDiff = 3,
        LINE_RefRail = 4
    };

    // bCheckIfPointIdExist: a new fix point, whose id is checked whatever it is.
    EditFixPointDlgC(SelectFixPointModelC* poModel, bool bCheckIfPointIdExist);
    ~EditFixPointDlgC() override;

    // Point id, reference rail, offset and height difference, top to bottom.
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Whether the dialog may close: always with bForce; else not while the point-id check
    // finds the line's id taken (it tells so), which it asks for a new fix point and for
    // an edited one whose id changed.
    bool CanClose(bool bForce) const;
    // The line of that id; null (asserted) for another id.
    static GUI::ComboLineCtrlC* CreateCtrl(long lLineId);

private:
    SelectFixPointModelC* GetFixPointModel() const;
    GUI::ComboLineCtrlC* Line(long lLineId) const;

    GUI::ModelHandlerC m_oModel;
    bool m_bCheckIfPointIdExist;
};
} // namespace CVL
