#pragma once
#include "STO_ConfigController.h"

#include "UTL/Report.h"

namespace STO
{
// A sensor's stake-out settings: the framework's settings on the five pages, the sensor
// giving its model and its General and orientation pages. A sensor with items of its own
// keeps them behind the framework's in the settings section. A controller whose model is
// not the sensor's refuses to read, write and show its settings (reported).
template <class ModelT, class GeneralPageT, class VisualAudioPageT>
class SensorConfigControllerT : public ConfigControllerC
{
public:
    // The stake-out texts.
    static constexpr long APPL_TYPE = 10005;
    // The section whose items the sensor's follow: the one the framework reads and writes
    // the settings in.
    static constexpr long SECTION_Sensor = CFG_KIND_Settings;

    void Setup() override
    {
        ModelT* poModel = GetSensorConfigModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        AddSensorPages(new GeneralPageT(APPL_TYPE, poModel), new VisualAudioPageT(APPL_TYPE, poModel));
    }

    bool ReadConfigData(long lSection, ConfigSetArchiveC* poArchive) override
    {
        ModelT* poModel = GetSensorConfigModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!ConfigControllerC::ReadConfigData(lSection, poArchive))
        {
            return false;
        }
        if (lSection != SECTION_Sensor)
        {
            return true;
        }
        if (poArchive == nullptr)
        {
            SetFirstUse(*poModel);
            return true;
        }
        return ReadSensorItems(*poModel, *poArchive);
    }

    bool AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override
    {
        return ConfigControllerC::AcceptsConfigVersion(lSection, poArchive, ulStoredVersion, ulCurrentVersion) &&
               GetSensorConfigModel() != nullptr;
    }

    bool StoreConfigData(long lSection, ConfigSetArchiveC* poArchive) override
    {
        const ModelT* poModel = GetSensorConfigModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!ConfigControllerC::StoreConfigData(lSection, poArchive))
        {
            return false;
        }
        if (lSection == SECTION_Sensor && poArchive != nullptr)
        {
            StoreSensorItems(*poModel, *poArchive);
        }
        return true;
    }
    using ABL::AppConfigControllerC::StoreConfigData;

    ModelT* GetSensorConfigModel() const { return dynamic_cast<ModelT*>(GetConfigModel()); }

protected:
    SensorConfigControllerT() : ConfigControllerC(APPL_TYPE) {}

    // Called from the sensor's constructor, so that reading the set reaches its items.
    // Without a model the controller makes one of its own.
    void TakeSensorModel(ConfigModelC* poModel, unsigned long ulConfigSet)
    {
        TakeModel(poModel == nullptr ? new ModelT() : poModel, ulConfigSet);
    }

    // A first use, with no set stored: the sensor's starting values.
    virtual void SetFirstUse(ModelT& oModel) = 0;
    // The sensor's items behind the framework's; false when one cannot be read.
    virtual bool ReadSensorItems(ModelT&, ConfigSetArchiveC&) { return true; }
    virtual void StoreSensorItems(const ModelT&, ConfigSetArchiveC&) const {}
};
} // namespace STO
