#pragma once
#include "CVI_ImporterController.h"

namespace CVI
{
// A Carlson design: its centreline file with the profile and section files that exist,
// imported at once without a page.
class CarlsonImporterControllerC : public ImporterControllerC
{
public:
    using ImporterControllerC::ImporterControllerC;

protected:
    CNV::ParserC* CreateParser() override;
    bool OpenSelectionPage() override;
};
} // namespace CVI
