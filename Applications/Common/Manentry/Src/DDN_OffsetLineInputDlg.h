#pragma once
#include "Common/StringC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

#include <memory>

namespace GUI
{
class ComboLineCtrlC;
}
namespace GTK
{
class GtkReferenceComboLineC;
}

namespace DDN
{
class DMDataNewModelC;

// The input page of an offset line: the data job's line or area to offset, what to make
// of it, the offset and, by that choice, the name of the new line, the id of its first
// point, or the chainage and id of one design point. It writes the settings of the
// key-in model and checks them before a store.
class OffsetLineInputDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_Line = 1,
        LINE_Mode = 2,
        LINE_Offset = 3,
        LINE_StartChainage = 4,
        LINE_Chainage = 5,
        LINE_Name = 6,
        LINE_PointId = 7,
    };

    explicit OffsetLineInputDialogC(DMDataNewModelC* poModel);
    ~OffsetLineInputDialogC() override;
    OffsetLineInputDialogC(const OffsetLineInputDialogC&) = delete;
    OffsetLineInputDialogC& operator=(const OffsetLineInputDialogC&) = delete;

    DMDataNewModelC* GetDataNewModel() const;
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // False, with the line to focus, when nothing may be stored yet: no line chosen, a
    // missing or taken name or point id, or a zero offset the surveyor did not confirm.
    bool CheckInput(GUI::BaseCtrlC*& poFocus);
    // Takes the line chosen in the list; a choice of the surveyor's own of another line
    // starts it in its own direction again.
    void OnLineChanged();
    // The lines the mode chosen needs (notification 1 of the mode list).
    void OnModeChanged(long lEvent);
    void Execute(long lEventId, long lLineId) override;
    GTK::GtkReferenceComboLineC* GetLineList() const { return m_poLineCtrl; }
    GUI::ComboLineCtrlC* Line(long lId) const;

    StringC m_strSelectedLine;
    long m_lSelectedLineKey = 0;
    // Cleared by a caller that chooses the line itself, so that the direction stays.
    bool m_bUserSelection = true;

private:
    void AddModeLines(long lMode);
    void AddOwned(std::unique_ptr<GUI::ComboLineCtrlC>& poLine);
    // A mode-dependent line wherever it is: kept here or in the dialog.
    GUI::ComboLineCtrlC* Kept(const std::unique_ptr<GUI::ComboLineCtrlC>& poLine, long lId) const;
    void ShowIds();
    void StoreIds();

    GTK::GtkReferenceComboLineC* m_poLineCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poOffsetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poModeCtrl = nullptr;
    // Owned here while the mode leaves them out of the dialog.
    std::unique_ptr<GUI::ComboLineCtrlC> m_poStartChainageCtrl;
    std::unique_ptr<GUI::ComboLineCtrlC> m_poChainageCtrl;
    std::unique_ptr<GUI::ComboLineCtrlC> m_poOffsetLineNameCtrl;
    std::unique_ptr<GUI::ComboLineCtrlC> m_poStartingPointIdCtrl;
};
} // namespace DDN
