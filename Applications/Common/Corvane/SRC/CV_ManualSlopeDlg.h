#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class BaseCtrlC;
}

namespace CV
{
class SelectElementModelC;

// The slope of the surveyor's own: the hinge (offset, height type and height, the DTM or
// the cross-slope segment the height refers to), the direction and the cut and fill
// gradients. The lines of the DTM and of the segment come and go with the height type.
// The model is the controller's element selection, through which the segment is chosen.
class ManualSlopeDlgC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long DLG_ManualSlope = 17;
    enum CtrlIdE : long
    {
        CTRL_HingeLine = 1,
        CTRL_HingeOffset = 2,
        CTRL_HeightType = 3,
        CTRL_HingeHeight = 4,
        CTRL_Dtm = 5,
        CTRL_Direction = 6,
        CTRL_CutSlope = 7,
        CTRL_FillSlope = 8,
        CTRL_Segment = 9,
        CTRL_SegmentRight = 10
    };
    // The hinge height types, the ids of the type line's entries.
    enum HeightTypeE : long
    {
        SLOPEHT_ABSOLUTE = 0,
        SLOPEHT_RELATIVE_TO_LINE = 1,
        SLOPEHT_HOLDHINGE = 2,
        SLOPEHT_RELATIVE_TO_DTM = 3,
        SLOPEHT_RELATIVE_SELECTED_SLOPE = 4
    };
    // The last height type chosen, kept between uses.
    static constexpr unsigned long CFG_SET_HEIGHT_TYPE = 14;
    static constexpr unsigned long CFG_VERSION = 4;

    explicit ManualSlopeDlgC(SelectElementModelC* poModel);
    ~ManualSlopeDlgC() override;

    // What the controller hears of the dialog: (event, line id).
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }

    virtual void UpdateCtrl(long lCtrlId);
    virtual GUI::BaseCtrlC* CreateCtrl(long lCtrlId, long& lExtra);
    virtual bool AddCtrl(GUI::BaseCtrlC* poCtrl, long lCtrlId, long lExtra);
    virtual void RebuildOptionalLines();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void Execute(long lEventId, long lArgument) override;

private:
    void OnCtrlEvent(long lEventId, long lCtrlId);
    void OnHeightTypeChanged();
    void OnSegmentChosen();
    void UpdateHeightType();
    void UpdateHingeHeight();
    void UpdateSegmentList();
    void UpdateSegmentRight();
    void StoreHingeDtm();
    void InsertOptionalLine(long lCtrlId, long lBeforeId);
    SelectElementModelC* GetSelectModel() const;

    OBS::SubjectC m_oNotifier;
};
} // namespace CV
