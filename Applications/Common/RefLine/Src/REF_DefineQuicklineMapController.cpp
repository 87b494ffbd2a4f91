#include "REF_DefineQuicklineMapController.h"

namespace REF
{
namespace
{
constexpr unsigned short FKEY_F3 = 2;
} // namespace

DefineQuicklineMapControllerC::DefineQuicklineMapControllerC(GUI::ModelC* poModel)
    : STO::RefLineMapViewControllerC(poModel)
{
    ClearFunctionKey(FKEY_F3);
}

void DefineQuicklineMapControllerC::Setup()
{
    STO::RefLineMapViewControllerC::Setup();
    ClearFunctionKey(FKEY_F3);
}
} // namespace REF
