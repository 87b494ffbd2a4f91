/* Loads Solidcalc by name and uses it through SolidcalcEntry only: every ordinal found and
   no other number, the constant, the empty entries, the static memory functions, and a
   library object in a buffer of our own, driven through its members object first. */
#include "C3D/SolidcalcEntry.h"

#include <dlfcn.h>
#include <float.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

static const int ORDINALS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 42, 43, 45, 54, 55, 57, 58, 59, 60, 61, 62, 64, 65, 68, 69, 70, 71, 73, 77, 78, 79, 80, 81, 82, 83, 84, 88, 93, 96, 97, 98, 99, 100, 110, 111, 112, 113, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170};

/* The two parameter blocks, field by field in their order. */
struct MeshParams
{
    int mode;
    float edgeThreshold, spacingFactor, edgeFallback, directFactor, refineFactor, refineLimit, refineTolerance,
        minEstimatePoints;
    bool refineFlag;
};
struct CleanParams
{
    float distanceFactor, fallbackDistance, minMeanDistance;
    uint32_t clusterDivisor;
};

static int g_nFailures = 0;
#define CHECK(condition)                                                                                           \
    do                                                                                                             \
    {                                                                                                              \
        if (!(condition))                                                                                          \
        {                                                                                                          \
            fprintf(stderr, "line %d: %s\n", __LINE__, #condition);                                              \
            ++g_nFailures;                                                                                         \
        }                                                                                                          \
    } while (0)

typedef const void* (*EntryFunction)(int);
static EntryFunction g_fnEntry;

/* An entry as a function pointer of the type the caller knows it has. */
#define ENTRY(type, ordinal) ((type)(uintptr_t)g_fnEntry(ordinal))

static bool IsOrdinal(int nNumber)
{
    for (size_t i = 0; i < sizeof(ORDINALS) / sizeof(ORDINALS[0]); ++i)
    {
        if (ORDINALS[i] == nNumber)
        {
            return true;
        }
    }
    return false;
}

static const char USAGE[] =
    "usage: solidcalc_c_client\n"
    "Loads libSolidcalc.so by name (from the library path) and checks it through SolidcalcEntry\n"
    "alone, as an outside C program would; exits with 0 when every check holds.\n";

int main(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[1], "--help") == 0)
    {
        printf("%s", USAGE);
        return 0;
    }
    if (argc != 1)
    {
        fprintf(stderr, "solidcalc_c_client: unknown option %s\n%s", argv[1], USAGE);
        return 2;
    }
    void* pLibrary = dlopen("libSolidcalc.so", RTLD_NOW);
    if (pLibrary == NULL)
    {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    g_fnEntry = (EntryFunction)(uintptr_t)dlsym(pLibrary, "SolidcalcEntry");
    if (g_fnEntry == NULL)
    {
        fprintf(stderr, "no SolidcalcEntry\n");
        return 1;
    }
    int nFound = 0;
    for (int n = -5; n <= 300; ++n)
    {
        const bool bFound = g_fnEntry(n) != NULL;
        if (bFound != IsOrdinal(n))
        {
            fprintf(stderr, "ordinal %d: %s\n", n, bFound ? "found, but is none" : "missing");
            ++g_nFailures;
        }
        nFound += bFound;
    }
    CHECK(nFound == 125);
    CHECK(*(const int32_t*)g_fnEntry(43) == 255);
    CHECK(ENTRY(int (*)(void), 21)() == 0);
    CHECK(ENTRY(int (*)(void), 22)() == 0);

    CHECK(ENTRY(size_t (*)(void), 68)() == 0);
    CHECK(ENTRY(int (*)(unsigned), 116)(41943040u) == 0);
    CHECK(!ENTRY(bool (*)(void), 83)());

    _Alignas(16) unsigned char acObject[2048];
    memset(acObject, 0xAB, sizeof(acObject));
    void* pObject = acObject;
    ENTRY(void (*)(void*), 2)(pObject);
    /* The object's first word points at its virtual table's first slot, two words into the
       table's symbol. */
    const void* pTable = NULL;
    memcpy(&pTable, acObject, sizeof(pTable));
    CHECK(pTable == (const char*)g_fnEntry(23) + 2 * sizeof(void*));
    CHECK(ENTRY(bool (*)(void*), 82)(pObject));
    CHECK(ENTRY(bool (*)(void*), 125)(pObject));
    CHECK(!ENTRY(bool (*)(void*), 82)(pObject));

    int nCode = -1;
    CHECK(!ENTRY(bool (*)(void*, int*, wchar_t*), 146)(pObject, &nCode, NULL));
    CHECK(nCode == 0);
    ENTRY(void (*)(void*, int), 118)(pObject, 12);
    wchar_t awcMessage[255];
    awcMessage[0] = L'x';
    CHECK(ENTRY(bool (*)(void*, int*, wchar_t*), 146)(pObject, &nCode, awcMessage));
    CHECK(nCode == 12);
    CHECK(awcMessage[0] == L'\0');
    nCode = 0;
    CHECK(ENTRY(bool (*)(void*, int*, wchar_t*), 146)(pObject, &nCode, NULL));
    CHECK(nCode == 12);

    unsigned nPoints = 1000000;
    double dArea = 10000.0;
    float fSpacing = 0.0f, fMaxEdge = 0.0f;
    ENTRY(void (*)(void*, unsigned*, double*, float*, float*), 71)(pObject, &nPoints, &dArea, &fSpacing, &fMaxEdge);
    CHECK(fSpacing == 100.0f / 164 && fMaxEdge == 3.0f * (100.0f / 164));
    nPoints = 11;
    ENTRY(void (*)(void*, unsigned*, double*, float*, float*), 71)(pObject, &nPoints, &dArea, &fSpacing, &fMaxEdge);
    CHECK(fSpacing == FLT_MAX && fMaxEdge == FLT_MAX);

    struct MeshParams oMesh;
    memset(&oMesh, 0, sizeof(oMesh));
    ENTRY(void (*)(void*, struct MeshParams*), 61)(pObject, &oMesh);
    CHECK(oMesh.mode == 0 && oMesh.edgeThreshold == 1e-6f && oMesh.spacingFactor == 4.0f && oMesh.edgeFallback == 1e-6f);
    CHECK(oMesh.directFactor == 4.0f && oMesh.refineFactor == 1.0f && oMesh.refineLimit == FLT_MAX);
    CHECK(oMesh.refineTolerance == 0.03f && oMesh.minEstimatePoints == 100.0f && oMesh.refineFlag);
    struct CleanParams oClean;
    memset(&oClean, 0, sizeof(oClean));
    ENTRY(void (*)(void*, struct CleanParams*), 60)(pObject, &oClean);
    CHECK(oClean.distanceFactor == 3.0f && oClean.fallbackDistance == 0.05f && oClean.minMeanDistance == 1e-8f &&
          oClean.clusterDivisor == 100);

    /* The meshing and cleaning calls a C program can make without kit objects of its own. */
    float fSpacing2 = 0.5f;
    CHECK(ENTRY(float (*)(void*, float*, struct MeshParams*), 69)(pObject, &fSpacing2, &oMesh) == 2.0f);
    CHECK(!ENTRY(bool (*)(void*, const void*), 124)(pObject, NULL));
    CHECK(ENTRY(float (*)(void*, const void*, struct CleanParams*), 62)(pObject, NULL, &oClean) == 0.0f);
    CHECK(ENTRY(unsigned (*)(void*, const void*, struct CleanParams*), 148)(pObject, NULL, &oClean) == 0u);
    void* pNoMesh = NULL;
    CHECK(ENTRY(int (*)(void*, const void*, void**, struct MeshParams*, const void*), 132)(pObject, NULL, &pNoMesh, &oMesh, NULL) == 13);
    CHECK(pNoMesh == NULL);
    /* The repair and the cubature given no mesh: refused, no kit object made. */
    CHECK(ENTRY(int (*)(void*, void*, bool, const void*), 136)(pObject, NULL, true, NULL) == 13);
    CHECK(ENTRY(int (*)(void*, void*), 138)(pObject, NULL) == 13);
    double dV1 = -1.0, dV2 = -1.0;
    double adP1[3] = {0.0, 0.0, 0.0}, adP2[3] = {0.0, 0.0, 0.0}, adDirection[3] = {0.0, 0.0, 1.0};
    CHECK(ENTRY(int (*)(void*, void*, void*, double*, double*, double*, double*, double*, const void*), 135)(
              pObject, NULL, NULL, &dV1, &dV2, adP1, adP2, adDirection, NULL) == 13);
    CHECK(dV1 == -1.0 && dV2 == -1.0);
    CHECK(ENTRY(size_t (*)(void), 68)() == 0);

    ENTRY(void (*)(void*), 11)(pObject);
    CHECK(ENTRY(size_t (*)(void), 68)() == 0);
    dlclose(pLibrary);
    if (g_nFailures == 0)
    {
        printf("Solidcalc: %d entries by ordinal, all as expected\n", nFound);
    }
    return g_nFailures == 0 ? 0 : 1;
}
