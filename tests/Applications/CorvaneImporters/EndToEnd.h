#pragma once
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "CNV_Elements.h"
#include "CNV_JobProperties.h"
#include "TestSupport.h"
#include <map>
#include <memory>

namespace TestSupport
{
struct ConverterDeleterS
{
    void operator()(LandXmlToJbX::ConverterI* p) const { p->Release(); }
};

// The last steps of every import: the LandXML file written from the model becomes a road job
// whose stringlines the tests walk.
class EndToEndTest : public ImporterTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The importer's LandXML-to-job step: road kind, its tolerances, both switches on.
    bool Import(const std::string& strPath);
    // What the importer does after a reader has parsed: the unit becomes metres, the model
    // is written as LandXML (checked against the schema's rules and xmllint) and imported.
    bool WriteAndImport(CNV::ParserC& oParser, CNV::JobPropertiesC& oProperties);
    std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> Stringlines();
    static GMP::Point3DC At(const KRT::StringlineC& oLine, double dChainage, double dOffset = 0.0);
    // Every vertex of the alignment's cross sections lies on a stringline of its layer (after
    // Stringlines()): beside the centreline at its chainage and offset, at its height.
    void ExpectSectionsOnStringlines(CNV::AlignmentElmC& oAlignment, const KRT::StringlineC& oCentre);

    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_pDatabase;
    std::vector<GMP::RefCountPtrC<KRT::LayerC>> m_vecLayers;
};
} // namespace TestSupport
