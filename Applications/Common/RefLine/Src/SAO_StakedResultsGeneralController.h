#pragma once
#include "SAO_StakedResultsGeneralDialog.h"
#include "SAO_StakedResultsPageController.h"

namespace SAO
{
// The general page of the stake-results viewer.
class SaoStakedResultsGeneralControllerC : public SaoStakedResultsPageControllerT<SaoStakedResultsGeneralDialogC, 1>
{
public:
    using SaoStakedResultsPageControllerT::SaoStakedResultsPageControllerT;
};
} // namespace SAO
