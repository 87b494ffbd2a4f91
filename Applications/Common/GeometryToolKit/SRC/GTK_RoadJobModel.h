#pragma once
#include "ABL/JobModelC.h"

namespace GTK
{
class GtkModelC;

// One road job while it is made or its header edited, on the toolkit model that gives a
// new job its defaults and its job-list kind.
class RoadJobModelC : public ABL::JobModelC
{
public:
    explicit RoadJobModelC(GtkModelC* pGtkModel) : m_pGtkModel(pGtkModel) {}

    GtkModelC* m_pGtkModel;
};
} // namespace GTK
