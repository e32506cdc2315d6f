# Sources compiled together a few at a time (a unity build): the standard and library headers they share are
# read once per batch instead of once per source, which is most of a source's compile time.
# The batch files are written here rather than by CMake's unity build, whose batches name each source by its
# absolute path: these name it from the checkout's root, so a batch compiles to the same object in any clone and
# a second clone's build finds it in the compiler cache. A batch file is rewritten only when its list changes,
# so a configure run alone recompiles nothing.
#
# qarvo_write_batch(<batch file> <source>...) writes a batch that includes the sources, named from the root.
function(qarvo_write_batch batch)
  set(content "")
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH from_root "${PROJECT_SOURCE_DIR}" "${source}")
    string(APPEND content "#include \"${from_root}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}" @ONLY)
endfunction()

# qarvo_source_batches(<name> <size> <out_var> <source>...) writes <binary dir>/batches/<name>_<n>.cpp, each
# including up to <size> of the sources in the order given, and sets <out_var> to the batch files.
function(qarvo_source_batches name size out_var)
  set(batches)
  set(members)
  foreach(source IN LISTS ARGN)
    list(APPEND members "${source}")
    list(LENGTH members count)
    if(count EQUAL size)
      list(LENGTH batches index)
      qarvo_write_batch("${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp" ${members})
      list(APPEND batches "${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp")
      set(members)
    endif()
  endforeach()
  if(members)
    list(LENGTH batches index)
    qarvo_write_batch("${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp" ${members})
    list(APPEND batches "${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp")
  endif()
  set(${out_var} ${batches} PARENT_SCOPE)
endfunction()

# qarvo_folder_batches(<size> <out_var> <source>...): the same, with a batch holding sources of one folder
# only, so it holds neighbours (which share most headers) and a new file reshuffles only its own folder's
# batches. Batches are named after the folder (battle_core_systems_0.cpp).
macro(qarvo_write_folder_batch)
  file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${batch_folder}")
  string(REPLACE "/" "_" folder_name "${relative}")
  if(NOT DEFINED batches_of_${folder_name})
    set(batches_of_${folder_name} 0)
  endif()
  set(batch "${CMAKE_CURRENT_BINARY_DIR}/batches/${folder_name}_${batches_of_${folder_name}}.cpp")
  math(EXPR batches_of_${folder_name} "${batches_of_${folder_name}} + 1")
  qarvo_write_batch("${batch}" ${batch_sources})
  list(APPEND all_batches "${batch}")
  set(batch_sources)
endmacro()

function(qarvo_folder_batches size out_var)
  set(sources ${ARGN})
  list(SORT sources)
  set(all_batches)
  set(batch_sources)
  set(batch_folder "")
  foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    list(LENGTH batch_sources count)
    if(count GREATER 0 AND (NOT folder STREQUAL batch_folder OR count EQUAL size))
      qarvo_write_folder_batch()
    endif()
    list(APPEND batch_sources "${source}")
    set(batch_folder "${folder}")
  endforeach()
  if(batch_sources)
    qarvo_write_folder_batch()
  endif()
  set(${out_var} ${all_batches} PARENT_SCOPE)
endfunction()
