#pragma once
#include "CVE_AlignmentController.h"

namespace CVE
{
// The plan edited element by element: which geometry and which editor belong to an element
// kind, where a new element starts, how an accepted element is stored, and the check of
// the plan for gaps and kinks.
class HzAlignmentControllerC : public AlignmentControllerC
{
public:
    explicit HzAlignmentControllerC(CVEditorModelC* poModel);

    void CreateNewElementEditor() override;
    void OpenElementEditor() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF5Pressed() override;

private:
    void ActivateChild(long lCtrlId, GUI::ControllerC* (*pfnCreate)(CVEditorModelC*));
    // The accepted copy into the plan: appended, inserted or replacing its element.
    void StoreElement();
};
} // namespace CVE
