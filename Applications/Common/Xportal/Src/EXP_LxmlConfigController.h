#pragma once
#include "EXP_BaseConfigController.h"
#include "GUI/ModelHandlerC.h"

namespace EXP
{
class LxmlConfigModelC;
class LxmlModelC;

// The LandXML export's settings: a page of the data kinds with the point filter, and a
// page of the LandXML version and whether a design job is offered. The record in the
// configuration set is the common one and then the LandXML option, the version and the
// design-job option; a record of the settings as they were stored before is read too. The
// style-sheet build reads no settings, taking every data kind, and stores none (which is no
// failure).
class LxmlConfigControllerC : public BaseConfigControllerC
{
public:
    explicit LxmlConfigControllerC(LxmlModelC* poModel);

    bool StoreConfigData() override;
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;

private:
    bool IsStyleSheetMode() const;
    LxmlConfigModelC* GetLxmlConfigModel() const;
    // The record as it was written before the common settings had a record of their own:
    // data kinds, folder kind, device, version and, later, the design-job option.
    bool ReadEarlierRecord(ConfigSetArchiveC& oArchive, LxmlConfigModelC& oConfig);

    GUI::ModelHandlerC m_oExportModel;
};
} // namespace EXP
