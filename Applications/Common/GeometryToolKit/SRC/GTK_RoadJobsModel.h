#pragma once
#include "ABL/JobsModelC.h"
#include "GUI/ModelHandlerC.h"

namespace GTK
{
class GtkModelC;

// The choice of a road job in the road-job management, on the toolkit model whose job-list
// kind, device and job the management works with.
class RoadJobsModelC : public ABL::JobsModelC, public GUI::ModelHandlerC
{
public:
    explicit RoadJobsModelC(GtkModelC* pGtkModel);

    GtkModelC* m_pGtkModel;
};
} // namespace GTK
