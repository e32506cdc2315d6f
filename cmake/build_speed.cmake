# What makes a build, and above all a fresh clone's first build, fast on one machine.
#
# A compiler cache kept outside the clone: a second clone (or a worktree) on the same machine reuses what the first
# compiled. Paths under the checkout are made relative (CCACHE_BASEDIR, the debug information's prefix map), so an
# object does not depend on where the checkout lies and hits in any clone.
option(QARVO_CCACHE "Compile through ccache when it is installed" ON)
find_program(QARVO_CCACHE_PROGRAM ccache)
if(QARVO_CCACHE AND QARVO_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=24G ${QARVO_CCACHE_PROGRAM})
endif()
add_compile_options("-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")

# mold links the large shared libraries several times faster than ld and in less memory.
find_program(QARVO_MOLD_PROGRAM mold)
if(QARVO_MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Builds carry line tables only: the sanitizers' reports, crash backtraces and a debugger's backtraces still name
# files, lines and functions, while objects and links shrink by more than half (by seven tenths for the optimised
# build, whose compiles take about a quarter less time). QARVO_FULL_DEBUG_INFO restores full information.
option(QARVO_FULL_DEBUG_INFO "Full debug information (variables and types for a debugger)" OFF)
if(NOT QARVO_FULL_DEBUG_INFO)
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
endif()
