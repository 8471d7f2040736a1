# Plays a scripted session after an opening that shows enlarged windows, on the windows and on the
# lab alone: the two players must print the same, whichever window is active when the session
# begins.
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(opening_name ${OPENING} NAME_WE)
file(READ ${OPENING} opening)
file(READ ${SCRIPT} body)
set(played ${WORK}/${name}.after_${opening_name}.script)
file(WRITE ${played} "${opening}${body}")
foreach(player WINDOWED HEADLESS)
  execute_process(COMMAND ${${player}} ${played}
    OUTPUT_VARIABLE ${player}_output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${player}: exit status ${status}\n${errors}")
  endif()
endforeach()
if(NOT WINDOWED_output STREQUAL HEADLESS_output)
  file(WRITE ${played}.windowed.actual "${WINDOWED_output}")
  file(WRITE ${played}.headless.actual "${HEADLESS_output}")
  message(FATAL_ERROR "the players differ; see ${played}.windowed.actual and .headless.actual")
endif()
