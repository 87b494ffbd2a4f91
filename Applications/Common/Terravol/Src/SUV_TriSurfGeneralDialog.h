#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;

// The general page of a surface: its name, which the surveyor may change to one no other
// surface has, and its state.
class TriSurfGeneralDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit TriSurfGeneralDialogC(SurVolModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // 0 when the lines can be taken over, else not 0 with the line to focus.
    virtual long ValidateCtrls(GUI::BaseCtrlC*& rpoFocus);
    bool SetModel(GUI::ModelC* poModel) override;

    GUI::ComboLineCtrlC* GetNameLine() const { return m_pSurfaceNameCombo; }

private:
    SurVolModelC* GetSurVolModel() const;
    GUI::ComboLineCtrlC* AddLine(short nInputType, long lId, unsigned long ulLabelTok);

    GUI::ComboLineCtrlC* m_pSurfaceNameCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoSurfPointsCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoBndyPointsCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLastPointAddedIdCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLastPointAddedDateCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLastPointAddedTimeCombo = nullptr;
    GUI::ComboLineCtrlC* m_pSurfaceStatusCombo = nullptr;
};
} // namespace SUV
