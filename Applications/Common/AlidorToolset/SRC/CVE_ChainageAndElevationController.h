#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class ChainageAndElevationDialogC;
class CVEditorModelC;

// The elevation of the profile's element under edit at a typed chainage; F1 goes back to
// the element's editor, nothing stored.
class ChainageAndElevationControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_ChainageAndElevation = 1,
    };

    explicit ChainageAndElevationControllerC(CVEditorModelC* poModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    ChainageAndElevationDialogC* GetDialog() const { return m_pDialog; }

private:
    ChainageAndElevationDialogC* m_pDialog = nullptr;
};
} // namespace CVE
