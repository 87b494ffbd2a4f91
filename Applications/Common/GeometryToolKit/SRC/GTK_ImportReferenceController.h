#pragma once
#include "Common/StringC.h"
#include "GUI/ControllerC.h"

namespace GTK
{
class GtkImportReferenceDialogC;
class GtkModelC;

// The import of a reference from another job, a road job or a pair of PWK files into the
// model (job usage JUT_Undefined) or into the model's target job. F1 imports; the name the
// reference was stored under is kept for the caller, which positions its list on it.
class GtkImportReferenceControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Import = 1;

    explicit GtkImportReferenceControllerC(GtkModelC* poModel);

    // Only a toolkit model.
    bool SetModel(GUI::ModelC* poModel) override;
    GtkModelC* GetGtkModel() const;
    GtkImportReferenceDialogC* GetImportDialog() const;
    const StringC& GetStoredName() const { return m_strStoredName; }

    void OnActiveControllerClosed(long, long) override {}
    void OnF1Pressed() override;

private:
    // The chosen reference built; false when the import stops.
    bool BuildReference(GtkModelC& oModel);
    // The reference stored in the target job; false when nothing was stored.
    bool StoreReference(GtkModelC& oModel);
    void CloseImport(GtkModelC& oModel);

    StringC m_strStoredName;
};
} // namespace GTK
