# Regenerates every atlas of content/atlas from its script into a scratch folder and compares them with the
# committed files, so the committed atlases cannot drift from the scripts that draw them.
#
#   cmake -DPYTHON=<python3> -DSOURCE=<checkout> -DWORK=<scratch folder> -P atlas_regeneration_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

foreach(script make-demo-atlas make-ui-atlas)
  execute_process(COMMAND "${PYTHON}" "${SOURCE}/scripts/${script}" "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "scripts/${script} failed:\n${err}")
  endif()
endforeach()
foreach(script make-atlases make-effect-content make-actor-rigs)
  set(option --out)
  if(script STREQUAL "make-effect-content")
    set(option --atlas-out)
  endif()
  execute_process(COMMAND "${PYTHON}" "${SOURCE}/scripts/${script}" ${option} "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "scripts/${script} failed:\n${err}")
  endif()
endforeach()

file(GLOB made RELATIVE "${WORK}" "${WORK}/*")
file(GLOB committed RELATIVE "${SOURCE}/content/atlas" "${SOURCE}/content/atlas/*")
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "the scripts make [${made}] but content/atlas holds [${committed}]")
endif()
foreach(file IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${file}" "${SOURCE}/content/atlas/${file}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "content/atlas/${file} differs from what its script makes: run the atlas scripts and commit the result")
  endif()
endforeach()
