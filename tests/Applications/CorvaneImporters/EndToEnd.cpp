#include "EndToEnd.h"
#include "CNV_LandXmlConverter.h"
#include "LandXmlChecker.h"
#include <algorithm>
#include <cmath>

namespace TestSupport
{
void EndToEndTest::SetUp()
{
    ImporterTest::SetUp();
    ODM::DbStorageC::SetDataRoot(PathOf("data"));
    m_oConnection.Open(ODM::DEV_LocalMemory);
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Road"), ODM::DEV_LocalMemory));
    m_pDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
    m_pDatabase->OpenJob(StringC(L"Road"));
}

void EndToEndTest::TearDown()
{
    m_vecLayers.clear();
    m_pDatabase.reset();
    m_oConnection.Close();
    ImporterTest::TearDown();
}

bool EndToEndTest::Import(const std::string& strPath)
{
    std::unique_ptr<LandXmlToJbX::ConverterI, ConverterDeleterS> pConverter(CreateLandXmlJobConverter());
    pConverter->SetInputFile(strPath.c_str());
    pConverter->SetTargetJob(m_pDatabase.get(), L"Road");
    pConverter->SetReplaceDesign(true);
    pConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
    pConverter->SetImportSurfaces(true);
    pConverter->SetGeometryTolerance(0.01);
    pConverter->SetConnectionTolerance(0.001);
    return pConverter->Convert();
}

bool EndToEndTest::WriteAndImport(CNV::ParserC& oParser, CNV::JobPropertiesC& oProperties)
{
    oProperties.SetLinearUnit(CNV::UD_Meter);
    CNV::LandXmlConverterC oConverter;
    const std::string strPath = PathOf("import.xml");
    RecordingProgressC oProgress;
    oConverter.Begin(strPath.c_str(), &oProperties);
    oConverter.Convert(&oParser, &oProgress);
    EXPECT_EQ(CheckLandXml(strPath), std::vector<std::string>());
    EXPECT_EQ(Xmllint(strPath), "");
    EXPECT_EQ(SchemaErrors(strPath), "");
    return Import(strPath);
}

std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> EndToEndTest::Stringlines()
{
    KRT::JobLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    EXPECT_TRUE(oLoader.LoadLayers(m_pDatabase.get(), m_pDatabase->GetJobPath(), oLayers, false));
    std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> mapLines;
    for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oLayers.GetItem(i, spLayer);
        m_vecLayers.push_back(spLayer);
        for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
        {
            mapLines[spLayer->GetStringline(k)->GetStringlineName()] = spLayer->GetStringline(k);
        }
    }
    return mapLines;
}

GMP::Point3DC EndToEndTest::At(const KRT::StringlineC& oLine, double dChainage, double dOffset)
{
    KRT::ValueC oDistance;
    EXPECT_TRUE(oLine.GetDistance(KRT::ChainageC(dChainage), oDistance)) << dChainage;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    EXPECT_TRUE(oLine.ComputeAtDistance(oDistance.GetDbl(), dOffset, 0.0, spResult)) << dChainage;
    return spResult ? spResult->GetPoint() : GMP::Point3DC();
}

void EndToEndTest::ExpectSectionsOnStringlines(CNV::AlignmentElmC& oAlignment, const KRT::StringlineC& oCentre)
{
    CNV::CrLayerIterator itrLayers;
    oAlignment.CrossSections()->GetLayers(itrLayers);
    int nVertices = 0;
    while (itrLayers.Advance())
    {
        const CNV::CrLayerRef spLayer = itrLayers.Current();
        if (spLayer->GetSectionCount() < 2)
        {
            continue; // no stringline runs along a single section
        }
        const auto itLayer = std::find_if(m_vecLayers.begin(), m_vecLayers.end(), [&](const auto& sp) {
            return sp->GetName() == spLayer->GetName().ToUtf8();
        });
        ASSERT_NE(itLayer, m_vecLayers.end()) << spLayer->GetName().ToUtf8();
        CNV::CrSectionIteratorT itrSections;
        spLayer->GetSections(itrSections);
        while (itrSections.Advance())
        {
            const CNV::CrSection& oSection = *itrSections.Current();
            for (const CNV::CrVertexRef& spVertex : oSection.Vertices())
            {
                const GMP::Point3DC oPoint = At(oCentre, oSection.GetChainage(), spVertex->GetOffset());
                bool bOnLine = false;
                for (size_t k = 0; k < (*itLayer)->GetStringlineCount() && !bOnLine; ++k)
                {
                    KRT::InfoCollectionT oInfos;
                    KRT::ProjectCollectionT oResults;
                    if ((*itLayer)->GetStringline(k)->ProjectPointToCurve(oPoint, oInfos, oResults) < 1)
                    {
                        continue;
                    }
                    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
                    oResults.GetItem(0, spResult);
                    bOnLine = spResult && std::fabs(spResult->GetOffset(KRT::ALN_Horizontal).GetDbl()) < 1e-4 &&
                              std::fabs(spResult->GetHeight().GetDbl() - spVertex->GetHeight()) < 1e-4;
                }
                EXPECT_TRUE(bOnLine) << spLayer->GetName().ToUtf8() << " " << spVertex->GetName().ToUtf8() << " at "
                                     << oSection.GetChainage();
                ++nVertices;
            }
        }
    }
    EXPECT_GT(nVertices, 0);
}
} // namespace TestSupport
