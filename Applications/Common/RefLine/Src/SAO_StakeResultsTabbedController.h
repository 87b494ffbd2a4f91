#pragma once
#include "ABL/CodePageConfigC.h"
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbGenericResultC.h"

namespace ABL
{
class IdGeneratorC;
class PointIdModelC;
} // namespace ABL
namespace REF
{
class RefLineModelC;
}

namespace SAO
{
class SaoLineMapControllerC;
class SaoModelC;
class SaoStakedResultsDetailsControllerC;
class SaoStakedResultsGeneralControllerC;
class SaoStakedResultsGeneralDialogC;
class SaoStakedResultsDetailsDialogC;

// One stored result of the reference-line application, shown on its general and
// coordinates pages, its code page and its map, where the surveyor corrects the point id,
// the annotations and the code (F1 stores them), or gives the point a new design height
// (F3, then F1), which is stored as a new point with a result of its own that the viewer
// then shows.
class SaoStakeResultsTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long MAP_DIALOG_ID = 4;
    static constexpr long MSG_DROP_CHANGES = 8172;
    static constexpr long MSG_ID_EXISTS = 8151;
    static constexpr long MSG_NO_HEIGHT_CHANGED = 8154;

    // poIdGenerator may be null: the viewer then proposes the ids of new points itself.
    SaoStakeResultsTabbedControllerC(GUI::ModelC* pModel, const ODM::DbGenericResultC& oResultKey,
                                     ABL::IdGeneratorC* poIdGenerator);
    ~SaoStakeResultsTabbedControllerC() override;

    bool SetModel(GUI::ModelC* pModel) override;
    SaoModelC* GetSaoModel() const;
    // Shows another record; the pages show it when they are next shown.
    void SetResultKey(const ODM::DbGenericResultC& oResultKey);
    const ODM::DbGenericResultC& GetResultKey() const { return m_oResultKey; }
    bool IsEditMode() const { return m_bEditMode; }
    // Stores a changed point id, annotations and code; false, nothing more stored, when one
    // of them cannot be.
    bool SaveChanges();

    StringC GetStoredPointId() const;
    void LoadHeights();
    void UpdateTitle(unsigned long ulToken);
    void SetEditMode(bool bOn);
    void FocusPointId();
    void UpdatePages();
    // True (the message shown) when the typed id names a point of the job.
    bool CheckNewPointId();
    bool RenamePoint();
    void StoreAnnotation(short nIndex);
    // The shown point again under the typed id with the new design height, and its result
    // (and the stake-out's point result) under it, all in one transaction; false, nothing
    // kept, on any failure.
    bool StoreNewDesignHeight();

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;

private:
    REF::RefLineModelC* GetRefLineModel() const;
    SaoStakedResultsGeneralDialogC* GetGeneralDialog() const;
    SaoStakedResultsDetailsDialogC* GetDetailsDialog() const;
    // The record on the pages, its heights and its point's id; false without the pages.
    bool ShowRecord(const ODM::DbGenericResultC& oResultKey);
    // The annotations as the point has them, into the lines.
    void ShowStoredAnnotations();
    void CreateIdGenerator();
    void AddCodePage();
    void AddMapPage();
    void ConnectBindings();
    void OnHeightEdited(long lEventId, long lCommandId);
    void OnDataChanged(long lEventId, long lArgument);
    void FillMap();
    void SetViewKeys();
    void LeaveEditMode();
    // The id the generator proposed goes back to the point's own.
    void DropProposedId();
    bool AskDropChanges() const;
    bool StoreCodeData();
    void WriteNewDesignHeight(const ODM::DbGenericResultC& oRecord, const ODM::DbObjectC& oPoint);

    OBS::MemberCommandC<SaoStakeResultsTabbedControllerC> m_oHeightEditBinding;
    OBS::MemberCommandC<SaoStakeResultsTabbedControllerC> m_oChangeBinding;
    SaoStakedResultsGeneralControllerC* m_poGeneralController = nullptr;
    SaoStakedResultsDetailsControllerC* m_poDetailsController = nullptr;
    SaoLineMapControllerC* m_poMapViewController = nullptr;
    ABL::CodePageConfigC m_oCodeControllerConfig;
    ODM::DbGenericResultC m_oResultKey;
    StringC m_strOrigPointId;
    StringC m_strOrigAnnotation0;
    StringC m_strOrigAnnotation1;
    ABL::IdGeneratorC* m_poIdGenerator = nullptr;
    ABL::PointIdModelC* m_poPointIdModel = nullptr;
    short m_nCodePage = -1;
    short m_nMapPage = -1;
    bool m_bEditMode = false;
    bool m_bCodeChangedInEdit = false;
    bool m_bOwnsIdGenerator = false;
    bool m_bStoreKeyOnCodePage = false;
};
} // namespace SAO
