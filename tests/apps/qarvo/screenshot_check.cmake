# Runs the game headless with a screenshot: it exits 0 and writes a PNG of the reference size; asked
# for a screenshot without --headless, it refuses with the usage text and exit code 2.
#
#   cmake -DGAME=<qarvo> -DWORK=<scratch folder> -P screenshot_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(picture "${WORK}/last frame.png")

execute_process(COMMAND "${GAME}" --headless --frames 3 --screenshot "${picture}" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS "${picture}")
  message(FATAL_ERROR "the headless run exited ${code} without a picture:\n${err}")
endif()
# The PNG signature, then the header chunk's width and height (1080 x 1920).
file(READ "${picture}" head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d494844520000043800000780$")
  message(FATAL_ERROR "not a 1080 x 1920 PNG: ${head}")
endif()

execute_process(COMMAND "${GAME}" --frames 1 --screenshot "${WORK}/window.png" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "usage: qarvo")
  message(FATAL_ERROR "a screenshot without --headless exited ${code}:\n${err}")
endif()
