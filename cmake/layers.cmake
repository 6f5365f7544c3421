# perigee_layer(NAME FOLDER BELOW libraries...)
# Makes a library of one folder. Its include path holds only links to that folder and to the layers below, so an
# include that points upward does not compile.
function(perigee_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" BELOW)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${layer_BELOW})

  set(view ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(prefix ${folder} NAME)
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${prefix} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
endfunction()
