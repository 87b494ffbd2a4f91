#pragma once
#include "SAO_StakedResultsDetailsDialog.h"
#include "SAO_StakedResultsPageController.h"

namespace SAO
{
// The coordinates page of the stake-results viewer.
class SaoStakedResultsDetailsControllerC : public SaoStakedResultsPageControllerT<SaoStakedResultsDetailsDialogC, 2>
{
public:
    using SaoStakedResultsPageControllerT::SaoStakedResultsPageControllerT;
};
} // namespace SAO
