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

// What storing the triangulation as a DTM job will make: the surface, the DTM job's name
// (the surface's, numbered when a job has it), the number of triangles and a time line.
class StoreDtmDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit StoreDtmDialogC(SurVolModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void Refresh() override;

private:
    SurVolModelC* GetSurVolModel() const;
    GUI::ComboLineCtrlC* AddReadOnlyLine(short nInputType, long lId, unsigned long ulLabelTok, const char* pszAssertion);

    GUI::ComboLineCtrlC* m_pSurfaceNameCombo = nullptr;
    GUI::ComboLineCtrlC* m_pDtmJobCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoTrianglesCombo = nullptr;
    GUI::ComboLineCtrlC* m_pTimeCombo = nullptr;
};
} // namespace SUV
