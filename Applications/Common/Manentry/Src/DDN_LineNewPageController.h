#pragma once
#include "DDN_SegmentPageController.h"

namespace STO
{
class ManageReferenceNewEditModelC;
}

namespace DDN
{
// The input page of new line with the id of the end point a line by direction computes,
// and the azimuth, distance, zenith angle and height difference kept for the next start.
class LineNewPageControllerC : public SegmentPageControllerC
{
public:
    LineNewPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange);
    ~LineNewPageControllerC() override;

    void OnEntryStored(bool bNewLine) override;
    // Without settings kept, the values a first start offers.
    bool LoadInput();
    bool SaveInput() const;

private:
    std::unique_ptr<ABL::IdGeneratorC> m_poEndPointIdGenerator;
};
} // namespace DDN
