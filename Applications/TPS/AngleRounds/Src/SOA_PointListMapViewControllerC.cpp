/*
 * Builds a map page whose database is the job of the requested kind, while its point layer reads
 * the measurement job whatever that kind is.
 */
#include "SOA_PointListMapViewControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
PointListMapViewControllerC::PointListMapViewControllerC(SetsModelC* poSetsModel, long lMapJobKind)
    : m_poMapDialog(new ABL::MapDialogC())
{
    SetModel(poSetsModel);
    if (!AddDialog(1, m_poMapDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(1, m_poMapDialog, true)");
        m_poMapDialog = nullptr;
        // Without the dialog there is nothing to give a database or layer, and GetMapDialog
        // returns null.
        return;
    }
    ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
    m_poMapDialog->SetDatabase(poSystem->GetJobDatabase(lMapJobKind));
    auto* poSurveyPointLayer =
        new ABL::DbPointLayerC(LID_SurveyPoints, poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob));
    if (!m_poMapDialog->AddLayer(poSurveyPointLayer))
    {
        UTL_ASSERT_TEXT("m_poMapDialog->AddLayer(poSurveyPointLayer)");
        // The dialog did not take the layer, so it is freed here.
        delete poSurveyPointLayer;
    }
}
} // namespace SOA
