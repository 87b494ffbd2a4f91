#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace DDN
{
class DMDataNewModelC;

// The input page of a polyline typed as a point list: the new line's id (the extended
// line's, fixed, when a line is extended, with the id of its end point where the list
// starts), the list, read into the model's polyline as it is entered, and its length.
class PolyLineManentryPageDlg : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_LineId = 1,
        LINE_PointList = 2,
        LINE_StartPoint = 3,
        LINE_Length = 4,
    };
    enum CheckE : long
    {
        CHK_Valid = 0,
        CHK_NoId = 1,
        CHK_Invalid = 2,
    };

    explicit PolyLineManentryPageDlg(DMDataNewModelC* poModel);
    ~PolyLineManentryPageDlg() override;
    PolyLineManentryPageDlg(const PolyLineManentryPageDlg&) = delete;
    PolyLineManentryPageDlg& operator=(const PolyLineManentryPageDlg&) = delete;

    // The polyline emptied: it is read again from the list before it is stored.
    void UpdateCtrls() override;
    long CheckInput(GUI::BaseCtrlC** ppoFocus);
    // The list read into the model's polyline; its result, the length shown when valid.
    long ParsePointList();
    void Execute(long lEventId, long lLineId) override;
    GUI::ComboLineCtrlC* Line(long lId) const;
    // SHIFT F2 is offered while the point list has the focus: the display, audio and
    // text-input settings.
    void SetCurrentLine(long lLineId) override;
    void OnShiftF2Pressed() override;

private:
    DMDataNewModelC* GetDataNewModel() const;
    bool IsExtension() const;

    bool m_bConfKeyShown = false;
};
} // namespace DDN
