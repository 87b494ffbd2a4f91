#pragma once
#include "GTK_ReferenceRowData.h"
#include "GTK_RowDataListIterator.h"

namespace ODM
{
class DbFeatureC;
}

namespace GTK
{
class GtkModelC;

// The lines and areas of the model's job that can serve as a reference, sorted by name.
// One list exists per model and is published in its m_poReferencesListIter: its current
// row is the chosen reference for every control that shares the model.
class GtkReferencesListIteratorC : public RowDataListIteratorC
{
public:
    // Holds a counted reference on the model and fills itself at once.
    explicit GtkReferencesListIteratorC(GtkModelC* poGtkModel);
    ~GtkReferencesListIteratorC() override;

    // The current row answers first when it has the name.
    bool SearchName(const StringC& strName, bool bNearest) override;
    const StringC& GetElementStr() const override;
    ListIteratorC* Clone() const override { return nullptr; }
    bool DeleteSelected() override;
    // With bReload the rows are built anew from the job; the current reference stays
    // current when it is still listed.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;
    virtual GtkReferenceRowDataC* GetRowDataAt(unsigned short nIndex) const;
    virtual GtkReferenceRowDataC* GetRowData() const;
    // In name order, behind rows of an equal name; at the end with bAppend.
    virtual bool AddRowData(GtkReferenceRowDataC* poRow, bool bAppend);

    // The row of a feature, or null when the feature is gone from its job, is of a kind
    // the model leaves out, or has no usable geometry. Throws ODM::DbErrorC.
    GtkReferenceRowDataC* CreateRowDataWithFeature(const ODM::DbFeatureRefC& oFeature) const;
    // Whether the newest line or the newest area of the job is missing from the list.
    // The model's exclusions do not apply, so a newest feature the list leaves out always
    // counts as missing. The current row is kept.
    bool IsListOutdated();

private:
    // The kind text of a line by its elements: a single arc, a single straight, any other;
    // 0 for a geometry that is no line.
    static unsigned long GeometryKindToken(const ODM::DbFeatureC& oFeature);
    void ScanFeatures(unsigned long ulTypeMask);
    // Searches the name of the newest feature of the types; true when it is listed or
    // there is none.
    bool HasNewest(unsigned long ulTypeMask);

    GtkModelC* m_poGtkModel = nullptr;
    // Rows, model link and model reference belong to someone else.
    bool m_bBorrowed = false;
    StringC m_strEmpty;
};
} // namespace GTK
