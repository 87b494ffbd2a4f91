#pragma once
#include "CVI_ImporterController.h"

namespace WFM
{
class WayformParserC;
}

namespace CVI
{
// A Wayform XML design into a road job: its layers on the layers page, whose stringlines
// may be opened unless the layers came from cross sections.
class WayformImporterControllerC : public ImporterControllerC
{
public:
    using ImporterControllerC::ImporterControllerC;
    ~WayformImporterControllerC() override;

protected:
    CNV::ParserC* CreateParser() override;
    CNV::ConverterC* CreateConverter() override;
    bool OpenSelectionPage() override;

private:
    // The reader the base owns.
    WFM::WayformParserC* m_pParser = nullptr;
};
} // namespace CVI
