#pragma once
#include "GMP/RefCountPtrC.h"
#include "GUI/ControllerC.h"
#include "KRT/LayerC.h"
#include "KRT/LoaderC.h"

#include <cstdint>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
class EditDataModelC;

// Edits the stringlines of one layer of a road data job (sub-controller 2022 of the
// view/edit-data controller): another centreline, included and excluded stringlines, a new
// start chainage of the centreline. F1 stores it all in the job in one transaction and
// only then changes the loaded layers; any other end leaves job and layers as they were.
class EditDataControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_ID_EDIT_DATA = 2022;
    static constexpr long DLG_EditData = 41;

    EditDataControllerC(ODM::DbDatabaseC* poJobDatabase, const StringC& strJobName, long lJobSubKind,
                        KRT::LayerCollectionT* poLayers, const GMP::RefCountPtrC<KRT::LayerC>& spLayer);
    ~EditDataControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

    EditDataModelC* GetEditDataModel() const;

private:
    // What a store changes in the loaded layers once the job has committed it.
    struct LayerChangesS
    {
        struct IncludeS
        {
            GMP::RefCountPtrC<KRT::StringlineC> spStringline;
            bool bIncluded;
        };
        struct ShiftS
        {
            GMP::RefCountPtrC<KRT::StringlineC> spStringline;
            double dShift;
        };
        std::uint32_t ulNewCentrelineId = 0;
        std::vector<IncludeS> vIncludes;
        // The shifts stored with the line that carries them, and what they were.
        std::vector<ShiftS> vStoredShifts;
        // The centrelines of other layers on the same stringline, moved along.
        std::vector<ShiftS> vFollowingShifts;
    };

    // False when the job refused (told to the user); nothing changed then.
    bool StoreEdits(EditDataModelC& oModel, ODM::DbDatabaseC& oDatabase);
    // The job name the record had.
    StringC WriteJobRecord(const EditDataModelC& oModel, ODM::DbDatabaseC& oDatabase);
    void WriteLayerEdits(const EditDataModelC& oModel, ODM::DbDatabaseC& oDatabase, LayerChangesS& oChanges);
    void WriteChainageShift(const EditDataModelC& oModel, const GMP::RefCountPtrC<KRT::StringlineC>& spStringline,
                            double dDelta, LayerChangesS& oChanges);
    void ApplyLayerChanges(const EditDataModelC& oModel, const LayerChangesS& oChanges);
    // The configurations that named the job by its old name follow the rename.
    void FollowRename(const EditDataModelC& oModel, const StringC& strOldName);

    EditDataModelC* m_poModel;
};
} // namespace CV
