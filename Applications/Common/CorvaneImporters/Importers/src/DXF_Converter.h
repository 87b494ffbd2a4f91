#pragma once
#include "DXF_Data.h"
#include "DXF_DxfProcessor.h"
#include <functional>
#include <memory>
#include <string>

namespace CNV
{
class FileC;
}

namespace DXF
{
// Turns the group-code/value pairs of an ASCII DXF file into entities for a processor. It
// keeps no model of the drawing: group 0 completes the entity being collected and starts the
// next; the LAYER table is kept for colours by layer, block definitions are skipped.
// Malformed content ends with CNV::ErrorC naming the file, the line and the group.
class ReaderC
{
public:
    explicit ReaderC(DxfProcessorI* pProcessor);
    ~ReaderC();
    ReaderC(const ReaderC&) = delete;
    ReaderC& operator=(const ReaderC&) = delete;

    // File units to metres; a negative X or Y scale mirrors that axis.
    void SetScaleX(double dScale) { m_dScaleX = dScale; }
    void SetScaleY(double dScale) { m_dScaleY = dScale; }
    void SetScaleZ(double dScale) { m_dScaleZ = dScale; }
    DataC* GetData() { return m_pData.get(); }
    // The file read and the line where the entity being completed starts, for a processor
    // that keeps where its objects came from.
    const std::string& GetSource() const { return m_strSource; }
    unsigned int GetEntityLine() const { return m_nEntityLine; }

    // One pair, in file order; the value without its line end.
    void ProcessGroup(const int& nCode, const char* pszValue);
    // Reads the open file pair by pair up to its EOF record; fnCancelled, asked after every
    // pair, stops the reading early. A binary file, a code that is no integer, a code
    // without its value and a file that ends before EOF are errors.
    void Read(CNV::FileC& oFile, const std::function<bool()>& fnCancelled);
    // The vertex records built into the working polyline's segments; true when all were added.
    bool BuildPolyline(const ExtrusionC& oExtrusion);

private:
    void StartEntity(const char* pszValue);
    bool Recognise(const char* pszValue);
    void StoreEntityGroup(int nCode, const char* pszValue);
    void StoreLayerGroup(int nCode, const char* pszValue);
    void CompleteEntity();
    void CompleteArc(bool bCircle);
    void CompleteFace();
    void StorePendingLwVertex();
    void AppendVertex(const PointC& oPoint) { m_pData->m_PolylineVector.push_back(oPoint.GetRecord()); }
    void DeliverPolyline(const ExtrusionC& oExtrusion);
    static GMP::RefCountPtrC<GMP::SegmentC> SegmentBetween(PointC& oFrom, PointC& oTo);
    void RequireDirection(const ExtrusionC& oExtrusion) const;
    double Number(int nCode, const char* pszValue) const;
    int16_t Integer(int nCode, const char* pszValue) const;
    [[noreturn]] void Fail(unsigned int nLine, const std::string& strText) const;

    std::unique_ptr<DataC> m_pData;
    DxfProcessorI* m_pProcessor;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dScaleZ = 1.0;
    // Where the messages point: the file, the line of the pair read and of the entity's start.
    std::string m_strSource;
    unsigned int m_nLine = 0;
    unsigned int m_nEntityLine = 0;
};
} // namespace DXF
