// The controller-flags test of the reference-line and map controllers: bit 2 marks a page,
// whatever else is set; the chooser's references page takes the page flag alone.
#include "ControllerFlags.h"
#include "GTK_Model.h"
#include "GTK_ReferencesController.h"

#include <gtest/gtest.h>

namespace
{
TEST(ControllerFlagsTest, BitTwoMarksAPage)
{
    struct CaseS
    {
        unsigned long ulFlags;
        bool bShared;
        bool bReferencesPage;
    };
    const CaseS aCases[] = {{0, false, false}, {1, false, false}, {2, true, true},           {3, true, false},
                            {4, false, false}, {6, true, false},  {0xFFFFFFFFUL, true, false}};
    auto* poModel = new GTK::GtkModelC;
    poModel->AddRef();
    {
        GTK::GtkReferencesControllerC oPage(nullptr, poModel, false);
        for (const CaseS& oCase : aCases)
        {
            SCOPED_TRACE(oCase.ulFlags);
            EXPECT_EQ(oCase.bShared, TestControllerFlags(oCase.ulFlags));
            EXPECT_EQ(oCase.bReferencesPage, oPage.TestControllerFlags(oCase.ulFlags));
        }
    }
    poModel->Release();
}
} // namespace
