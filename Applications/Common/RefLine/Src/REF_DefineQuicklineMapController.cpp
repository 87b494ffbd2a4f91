/*
 * Keeps F3 free on the inherited map page by clearing it at construction and again after the base
 * Setup.
 */
#include "REF_DefineQuicklineMapController.h"

namespace REF
{
DefineQuicklineMapControllerC::DefineQuicklineMapControllerC(GUI::ModelC* poModel)
    : STO::RefLineMapViewControllerC(poModel)
{
    ClearFunctionKey(GUI::FKEY_F3);
}

void DefineQuicklineMapControllerC::Setup()
{
    STO::RefLineMapViewControllerC::Setup();
    ClearFunctionKey(GUI::FKEY_F3);
}
} // namespace REF
