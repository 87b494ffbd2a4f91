#pragma once
#include "CVI_ImporterController.h"

namespace CVI
{
// A DXF drawing: its layers on the layers page, each with its longest line as centreline.
class DxfImporterControllerC : public ImporterControllerC
{
public:
    using ImporterControllerC::ImporterControllerC;

protected:
    CNV::ParserC* CreateParser() override;
    bool OpenSelectionPage() override;
};
} // namespace CVI
