/*
 * Runs the peg dialog as a controller with a single page and F1 as its continue key. Setup adds
 * the dialog and labels the key; OnF1Pressed stores the dialog's input and closes with the same
 * key code.
 */
#include "CV_PlaceSurfaceRefPegSlopeController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_PlaceSurfaceRefPegSlopeDlg.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

PlaceSurfaceRefPegSlopeControllerC::PlaceSurfaceRefPegSlopeControllerC() = default;

PlaceSurfaceRefPegSlopeControllerC::~PlaceSurfaceRefPegSlopeControllerC() = default;

void PlaceSurfaceRefPegSlopeControllerC::Setup()
{
    if (!AddDialog(PlaceSurfaceRefPegSlopeDlgC::DLG_PlaceSurfaceRefPegSlope, new PlaceSurfaceRefPegSlopeDlgC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_PlaceSurfaceRefPegSlope, new PlaceSurfaceRefPegSlopeDlgC(), true)");
    }
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKey);
    GUI::ControllerC::Setup();
}

// Storing has to come before Close, while the dialog can still be read.
void PlaceSurfaceRefPegSlopeControllerC::OnF1Pressed()
{
    // The peg value as the surveyor left it is the one kept.
    StoreDialogOnContinue(GetDialog(PlaceSurfaceRefPegSlopeDlgC::DLG_PlaceSurfaceRefPegSlope), GUI::EC_KEY_CONT);
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

class PlaceSurfaceRefPegFactoryC
    : public ExtrasControllerFactoryC<PlaceSurfaceRefPegSlopeControllerC, XC_PlaceSurfaceRefPegSlope>
{
};

namespace
{
// Constructed during static initialisation, so its constructor cannot rely on static objects of
// other source files being ready.
PlaceSurfaceRefPegFactoryC s_oPlaceSurfaceRefPegFactory;
} // namespace
} // namespace CV
