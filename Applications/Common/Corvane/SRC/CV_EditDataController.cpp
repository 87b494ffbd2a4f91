/*
 * Creates the edit model and its tabbed dialog, and on F1 turns the edits held in the model into
 * job records and layer changes. StoreEdits drives this: the Write methods run inside the
 * transaction, compare each item with its original values and note in LayerChangesS what the
 * loaded layers need. ApplyLayerChanges and FollowRename run after the commit. The chainage shift
 * is the exception to that order: it is set on the loaded stringline during the transaction, so
 * its old value is noted for the error path.
 */
#include "CV_EditDataController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_EditDataModel.h"
#include "CV_EditDataTabbedDialog.h"
#include "CV_ElementIdentity.h"
#include "CV_JobConfig.h"
#include "CV_Layer.h"
#include "KRT/RoadJobLayout.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
namespace RJL = KRT::RoadJobLayout;

constexpr unsigned long TOK_STORE = 5645;

// A missing field reads as 0, the value that also stands for no centreline in the layer record.
std::uint32_t IdField(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? static_cast<std::uint32_t>(oValue.GetULong()) : 0;
}

// The member record of the stringline in the layer's record; null when there is none.
ODM::DbGenericResultC FindMember(ODM::DbDatabaseC& oDatabase, const ODM::DbGenericResultC& oLayerRecord,
                                 std::uint32_t ulId)
{
    // WriteLayerEdits passes a null record for a layer without a database id; there are no members
    // to search then.
    if (oLayerRecord.IsNull())
    {
        return ODM::DbGenericResultC();
    }
    for (const ODM::DbGenericResultC& oMember : oDatabase.ListRecords(oLayerRecord.GetHandle(), RJL::TBL_LAYER_LINE, nullptr))
    {
        if (IdField(oMember, RJL::FLD_LINE_ID) == ulId)
        {
            return oMember;
        }
    }
    return ODM::DbGenericResultC();
}
} // namespace

EditDataControllerC::EditDataControllerC(ODM::DbDatabaseC* poJobDatabase, const StringC& strJobName, long lJobSubKind,
                                         KRT::LayerCollectionT* poLayers, const GMP::RefCountPtrC<KRT::LayerC>& spLayer)
    : m_poModel(new EditDataModelC(poJobDatabase, strJobName, lJobSubKind))
{
    SetModel(m_poModel);
    m_poModel->SetLayerCollection(poLayers);
    m_poModel->SetLayer(spLayer);
    // The call takes no arguments and has only the model's own state to work from, so it comes
    // after the layers are set.
    m_poModel->CreateStringlineList();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_STORE));
}

EditDataControllerC::~EditDataControllerC() = default;

EditDataModelC* EditDataControllerC::GetEditDataModel() const { return dynamic_cast<EditDataModelC*>(GetModel()); }

void EditDataControllerC::Setup()
{
    EditDataModelC* poModel = GetEditDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // If the job is not found, no job info is set here. Without job info WriteJobRecord writes the
    // name only and leaves description, sub kind and creator alone.
    ODM::JobInfoC oInfo;
    if (ABL::AppSystemInfoC::Instance()->FindJob(poModel->GetStorageDevice(), poModel->GetJobSubKind(),
                                                 poModel->GetJobName(), oInfo))
    {
        poModel->SetJobInfo(oInfo);
    }
    // Registers the dialog under the id by which OnControllerActivated activates it and
    // OnF1Pressed finds it again.
    if (!AddDialog(DLG_EditData, new EditDataTabbedDialogC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_EditData, pEditDataTabbedDialog, false)");
    }
    GUI::ControllerC::Setup();
}

