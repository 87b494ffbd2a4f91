/*
 * Runs the box set-out dialog as an extras command and, when F1 ends it with the box switched on,
 * computes the box point before closing.
 */
#include "CV_BoxSetoutController.h"

#include "CV_BoxSetoutDlg.h"
#include "CV_ConfigContainer.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

BoxSetoutControllerC::BoxSetoutControllerC()
{
    if (!AddDialog(BoxSetoutDlgC::DLG_BoxSetout, new BoxSetoutDlgC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_BoxSetout, new BoxSetoutDlgC(), true)");
    }
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKey);
}

BoxSetoutControllerC::~BoxSetoutControllerC() = default;

void BoxSetoutControllerC::OnF1Pressed()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The box point is computed again here so that distances changed since F3 switched the box on
    // still count. With the box off, the defined point stays as it is.
    if (poSetoutModel->GetBool(MVI_BoxOn))
    {
        if (auto* poDlg = dynamic_cast<BoxSetoutDlgC*>(GetDialog(BoxSetoutDlgC::DLG_BoxSetout)))
        {
            poDlg->ComputeBoxPoint();
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

class BoxSetoutFactoryC : public ExtrasControllerFactoryC<BoxSetoutControllerC, XC_BoxSetout>
{
};

namespace
{
// Constructed during static initialisation, so its constructor must not depend on static objects
// of other source files, whose order is not fixed.
BoxSetoutFactoryC s_oBoxSetoutFactory;
} // namespace
} // namespace CV
