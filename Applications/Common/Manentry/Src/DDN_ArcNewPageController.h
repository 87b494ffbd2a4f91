#pragma once
#include "DDN_SegmentPageController.h"

namespace STO
{
class ManageReferenceNewEditModelC;
}

namespace DDN
{
// The input page of new arc, with the radius kept for the next start.
class ArcNewPageControllerC : public SegmentPageControllerC
{
public:
    ArcNewPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange);

    void OnEntryStored(bool bNewLine) override;
    // Without settings kept, the radius a first start offers.
    bool LoadRadius();
    bool SaveRadius() const;
};
} // namespace DDN
