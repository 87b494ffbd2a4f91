/*
 * Opens the point filter of the export settings on F4. The filter's controller is built on the
 * first press from the settings model given to the constructor, and later presses activate the
 * same one.
 */
#include "EXP_BaseConfigExportController.h"

#include "ABL/DMFilterControllerC.h"
#include "EXP_BaseConfigModel.h"
#include "GUI/KeyC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr unsigned long K_FILT_TOK = 5623;
} // namespace

BaseConfigExportControllerC::BaseConfigExportControllerC(BaseConfigModelC* poConfigModel)
{
    // A null or refused model is reported, yet F4 still gets its key; OnF4Pressed therefore tests
    // the model again.
    if (poConfigModel == nullptr || !SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("pCnfModel");
    }
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_FILT_TOK));
}

void BaseConfigExportControllerC::OnF4Pressed()
{
    // The controller stays registered under its id, so it is built once.
    if (GetController(CTL_PointFilter) == nullptr)
    {
        auto* poModel = dynamic_cast<BaseConfigModelC*>(GetModel());
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("pCnfModel");
            return;
        }
        // The settings belong to no job: the filter can name no reference point here.
        AddController(CTL_PointFilter, new ABL::DMFilterControllerC(nullptr, poModel->GetPointFilter()));
    }
    if (!SetActiveController(CTL_PointFilter, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( 1, true )");
    }
}
} // namespace EXP
