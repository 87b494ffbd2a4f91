#pragma once
#include "GTK_MapViewController.h"

#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

#include <initializer_list>

namespace ODM
{
class DbDatabaseC;
}

namespace GTK
{
class GtkModelC;
class GtkReferenceDialogC;

// Edits the reference of the model: its name and start chainage on the General page, its
// elements on the Elements page, stored into the line's job with F1. The element rules of a
// plan or a profile are its subclasses'; an element editor runs as sub-controller
// CTL_Editor and hands its element back in the model's m_pSegmentCopy. The map page shows
// the reference as the map view draws it.
class GtkReferenceControllerC : public GtkMapViewControllerC
{
public:
    static constexpr long DLG_Reference = 1;
    static constexpr long DLG_Menu = 2;
    static constexpr long CTL_Editor = 2;
    static constexpr long CTL_Vertical = 3;
    // Page ids of the reference dialog.
    static constexpr long PAGE_General = 1;
    static constexpr long PAGE_Elements = 2;
    static constexpr long PAGE_Map = 3;
    // Model items that change the elements.
    static constexpr long ITEM_ELEMENTS = 116;
    static constexpr long ITEM_REFERENCE = 5100;

    GtkReferenceControllerC(GtkModelC* poModel, bool bProfileView);
    ~GtkReferenceControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    // Refused while the model holds no reference.
    void OnControllerActivated() override;
    // The map page of the reference dialog; null before Setup.
    ABL::MapDialogC* GetMapDialog() override;
    // Only the flags the controller carries: flag 2 makes a controller a tabbed
    // controller's page, whose end would end the chooser that started this screen.
    bool TestControllerFlags(unsigned long ulFlags) const override;
    // Prepares an insertion at the current row.
    virtual void BeginSegmentInsert() = 0;
    virtual void OnGtkModelChanged(long lItem);
    virtual void OnNotifierEvent();

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;

    // Only a toolkit model.
    bool SetModel(GUI::ModelC* poModel) override;
    GtkReferenceDialogC* GetReferenceDialog() const { return m_poReferenceDialog; }
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    bool IsProfileView() const { return m_bProfileView; }
    bool IsAdjustFollowing() const { return m_bAdjustFollowing; }

    // The keys of a page of the reference dialog.
    void SetFunctionKeys(long lPageId);
    // Whether a change of the element at the current row goes ahead, after the user chose,
    // where it matters, between moving all following elements and re-fitting the next one.
    bool ConfirmAdjustFollowing(bool bDeletion);
    void RefreshElementList();

protected:
    // The text shown over the reference dialog until the next key.
    static void ShowNote(unsigned long ulToken);
    // The base's handling of a closed element editor or sub-controller 1.
    void CloseSubController(long lCtrlId, long lExitCode);
    // The element the editor handed back, written into the alignment being edited (a
    // profile or a plan) when the editor ended with continue and its kind is one the
    // alignment takes; then the editor goes.
    void ApplyElementEdit(long lExitCode, bool bVertical, std::initializer_list<int> lstAcceptedTypes);
    // F3 of both alignments: the element of the current row is about to be edited.
    void PrepareElementEdit();
    // Whether an element may be inserted at the current row; the vertical check for a profile.
    bool CanBeginInsert(bool bVertical) const;

private:
    void Store();
    // Writes the reference's chainages and name into its line; throws ODM::DbErrorC.
    void StoreInTransaction(ODM::DbDatabaseC& oJob);
    void Insert();
    void Delete();
    bool AskAdjustFollowing(unsigned short nRow);
    void OnInsertEvent(long lEventId, long lArgument);
    void OnModelEvent(long lEventId, long lArgument);
    void OnOwnEvent(long lEventId, long lArgument);

    OBS::MemberCommandC<GtkReferenceControllerC> m_oInsertObserver;
    OBS::MemberCommandC<GtkReferenceControllerC> m_oModelObserver;
    OBS::MemberCommandC<GtkReferenceControllerC> m_oNotifierObserver;
    OBS::SubjectC m_oNotifier;
    GtkReferenceDialogC* m_poReferenceDialog = nullptr;
    bool m_bProfileView;
    bool m_bAdjustFollowing = false;
};
} // namespace GTK
