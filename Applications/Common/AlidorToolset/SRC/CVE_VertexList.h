#pragma once
#include "CVE_Vertex.h"
#include "GTK_TypedRowDataListIterator.h"

namespace CVE
{
class CVEditorModelC;

// The vertices of the layer under edit from left to right, each laid from its neighbour
// towards the centre line and named by its place from the centre line.
class VertexListIteratorC : public GTK::TypedRowDataListIteratorC<VertexRowDataC>
{
public:
    explicit VertexListIteratorC(CVEditorModelC* poModel);
    ~VertexListIteratorC() override;

    // As the layer list searches: exact, or the smallest name not below the text.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // With bReload the rows are built again from the layer copy and computed; the row at
    // the same place stays current (the one before it when the last went).
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;

    // Names, laid-from positions and values of every row over the template's reference height.
    void ComputeRows();
    // The first row at the offset and height to the centre line becomes current.
    bool SelectByOffsets(double dOffset, double dCLHeight);
    // Owned from here on, before the first row not left of it.
    bool InsertRowSorted(VertexRowDataC* poRow);
    // Only one side has vertices, so they can be mirrored to the other.
    bool CanMirror() const;
    unsigned short GetRightVertexCount() const { return m_nRightCount; }
    unsigned short GetLeftVertexCount() const { return m_nLeftCount; }
    CVEditorModelC* GetCVEModel() const { return m_poCVEModel; }

private:
    void LayFrom(unsigned short nRow, const char* pszPrefix, int nPlace, double dFromOffset, double dFromCLHeight,
                 double dRefHeight);

    CVEditorModelC* m_poCVEModel;
    bool m_bHasCentreLine = false;
    unsigned short m_nLeftCount = 0;
    unsigned short m_nRightCount = 0;
};
} // namespace CVE
