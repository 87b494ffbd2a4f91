#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class DataManagementLineCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace DDN
{
class DMDataNewModelC;

// The input page of extend line: the job's line to extend, with its length and the id of
// the job point at its end, where the extension starts.
class ExtendLineDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_Line = 1,
        LINE_Length = 2,
        LINE_EndPoint = 3,
    };
    enum CheckE : long
    {
        CHK_Valid = 0,
        CHK_NoLine = 1,
        CHK_NoEndPoint = 2,
    };

    explicit ExtendLineDlgC(DMDataNewModelC* poModel);
    ~ExtendLineDlgC() override;
    ExtendLineDlgC(const ExtendLineDlgC&) = delete;
    ExtendLineDlgC& operator=(const ExtendLineDlgC&) = delete;

    void UpdateCtrls() override;
    // Refused, said why, for no line, a line without a plan polyline, or one whose end is
    // no point of the job.
    long CheckInput(GUI::BaseCtrlC** ppoFocus);
    // The line chosen (event 1) made the one to extend, its length and end point shown.
    void OnLineChanged(long lEvent);
    void Execute(long lEventId, long lLineId) override;
    ABL::DataManagementLineCtrlC* GetLineChoice() const { return m_poLineCtrl; }
    GUI::ComboLineCtrlC* Line(long lId) const;

private:
    DMDataNewModelC* GetDataNewModel() const;

    ABL::DataManagementLineCtrlC* m_poLineCtrl = nullptr;
};
} // namespace DDN
