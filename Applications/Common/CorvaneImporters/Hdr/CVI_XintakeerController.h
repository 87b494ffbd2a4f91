#pragma once
#include "CVI_ImporterController.h"

namespace LXML
{
class XmlParserC;
}

namespace CVI
{
// A LandXML design: its layers on the layers page, whose stringlines may be opened unless
// the layers came from cross sections; a rail job is offered no cross-section layer.
class XintakeerControllerC : public ImporterControllerC
{
public:
    using ImporterControllerC::ImporterControllerC;
    ~XintakeerControllerC() override;

protected:
    CNV::ParserC* CreateParser() override;
    CNV::ConverterC* CreateConverter() override;
    bool OpenSelectionPage() override;

private:
    // False, after the message, when no layer is left.
    bool LeaveOutCrossSectionLayers();

    // The reader the base owns.
    LXML::XmlParserC* m_pParser = nullptr;
};
} // namespace CVI
