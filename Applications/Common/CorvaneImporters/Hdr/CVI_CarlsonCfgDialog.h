#pragma once
#include "CVI_ImporterConfigModel.h"
#include "CVI_UnitCfgDialog.h"

namespace CVI
{
// The Carlson settings: the unit of the centreline, profile and section files.
class CarlsonCfgDialogC : public UnitCfgDialogC
{
public:
    static constexpr unsigned long TOK_TITLE = 84;
    explicit CarlsonCfgDialogC(ImporterConfigModelC* poModel) : UnitCfgDialogC(poModel, TOK_TITLE) {}

protected:
    long& Unit(ImporterConfigModelC& oModel) const override { return oModel.m_nCarlsonUnit; }
};
} // namespace CVI
