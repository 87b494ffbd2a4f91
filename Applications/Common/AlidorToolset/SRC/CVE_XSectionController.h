#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class XSectionGeneralPageC;

// The editor of one template assignment: F3 and F4 put the start or the end of the
// alignment into the station line, F1 checks and stores the assignment and ends with
// EC_KEY_CONT; the assignments page saves the design.
class XSectionControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_XSection = 1,
    };

    explicit XSectionControllerC(CVEditorModelC* poModel);
    ~XSectionControllerC() override;

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    CVEditorModelC* GetCVEModel() const;
    XSectionGeneralPageC* GetPage() const { return m_pXSectionDialog; }

private:
    XSectionGeneralPageC* m_pXSectionDialog = nullptr;
};
} // namespace CVE
