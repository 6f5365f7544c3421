# Bakes assets/audio/{sounds,music}/<name>.{abc,sox} into OUT_DIR/{sounds,music}/<name>.ogg, one command a file,
# and lists the results in OUTPUTS_VAR.
function(perigee_bake_audio OUT_DIR OUTPUTS_VAR)
  foreach(tool abc2midi fluidsynth sox)
    find_program(PERIGEE_${tool} ${tool} REQUIRED)
  endforeach()
  find_file(PERIGEE_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

  set(audio "${PROJECT_SOURCE_DIR}/assets/audio")
  set(script "${PROJECT_SOURCE_DIR}/tools/bake/audio.sh")
  file(GLOB parts CONFIGURE_DEPENDS "${audio}/parts/*.abc")

  set(outputs)
  foreach(kind music sounds)
    file(GLOB sources CONFIGURE_DEPENDS "${audio}/${kind}/*.abc" "${audio}/${kind}/*.sox")
    foreach(source IN LISTS sources)
      cmake_path(GET source STEM name)
      set(output "${OUT_DIR}/${kind}/${name}.ogg")
      set(inputs "${source}" "${script}")
      if(kind STREQUAL "music")
        list(APPEND inputs ${parts})
      endif()
      add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${OUT_DIR}/${kind}"
        COMMAND "${script}" "${source}" "${output}" "${PERIGEE_SOUNDFONT}"
        DEPENDS ${inputs}
        COMMENT "Baking ${kind}/${name}"
        VERBATIM)
      list(APPEND outputs "${output}")
    endforeach()
  endforeach()
  set(${OUTPUTS_VAR} "${outputs}" PARENT_SCOPE)
endfunction()
