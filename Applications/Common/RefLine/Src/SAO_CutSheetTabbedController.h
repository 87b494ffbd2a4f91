#pragma once
#include "GUI/TabbedControllerC.h"
#include "OBS/MemberCommandC.h"

namespace GTK
{
class GtkModelC;
}

namespace SAO
{
class SaoCutSheetListControllerC;
class SaoLineMapControllerC;
class SaoModelC;

// The cut sheet of the current reference line: the points staked (or measured) against it
// in chainage order, and a map of the line with every one of them grey and the current
// one as a peg with its normal to the line.
class SaoCutSheetTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long MAP_DIALOG_ID = 2;
    static constexpr short PAGE_POINTS = 0;
    static constexpr short PAGE_MAP = 1;

    explicit SaoCutSheetTabbedControllerC(GUI::ModelC* pModel);
    ~SaoCutSheetTabbedControllerC() override;

    bool SetModel(GUI::ModelC* pModel) override;
    SaoModelC* GetSaoModel() const;
    void UpdateList(bool bReload);
    // "Cut sheet", with the type of the current point's design point when it was staked.
    void UpdateTitle();
    // The current point on the map with its values.
    void UpdateMap();
    // Every point of the list grey on the map.
    void UpdateBackPoints();
    SaoCutSheetListControllerC* GetListController() const { return m_poCutSheetListController; }
    SaoLineMapControllerC* GetMapController() const { return m_poMapViewController; }

    void OnActiveControllerClosed(long, long) override {}
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;

private:
    void OnListEvent(long lEventId, long lArgument);
    // A point stored anywhere (the framework's "POINT_STORED") reads the list again.
    void OnSystemEvent(long lValue);
    void OnMapEvent(long lEventId, long lArgument);

    SaoCutSheetListControllerC* m_poCutSheetListController = nullptr;
    SaoLineMapControllerC* m_poMapViewController = nullptr;
    OBS::MemberCommandC<SaoCutSheetTabbedControllerC> m_oListBinding;
    OBS::MemberCommandC<SaoCutSheetTabbedControllerC> m_oMapBinding;
    GTK::GtkModelC* m_poGtkModel = nullptr;
    long m_lBroadcastListener = 0;
};
} // namespace SAO
