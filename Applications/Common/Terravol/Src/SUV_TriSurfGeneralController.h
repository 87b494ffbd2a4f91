#pragma once
#include "Common/StringC.h"
#include "GUI/ControllerC.h"

namespace SUV
{
class SurVolModelC;
class TriSurfGeneralDialogC;

// The general page of the surface pages, which keeps the surface worked on current.
class TriSurfGeneralControllerC : public GUI::ControllerC
{
public:
    explicit TriSurfGeneralControllerC(SurVolModelC* poModel);

    void Setup() override;
    // Takes the page's name over; false, with the focus on the line to correct, when the
    // page refuses it.
    bool ApplyGeneralPage();
    StringC GetSurfaceName() const;
    TriSurfGeneralDialogC* GetGeneralDialog() const { return m_pDialog; }

private:
    TriSurfGeneralDialogC* m_pDialog = nullptr;
};
} // namespace SUV
