#pragma once
#include "ABL/AppConfigControllerC.h"

namespace GUI
{
class BaseDialogC;
}

namespace DTM
{
class ImporterConfigModelC;

// The DTM import's settings: one page by the importer type, kept in the import's two
// configuration sets.
class ConverterCfgControllerC : public ABL::AppConfigControllerC
{
public:
    explicit ConverterCfgControllerC(ImporterConfigModelC* poModel);
    ~ConverterCfgControllerC() override = default;

    void Setup() override;
    bool ReloadConfigData() override;
    bool StoreConfigData() override;
    using ABL::AppConfigControllerC::StoreConfigData;

private:
    ImporterConfigModelC* GetImporterConfigModel() const;
    // The page of the importer type and its title; null for a type without one.
    GUI::BaseDialogC* NewPage(unsigned long& ulTitleToken) const;
};
} // namespace DTM
