# Lays the game's assets out beside the programs: scenes and texts as they are, pictures and sound baked.

set(PERIGEE_BAKED_ASSETS "" CACHE PATH "Assets that another build has baked, to use instead of baking them again")
set(out ${CMAKE_BINARY_DIR}/assets)
set(source ${PROJECT_SOURCE_DIR}/assets)

if(PERIGEE_BAKED_ASSETS)
  file(CREATE_LINK ${PERIGEE_BAKED_ASSETS} ${out} SYMBOLIC)
  add_custom_target(baked_assets)
  return()
endif()

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
add_executable(bake_sheet tools/bake/bake_sheet.cpp tools/bake/pixels.cpp)
target_link_libraries(bake_sheet PRIVATE PkgConfig::RSVG PkgConfig::ZSTD pugixml::pugixml)

file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE ${source} ${source}/scenes/*.xml ${source}/text/*.xml)
foreach(document IN LISTS documents)
  add_custom_command(
    OUTPUT ${out}/${document}
    COMMAND ${CMAKE_COMMAND} -E copy ${source}/${document} ${out}/${document}
    DEPENDS ${source}/${document}
    COMMENT "Copying ${document}"
    VERBATIM)
  list(APPEND baked ${out}/${document})
endforeach()

file(GLOB sheets CONFIGURE_DEPENDS ${source}/art/*.svg)
list(REMOVE_ITEM sheets ${source}/art/palette.svg)
foreach(sheet IN LISTS sheets)
  get_filename_component(name ${sheet} NAME_WE)
  set(stem ${out}/pictures/${name})
  set(depfile ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.svg.d)
  add_custom_command(
    OUTPUT ${stem}.xml ${stem}.pack
    COMMAND bake_sheet ${sheet} ${stem}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/sheet_sources.sh ${sheet} ${stem}.xml ${depfile}
    DEPENDS bake_sheet ${sheet} ${source}/art/style.css ${source}/art/palette.svg
    DEPFILE ${depfile}
    COMMENT "Painting ${name}"
    VERBATIM)
  list(APPEND baked ${stem}.xml)
endforeach()

include(cmake/audio.cmake)
perigee_bake_audio(${out} audio)

add_custom_target(baked_assets ALL DEPENDS ${baked} ${audio})
