# The road application is built more than once: per sensor (total station, GNSS) and per
# extras id base (road 5000, rail 5020, tunnel 5040). Its shared sources that number the
# extras commands are compiled once per base; all the others once for every build.

# field_road_shared(DIR <shared sources folder> INCLUDE <include dirs...> LINK <libs...>)
# Once, before the first build: the base-free shared sources as the object library
# CorvaneRoad. A source that includes the extras command table (or the factory that reads
# it) is compiled per base; one that gains such an include is moved there at the next
# configure, and until then fails to compile instead of taking a wrong base.
function(field_road_shared)
  cmake_parse_arguments(RS "" "DIR" "INCLUDE;LINK" ${ARGN})
  field_sources(sources ${RS_DIR})
  set(per_base)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "#include \"CV_ExtraMenuCommand(Table|Factory)\\.h\"")
    if(lines)
      list(APPEND per_base ${source})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  list(REMOVE_ITEM sources ${per_base})
  add_library(CorvaneRoad OBJECT ${sources})
  set_target_properties(CorvaneRoad PROPERTIES POSITION_INDEPENDENT_CODE ON)
  field_warnings(CorvaneRoad)
  target_include_directories(CorvaneRoad PUBLIC ${RS_INCLUDE})
  target_link_libraries(CorvaneRoad PUBLIC ${RS_LINK})
  set_property(GLOBAL PROPERTY CORVANE_ROAD_PER_BASE_SOURCES ${per_base})
  set_property(GLOBAL PROPERTY CORVANE_ROAD_INCLUDE ${RS_INCLUDE})
  set_property(GLOBAL PROPERTY CORVANE_ROAD_LINK ${RS_LINK})
endfunction()

# field_road_build(NAME <target> ID_BASE <base> SENSOR TPS|GPS)
# One road build: a shared library of the sensor's application sources, the base-free
# shared objects and the per-base ones of ID_BASE. CV_EXTRAS_ID_BASE is public, so that
# what links the build sees its numbers. Builds of one base share their per-base objects.
function(field_road_build)
  cmake_parse_arguments(RB "" "NAME;ID_BASE;SENSOR" "" ${ARGN})
  if(RB_SENSOR STREQUAL "TPS")
    set(sensor_dir ${CMAKE_SOURCE_DIR}/Applications/TPS/Corvane/SRC)
    set(sensor_lib ABLTPS)
  elseif(RB_SENSOR STREQUAL "GPS")
    set(sensor_dir ${CMAKE_SOURCE_DIR}/Applications/GPS/Corvane/Src)
    set(sensor_lib ABLGPS)
  else()
    message(FATAL_ERROR "field_road_build(${RB_NAME}): SENSOR is TPS or GPS, not '${RB_SENSOR}'")
  endif()
  if(NOT RB_ID_BASE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "field_road_build(${RB_NAME}): ID_BASE must be a number")
  endif()
  get_property(per_base GLOBAL PROPERTY CORVANE_ROAD_PER_BASE_SOURCES)
  get_property(road_include GLOBAL PROPERTY CORVANE_ROAD_INCLUDE)
  get_property(road_link GLOBAL PROPERTY CORVANE_ROAD_LINK)
  set(extras CorvaneRoadExtras${RB_ID_BASE})
  if(NOT TARGET ${extras})
    add_library(${extras} OBJECT ${per_base})
    set_target_properties(${extras} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    field_warnings(${extras})
    target_include_directories(${extras} PUBLIC ${road_include})
    target_link_libraries(${extras} PUBLIC ${road_link})
    target_compile_definitions(${extras} PUBLIC CV_EXTRAS_ID_BASE=${RB_ID_BASE})
  endif()
  field_library(NAME ${RB_NAME}
    DIRS ${sensor_dir} FILES $<TARGET_OBJECTS:CorvaneRoad> $<TARGET_OBJECTS:${extras}>
    INCLUDE ${road_include} ${sensor_dir}
    LINK ${sensor_lib} ${road_link})
  target_compile_definitions(${RB_NAME} PUBLIC CV_EXTRAS_ID_BASE=${RB_ID_BASE})
endfunction()
