#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
class EditDataModelC;

// The chainage page: the chainage line's name, its new start chainage (typed, or reset by
// F4 to the chainage without any stored shift) and the end chainage that follows.
class EditDataCentrelineDialogC : public OBS::CommandC, public GUI::ModelHandlerC, public GUI::StandardDialogC
{
public:
    static constexpr long CONTEXT_NUMBER = 489;
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_StartChainage = 2,
        LINE_EndChainage = 3
    };

    explicit EditDataCentrelineDialogC(EditDataModelC* poModel);
    ~EditDataCentrelineDialogC() override;

    void Execute(long lEventId, long lArgument) override { OnLineChanged(lEventId, lArgument); }
    void OnDialogCreated() override;
    // The page shows what the model holds only when asked (UpdateCtrls).
    void OnDialogActivated() override {}
    void UpdateCtrls() override;
    void OnF4Pressed() override;
    void OnLineChanged(long lEventId, long lLineId);

private:
    EditDataModelC* Model() const;
    void ShowNoChainageLine();

    GUI::ComboLineCtrlC* m_poName = nullptr;
    GUI::ComboLineCtrlC* m_poStart = nullptr;
    GUI::ComboLineCtrlC* m_poEnd = nullptr;
};
} // namespace CV
