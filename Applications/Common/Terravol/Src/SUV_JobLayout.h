#pragma once

// How the surfaces and volumes of the measuring job are kept in the job database: the
// one contract between the surface code that writes them and every reader.
// docs/surface-job-layout.md explains it. The field keys belong to the four record
// accessors (SUV_*Accessor.h).
namespace SUV::JobLayout
{
// One application object per surface; it owns the surface's settings record
// ("SurfaceAppSettingsAccessorC"), its results record ("SurfaceAppResultsAccessorC") and
// one child record per point.
inline constexpr const wchar_t* APPLICATION_NAME = L"Terravol";
inline constexpr long SURFACE_APPLICATION_TYPE = 16003;
// The job database's version field of every such object; the object's flags carry the
// version of the application that filed it (the record attribute a surface hands on to
// its volumes).
inline constexpr long CREATION_FLAG = 1;
// One application object per volume computation, owning its "VolumeAppResultsAccessorC"
// record.
inline constexpr long VOLUME_APPLICATION_TYPE = 16004;

// Type names of the child records: the name tells the point's kind and changes with it.
// A boundary point's record also holds the chain links of "BoundaryPointResultsAccessorC".
inline constexpr const char* SURFACE_POINT_RECORD = "Surface";
inline constexpr const char* BOUNDARY_POINT_RECORD = "Boundary";
} // namespace SUV::JobLayout
