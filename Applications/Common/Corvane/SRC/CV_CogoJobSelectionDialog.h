/*
 * Declares the dialog that connects the job chooser's events to the job selection model.
 */
#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace CV
{
// The COGO job selection: one line with the framework's job chooser.
class CogoJobSelectionDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long DLG_SelectJob = 63;
    static constexpr long LINE_Job = 1;

    explicit CogoJobSelectionDialogC(GUI::ModelC* poModel);
    ~CogoJobSelectionDialogC() override;

    // The two arguments change places here: the subject sends event then line, while OnCtrlChanged
    // takes line then event. Both are long, so the compiler would not notice a mix-up.
    void Execute(long lEventId, long lLineId) override { OnCtrlChanged(lLineId, lEventId); }
    virtual bool CheckInput();
    virtual void OnCtrlChanged(long lLineId, long lEventId);
    void OnDialogActivated() override;
};
} // namespace CV
