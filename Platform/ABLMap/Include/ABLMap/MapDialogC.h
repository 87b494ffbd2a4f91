#pragma once
#include "GMP/EnvelopeC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/MapDialogC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class StationInfoProviderI;

// The framework's map page on a job: its own point layer (id 1) on the job's database until
// a page puts a layer of its own under that id, the selection mode its layers get, the
// filter extent that its fit shows, its map configuration (SHIFT F2), the all-layers
// setting and the station information that the map shows.
class MapDialogC : public GUI::MapDialogC
{
public:
    enum SelectionModeE
    {
        MS_None = 0,
        MS_Single = 1,
        MS_Multiple = 2,
    };
    static constexpr long LID_Points = 1;
    // The map key of the framework's fit command, in the map key group.
    static constexpr long KEY_GROUP_MAP = 10;
    static constexpr long KEY_FIT = 201;

    MapDialogC(SelectionModeE eSelection, ODM::DbDatabaseC* poDatabase);
    explicit MapDialogC(long lSelection = MS_Single, ODM::DbDatabaseC* poDatabase = nullptr)
        : MapDialogC(static_cast<SelectionModeE>(lSelection), poDatabase)
    {
    }
    ~MapDialogC() override = default;

    SelectionModeE GetSelectionMode() const { return m_eSelection; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    // The job of the map; the dialog's own point layer, while it has it, shows it too.
    void SetDatabase(ODM::DbDatabaseC* poDatabase);
    // A layer added can be selected unless the map selects nothing. A layer under the id
    // of the dialog's own point layer takes that layer's place.
    bool AddLayer(GUI::LayerC* poLayer);
    // Removing the dialog's own point layer lets the dialog forget it, so a later job change
    // does not reach a layer that no longer exists.
    bool RemoveLayer(GUI::LayerC* poLayer);

    // The extent the framework's fit shows; false (nothing changes) for an empty one.
    bool SetFilterExtent(const GMP::EnvelopeC& oExtent);
    const GMP::EnvelopeC& GetFilterExtent() const { return m_oFilterExtent; }
    // The framework's fit (map key KEY_FIT): the filter extent when one is set, else
    // everything the layers that take part in fitting draw.
    virtual void OnFitCommand();
    // The framework's map configuration on SHIFT F2 (when a page gives the key): names on
    // the map, switched on or off for every layer at once.
    void OnShiftF2Pressed() override;

    // Draw the road design of every layer, or only the selected one.
    bool GetAllLayers() const { return m_bAllLayers; }
    // Changing the setting tells the page through OnMapSettingsChanged.
    void SetAllLayers(bool bAll);
    virtual void OnMapSettingsChanged() {}

    // The coordinate system the map shows positions in; none by default.
    GMP::RefCountPtrC<GMP::SpatialReferenceC> GetSpatialReference() const { return m_spSpatialReference; }
    void SetSpatialReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference)
    {
        m_spSpatialReference = spReference;
    }

    void SetStationInfoProvider(StationInfoProviderI* poProvider) { m_poStationInfo = poProvider; }
    StationInfoProviderI* GetStationInfoProvider() const { return m_poStationInfo; }

private:
    SelectionModeE m_eSelection;
    ODM::DbDatabaseC* m_poDatabase;
    // The dialog's own point layer while no page replaced it.
    GUI::LayerC* m_poOwnPoints = nullptr;
    GMP::EnvelopeC m_oFilterExtent;
    bool m_bAllLayers = false;
    GMP::RefCountPtrC<GMP::SpatialReferenceC> m_spSpatialReference;
    StationInfoProviderI* m_poStationInfo = nullptr;
};
} // namespace ABL
