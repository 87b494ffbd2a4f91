#pragma once
#include "CVI_ImporterController.h"

namespace CVI
{
// A GENIO file: its one layer's stringlines on the stringlines page.
class MxGenioImporterControllerC : public ImporterControllerC
{
public:
    using ImporterControllerC::ImporterControllerC;

protected:
    CNV::ParserC* CreateParser() override;
    bool OpenSelectionPage() override;
};
} // namespace CVI
