#pragma once
#include "REF_ConfigController.h"

#include <functional>

namespace STO
{
class ConfigModelC;
}

namespace REF
{
class GeneralPageDialogC;
class OrientPointPageDialogC;

// The settings of a sensor build: General, Checks, Design, Graphics (the last three for
// staking tasks only), Info and Log, the build giving its General and Graphics pages; an
// orientation to a point needs the point before anything is stored.
class SensorConfigControllerC : public ConfigControllerC
{
public:
    static constexpr short PAGE_GRAPHICS = 3;
    using GraphicsFactoryT = std::function<OrientPointPageDialogC*()>;

    explicit SensorConfigControllerC(long lFlag);

    void OnF1Pressed() override;
    bool HasStakePages() const { return m_bStakePages; }

protected:
    // Takes the model (the build's settings, which are also the stake-out's); a model not read
    // yet is read, with the stake-out's terrain and height offset off. False without a model.
    bool TakeModel(ConfigModelC* poModel);
    // The pages; the Graphics page is made only for a staking task.
    void AddPages(GeneralPageDialogC* poGeneral, const GraphicsFactoryT& fnGraphics);
    OrientPointPageDialogC* GetGraphicsPage() const;
    // The sensor's items, kept after the reference-line items in part lSensorPart of the set:
    // fnRead reads and takes them. A set whose sensor's items cannot all be read counts as
    // none, like one whose reference-line items break off; fnDefaults then sets them, as it
    // does without a set.
    // The part is the build's own (the receiver's is part 1): items kept under part 0 only
    // would never keep the receiver's.
    bool ReadSensorItems(long lPart, long lSensorPart, ConfigSetArchiveC* poArchive,
                         const std::function<bool(ConfigSetArchiveC&)>& fnRead, const std::function<void()>& fnDefaults);
    bool StoreSensorItems(long lPart, long lSensorPart, ConfigSetArchiveC* poArchive,
                          const std::function<bool(ConfigSetArchiveC&)>& fnWrite);

private:
    bool m_bStakePages = false;
};
} // namespace REF
