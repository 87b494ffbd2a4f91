#pragma once
#include "CVI_ImporterConfigModel.h"
#include "CVI_UnitCfgDialog.h"

namespace CVI
{
// The GENIO settings: the unit of the file's coordinates, which GENIO files do not name.
class MxGenioCfgDialogC : public UnitCfgDialogC
{
public:
    static constexpr unsigned long TOK_TITLE = 50;
    explicit MxGenioCfgDialogC(ImporterConfigModelC* poModel) : UnitCfgDialogC(poModel, TOK_TITLE) {}

protected:
    long& Unit(ImporterConfigModelC& oModel) const override { return oModel.m_nGenioUnit; }
};
} // namespace CVI
