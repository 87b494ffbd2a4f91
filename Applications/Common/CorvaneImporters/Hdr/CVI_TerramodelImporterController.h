#pragma once
#include "CVI_ImporterController.h"

namespace CVI
{
// A Terramodel design: its XML file with the cross-section text file beside it when there
// is one, imported at once without a page.
class TerramodelImporterControllerC : public ImporterControllerC
{
public:
    using ImporterControllerC::ImporterControllerC;

protected:
    CNV::ParserC* CreateParser() override;
    CNV::ConverterC* CreateConverter() override;
    bool OpenSelectionPage() override;
};
} // namespace CVI
