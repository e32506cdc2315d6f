# Sources are found by folder so that adding a file needs no build edit.
function(qarvo_collect_sources out)
  set(found)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND found ${folder_sources})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