void EditDataControllerC::OnControllerActivated()
{
    if (!SetActiveDialog(DLG_EditData, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_EditData)");
    }
    if (GetEditDataModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ControllerC::OnControllerActivated();
}

void EditDataControllerC::OnF1Pressed()
{
    auto* poDialog = dynamic_cast<EditDataTabbedDialogC*>(GetDialog(DLG_EditData));
    if (poDialog == nullptr)
    {
        return;
    }
    // Comes first so that what still stands in the controls is in the model before the edits are
    // compared and stored.
    poDialog->StoreCtrls();
    EditDataModelC* poModel = GetEditDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a job database nothing is written, and the model is still marked as modified. When
    // storing fails, the return skips both that mark and the close, so the dialog stays open with
    // the edits in the model.
    if (poModel->GetJobDatabase() != nullptr && !StoreEdits(*poModel, *poModel->GetJobDatabase()))
    {
        return;
    }
    poModel->SetModified(true);
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

bool EditDataControllerC::StoreEdits(EditDataModelC& oModel, ODM::DbDatabaseC& oDatabase)
{
    // Declared outside the try block because the catch block needs the noted shifts and the steps
    // after the commit need both variables.
    LayerChangesS oChanges;
    StringC strOldName;
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        strOldName = WriteJobRecord(oModel, oDatabase);
        WriteLayerEdits(oModel, oDatabase, oChanges);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The lines whose shift was stored keep the one the job still has.
        for (const LayerChangesS::ShiftS& oShift : oChanges.vStoredShifts)
        {
            // In this list dShift is the full old shift, so it is set as it stands. In
            // vFollowingShifts the same field holds a difference.
            oShift.spStringline->SetChainageShift(oShift.dShift);
        }
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    // Reached only after the commit, since the catch block returns. A refused store therefore
    // leaves centreline, include flags and configurations untouched.
    ApplyLayerChanges(oModel, oChanges);
    FollowRename(oModel, strOldName);
    return true;
}

StringC EditDataControllerC::WriteJobRecord(const EditDataModelC& oModel, ODM::DbDatabaseC& oDatabase)
{
    if (!oDatabase.IsOpen())
    {
        // FollowRename takes the empty name to mean that there was no rename.
        return StringC();
    }
    ODM::DbJobC oJob = oDatabase.GetJob();
    // Must be read before SetName replaces it; FollowRename searches the configurations by this
    // name.
    const StringC strOldName = oJob.GetName();
    oJob.SetName(oModel.GetJobName());
    // Only what the job management says of this very job may replace what the job holds.
    if (const ODM::JobInfoC* poInfo = oModel.GetJobInfo())
    {
        oJob.SetDescription(poInfo->GetDescription());
        oJob.SetSubKind(poInfo->GetSubKind());
        oJob.SetCreator(poInfo->GetCreator());
    }
    return strOldName;
}

void EditDataControllerC::WriteLayerEdits(const EditDataModelC& oModel, ODM::DbDatabaseC& oDatabase,
                                          LayerChangesS& oChanges)
{
    const GMP::RefCountPtrC<KRT::LayerC> spLayer = oModel.GetLayer();
    if (!spLayer)
    {
        return;
    }
    const std::uint32_t ulOld = spLayer->GetCentrelineId();
    const std::uint32_t ulNew = oModel.GetNewCentrelineId();
    // A layer with database id 0 has no record. FindMember then finds nothing, so centreline and
    // include changes are skipped for it, while chainage changes are still handled.
    ODM::DbGenericResultC oLayerRecord = spLayer->GetDbId() == 0 ? ODM::DbGenericResultC() : oDatabase.GetRecord(spLayer->GetDbId());
    EditDataModelC::StringlineItemC oItem;
    // GetItem returns false past the last item, which ends the loop.
    for (std::uint16_t n = 0; oModel.GetItem(n, oItem); ++n)
    {
        const std::uint32_t ulId = oItem.ulId;
        const GMP::RefCountPtrC<KRT::StringlineC> spStringline = spLayer->GetStringlineById(ulId);
        if (!spStringline)
        {
            continue;
        }
        // A change of centreline concerns two items only, the old one and the new one. If old is 7
        // and new is 12, the other items get here only through their include flag.
        const bool bCentrelineChange = ulNew != ulOld && (ulId == ulOld || ulId == ulNew);
        const bool bIncludeChange = oItem.bIncluded != oItem.bIncludedOrig;
        if (bCentrelineChange || bIncludeChange)
        {
            ODM::DbGenericResultC oMember = FindMember(oDatabase, oLayerRecord, ulId);
            if (!oMember.IsNull())
            {
                if (bCentrelineChange && ulId == ulNew && ulNew != 0)
                {
                    oLayerRecord.SetField(RJL::FLD_CENTRELINE_ID, ODM::DbVariantC(ODM::VT_UniqueId, static_cast<unsigned long>(ulNew), 0));
                    oChanges.ulNewCentrelineId = ulNew;
                }
                else if (bCentrelineChange && ulId == ulOld && IdField(oLayerRecord, RJL::FLD_CENTRELINE_ID) == ulOld)
                {
                    oLayerRecord.SetField(RJL::FLD_CENTRELINE_ID, ODM::DbVariantC(ODM::VT_UniqueId, 0UL, 0));
                }
                if (bIncludeChange)
                {
                    const short nRole = oItem.bIncluded ? RJL::ROLE_Included : RJL::ROLE_Excluded;
                    oMember.SetField(RJL::FLD_ROLE, ODM::DbVariantC(ODM::VT_Short, nRole, 0));
                    oChanges.vIncludes.push_back({spStringline, oItem.bIncluded});
                }
            }
        }
        // Both starts must be valid, so a start the user has emptied counts as no change. The test
        // does not depend on the member record looked up for the other two changes.
        const bool bChainageChange = oItem.bChainageInfoValid && oItem.oStartChainage.IsValid() &&
                                     oItem.oStartChainageOrig.IsValid() &&
                                     oItem.oStartChainage.GetDbl() != oItem.oStartChainageOrig.GetDbl();
        if (bChainageChange)
        {
            WriteChainageShift(oModel, spStringline, oItem.oStartChainage.GetDbl() - oItem.oStartChainageOrig.GetDbl(),
                               oChanges);
        }
    }
}

void EditDataControllerC::WriteChainageShift(const EditDataModelC& oModel,
                                             const GMP::RefCountPtrC<KRT::StringlineC>& spStringline, double dDelta,
                                             LayerChangesS& oChanges)
{
    const double dOld = spStringline->GetChainageShift();
    // A refused shift returns before anything is noted, so there is nothing to put back or to pass
    // on to other layers.
    if (!spStringline->SetChainageShift(dOld + dDelta))
    {
        return;
    }
    // Noted before the store call, so that a database error thrown there still finds the old
    // value. With an old shift of 20 and a delta of 5, the line now has 25 and 20 is noted.
    oChanges.vStoredShifts.push_back({spStringline, dOld});
    if (!spStringline->StoreChainageShift())
    {
        UTL_ASSERT_TEXT("spStringline->StoreChainageShift()");
    }
    KRT::LayerCollectionT* poLayers = oModel.GetLayerCollection();
    for (size_t n = 0; poLayers != nullptr && n < poLayers->GetItemCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::LayerC> spOther;
        poLayers->GetItem(n, spOther);
        const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spOther.Get());
        // Looks for other road layers whose centreline has the id of this stringline; the edited
        // layer itself is left out.
        if (poRoadLayer == nullptr || spOther.Get() == oModel.GetLayer().Get() ||
            poRoadLayer->GetCentrelineIdentity().GetUniqueId() != spStringline->GetUniqueId())
        {
            continue;
        }
        const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = poRoadLayer->GetCentreline();
        // If the other layer shares this very object, it has the new shift already and would be
        // moved twice. Only a separate object with the same id is noted, with the difference.
        if (spCentreline && spCentreline.Get() != spStringline.Get())
        {
            oChanges.vFollowingShifts.push_back({spCentreline, dDelta});
        }
    }
}

void EditDataControllerC::ApplyLayerChanges(const EditDataModelC& oModel, const LayerChangesS& oChanges)
{
    const GMP::RefCountPtrC<KRT::LayerC> spLayer = oModel.GetLayer();
    // An id of 0 means that no new centreline was written, and the layer keeps the one it has.
    if (oChanges.ulNewCentrelineId != 0 && spLayer)
    {
        spLayer->SetCentrelineId(oChanges.ulNewCentrelineId);
        // A road layer also keeps its centreline as an identity, which WriteChainageShift
        // compares, so it is set along with the plain id.
        if (auto* poRoadLayer = dynamic_cast<RoadLayerC*>(spLayer.Get()))
        {
            poRoadLayer->SetCentreline(ElementIdentityC(oChanges.ulNewCentrelineId, ElementIdentityC::SD_RoadJob));
        }
    }
    for (const LayerChangesS::IncludeS& oInclude : oChanges.vIncludes)
    {
        oInclude.spStringline->SetIncluded(oInclude.bIncluded);
        oInclude.spStringline->SetInLayerSurface(oInclude.bIncluded);
    }
    for (const LayerChangesS::ShiftS& oShift : oChanges.vFollowingShifts)
    {
        // Adds the difference to the line's own shift instead of copying the other line's value: a
        // shift of 3 with a difference of 5 becomes 8.
        oShift.spStringline->SetChainageShift(oShift.spStringline->GetChainageShift() + oShift.dShift);
    }
}

void EditDataControllerC::FollowRename(const EditDataModelC& oModel, const StringC& strOldName)
{
    if (strOldName.IsEmpty() || strOldName == oModel.GetJobName())
    {
        return;
    }
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    for (unsigned short n = 0; n < poContainer->GetConfigCount(); ++n)
    {
        ConfigI* poConfig = poContainer->GetConfig(n);
        JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
        // Name and sub kind must both match, so a configuration for a job of the same name but
        // another sub kind keeps its name.
        if (poJobConfig != nullptr && poJobConfig->GetJobInfo().GetJobName() == strOldName &&
            poJobConfig->GetJobSubKind() == oModel.GetJobSubKind())
        {
            poJobConfig->SetJobName(oModel.GetJobName());
        }
    }
}
} // namespace CV
