#include "GTK_RoadJobsModel.h"

#include "GTK_Model.h"

#include "UTL/Report.h"

namespace GTK
{
RoadJobsModelC::RoadJobsModelC(GtkModelC* pGtkModel) : m_pGtkModel(pGtkModel)
{
    if (!UTL_VERIFY(0 != pGtkModel))
    {
        return;
    }
    GUI::ModelHandlerC::SetModel(pGtkModel);
}
} // namespace GTK
